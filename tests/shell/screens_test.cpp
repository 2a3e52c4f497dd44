// The main window at any size: the panes follow it and its two splitters,
// the board takes squares of any size, its pictures are painted at the
// screen's own pixels, and the window's place comes back after a restart.
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>

#include "board/boardcore.h"
#include "board/boarddraw.h"
#include "board/boardwindow.h"
#include "board/qt/boardpictures.h"
#include "boardart.h"
#include "consolewindow.h"
#include "playlist.h"
#include "plistwindow.h"
#include "qt/paneparts.h"
#include "shell/layout.h"
#include "shelltest.h"

namespace {

class ScreensTest : public ShellTest {
protected:
    void TearDown() override {
        ShellTest::TearDown();
        zGetBoardBitmaps(48, 2, 1.0);
    }

    BoardWindow* bw() const { return zBoardWindow(); }
    QWidget* client() const { return w->client(); }

    // The window made so large that its client area is cw by ch.
    void resizeClient(int cw, int ch) {
        w->resize(cw + w->width() - client()->width(), ch + w->height() - client()->height());
        settle();
        ASSERT_EQ(client()->size(), QSize(cw, ch));
    }

    std::vector<std::pair<const char*, QRect>> panes() const {
        return {{"board", bw()->geometry()},
                {"game list", list()->geometry()},
                {"play list", zPlistWindow()->geometry()},
                {"game text", text()->geometry()},
                {"console", zConsoleWindow()->geometry()}};
    }

    int textLines() const {
        const QPlainTextEdit* e = text()->editWidget();
        return e->viewport()->height() / e->fontMetrics().lineSpacing();
    }

