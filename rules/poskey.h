#pragma once
// Keys of positions, for finding the games that reach one. A key is a
// Zobrist key of our own over the placement, the side to move, the castling
// rights and the en passant square, the last only where a capture there is
// possible (as the repetition rule counts positions): after 1. e4 the square
// e3 makes no difference. Games are set up with progcolor -1; the side to
// move is the one after iply.
#include <cstdint>

#include "game.h"

// The key of the position on lpgame: ZPLACEMENTKEY ^ ZSTATEKEY.
uint64_t ZPOSITIONKEY(Game* lpgame);

// The part of the key that the men make, square by square.
uint64_t ZPLACEMENTKEY(const Game* lpgame);
// That part after play, from its value before: only the squares the play
// changes are looked at. progcolor is the game's.
uint64_t ZPLACEMENTAFTER(uint64_t key, const tagPlay& play, int progcolor);
// The rest: side to move, castling rights, a capturable en passant square.
uint64_t ZSTATEKEY(Game* lpgame);

// The file (0..7) of the en passant square when the side to move can take
// there by a legal play, else -1.
int ZENPASSANTFILE(Game* lpgame);

// What a position sought asks of any position a game passes on its way to
// it. Men of a kind only grow by promotion, which costs a pawn; a pawn never
// comes back to its start square; a castling right once lost stays lost.
// A game whose position breaks one of these can stop being played.
struct tagReachFacts {
    int8_t count[13] = {};   // men by code + 6 (index 6 unused)
    uint64_t homePawns = 0;  // White pawns on rank 2 and Black pawns on rank 7, as squares (bit x * 8 + y)
    int16_t rights[4] = {};  // PCKC, PCQC, CCKC, CCQC
};

void ZREACHFACTS(const Game* lpgame, tagReachFacts& facts);
// 0 when the position on lpgame can no longer lead to one with facts sought.
int ZMAYSTILLREACH(const Game* lpgame, const tagReachFacts& sought);
