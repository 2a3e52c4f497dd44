/*
 * Shows the board in a Qt widget and passes mouse and timer events on to Board and the global
 * cursor. Redraw requests only mark areas with update(); paintEvent later draws whatever the board
 * and the slide hold by then. Board reaches the widget through hWnd, which zBoardOn sets and
 * zBoardOff clears. The square size lives in Board::SIZE, which zBoardPlace derives from the
 * window's width, and the loaded pictures have to follow both it and the screen's scale.
 */
#include "board/boardwindow.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>

#include "board/boarddraw.h"
#include "board/cursor.h"
#include "host.h"
#include "board/qt/boardpictures.h"
#include "qt/paneparts.h"

namespace {

BoardWindow* thewindow = nullptr;

}  // namespace

BoardWindow::BoardWindow(Board& board, const tagGlobalParams& global, QWidget* parent)
    : QWidget(parent), board_(board) {
    zUseGrayBackground(this, global);
    thewindow = this;
}

// The :: is needed because QWidget's own cursor() hides the global one. Passing nullptr stops the
// timer and the slide without asking the board for redraws.
BoardWindow::~BoardWindow() {
    // An animation in this window ends with it.
    if (::cursor.zAnimating()) ::cursor.zEndAnimatePiece(nullptr);
    // Qt also deletes this widget when its parent goes, without zBoardOff, so hWnd must not be
    // left pointing here.
    if (board_.hWnd == this) board_.hWnd = nullptr;
    if (thewindow == this) thewindow = nullptr;
}

void BoardWindow::zDisplayBoard() { update(); }

void BoardWindow::zReDrawSquare(int x, int y) {
    if (x < 0 || x > 7 || y < 0 || y > 7) return;
    const tagPOINT at = board_.zGetDisplayCoords({board_.Wboard.x, board_.Wboard.y}, x, y);
    update(at.x, at.y, board_.SIZE, board_.SIZE);
}

// A piece code without a picture falls through to the arrow.
void BoardWindow::zShowCursor(int state, int code) {
    if (state == Cursor::WAIT) {
        setCursor(Qt::WaitCursor);
    } else if (const QImage* img = state == Cursor::PIECE ? zCursorImage(code) : nullptr) {
        // The hot spot is the centre, in the picture's own (device independent) pixels.
        setCursor(QCursor(QPixmap::fromImage(*img)));
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void BoardWindow::zSetTimer(int period) {
    // startTimer gives a new id each time; without this the old timer would tick on with its id
    // lost.
    zKillTimer();
    period_ = period;
    timer_ = startTimer(period);
}

void BoardWindow::zKillTimer() {
    if (timer_) killTimer(timer_);
    timer_ = 0;
    period_ = 0;
}

QRect BoardWindow::zSlideRect() const {
    const QImage* img = zCursorImage(slideCode_);
    if (!img) return {};
    const QSize s = img->deviceIndependentSize().toSize();
    // slide_ is the centre: a 48 pixel picture at (100, 100) has its corner at (76, 76).
    return {slide_.x() - s.width() / 2, slide_.y() - s.height() / 2, s.width(), s.height()};
}

void BoardWindow::zShowSlide(int code, int x, int y) {
    // The old place must be marked before the fields change, or the picture would leave a trace
    // there.
    update(zSlideRect());
    slideCode_ = code;
    slide_ = QPoint(x, y);
    update(zSlideRect());
}

void BoardWindow::zTick() {
    // The tick after the last step ends the slide: with incl 4, four ticks move the man and the
    // fifth finishes.
    if (!::cursor.zAnimatePiece()) ::cursor.zEndAnimatePiece(&board_);
}

void BoardWindow::timerEvent(QTimerEvent* e) {
    if (e->timerId() == timer_) zTick();
}

void zDrawSquares(QPainter& p, const Board& board, QPoint origin, bool position) {
    // Pictures of the screen's own pixels are put down pixel for pixel, each
    // square at the device pixel its edge falls on, never scaled.
    const double r = zBoardPictureScale();
    const bool device = r != 1.0;
    if (device) {
        p.save();
        // From here one unit is one device pixel, so positions are multiplied by r below: at r 1.5
        // a square at 49 goes to 73.5, rounded to 74.
        p.scale(1.0 / r, 1.0 / r);
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // A missing picture draws nothing: the window's gray pattern, or
            // the white of a clipboard picture, shows through.
            const QImage* img = zSquareImage(position ? zPositionPicture(board, x, y) : zSquarePicture(board, x, y));
            if (!img) continue;
            const tagPOINT at = board.zGetDisplayCoords({origin.x(), origin.y()}, x, y);
            if (device) {
                p.drawImage(QPointF(std::round(at.x * r), std::round(at.y * r)), *img);
            } else {
                p.drawImage(at.x, at.y, *img);
            }
        }
    }
    if (device) p.restore();
}

int BoardWindow::zLoadPictures() {
    const double r = devicePixelRatioF();
    zCursorsFor(board_.SIZE, r);
    if (zBoardPictureSize() == board_.SIZE && zBoardPictureScale() == r) return 1;
    return zGetBoardBitmaps(board_.SIZE, 2, r);
}

void BoardWindow::paintEvent(QPaintEvent*) {
    // Moved to a screen of another scale: its pictures come after this paint.
    if (zBoardPictureScale() != devicePixelRatioF() && !reload_) {
        // Further paints before the load runs must not queue another one. With this as its
        // context, the call is dropped if the window is destroyed first.
        reload_ = true;
        QTimer::singleShot(0, this, [this] {
            reload_ = false;
            zLoadPictures();
            update();
        });
    }
    QPainter p(this);
    // The bevelled frame around the grid.
    const int l = 0, t = 0, r = width(), b = height();
    const QColor gray(127, 127, 127), white(255, 255, 255), black(0, 0, 0);
    auto poly = [&](const QColor& c, QPoint a, QPoint m, QPoint z) {
        p.setPen(c);
        p.drawLine(a, m);
        p.drawLine(m, z);
    };
    // The lines lie just outside the grid: in a window 388 wide with squares of 48, the grid fills
    // pixels 1 to 384 and the right-hand lines stand at 385, 386 and 387.
    poly(gray, {r - 3, t}, {r - 3, b - 3}, {l, b - 3});
    poly(white, {l, b - 3}, {l, t}, {r - 3, t});
    poly(black, {r - 2, t + 4}, {r - 2, b - 2}, {l + 4, b - 2});
    poly(gray, {r - 1, t + 4}, {r - 1, b - 1}, {l + 4, b - 1});
    zDrawSquares(p, board_, QPoint(board_.Wboard.x, board_.Wboard.y));
    // Drawn last, so that the travelling man passes over the squares.
    if (const QImage* img = zCursorImage(slideCode_)) p.drawImage(zSlideRect().topLeft(), *img);
}

void BoardWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;   // the right button has no use here
    board_.LDOWN = 1;
    const QPoint at = e->position().toPoint();
    // Kept until the release, where zLBUTTONUP must know whether the drag began on a square.
    goodfrom_ = board_.zLBUTTONDOWN(at.x(), at.y());
}

void BoardWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint at = e->position().toPoint();
    board_.zLBUTTONUP(at.x(), at.y(), goodfrom_);
    // Cleared only now, since zLBUTTONUP makes no play unless LDOWN is still 1.
    board_.LDOWN = 0;
}

int zBoardOn(Board& board, const tagWhere& where, const tagGlobalParams& global, QWidget* parent) {
    if (!board.hWparent || !parent) {
        platform::host().messageBox("no parent for board", "", platform::MB_OK);
        return 0;
    }
    if (board.hWnd) return 1;
    // Leaves one pixel for the frame at the left and top; painting and mouse hits both count from
    // here.
    board.Wboard = {1, 1, 0, 0};
    auto* w = new BoardWindow(board, global, parent);
    w->setGeometry(where.x, where.y, where.w, where.h);
    // Must be set before zSetNormal, which finds the window through vboard's hWnd.
    board.hWnd = w;
    w->zLoadPictures();
    w->show();
    ::cursor.zSetNormal();
    board.zUpdateCaption();
    return 1;
}

void zBoardPlace(Board& board, const tagWhere& where) {
    // The frame takes 4 pixels: a width of 388 gives (388 - 4) / 8 = 48. Narrow windows still get
    // squares of 8.
    const int size = std::max(8, (where.w - 4) / 8);
    // The slide's path and step were worked out for the old SIZE, so it ends before SIZE changes.
    if (size != board.SIZE && ::cursor.zAnimating()) ::cursor.zEndAnimatePiece(&board);
    board.SIZE = static_cast<int16_t>(size);
    // hWnd may be another kind of BoardView, or null; then only SIZE is updated.
    auto* w = dynamic_cast<BoardWindow*>(board.hWnd);
    if (!w) return;
    w->setGeometry(where.x, where.y, where.w, where.h);
    w->zLoadPictures();
    w->update();
}

void zBoardOff(Board& board) {
    auto* w = dynamic_cast<BoardWindow*>(board.hWnd);
    // Cleared before the delete, so that ending a slide in the destructor does not set a cursor on
    // the dying window.
    board.hWnd = nullptr;
    delete w;
}

BoardWindow* zBoardWindow() { return thewindow; }

void zBoardToClip(const Board* board) {
    if (!board || !board->hWparent) return;
    // At the size shown, in the screen's own pixels.
    const double r = zBoardPictureScale();
    const int side = zDevicePixels(8 * board->SIZE, r);
    QImage img(side, side, QImage::Format_ARGB32);
    if (img.isNull()) {
        platform::host().beep();
        return;
    }
    // Lets the painter work in the board's own units on an image that is side device pixels wide.
    img.setDevicePixelRatio(r);
    img.fill(Qt::white);
    // Squares are drawn only while the board has its window.
    if (board->hWnd) {
        // The painter lives only in this block, so drawing is finished before the pixels are read.
        QPainter p(&img);
        // During a slide the target still shows its old contents; the copy is the position.
        zDrawSquares(p, *board, QPoint(0, 0), true);
    }
    platform::Picture pic;
    pic.width = side;
    pic.height = side;
    pic.pixels.resize(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
        // Rows are packed without gaps: with side 384, row 2 starts at element 768.
        std::copy_n(row, side, pic.pixels.begin() + static_cast<std::ptrdiff_t>(y) * side);
    }
    if (!platform::host().setClipboardPicture(pic)) platform::host().beep();
}