    void expectPlaced(const tagWhere& where, const QRect& shown, const char* what) {
        EXPECT_EQ(shown, QRect(where.x, where.y, where.w, where.h)) << what;
    }
};

// The pictures of one square as RGB, for comparing.
QImage rgb(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

// What picture index i shows, painted by the board art library at px.
QImage painted(int i, int px) {
    const char* name = sqnames[i];
    return boardart::zArtSquare(static_cast<char>(name[0] - 'a' + 'A'), name[0] != 's' && name[5] == 'w', name[3] == 'w',
                                px);
}

TEST_F(ScreensTest, PanesFollowTheWindowAtEverySize) {
    start(sample("classics.pgn"));
    const int L = zGetMetrics(zMakeFixedFont()).y;
    const tagPOINT dflt = zDefaultClient(L);
    // The first start shows the large screen's placements.
    ASSERT_EQ(client()->size(), QSize(dflt.x, dflt.y));
    EXPECT_EQ(bw()->geometry(), QRect(6, 4, 388, 388));
    EXPECT_EQ(list()->geometry(), QRect(400, 4, 346, 194));
    EXPECT_EQ(zPlistWindow()->geometry(), QRect(400, 199, 346, 192));
    EXPECT_EQ(text()->geometry(), QRect(6, 394, 788, 8 * L + 36));
    EXPECT_EQ(zConsoleWindow()->geometry(), QRect(752, 6, 42, 384));
    EXPECT_EQ(vboard->SIZE, 48);

    const int menu = w->menuBar()->height();
    struct Case {
        const char* name;
        int cw, ch;
    } cases[] = {
        {"default", dflt.x, dflt.y},
        {"1280x800", 1280, 800 - menu},
        {"1920x1080", 1920, 1080 - menu},   // maximised on a 1920 by 1080 screen
        {"narrow-900x1000", 900, 1000 - menu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resizeClient(c.cw, c.ch);
        // The panes stand where the layout puts them, inside the window, apart.
        expectPlaced(Wboard, bw()->geometry(), "board");
        expectPlaced(Wglist, list()->geometry(), "game list");
        expectPlaced(Wplist, zPlistWindow()->geometry(), "play list");
        expectPlaced(Wgtext, text()->geometry(), "game text");
        expectPlaced(Wcon1, zConsoleWindow()->geometry(), "console");
        const auto all = panes();
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(client()->rect().contains(all[i].second)) << all[i].first;
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(all[i].second.intersects(all[j].second)) << all[i].first << " / " << all[j].first;
        }
        // The console keeps to the right edge.
        EXPECT_EQ(zConsoleWindow()->geometry().right(), c.cw - 7);
        // The board is square, 8 squares and its frame, and its squares are its size.
        const int s = vboard->SIZE;
        EXPECT_GE(s, MINSQUARE);
        EXPECT_EQ(BOARDSIZE, s);
        EXPECT_EQ(bw()->width(), bw()->height());
        EXPECT_EQ(bw()->width(), 8 * s + 4);
        ASSERT_NE(zSquareImage(0), nullptr);
        EXPECT_EQ(zSquareImage(0)->size(), QSize(s, s));
        // The hit test finds every square at its centre and its edges.
        for (int col = 0; col < 8; ++col) {
            for (int row = 0; row < 8; ++row) {
                const QRect r(1 + col * s, 1 + row * s, s, s);
                for (QPoint at : {r.center(), r.topLeft(), r.bottomRight(), r.topRight(), r.bottomLeft()}) {
                    tagPOINT sq{-1, -1};
                    ASSERT_EQ(vboard->zWhichSquare(at.x(), at.y(), sq), 1) << at.x() << "," << at.y();
                    EXPECT_EQ(sq.x, col);
                    EXPECT_EQ(sq.y, 7 - row);
                }
            }
        }
        // The lists show as many lines as they have room for.
        EXPECT_EQ(glist.maxmoves, list()->area()->height() / glist.lineh);
        EXPECT_EQ(scoresheet::playlist.maxmoves, (scoresheet::playlist.Wlist.h - 2) / (scoresheet::playlist.font.y + 1));
        shot((std::string("screens-") + c.name).c_str());
    }
    // Maximised on 1920 by 1080: a large board, more than 30 games, more than 20 lines of text.
    resizeClient(1920, 1080 - menu);
    EXPECT_GE(vboard->SIZE, 80);
    EXPECT_GT(glist.maxmoves, 30);
    EXPECT_GT(textLines(), 20);
    EXPECT_GT(scoresheet::playlist.maxmoves, 5);
    // A move by mouse at this size.
    const int s = vboard->SIZE;
    QTest::mousePress(bw(), Qt::LeftButton, Qt::NoModifier, QPoint(1 + 4 * s + s / 2, 1 + 6 * s + s / 2));
    QTest::mouseRelease(bw(), Qt::LeftButton, Qt::NoModifier, QPoint(1 + 4 * s + s / 2, 1 + 4 * s + s / 2));
    settle();
    EXPECT_EQ(zBoardToFen(*vboard), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3");
    // Board to Clipboard at the size shown.
    w->zCommand(602, 0);
    EXPECT_EQ(host.clipboardPicture.width, 8 * s);
}

TEST_F(ScreensTest, SplittersAndTheBoardSizeChoices) {
    start();
    resizeClient(1280, 760);
    const QRect board = bw()->geometry(), glistAt = list()->geometry(), textAt = text()->geometry();
    // The handle between the board and the lists: the board gives up 100 pixels.
    QWidget* v = w->splitHandle(1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->geometry().left(), board.right() + 1);
    w->zDragSplit(1, QPoint(board.right() + 1 - 100, 300));
    EXPECT_LT(bw()->width(), board.width() - 90);
    EXPECT_EQ(list()->x(), bw()->geometry().right() + 7);
    EXPECT_GT(list()->width(), glistAt.width() + 90);
    // The handle above the game text, dragged with the mouse: the text takes 120 pixels more.
    QWidget* h = w->splitHandle(0);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->geometry().bottom(), textAt.top());
    EXPECT_EQ(client()->childAt(QPoint(400, textAt.top() - 1)), h);
    const QPoint to = h->mapToGlobal(QPoint(400, 1 - 120));
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, QPoint(400, 1));
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 1 - 120), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h, &move);
    // The handle has moved with the text: the release comes where the pointer is.
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, h->mapFromGlobal(to));
    EXPECT_EQ(text()->y(), textAt.y() - 120);
    EXPECT_EQ(text()->height(), textAt.height() + 120);
    EXPECT_EQ(w->split().texth, textAt.height() + 120);
    // The upper panes cannot be squeezed below what they need.
    w->zDragSplit(0, QPoint(400, 10));
    EXPECT_EQ(zConsoleWindow()->height(), 352);
    EXPECT_GE(bw()->height(), 8 * MINSQUARE + 4);
    w->zDragSplit(0, QPoint(400, textAt.top() - 2));
    // Small Board and Large Board set the splitter for 32 and 48 pixel squares.
    w->zCommand(604, 0);
    settle();
    EXPECT_EQ(vboard->SIZE, 32);
    EXPECT_EQ(bw()->size(), QSize(260, 260));
    EXPECT_EQ(config.boardsize, 32);
    EXPECT_EQ(zSquareImage(0)->size(), QSize(32, 32));
    w->zCommand(603, 0);
    settle();
    EXPECT_EQ(vboard->SIZE, 48);
    EXPECT_EQ(bw()->size(), QSize(388, 388));
    EXPECT_EQ(config.boardsize, 48);
    // The window grows: the lists take the width, the board stays as chosen.
    resizeClient(1600, 760);
    EXPECT_EQ(vboard->SIZE, 48);
    EXPECT_EQ(list()->x(), 400);
}

