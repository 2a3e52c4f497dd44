#include "board/cursor.h"

#include <cstdlib>

#include "board/boardcore.h"
#include "board/boardview.h"

Cursor cursor;

namespace {

// The animation's module-wide state: the play, half a square, the two centres.
tagPlay play;
int sqcenter = 0;
tagPOINT pfrom, pto;
BoardView* animview = nullptr;  // the window the animation runs in
int slidecode = 0;              // the man that travels

BoardView* zView() { return vboard ? vboard->hWnd : nullptr; }

tagPOINT zCentre(const Board& board, int x, int y) {
    const tagPOINT at = board.zGetDisplayCoords({board.Wboard.x, board.Wboard.y}, x, y);
    return {at.x + sqcenter, at.y + sqcenter};
}

int16_t zS(int v) { return static_cast<int16_t>(v); }

}  // namespace

int zDisplayedCode(const Board& board, int x, int y) {
    if (x < 0 || x > 7 || y < 0 || y > 7) return 0;
    const int code = board.B[x][y];
    return board.progcolor == -1 ? -code : code;
}

void Cursor::zRefresh() {
    if (BoardView* v = zView()) v->zShowCursor(state, state == PIECE ? piece : 0);
}

void Cursor::zSetNormal() {
    state = NORMAL;
    zRefresh();
}

void Cursor::zSetWait() {
    state = WAIT;
    zRefresh();
}

void Cursor::zSetPiece(const Board* board, int x, int y) {
    if (!board) return;
    const int code = zDisplayedCode(*board, x, y);
    if (code) zSetPiece2(code);
}

void Cursor::zSetPiece2(int code) {
    if (code == 0 || code < -6 || code > 6) return;
    piece = zS(code);
    state = PIECE;
    zRefresh();
}

void Cursor::zStartAnimatePiece(Board* board, tagPlay p) {
    // One animation at a time: a running one is finished first.
    if (animating_) zEndAnimatePiece(board);
    play = p;
    if (!board || !board->hWnd) return;
    sqcenter = board->SIZE / 2;
    if (play.castle) {
        board->zDisplayPlayCastle(play);
        return;
    }
    animating_ = 1;
    animview = board->hWnd;
    board->zReDrawSquare(play.fx, play.fy);
    pfrom = zCentre(*board, play.fx, play.fy);
    pto = zCentre(*board, play.tx, play.ty);
    const int deltax = pto.x - pfrom.x, deltay = pto.y - pfrom.y;
    // Steps of 10 pixels up to the large board; larger squares take longer
    // steps, so a move takes as many as on the large board.
    minc = zS(board->SIZE > 48 ? 10 * board->SIZE / 48 : 10);
    if (deltax != 0) {
        incl = zS(std::abs(deltax / minc));
        incx = zS(deltax > 0 ? minc : -minc);
        incy = zS(incl ? deltay / incl : 0);
    } else {
        incl = zS(std::abs(deltay / minc));
        incx = 0;
        incy = zS(deltay > 0 ? minc : -minc);
    }
    newx = zS(pfrom.x);
    newy = zS(pfrom.y);
    inci = 0;
    // The man now on the target square travels, as the piece cursor would.
    slidecode = zDisplayedCode(*board, play.tx, play.ty);
    animview->zShowSlide(slidecode, newx, newy);
    animview->zSetTimer(ANIMATION_PERIOD);
}

int Cursor::zAnimatePiece() {
    if (!animating_ || inci >= incl) return 0;
    ++inci;
    newx = zS(newx + incx);
    newy = zS(newy + incy);
    if (animview) animview->zShowSlide(slidecode, newx, newy);
    return 1;
}

void Cursor::zEndAnimatePiece(Board* board) {
    if (!animating_) return;
    animating_ = 0;
    if (animview) {
        animview->zKillTimer();
        animview->zShowSlide(0, 0, 0);
    }
    animview = nullptr;
    zSetNormal();
    if (!board) return;
    board->zReDrawSquare(play.tx, play.ty);
    if (play.enpassant) board->zReDrawSquare(play.tx, play.fy);
}

int Cursor::zHeldSquare(int x, int y, int& code) const {
    if (!animating_) return 0;
    if (x == play.tx && y == play.ty) {
        code = play.sto;
        return 1;
    }
    // The pawn taken en passant: the other side's pawn.
    if (play.enpassant && x == play.tx && y == play.fy) {
        code = -play.sfrom;
        return 1;
    }
    return 0;
}
