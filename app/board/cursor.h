#pragma once
// The mouse cursor on the board (arrow, hourglass, a piece while one is
// dragged) and the animation of a play: a picture of the moving man slides in
// timed steps from the centre of the origin square to the centre of the target.
#include <cstdint>

#include "board.h"

class Cursor {
public:
    enum Cursorstate : int16_t { NORMAL = 0, WAIT = 1, PIECE = 2 };

    int16_t state = NORMAL;
    int16_t inci = 0;            // steps done
    int16_t minc = 10;           // length of a step along the main axis
    int16_t incx = 0, incy = 0;  // movement per step
    int16_t newx = 0, newy = 0;  // position after the last step (board window pixels)
    int16_t incl = 0;            // steps of the animation
    int16_t piece = 0;           // displayed code of the piece cursor last chosen

    // Shows the cursor of the current state on the board window.
    void zRefresh();
    void zSetNormal();
    void zSetWait();
    // The cursor of the man on square (x, y); an empty square changes nothing.
    void zSetPiece(const Board* board, int x, int y);
    // The cursor of displayed code -6..-1 or 1..6; other codes change nothing.
    void zSetPiece2(int code);

    void zStartAnimatePiece(Board* board, tagPlay play);
    // One timer tick: 1 when a step was made, 0 when the animation is done.
    int zAnimatePiece();
    void zEndAnimatePiece(Board* board);

    // 1 while an animation runs.
    int zAnimating() const { return animating_; }
    // During an animation the target square (and the square of a pawn taken en
    // passant) still shows what stood there before the play: 1 and its stored
    // code for such a square, else 0.
    int zHeldSquare(int x, int y, int& code) const;

private:
    int animating_ = 0;
};

extern Cursor cursor;

constexpr int ANIMATION_TIMER = 1;   // the board window's one timer
constexpr int ANIMATION_PERIOD = 50; // milliseconds a step

// The code shown for square (x, y): the stored code, negated when the
// program plays Black, so that white men are positive.
int zDisplayedCode(const Board& board, int x, int y);
