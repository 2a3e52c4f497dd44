#pragma once
// User settings and the four most recently used files.
#include <climits>
#include <cstdint>

#include "fixedstr.h"

class IniProfile;
class MruMenu;

constexpr int NMRU = 4;
// File names are real paths here, not 80-character DOS names: a cut path would
// open or save the wrong file.
constexpr int MRUNAMELEN = PATH_MAX;

inline constexpr char DEFAULT_NOTATION[] = "SAN";
inline constexpr char DEFAULT_MOVEMENT[] = "slide";
constexpr int16_t DEFAULT_BOARDSIZE = 48;
inline constexpr char DEFAULT_BOARDSTYLE[] = "wd";
inline constexpr char DEFAULT_LANG[] = "PNBRQK";

// Where the main window was left: place and size (a width of 0: never
// saved), maximised or not, and its two splitters (0: not moved).
struct tagWindowPlace {
    int x = 0, y = 0, w = 0, h = 0;
    int maximized = 0;
    int boardw = 0, texth = 0;
};

class Config {
public:
    char notation[8];       // "SAN", "EDN", "XYA" or "XYN"
    char movement[8];       // "slide" (or "slash") animates; anything else redraws at once
    int16_t boardsize;      // 32 or 48
    char boardstyle[3];
    char lang[7];           // piece letters: pawn, knight, bishop, rook, queen, king
    char mrulist[NMRU][MRUNAMELEN];  // most recent first; an empty entry ends the list
    tagWindowPlace window;

    Config() {
        zCopyField(notation, DEFAULT_NOTATION);
        zCopyField(movement, DEFAULT_MOVEMENT);
        boardsize = DEFAULT_BOARDSIZE;
        zCopyField(boardstyle, DEFAULT_BOARDSTYLE);
        zCopyField(lang, DEFAULT_LANG);
        for (auto& m : mrulist) m[0] = '\0';
    }

    // The settings file (console library). Missing keys take their defaults;
    // zLoad returns 1, zSave the result of its last write.
    int zLoad(const char* inifile);
    int zLoad(IniProfile& ini);
    int zSave(const char* inifile) const;
    int zSave(IniProfile& ini) const;
    // Puts a file at the head of the recent files and rebuilds the menu;
    // returns 1 if the list changed, 0 if the file already was first.
    int zAddMRU(const char* filename, MruMenu* menu);
    // Rebuilds the recent-file items of the File menu; 0 when the list is empty.
    int zUpdateMRUMenu(MruMenu* menu) const;
};
