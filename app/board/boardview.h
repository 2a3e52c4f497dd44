#pragma once
// What the board's core asks of the board window: redraws, the cursor and the
// animation's timer and sliding picture. The window implements it; tests and
// corvane-cli use MemoryBoardView, which records the calls in order.
#include <vector>

#include "chess.h"
#include "game.h"

class Board;

class BoardView {
public:
    virtual ~BoardView();
    // All 64 squares.
    virtual void zDisplayBoard() = 0;
    // A play that has just been made (or taken back) on board: by default the
    // squares it touched are redrawn in the position now on the board, or the
    // play is animated when the next play is to be (the board's STEP) and the
    // movement setting slides.
    virtual void zDisplayPlay(Board& board, const tagPlay& play);
    virtual void zReDrawSquare(int x, int y) = 0;
    // The cursor of a state of Cursor; code is the displayed code of the piece.
    virtual void zShowCursor(int state, int code) = 0;
    // The animation's timer: a tick every period milliseconds until killed.
    virtual void zSetTimer(int period) = 0;
    virtual void zKillTimer() = 0;
    // The sliding picture of the man with displayed code, centred on (x, y) in
    // board window pixels; code 0 takes it away.
    virtual void zShowSlide(int code, int x, int y) = 0;
};

class MemoryBoardView : public BoardView {
public:
    int boards = 0;                 // whole-board redraws
    std::vector<tagPlay> plays;     // plays shown, in order
    std::vector<tagPOINT> squares;  // single squares redrawn, in order
    int cursorState = 0, cursorCode = 0;
    int timer = 0;                  // period of the running timer, 0 when none
    int slideCode = 0;
    std::vector<tagPOINT> slides;   // positions of the sliding picture, in order

    void zDisplayBoard() override { ++boards; }
    void zDisplayPlay(Board& board, const tagPlay& play) override {
        plays.push_back(play);
        BoardView::zDisplayPlay(board, play);
    }
    void zReDrawSquare(int x, int y) override { squares.push_back({x, y}); }
    void zShowCursor(int state, int code) override {
        cursorState = state;
        cursorCode = code;
    }
    void zSetTimer(int period) override { timer = period; }
    void zKillTimer() override { timer = 0; }
    void zShowSlide(int code, int x, int y) override {
        slideCode = code;
        if (code) slides.push_back({x, y});
    }
    void clear() {
        boards = 0;
        plays.clear();
        squares.clear();
        slides.clear();
    }
};
