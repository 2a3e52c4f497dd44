#pragma once
// The PGN tag-pair reader: a character-level machine with error recovery that
// fills the header record from the tag pairs of a game.
#include "chess.h"
#include "formats/readline.h"

constexpr int NTAGNAMES = 36;
extern const char* const TagNames[NTAGNAMES];

// Reads the tag pairs that start with firstline (or with the next line when it
// is empty) up to the first empty line. A "[" inside a quoted value, unless it
// begins its physical line, is part of the value, and so is the "]" that
// closes it. Syntax errors E1-E9 are recorded with
// record_errors; E50-E52 always. 0 when the header ended, 1 when a scan for '['
// ran out of lines.
int zReadPGN_Header(LineSource& src, const char* firstline, int record_errors);

void zPGNToNormal(int pgnid, const char* strvalue);
int zIdentifyPGNName(const char* str, int& pgnid);
GameResult zProcessResult(const char* strresult);
// Splits "YYYY.MM.DD" by position (year 5 bytes, month and day 3 each);
// returns 1 when the value has that form, 0 otherwise.
int zDecodeDate(const char* strin, char* stryear, char* strmonth, char* strday);
int zScanFor(LineSource& src, char* line, int& len, int& sptr, char s);

namespace pgn {
int zGetInpt(char c);
}
