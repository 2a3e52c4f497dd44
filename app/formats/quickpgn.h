#pragma once
// The scan's quick path. Most games of a large file are PGN games of one plain
// shape: tag pairs one to a line, an empty line, move text whose last line ends
// with a result outside its comments. For such a game the scan needs only its
// span, its result and the two players, and this reads them straight from the
// file's bytes, as the line reader, the tag-pair reader and the end-of-game
// search would have found them. Anything else (another format, a line longer
// than a piece, a "%" line, a bracket or quote out of place, a game longer than
// the stream shows at once) is left to those readers: the quick path then
// reads nothing.
#include "chess.h"
#include "normal.h"

class TextStream;

struct QuickGame {
    long start = 0;         // offset of the game's first line (empty lines before it are read too)
    long end = 0;           // offset after the line end of its last line
    long textBytes = 0;     // bytes of line text, as the line reader counts them for progress
    int lines = 0;          // physical lines read, empty lines before the game included
    int emptyBefore = 0;    // of which empty lines before the game
    GameResult result = GRUNK;
};

// Reads the game at ifs's position into g and hdr's players (the only fields
// of hdr it sets) when it has the plain shape; true then, with the stream
// after the game. False, with nothing read, otherwise.
bool zQuickPgnGame(TextStream& ifs, Normal& hdr, QuickGame& g);
