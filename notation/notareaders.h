#pragma once
// The two move readers behind ZTRANSLATEPLAYTOXY. Each returns 0 with playi
// set, or the error code it recorded in its own record (Aerror, Derror).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game.h"

namespace notaconv {

// A move text read one character at a time, never past its NUL. Texts come
// from move tables of 10 bytes; neither reader looks further than a dozen
// characters, so the cap only bounds the length count.
struct tagMoveText {
    static constexpr std::size_t MAXTEXT = 64;
    const char* s;
    int len;
    explicit tagMoveText(const char* text)
        : s(text ? text : ""), len(static_cast<int>(strnlen(s, MAXTEXT))) {}
    bool zInside(int pos) const { return pos >= 0 && pos < len; }
    char zAt(int pos, char past) const { return zInside(pos) ? s[pos] : past; }
};

// While ZTRANSLATEMOVE runs, the list a reader matches against is only the
// part it names here (the plays from `from` onto `to`); otherwise the list
// it was given stays.
void zNamedPlays(uint64_t from, uint64_t to, int& nplays, tagPlay*& plays);

// Algebraic reader.
int zSANToXY(const Game* board, int color, int& playi, int nplays, tagPlay* plays, const char* strin);
int zGetInptSAN(char c, int& inpiece);
int zCheckForCastle(const char* strin, int color, int& x1, int& y1, int& x2, int& y2);
int zCheckPromo(char a, char b);

// Coordinate reader (XYa "e2e4", XYn "5254", with an optional promotion
// piece). zCoordShape: 1 with the squares and the piece (0 when none) when the
// text has the shape; zCoordToXY: 0 with playi set, MEBADCHAR when the text
// is not coordinates, MEILLEGAL (recorded in Aerror) when no play fits.
int zCoordShape(const char* strin, int& fx, int& fy, int& tx, int& ty, int& promo);
int zCoordToXY(const Game* board, int color, int& playi, int nplays, tagPlay* plays, const char* strin);

// Descriptive reader. Its working state is module-wide and rebuilt at every
// call: the part being read, the row of the last digit, and for each part
// its letters and its set of squares.
constexpr int MAXLETTERS = 9;
struct tagLetters {
    int n = 0;
    int16_t piece[MAXLETTERS + 1] = {};  // piece codes, from index 1
};
// Each square at most once, so a set never holds more than the board.
struct tagSquareSet {
    int n = 0;
    uint8_t on[8][8] = {};
};
extern int PART;
extern int ROW;
extern tagLetters LETTERS[2];
extern tagSquareSet SETS[2];

int zDescriptiveToXY(const Game* board, int color, int& playi, int nplays, tagPlay* plays, const char* strin);
int zGetinpt(char c, Player player);
void zFindPieces(const Game* board, Player player, int qtype, int piece, int column, int row, int side);

}  // namespace notaconv
