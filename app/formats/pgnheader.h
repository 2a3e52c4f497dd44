#pragma once
// The PGN tag-pair reader: a character-level machine with error recovery that
// fills the header record from the tag pairs of a game.
#include "chess.h"
#include "formats/readline.h"
#include "ereport.h"
#include "normal.h"

#include "formats/headerfields.h"

// Reads the tag pairs into hdr, its errors into errs (emptied first), from the piece in line (len > 0; else from the
// next line of src) up to the first empty line; line and len hold the piece
// read last when it returns. A "[" inside a quoted value, unless it
// begins its physical line, is part of the value, and so is the "]" that
// closes it. A tag of any name is read; only the names of HeaderFields fill
// the record. Syntax errors E1-E9 are recorded with record_errors; E51-E52 always. 0 when the header ended, 1 when a scan for '['
// ran out of lines.
int zReadPGN_Header(LineSource& src, Normal& hdr, tagErrorSink& errs, char* line, int& len, int record_errors);

// Stores the value of tag pgnid in hdr; an error of the value (E51, E52) is
// recorded into errs at vline, vcol.
void zPGNToNormal(Normal& hdr, tagErrorSink& errs, int pgnid, const char* strvalue, int vline = 0, int vcol = 0);
// 1 with pgnid the row of HeaderFields that names tag str; 0 with -1 otherwise.
int zIdentifyPGNName(const char* str, int& pgnid);
GameResult zProcessResult(tagErrorSink& errs, const char* strresult, int vline = 0, int vcol = 0);
// Splits "YYYY.MM.DD" by position (year 5 bytes, month and day 3 each);
// returns 1 when the value has that form, 0 otherwise.
int zDecodeDate(const char* strin, char* stryear, char* strmonth, char* strday);
int zScanFor(LineSource& src, char* line, int& len, int& sptr, char s);

namespace pgn {
int zGetInpt(char c);
}
