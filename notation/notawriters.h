#pragma once
// Inside the writers: the descriptive qualification tables and the letters
// of a play's squares.
#include <cstdint>

#include "game.h"

namespace notaconv {

// Case of a set of rivals by [column degree][row degree][wing degree], each
// 0 none, 1 some, 2 all; -1 where no position can lead.
extern const int8_t positiontype[3][3][3];
// Form code by [case][type]; types: 0 empty square, 1 rook, knight, bishop or
// king, 2 queen, 3 pawn.
extern const int8_t qualtable[15][4];

// Wing letters (K or Q) of the from-file and the to-file.
void zGetSideQualifiers(const Game* board, const tagPlay& play, char& pS, char& qS);
// Rank digits of the from-rank and the to-rank, counted from the mover's side.
void zGetRowQualifiers(const tagPlay& play, char& pn, char& qn);

}  // namespace notaconv
