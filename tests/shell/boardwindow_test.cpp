// The board window in the main window: pictures at their squares, moves by
// mouse, rotation, the two sizes, the clipboard picture, the slide animation,
// and a missing or damaged picture file.
#include <QMenu>
#include <QLabel>

#include "board/boardcore.h"
#include "board/boarddraw.h"
#include "board/boardwindow.h"
#include "board/cursor.h"
#include "fen.h"
#include "playlist.h"
#include "plistwindow.h"
#include "board/qt/boardpictures.h"
#include "shelltest.h"

namespace {

class BoardWindowTest : public ShellTest {
protected:
    void TearDown() override {
        ShellTest::TearDown();
        zSetBoardArtPath({});
        vboard->ROTATE = 0;
        vboard->STEP = 0;
    }

    BoardWindow* bw() const { return zBoardWindow(); }
    int size() const { return vboard->SIZE; }

    QRect squareRect(int x, int y) const {
        const tagPOINT at = vboard->zGetDisplayCoords({1, 1}, x, y);
        return {at.x, at.y, size(), size()};
    }
    QPoint centre(int x, int y) const { return squareRect(x, y).center(); }

    void drag(int fx, int fy, int tx, int ty) {
        QTest::mousePress(bw(), Qt::LeftButton, Qt::NoModifier, centre(fx, fy));
        QTest::mouseRelease(bw(), Qt::LeftButton, Qt::NoModifier, centre(tx, ty));
        settle();
    }

    std::string caption() const { return zPlistWindow()->caption()->text().toStdString(); }
    std::string fen() const { return zBoardToFen(*vboard); }

    void setup(const std::string& fen) {
        std::string why;
        ASSERT_EQ(zSetupFen(vboard, fen, why), 0) << why;
        vboard->zDisplayBoard();
    }

    void playGame(int n) {
        clickLine(n);
        w->zCommand(543, 0);
        settle();
    }

    // The square as the window shows it is its picture, pixel for pixel.
    void expectPicture(int x, int y, int index) {
        const QImage shown = bw()->grab().toImage().copy(squareRect(x, y)).convertToFormat(QImage::Format_RGB32);
        const QImage* pic = zSquareImage(index);
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(shown, pic->convertToFormat(QImage::Format_RGB32)) << x << "," << y << " index " << index;
    }

    void shotBoard(const char* name) {
        QDir().mkpath(QStringLiteral(CORVANE_SHOTS));
        EXPECT_TRUE(bw()->grab().save(QStringLiteral(CORVANE_SHOTS "/%1.png").arg(QLatin1String(name))));
    }

