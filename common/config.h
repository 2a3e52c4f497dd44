#pragma once
// User settings and the four most recently used files.
#include <climits>
#include <cstdint>

#include "fixedstr.h"

constexpr int NMRU = 4;
// File names are real paths here, not 80-character DOS names: a cut path would
// open or save the wrong file.
constexpr int MRUNAMELEN = PATH_MAX;

inline constexpr char DEFAULT_NOTATION[] = "SAN";
inline constexpr char DEFAULT_MOVEMENT[] = "slide";
constexpr int16_t DEFAULT_BOARDSIZE = 48;
inline constexpr char DEFAULT_BOARDSTYLE[] = "wd";
inline constexpr char DEFAULT_LANG[] = "PNBRQK";

class Config {
public:
    char notation[8];       // "SAN", "EDN", "XYA" or "XYN"
    char movement[8];       // "slide" (or "slash") animates; anything else redraws at once
    int16_t boardsize;      // 32 or 48
    char boardstyle[3];
    char lang[7];           // piece letters: pawn, knight, bishop, rook, queen, king
    char mrulist[NMRU][MRUNAMELEN];  // most recent first; an empty entry ends the list

    Config() {
        zCopyField(notation, DEFAULT_NOTATION);
        zCopyField(movement, DEFAULT_MOVEMENT);
        boardsize = DEFAULT_BOARDSIZE;
        zCopyField(boardstyle, DEFAULT_BOARDSTYLE);
        zCopyField(lang, DEFAULT_LANG);
        for (auto& m : mrulist) m[0] = '\0';
    }
};
