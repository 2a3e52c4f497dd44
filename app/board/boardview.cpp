#include "board/boardview.h"

#include "board/boarddraw.h"
#include "board/cursor.h"

BoardView::~BoardView() = default;

void BoardView::zDisplayPlay(Board& board, const tagPlay& play) {
    // A slide still running ends first: its held squares may be this play's.
    if (cursor.zAnimating()) cursor.zEndAnimatePiece(&board);
    if (zMovementSlides() && board.STEP) {
        board.STEP = 0;
        cursor.zStartAnimatePiece(&board, play);
        return;
    }
    if (play.castle) {
        board.zDisplayPlayCastle(play);
        return;
    }
    zReDrawSquare(play.fx, play.fy);
    zReDrawSquare(play.tx, play.ty);
    // The pawn taken en passant stood beside the origin.
    if (play.enpassant) zReDrawSquare(play.tx, play.fy);
}
