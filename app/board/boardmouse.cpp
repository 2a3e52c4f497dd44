// A move made with the mouse: the left button goes down on one square and
// comes up on another; the main window is then asked to make the play.
#include "board/boardcore.h"
#include "command.h"
#include "board/cursor.h"
#include "commands.h"

int Board::zWhichSquare(int px, int py, tagPOINT& square) const {
    if (SIZE <= 0) return 0;
    const long x0 = Wboard.x, y0 = Wboard.y, side = 8L * SIZE;
    if (px < x0 || px > x0 + side - 1 || py < y0 || py > y0 + side - 1) return 0;
    square.x = static_cast<int>((px - x0) / SIZE);
    square.y = 7 - static_cast<int>((py - y0) / SIZE);
    return 1;
}

int Board::zLBUTTONDOWN(int px, int py) {
    if (!zWhichSquare(px, py, from)) return 0;
    if (ROTATE) from = {7 - from.x, 7 - from.y};
    cursor.zSetPiece(this, from.x, from.y);
    return 1;
}

void Board::zLBUTTONUP(int px, int py, int goodfrom) {
    cursor.zSetNormal();
    const int goodto = zWhichSquare(px, py, to);
    if (goodto && ROTATE) to = {7 - to.x, 7 - to.y};
    if (LDOWN != 1) return;
    if (!goodfrom) {
        LDOWN = 0;
        return;
    }
    if (!goodto) {
        zReDrawSquare(from.x, from.y);
        return;
    }
    platform::zSendCommand(hWparent, CMD_BOARDPLAY, 0);
}