TEST_F(ScreensTest, SizeAndSplittersComeBackAfterARestart) {
    start();
    // Inside the test screen (800 by 600): a larger place would be made to fit it.
    resizeClient(760, 500);
    w->move(10, 20);
    w->zDragSplit(1, QPoint(300, 200));
    w->zDragSplit(0, QPoint(400, 340));
    settle();
    const QRect geometry = w->geometry();
    const tagSplit split = w->split();
    const auto before = panes();
    w->zCommand(524, 0);   // Exit saves the settings
    settle();
    const std::string ini = slurp(settingsFile().string());
    EXPECT_NE(ini.find("[WINDOW]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("BoardWidth=" + std::to_string(split.boardw)), std::string::npos) << ini;
    EXPECT_NE(ini.find("TextHeight=" + std::to_string(split.texth)), std::string::npos) << ini;

    w.reset();
    start();
    EXPECT_EQ(w->geometry(), geometry);
    EXPECT_EQ(w->split().boardw, split.boardw);
    EXPECT_EQ(w->split().texth, split.texth);
    const auto after = panes();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].second, before[i].second) << before[i].first;
}

TEST_F(ScreensTest, APlaceOffEveryScreenIsCentredAndMaximisedComesBack) {
    struct Case {
        const char* ini;
        bool maximised;
    } cases[] = {
        {"[WINDOW]\nLeft=50000\nTop=40000\nWidth=700\nHeight=500\n", false},
        {"[WINDOW]\nLeft=0\nTop=0\nWidth=3000\nHeight=2000\n", false},   // larger than the screen: made to fit
        {"[WINDOW]\nLeft=10\nTop=10\nWidth=900\nHeight=700\nMaximized=1\n", true},
        {"[WINDOW]\nLeft=10\nTop=10\nWidth=-5\nHeight=abc\nBoardWidth=-3\n", false},   // not a place: the first start's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        write("corvane.ini", c.ini);
        start();
        EXPECT_EQ(w->isMaximized(), c.maximised);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (!c.maximised) {
            EXPECT_LE((w->geometry().center() - screen.center()).manhattanLength(), 2);
            EXPECT_LE(w->width(), screen.width());
            EXPECT_LE(w->height(), screen.height());
        }
        EXPECT_TRUE(client()->rect().contains(bw()->geometry()));
        w.reset();
        settle();
    }
}

