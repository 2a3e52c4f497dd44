#pragma once
// The move-section reader: splits the move text of the game in the game text
// window into the moves of White and Black, skips comments, variations and
// annotation glyphs, and records a coded error (M codes) for every deviation
// from the shape of move text. Whether a move is legal is decided later, when
// the game is played through.
#include "game.h"
#include "formats/readline.h"

constexpr int MOVESLOT = 10;   // a stored move holds at most 9 characters

// The moves of the game verified last, as written. nwhite[k] is White's k-th
// move and nblack[k] Black's answer (1 <= k <= normal.nmoves); nblack[0] holds
// a Black move read before any White move. Moves 1 to 129 are stored.
extern char nwhite[MAXVMOVES][MOVESLOT];
extern char nblack[MAXVMOVES][MOVESLOT];

// Move-text machine.
constexpr int MV_NSTATES = 16;
constexpr int MV_NCLASSES = 7;
constexpr int MV_IGNORE = 16;   // the recovery of every move-text error: ignore this character

// Reads the move section that begins with firstline, the piece src read last
// (line normal.mstart of the game; when it is empty the next line is read),
// and the following lines of src up to the result token that ends a physical
// line or the last line. Fills nwhite, nblack, normal.nmoves and
// normal.lastcolor, and marks the comments of the play list with their
// physical lines. Errors are recorded (origin 6) when record_errors is
// non-zero, with physical lines and columns. Returns 0.
int zReadMoveSection(LineSource& src, const char* firstline, int record_errors);

// Empties the move tables and the play list's comment markers.
void zClearMoveSection();

namespace moves {
// Character class: 0 blank, 1 digit, 2 '.', 3 letter, 4 sign, 5 opener, 6 other.
int zGetInpt(char c);
}  // namespace moves
