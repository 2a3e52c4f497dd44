#pragma once
// Counting the leaf positions a number of plies deep, the way the program makes
// plays: through ZFINDPLAYS, ZDOPLAY and ZUNDOLASTPLAY only; the plays of the
// last ply are counted by the same generator, not made. The side to move is
// the one after iply.
#include <cstdint>
#include <vector>

#include "game.h"

struct tagPerftLine {
    tagPlay play;    // a first play, in list order
    uint64_t count;  // leaf positions below it
};

// The deepest count the move records leave room for from the game's iply.
int zPerftMaxDepth(const Game& game);

// Leaf positions depth plies deep (1 at depth 0); 0 when depth is out of range.
uint64_t zPerft(Game* lpgame, int depth);

// The same, split by the first play; lines come in the generator's order.
std::vector<tagPerftLine> zPerftDivide(Game* lpgame, int depth);

// The side whose turn it is after iply.
Player zSideToMove(const Game& game);