    std::string lastPlyText() const {
        char s[STRPLAYLEN];
        const Mly last = scoresheet::playlist.zLastPly();
        ZGETSTRPLAY(GFPGN, "SAN", last.move, last.color, s);
        return s;
    }
};

TEST_F(BoardWindowTest, ShowsTheGamePlayedInOurPictures) {
    start(sample("classics.pgn"));
    ASSERT_NE(bw(), nullptr);
    EXPECT_EQ(vboard->hWnd, bw());
    EXPECT_EQ(bw()->geometry(), QRect(6, 4, 388, 388));
    EXPECT_EQ(size(), 48);
    EXPECT_EQ(caption(), "White to play");
    for (int i = 0; i < 26; ++i) {
        ASSERT_NE(zSquareImage(i), nullptr) << i;
        EXPECT_EQ(zSquareImage(i)->size(), QSize(48, 48));
        EXPECT_LE(zSquareImage(i)->colorCount(), 16);
    }
    expectPicture(0, 0, 5);    // white rook on dark a1
    expectPicture(7, 0, 4);    // white rook on light h1
    expectPicture(3, 7, 19);   // black queen on dark d8
    expectPicture(4, 3, 24);   // empty light e4
    shotBoard("board-large-start");

    playGame(1);   // the Immortal Game, to its mate
    EXPECT_EQ(vboard->iply, Ply(23, 1));
    EXPECT_EQ(caption(), "23 Be7#  ...     Checkmate  ( -21 )");
    expectPicture(4, 6, zPictureIndex(4, 1));   // the mating bishop on e7 (dark)
    shotBoard("board-large-played");
    shot("mainwindow-board-played");
}

TEST_F(BoardWindowTest, ADragMakesALegalMoveAndRefusesAnIllegalOne) {
    start();
    drag(4, 1, 4, 3);   // e2-e4
    EXPECT_EQ(fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3");
    EXPECT_EQ(caption(), "1 e4  ...     Black to play  ( 0 )");
    EXPECT_EQ(scoresheet::playlist.zLastPly(), Mly(1, 1));
    EXPECT_EQ(lastPlyText(), "e4");
    EXPECT_EQ(host.beepCount(), 0);
    EXPECT_EQ(BRESET, 0);

    const std::string before = fen();
    struct {
        int fx, fy, tx, ty;
    } refused[] = {
        {4, 3, 4, 5},   // e4-e6: not White's turn
        {4, 6, 4, 3},   // e7-e4: too far
        {3, 3, 3, 4},   // an empty square
        {0, 7, 0, 7},   // the same square
    };
    for (const auto& r : refused) {
        host.clear();
        drag(r.fx, r.fy, r.tx, r.ty);
        EXPECT_EQ(host.beepCount(), 1) << r.fx << r.fy;
        EXPECT_EQ(fen(), before);
    }
    EXPECT_EQ(scoresheet::playlist.zLastPly(), Mly(1, 1));

    // The right button does nothing; a release outside the window only redraws.
    host.clear();
    QTest::mousePress(bw(), Qt::RightButton, Qt::NoModifier, centre(4, 6));
    QTest::mouseRelease(bw(), Qt::RightButton, Qt::NoModifier, centre(4, 4));
    QTest::mousePress(bw(), Qt::LeftButton, Qt::NoModifier, centre(4, 6));
    QTest::mouseRelease(bw(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 600));
    settle();
    EXPECT_EQ(fen(), before);
    EXPECT_EQ(host.beepCount(), 0);
    EXPECT_EQ(vboard->LDOWN, 0);
    drag(4, 6, 4, 4);   // the next drag works as ever
    EXPECT_EQ(scoresheet::playlist.zLastPly(), Mly(1, -1));
}

TEST_F(BoardWindowTest, PromotionAndCastlingByDrag) {
    start();
    setup("r3k3/1P6/8/8/8/8/8/R3K2R w KQq -");
    drag(1, 6, 1, 7);   // b7-b8 becomes a queen
    EXPECT_EQ(vboard->B[1][7], -5);
    expectPicture(1, 7, 17);   // white queen on dark b8
    EXPECT_EQ(lastPlyText(), "b8=Q+");
    host.clear();
    drag(4, 7, 3, 7);   // Kd8 is refused: the new queen guards it
    EXPECT_EQ(host.beepCount(), 1);
    drag(4, 7, 4, 6);   // Ke7
    drag(4, 0, 6, 0);   // O-O
    EXPECT_EQ(vboard->B[6][0], -6);
    EXPECT_EQ(vboard->B[5][0], -2);
    expectPicture(5, 0, 4);   // the rook on f1 (light)
    expectPicture(7, 0, 24);  // h1 empty (light)
    EXPECT_EQ(lastPlyText(), "O-O");
    shotBoard("board-promotion-castling");
}

TEST_F(BoardWindowTest, RotationRedrawsFromBlacksSide) {
    start(sample("classics.pgn"));
    playGame(1);
    w->zCommand(600, 0);
    settle();
    EXPECT_EQ(vboard->ROTATE, 1);
    // h1 stands top left now, a8 bottom right.
    EXPECT_EQ(squareRect(7, 0).topLeft(), QPoint(1, 1));
    expectPicture(7, 0, zSquarePicture(*vboard, 7, 0));
    expectPicture(0, 7, zSquarePicture(*vboard, 0, 7));
    EXPECT_EQ(bw()->grab().toImage().copy(QRect(1, 1, 48, 48)).convertToFormat(QImage::Format_RGB32),
              zSquareImage(zSquarePicture(*vboard, 7, 0))->convertToFormat(QImage::Format_RGB32));
    shotBoard("board-large-rotated");
    // A press on the top-left square takes h1.
    QTest::mousePress(bw(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(vboard->from.x, 7);
    EXPECT_EQ(vboard->from.y, 0);
    QTest::mouseRelease(bw(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    settle();
    w->zCommand(600, 0);
    EXPECT_EQ(vboard->ROTATE, 0);
}

TEST_F(BoardWindowTest, SizeChangeRebuildsTheWindow) {
    start(sample("classics.pgn"));
    playGame(1);
    const std::string played = fen();
    w->zCommand(604, 0);
    settle();
    ASSERT_NE(bw(), nullptr);
    EXPECT_EQ(BOARDSIZE, 32);
    EXPECT_EQ(size(), 32);
    EXPECT_EQ(config.boardsize, 32);
    // The splitter gives the board the room of 32 pixel squares, centred in the upper panes' height.
    EXPECT_EQ(bw()->geometry(), QRect(6, 68, 260, 260));
    EXPECT_EQ(zSquareImage(0)->size(), QSize(32, 32));
    EXPECT_EQ(fen(), played);
    expectPicture(4, 6, zPictureIndex(4, 1));
    shotBoard("board-small-played");
    shot("mainwindow-board-small");

    BoardWindow* small = bw();
    w->zCommand(604, 0);   // already small: nothing happens
    EXPECT_EQ(bw(), small);
    w->zCommand(603, 0);
    settle();
    EXPECT_EQ(size(), 48);
    EXPECT_EQ(bw()->geometry(), QRect(6, 4, 388, 388));
    EXPECT_EQ(config.boardsize, 48);
    // The mouse finds its squares at the new size.
    w->zCommand(510, 0);
    settle();
    drag(6, 0, 5, 2);   // Nf3
    EXPECT_EQ(lastPlyText(), "Nf3");
}

TEST_F(BoardWindowTest, BoardPictureToTheClipboard) {
    start(sample("classics.pgn"));
    playGame(1);
    w->zCommand(602, 0);
    EXPECT_EQ(host.clipboardPicture.width, 384);
    EXPECT_EQ(host.clipboardPicture.height, 384);
    // Its top-left square is a8, or h1 on a rotated board.
    auto corner = [&] { return host.clipboardPicture.pixels.at(48 * 384 / 2 + 2); };
    const QImage* a8 = zSquareImage(zSquarePicture(*vboard, 0, 7));
    EXPECT_EQ(corner() | 0xFF000000u, a8->pixel(2, 24) | 0xFF000000u);
    w->zCommand(600, 0);
    w->zCommand(602, 0);
    const QImage* h1 = zSquareImage(zSquarePicture(*vboard, 7, 0));
    EXPECT_EQ(corner() | 0xFF000000u, h1->pixel(2, 24) | 0xFF000000u);
    w->zCommand(604, 0);
    settle();
    w->zCommand(602, 0);
    EXPECT_EQ(host.clipboardPicture.width, 256);
    EXPECT_EQ(host.clipboardPicture.height, 256);
}

TEST_F(BoardWindowTest, APlayToBeShownSlidesOnTheTimer) {
    start();
    vboard->STEP = 1;
    drag(6, 0, 5, 2);   // Nf3 slides
    ASSERT_TRUE(cursor.zAnimating());
    EXPECT_EQ(bw()->timerPeriod(), 50);
    // g1 empties at once, f3 waits for the end (the knight slides over g1 meanwhile).
    EXPECT_EQ(zSquarePicture(*vboard, 6, 0), zPictureIndex(0, 1));
    EXPECT_EQ(zSquarePicture(*vboard, 5, 2), zPictureIndex(0, 0));
    expectPicture(5, 2, zPictureIndex(0, 0));
    EXPECT_TRUE(QTest::qWaitFor([] { return !cursor.zAnimating(); }, 3000));
    EXPECT_EQ(bw()->timerPeriod(), 0);
    expectPicture(5, 2, zPictureIndex(3, 0));
    expectPicture(6, 0, zPictureIndex(0, 1));
    EXPECT_EQ(vboard->STEP, 0);
}

TEST_F(BoardWindowTest, BoardToClipboardDuringASlideCopiesThePosition) {
    start();
    vboard->STEP = 1;
    drag(6, 0, 5, 2);   // Nf3 slides
    ASSERT_TRUE(cursor.zAnimating());
    w->zCommand(602, 0);
    // f3 holds the knight in the copy, though the window still shows it empty.
    const int n = vboard->SIZE;
    ASSERT_EQ(host.clipboardPicture.width, 8 * n);
    const QImage* knight = zSquareImage(zPictureIndex(3, 0));
    ASSERT_NE(knight, nullptr);
    int differ = 0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const uint32_t got = host.clipboardPicture.pixels.at(static_cast<std::size_t>((5 * n + y) * 8 * n + 5 * n + x));
            if ((got | 0xFF000000u) != (knight->pixel(x, y) | 0xFF000000u)) ++differ;
        }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return !cursor.zAnimating(); }, 3000));
}

TEST_F(BoardWindowTest, SmallScreenHasTheSmallBoardOnly) {
    global.crt = {640, 480};
    start();
    EXPECT_EQ(bw()->geometry(), QRect(6, 8, 260, 260));
    EXPECT_EQ(size(), 32);
    std::vector<int> items;
    for (QAction* a : w->zPopup(5)->actions()) items.push_back(a->data().toInt());
    EXPECT_EQ(items, (std::vector<int>{600, 601, 602}));
}

TEST_F(BoardWindowTest, LargeScreenOffersBothSizes) {
    start();
    std::vector<int> items;
    for (QAction* a : w->zPopup(5)->actions()) items.push_back(a->data().toInt());
    EXPECT_EQ(items, (std::vector<int>{600, 601, 602, 603, 604}));
}

TEST_F(BoardWindowTest, MissingOrDamagedPictureFileStopsTheStart) {
    const std::string rcc = zBoardArtPath();
    const std::string whole = slurp(rcc);
    ASSERT_GT(whole.size(), 1000u);
    std::string flipped = whole;
    flipped[9] = '\x7f';   // the tree's offset points far past the end
    const std::string files[] = {
        (dir / "missing.rcc").string(),
        write("empty.rcc", ""),
        write("text.rcc", "not a resource file at all\n"),
        write("cut.rcc", whole.substr(0, whole.size() / 3)),
        write("flipped.rcc", flipped),
    };
    for (const std::string& f : files) {
        host.clear();
        zSetBoardArtPath(f);
        MainWindow m(global);
        EXPECT_EQ(m.zStartUp(dir.string(), {}), 0) << f;
        const auto b = host.eventsOf(platform::HostEvent::MessageBox);
        ASSERT_EQ(b.size(), 2u) << f;
        EXPECT_EQ(b[0].text, "BOARDART.RCC");
        EXPECT_EQ(b[0].caption, "failed to open");
        EXPECT_EQ(b[1].text, "Make sure all components are\r\n in the same directory");
        EXPECT_EQ(b[1].caption, "Cannot continue");
        EXPECT_EQ(b[1].flags & platform::MB_ICONMASK, platform::MB_ICONSTOP);
        EXPECT_GE(host.beepCount(), 1);
        EXPECT_EQ(vboard->hWnd, nullptr);
        host.runPosted();
    }
}

TEST_F(BoardWindowTest, ADragWhileAFileIsScannedMakesItsMove) {
    start();
    std::string many;
    for (int i = 0; i < 300; ++i) many += "[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n1. d4 d5 *\n\n";
    bool dragged = false;
    std::string during;
    host.onPump = [&] {
        // Some 50 games in.
        if (dragged || gfile.ngames < 50) return;
        dragged = true;
        drag(4, 1, 4, 3);
        during = fen();
    };
    dialog.names = {write("many.pgn", many)};
    w->zCommand(511, 0);
    host.onPump = nullptr;
    settle();
    EXPECT_EQ(during, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3");
    EXPECT_EQ(gfile.ngames, 300);
    // The file opened resets the board.
    EXPECT_EQ(fen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
}

TEST_F(BoardWindowTest, NoWindowWithoutAParent) {
    start();
    platform::CommandTarget* parent = vboard->hWparent;
    zBoardOff(*vboard);
    vboard->hWparent = nullptr;
    host.clear();
    EXPECT_EQ(zBoardOn(*vboard, Wboard, global, w->client()), 0);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"no parent for board"}));
    EXPECT_EQ(vboard->hWnd, nullptr);
    w->zCommand(600, 0);   // drawing without a window does nothing
    w->zCommand(602, 0);
    EXPECT_EQ(host.clipboardPicture.width, 0);
    vboard->hWparent = parent;
    EXPECT_EQ(zBoardOn(*vboard, Wboard, global, w->client()), 1);
    EXPECT_NE(bw(), nullptr);
}

TEST_F(BoardWindowTest, PictureFileGoneBeforeASizeChange) {
    start(sample("classics.pgn"));
    playGame(1);
    zSetBoardArtPath((dir / "gone.rcc").string());
    host.clear();
    w->zCommand(604, 0);
    settle();
    EXPECT_EQ(boxes(), (std::vector<std::string>{"BOARDART.RCC"}));
    // The board stands without pictures; nothing else breaks.
    ASSERT_NE(bw(), nullptr);
    EXPECT_EQ(zSquareImage(0), nullptr);
    bw()->grab();
    drag(6, 0, 5, 2);
    w->zCommand(602, 0);
    EXPECT_EQ(host.clipboardPicture.width, 256);
    zSetBoardArtPath({});
    w->zCommand(603, 0);
    settle();
    EXPECT_NE(zSquareImage(0), nullptr);
}

}  // namespace
