/*
 * Works out which ready-made picture a square takes and the pixel where it stands. Both picture
 * functions pass a displayed code and the square's shade to zPictureIndex, whose result also
 * indexes sqnames. They differ only during a slide, when a code held by the cursor replaces the
 * board's.
 */
#include "board/boarddraw.h"

#include <cstdlib>
#include <cstring>

#include "board/boardcore.h"
#include "board/boardview.h"
#include "board/cursor.h"
#include "fixedstr.h"

const char* const sqnames[NSQPICTURES] = {
    "p48g1ww", "p48wdwb", "p48g1bw", "p48wdbb", "r48g1ww", "r48wdwb", "r48g1bw", "r48wdbb", "n48g1ww",
    "n48wdwb", "n48g1bw", "n48wdbb", "b48g1ww", "b48wdwb", "b48g1bw", "b48wdbb", "q48g1ww", "q48wdwb",
    "q48g1bw", "q48wdbb", "k48g1ww", "k48wdwb", "k48g1bw", "k48wdbb", "s48g1",   "s48wd",
};

void zSquareName(int index, int size, char (&out)[SQNAMELEN]) {
    out[0] = '\0';
    if (index < 0 || index >= NSQPICTURES) return;
    zCopyField(out, sqnames[index]);
    out[1] = size == 32 ? '3' : '4';
    out[2] = size == 32 ? '2' : '8';
}

int zPictureIndex(int code, int dark) {
    if (code == 0 || code > 6 || code < -6) return dark ? 25 : 24;
    if (code > 0) return 4 * (code - 1) + dark;
    // -2 on a dark square gives 4 * (2 - 1) + 2 + 1 = 7, the entry r48wdbb.
    return 4 * (-code - 1) + 2 + dark;
}

int zSquarePicture(const Board& board, int x, int y) {
    int code = zDisplayedCode(board, x, y);
    int held = 0;
    // The held code is a stored one, so it needs the sign change zDisplayedCode has already made
    // for the board's.
    if (cursor.zHeldSquare(x, y, held)) code = board.progcolor == -1 ? -held : held;
    return zPictureIndex(code, zSquareColour(x, y));
}

int zPositionPicture(const Board& board, int x, int y) {
    return zPictureIndex(zDisplayedCode(board, x, y), zSquareColour(x, y));
}

tagPOINT Board::zGetDisplayCoords(tagPOINT origin, int x, int y) const {
    const int col = ROTATE ? 7 - x : x;
    // y counts upwards and pixels downwards, so without ROTATE y 7 takes row 0.
    const int row = ROTATE ? y : 7 - y;
    return {origin.x + col * SIZE, origin.y + row * SIZE};
}

void Board::zDisplayPlayCastle(tagPlay play) {
    if (!hWnd) return;
    const int y = play.castlecode > 0 ? 7 : 0;
    const bool kingside = std::abs(play.castlecode) == 8;
    // With the program on White the kings stand on file 3, so the ranges mirror.
    int first, last;
    if (progcolor == -1) {
        first = kingside ? 4 : 0;
        last = kingside ? 7 : 4;
    } else {
        first = kingside ? 0 : 3;
        last = kingside ? 3 : 7;
    }
    for (int x = first; x <= last; ++x) zReDrawSquare(x, y);
}
