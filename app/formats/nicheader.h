#pragma once
// The NIC keyword reader: "Keyword: value" pairs, several to a line, up to the
// first line that begins with a move number.
#include "chess.h"
#include "formats/readline.h"
#include "ereport.h"
#include "normal.h"

constexpr int N_NIC_KEYWORDS = 12;
extern const char* const NICKeywords[N_NIC_KEYWORDS];

// Reads the header into hdr (errs emptied first: only a start position
// that is no legal one is recorded there), from the piece in line (len > 0; else from the
// next line of src). It stops at an empty line, the end of the input, or a
// line whose first non-blank character is a digit; that line is left in line.
int zReadNIC_Header(LineSource& src, Normal& hdr, tagErrorSink& errs, char* line, int& len, int record_errors);
// Stores the pairs of one line; the position of its FEN keyword, or -1.
int zParseLine(Normal& hdr, const char* line, int len);
int zGetKeyword(const char* line, int k, int& last);
int zIdentifyNICKeyword(const char* str, int& nicid);
// Copies line[first..last] without leading and trailing blanks into strval
// (room for MAXLINE bytes).
void zGetValue(const char* line, int first, int last, char* strval);
void zNICToNormal(Normal& hdr, int nicid, const char* strvalue, int iswhite);
char zGetFirstNonblank(const char* line, int len);
