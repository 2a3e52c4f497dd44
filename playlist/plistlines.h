#pragma once
// The lines the play list shows: the main line's glyphs, and each variation's
// plies under their own move numbers, the line it stands in, its glyphs and
// the moves written after the last one that could be played.
#include <map>
#include <string>
#include <vector>

#include "mly.h"
#include "notation.h"

struct tagListLine {
    int parent = -1;   // the line it stands in (an index into the list's lines); -1 for the main line
    int depth = 0;     // 0 the main line, 1 a variation of it, and so on
    Mly first;         // its first ply: the ply of its parent it replaces
    Notation texts;    // its plies as played (none when its first move names no play)
    // The glyphs after each ply as shown ("!?", "$14"), by ply index (zPlyIndex).
    std::map<int, std::string> glyphs;
    // The moves written from the first that names no play on: shown, never played.
    std::vector<std::string> unplayed;
    // Where the game text has the comment after a ply (its physical line), by ply index.
    std::map<int, int> commentlines;

    bool zHasPly(Mly ply) const { return texts.zHasPlies() && ply >= first && ply <= texts.zLastPly(); }
};
