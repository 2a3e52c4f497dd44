#pragma once
// What the board's core asks of the board window: redraws. The window
// implements it; tests and corvane-cli use MemoryBoardView, which records the
// calls in order.
#include <vector>

#include "chess.h"
#include "game.h"

class BoardView {
public:
    virtual ~BoardView();
    // All 64 squares.
    virtual void zDisplayBoard() = 0;
    // The squares a play touched, in the position now on the board (after the
    // play was made, or after it was taken back).
    virtual void zDisplayPlay(const tagPlay& play) = 0;
    virtual void zReDrawSquare(int x, int y) = 0;
};

class MemoryBoardView : public BoardView {
public:
    int boards = 0;                 // whole-board redraws
    std::vector<tagPlay> plays;     // plays shown, in order
    std::vector<tagPOINT> squares;  // single squares redrawn, in order

    void zDisplayBoard() override { ++boards; }
    void zDisplayPlay(const tagPlay& play) override { plays.push_back(play); }
    void zReDrawSquare(int x, int y) override { squares.push_back({x, y}); }
    void clear() {
        boards = 0;
        plays.clear();
        squares.clear();
    }
};
