#pragma once
// The move-section reader: splits the move text of the game in the game text
// window into the moves of White and Black, skips comments, variations and
// annotation glyphs, and records a coded error (M codes) for every deviation
// from the shape of move text. Whether a move is legal is decided later, when
// the game is played through.
#include "ereport.h"
#include "game.h"
#include "formats/movetext.h"
#include "formats/readline.h"
#include "normal.h"

// Move-text machine.
constexpr int MV_NSTATES = 16;
constexpr int MV_NCLASSES = 7;
constexpr int MV_IGNORE = 16;   // the recovery of every move-text error: ignore this character

// Reads the move section that begins with firstline, the piece src read last
// (line hdr.mstart of the game; when it is empty the next line is read),
// and the following lines of src up to the result token that ends a physical
// line or the last line. Fills moves (its comment marks with their physical
// lines), hdr.nmoves and hdr.lastcolor. Errors are recorded into errs (origin
// 6) when record_errors is non-zero, with physical lines and columns. Returns 0.
int zReadMoveSection(LineSource& src, Normal& hdr, MoveText& moves, tagErrorSink& errs, const char* firstline,
                     int record_errors);
// The same for the shown game: into normal, movetext and the shown game's
// error list; the comment marks then go to the play list.
int zReadMoveSection(LineSource& src, const char* firstline, int record_errors);

// Empties the shown game's move text and the play list's comment markers.
void zClearMoveSection();

namespace moves {
// Character class: 0 blank, 1 digit, 2 '.', 3 letter, 4 sign, 5 opener, 6 other.
int zGetInpt(char c);
}  // namespace moves
