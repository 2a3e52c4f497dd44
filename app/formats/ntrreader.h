#pragma once
// The NTR reader: a first line of players, ratings and opening code read by a
// character-level machine with error recovery, an optional second line of
// event, round and year, then the move text walked to its result.
#include "chess.h"
#include "formats/readline.h"
#include "ereport.h"
#include "normal.h"

// Reads the game into hdr, its errors into errs (emptied first), from the piece in line (len > 0; else from the next
// line of src). 0, or 1 when not even a first line could be had.
int zReadNTRgame(LineSource& src, Normal& hdr, tagErrorSink& errs, char* line, int& len, int record_errors);
// Errors name line lineno, and columns from col0 + 1 on.
int zParseNTRLine1(Normal& hdr, tagErrorSink& errs, const char* line, int record_errors, int lineno = 1, int col0 = 0);
int zParseNTRLine2(Normal& hdr, const char* line);

namespace ntr {
int zGetInpt(char c);
}