TEST_F(ScreensTest, PicturesArePaintedAtTheScreensPixels) {
    start(sample("classics.pgn"));
    // At scale 1 the painter draws what the build put into boardart.rcc, pixel for pixel.
    for (int size : {32, 48}) {
        ASSERT_EQ(zGetBoardBitmaps(size, 2, 1.0), 1);
        for (int i = 0; i < NSQPICTURES; ++i) {
            ASSERT_NE(zSquareImage(i), nullptr);
            EXPECT_EQ(rgb(*zSquareImage(i)), rgb(painted(i, size))) << size << " " << sqnames[i];
        }
    }
    const QImage rook32 = rgb(*zSquareImage(6));   // black rook, light square

    // At scale 2 the squares of 32 are the painter's 64 pixel pictures, not the 32 doubled.
    vboard->SIZE = 32;
    ASSERT_EQ(zGetBoardBitmaps(32, 2, 2.0), 1);
    for (int i = 0; i < NSQPICTURES; ++i) {
        ASSERT_NE(zSquareImage(i), nullptr);
        EXPECT_EQ(zSquareImage(i)->size(), QSize(64, 64));
        EXPECT_EQ(rgb(*zSquareImage(i)), rgb(painted(i, 64))) << sqnames[i];
    }
    EXPECT_NE(rgb(*zSquareImage(6)), rook32.scaled(64, 64));

    // The board as drawn at scale 2 (here into the clipboard picture) puts
    // those pictures down pixel for pixel: a8 holds the black rook.
    w->zCommand(602, 0);
    ASSERT_EQ(host.clipboardPicture.width, 512);
    QImage clip(reinterpret_cast<const uchar*>(host.clipboardPicture.pixels.data()), 512, 512, QImage::Format_ARGB32);
    EXPECT_EQ(rgb(clip.copy(0, 0, 64, 64)), rgb(painted(6, 64)));
    EXPECT_EQ(rgb(clip.copy(448, 448, 64, 64)), rgb(painted(zSquarePicture(*vboard, 7, 0), 64)));   // h1
    QDir().mkpath(QStringLiteral(CORVANE_SHOTS));
    clip.save(QStringLiteral(CORVANE_SHOTS "/board-scale2.png"));

    // At 125% a square of 32 is 40 screen pixels.
    ASSERT_EQ(zGetBoardBitmaps(32, 2, 1.25), 1);
    EXPECT_EQ(zSquareImage(0)->size(), QSize(40, 40));
    w->zCommand(602, 0);
    ASSERT_EQ(host.clipboardPicture.width, 320);
    QImage clip125(reinterpret_cast<const uchar*>(host.clipboardPicture.pixels.data()), 320, 320,
                   QImage::Format_ARGB32);
    EXPECT_EQ(rgb(clip125.copy(40, 0, 40, 40)), rgb(painted(zSquarePicture(*vboard, 1, 7), 40)));   // b8

    // The whole window at scale 2, as a screen of twice the pixels shows it.
    vboard->SIZE = 48;
    ASSERT_EQ(zGetBoardBitmaps(48, 2, 2.0), 1);
    zCursorsFor(48, 2.0);
    QImage window(w->size() * 2, QImage::Format_ARGB32);
    window.setDevicePixelRatio(2);
    window.fill(Qt::white);
    w->render(&window);
    window.save(QStringLiteral(CORVANE_SHOTS "/mainwindow-scale2.png"));
    // The board in it is sharp: its a8 square is the 96 pixel picture.
    const QPoint a8 = bw()->mapTo(w.get(), QPoint(1, 1)) * 2;
    EXPECT_EQ(rgb(window.copy(a8.x(), a8.y(), 96, 96)), rgb(painted(6, 96)));
    // Cursors at scale 2 are painted at twice their pixels too.
    ASSERT_NE(zCursorImage(1), nullptr);
    EXPECT_EQ(zCursorImage(1)->size(), QSize(64, 64));
    EXPECT_EQ(zCursorImage(1)->deviceIndependentSize(), QSizeF(32, 32));
}

TEST(Layout, ATableOfWindowSizes) {
    const int L = 16;
    const tagPOINT dflt = zDefaultClient(L), least = zMinimumClient(L);
    EXPECT_EQ(dflt.x, 800);
    EXPECT_EQ(dflt.y, 394 + 8 * L + 36 + 6);
    struct Case {
        int w, h;
        tagSplit split;
        int size;
    } cases[] = {
        {dflt.x, dflt.y, {}, 48},
        {1280, 775, {}, 0},
        {1920, 1055, {}, 0},
        {900, 975, {}, 0},
        {least.x, least.y, {}, 0},
        {300, 200, {}, 0},            // smaller than the least: laid out as the least
        {1280, 775, {260, 0}, 32},    // the splitter set for the small board
        {1280, 775, {0, 5000}, 0},    // a text window taller than the window leaves the upper panes their least
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const tagPanes p = zLayoutPanes(c.w, c.h, L, c.split);
        const QRect area(0, 0, std::max<int>(c.w, least.x), std::max<int>(c.h, least.y));
        const QRect all[] = {zRect(p.board), zRect(p.glist), zRect(p.plist), zRect(p.gtext), zRect(p.con)};
        for (size_t i = 0; i < std::size(all); ++i) {
            EXPECT_TRUE(area.contains(all[i])) << i;
            EXPECT_GT(all[i].width(), 0) << i;
            for (size_t j = i + 1; j < std::size(all); ++j) EXPECT_FALSE(all[i].intersects(all[j])) << i << "," << j;
        }
        EXPECT_EQ(p.board.w, p.board.h);
        EXPECT_EQ(p.board.w, 8 * p.size + 4);
        EXPECT_GE(p.size, MINSQUARE);
        if (c.size) {
            EXPECT_EQ(p.size, c.size);
        }
        EXPECT_GE(p.con.h, 352);               // the console's five buttons
        EXPECT_GE(p.gtext.h, 4 * L + 36);      // four lines of game text at least
        EXPECT_GE(p.glist.w, 346);
    }
}

}  // namespace
