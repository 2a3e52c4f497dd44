#pragma once
// Enumerations, text tables and small geometry records shared by every part
// of the program and its libraries.
#include <cstdint>
#include <iterator>

enum GameResult : int16_t {
    GRUNK = 0,      // no result given
    WHITEWIN = 1,
    BLACKWIN = 2,
    DRAW = 3,
    ADJ = 4,        // adjourned
    ABD = 5,        // abandoned
    PRG = 6,        // in progress
    AJU = 7,        // adjudicated
};
constexpr int NGAMERESULTS = 8;

enum GameFormat : int16_t {
    GFUNK = 0,      // not identified
    GFPGN = 1,
    GFUSCF = 2,
    GFNTR = 3,
    GFNIC = 4,
    GFMOV = 5,      // bare move text
};
constexpr int NGAMEFORMATS = 6;

// Display texts, indexed by GameResult and GameFormat. A draw is "1/2" here.
inline constexpr char strGameResult[][4] = {
    "UNK", "1-0", "0-1", "1/2", "ADJ", "ABD", "PRG", "AJU"};
inline constexpr char strGameFormat[][5] = {
    "UNK", "PGN", "USCF", "NTR", "NIC", "MOV"};
static_assert(std::size(strGameResult) == NGAMERESULTS && AJU + 1 == NGAMERESULTS);
static_assert(std::size(strGameFormat) == NGAMEFORMATS && GFMOV + 1 == NGAMEFORMATS);

// Safe look-ups for values that come from outside the enumerations.
inline const char* zResultText(int r) { return (r >= 0 && r < NGAMERESULTS) ? strGameResult[r] : strGameResult[GRUNK]; }
inline const char* zFormatText(int f) { return (f >= 0 && f < NGAMEFORMATS) ? strGameFormat[f] : strGameFormat[GFUNK]; }

// The application's state. Only INIT and GAME are ever set.
enum Mode : int16_t { INIT = 0, GAME = 1, EDITEDGAME = 2, GAMEOVER = 3, EDIT = 4, REVIEW = 5 };

// Source of the shared line reader: the open file, the game text window, a text in memory.
enum ReadFrom : int16_t { FROMFILE = 0, FROMEDIT = 1, FROMTEXT = 2 };

enum FileState : int16_t { CLOSED = 0, OPENED = 1, NEW = 2, READING = 3, WRITING = 4 };

struct tagPOINT {
    int x = 0;
    int y = 0;
};

struct tagRECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Placement of a child window in its parent's client area, in pixels.
struct tagWhere {
    int16_t x = 0;
    int16_t y = 0;
    int16_t w = 0;
    int16_t h = 0;
};
