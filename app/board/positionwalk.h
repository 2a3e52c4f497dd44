#pragma once
// Finding the first ply of a game at which a position stands: the game's
// moves are played onto a board of the walk's own (never the board shown),
// the position's key is kept play by play, and the walk gives up as soon as
// the facts of the position sought say it can no longer come.
#include <cstdint>
#include <string>

#include "formats/movetext.h"
#include "normal.h"
#include "game.h"
#include "poskey.h"

struct tagSought {
    uint64_t placement = 0;  // ZPLACEMENTKEY of the position sought
    uint64_t state = 0;      // ZSTATEKEY of it
    tagReachFacts facts;
};

// The position on game as the one sought.
tagSought zSoughtFrom(Game& game);
// The position of a FEN's first four fields; 0, or 1 with why when it is not
// a legal position.
int zSoughtFromFen(const std::string& fen, tagSought& sought, std::string& why);

// Whether the start position is the one sought, and whether a game from the
// start can reach it at all: what a search knows before it reads a move.
bool zSoughtAtStart(const tagSought& sought);
bool zSoughtReachable(const tagSought& sought);

// Plays the moves of a game (moves, up to nmoves and lastcolor of its header
// record, as the Play command plays them, stopping where it stops) and
// returns the first ply at which the position sought stands: 0 for the
// start, 2m - 1 after White's move m, 2m after Black's; -1 when it never does.
// Says nothing: a move that fails only ends the walk.
int zFirstPlyReaching(const tagSought& sought, const MoveText& moves, int nmoves, int lastcolor);
// The same from start, as the play-through plays from it; plies are counted
// by the position's move numbers (2m - 1 after White's move m), the start
// itself being the ply before its first.
int zFirstPlyReaching(const tagSought& sought, const tagStartPos& start, const MoveText& moves, int nmoves,
                      int lastcolor);
// The same for a game by its header record: from the position its FEN gives
// (-1 when that is no legal one).
int zFirstPlyReaching(const tagSought& sought, const Normal& game, const MoveText& moves);
