#pragma once
// The line reader shared by every reader of a game: lines of the open game
// file while it is scanned (FROMFILE), or of the game text window (FROMEDIT).
#include "chess.h"

constexpr int MAXLINE = 255;   // a line holds at most MAXLINE - 1 characters

// Working data of a scan.
struct ScanData {
    char line[MAXLINE] = {};  // the current line: the dispatcher and the readers read into it
    int len = 0;              // its length, as the line reader delivered it
    long done = 0;            // bytes of line text read in this scan, for progress
    long fs = 0;              // byte spans of the games indexed in this scan
};
extern ScanData scandata;

// Reads the next line (at most 254 characters, without its line end) into
// line, sets len and counts it in normal.nglines; returns 1, or 0 with an empty
// line when there is no further line. A longer physical line comes as pieces.
int zReadLine(ReadFrom readfrom, char* line, int& len);
