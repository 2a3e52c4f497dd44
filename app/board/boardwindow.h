#pragma once
// The board window: a child of the main window that shows the one Board
// square by square from the square pictures, turns a drag with the left
// button into a move (command 630 to the main window), shows the piece
// cursors and slides a moving man across the board.
#include <QImage>
#include <QPoint>
#include <QWidget>

#include "board.h"
#include "board/boardview.h"
#include "global.h"

class BoardWindow : public QWidget, public BoardView {
    Q_OBJECT
public:
    BoardWindow(Board& board, const tagGlobalParams& global, QWidget* parent);
    ~BoardWindow() override;

    // BoardView
    void zDisplayBoard() override;
    void zReDrawSquare(int x, int y) override;
    void zShowCursor(int state, int code) override;
    void zSetTimer(int period) override;
    void zKillTimer() override;
    void zShowSlide(int code, int x, int y) override;

    int timerPeriod() const { return period_; }
    // The square pictures and cursors for the board's square size at this
    // window's screen scale, unless they are loaded; 0 when they cannot be.
    int zLoadPictures();
    // One tick of the animation timer, as the timer delivers it.
    void zTick();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    Board& board_;
    int goodfrom_ = 0;
    int timer_ = 0;
    int period_ = 0;
    int slideCode_ = 0;
    bool reload_ = false;
    QPoint slide_;

    QRect zSlideRect() const;
};

// Opens the board window at where in parent (nullptr parent or a board
// without a main window: "no parent for board", nothing made). A window that
// exists is left as it is. 1 when a window stands.
int zBoardOn(Board& board, const tagWhere& where, const tagGlobalParams& global, QWidget* parent);
void zBoardOff(Board& board);
// Moves the board window to where (8 squares and the frame, square), with
// squares of (where.w - 4) / 8 pixels and their pictures; a running slide ends.
void zBoardPlace(Board& board, const tagWhere& where);
BoardWindow* zBoardWindow();

// Draws all 64 squares of board with the grid's top-left corner at origin.
// position: the squares of the position, not what a running slide shows.
void zDrawSquares(QPainter& p, const Board& board, QPoint origin, bool position = false);
// The board's picture (8 * SIZE square) to the clipboard; a beep when it cannot be made.
void zBoardToClip(const Board* board);
