// Drawing the board from square pictures, what a play redraws, the mouse
// halves of a move, and the slide animation, against a board view in memory.
#include <cstring>

#include "board/boarddraw.h"
#include "board/cursor.h"
#include "playtest.h"

using namespace playtest;

namespace {

class BoardDraw : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        board.SIZE = 32;
        board.ROTATE = 0;
        board.STEP = 0;
        board.LDOWN = 0;
        board.Wboard = {1, 1, 0, 0};
        view.clear();
        main.commands.clear();
    }
    void TearDown() override {
        if (cursor.zAnimating()) cursor.zEndAnimatePiece(nullptr);
        board.ROTATE = 0;
        board.STEP = 0;
        PlayTest::TearDown();
    }
    std::vector<std::pair<int, int>> redrawn() const {
        std::vector<std::pair<int, int>> out;
        for (const tagPOINT& p : view.squares) out.emplace_back(p.x, p.y);
        return out;
    }
    // Makes the play from (fx, fy) to (tx, ty) by mouse; its code.
    int mouse(int fx, int fy, int tx, int ty) {
        board.from = {fx, fy};
        board.to = {tx, ty};
        return board.zMakeMousePlay();
    }
};

TEST_F(BoardDraw, PictureOfEachSquare) {
    // a1 is dark and takes the odd index of its man; h1 is light.
    EXPECT_EQ(zSquareColour(0, 0), 1);
    EXPECT_EQ(zSquareColour(7, 0), 0);
    EXPECT_EQ(zSquarePicture(board, 0, 0), 5);   // white rook, dark square
    EXPECT_EQ(zSquarePicture(board, 7, 0), 4);   // white rook, light square
    EXPECT_EQ(zSquarePicture(board, 3, 7), 19);  // black queen on d8, dark
    EXPECT_EQ(zSquarePicture(board, 3, 0), 16);  // white queen on d1, light
    EXPECT_EQ(zSquarePicture(board, 4, 3), 24);  // e4, empty light
    EXPECT_EQ(zSquarePicture(board, 4, 4), 25);  // e5, empty dark
    // With the program on Black a stored +5 is a black queen: indexes 18, 19.
    EXPECT_EQ(board.B[3][7], 5);
    EXPECT_EQ(zPictureIndex(5, 0), 16);
    EXPECT_EQ(zPictureIndex(-5, 1), 19);
    EXPECT_EQ(zPictureIndex(0, 1), 25);
    EXPECT_EQ(zPictureIndex(9, 0), 24);  // not a man: drawn empty

    char name[SQNAMELEN];
    zSquareName(25, 32, name);
    EXPECT_STREQ(name, "s32wd");
    zSquareName(25, 48, name);
    EXPECT_STREQ(name, "s48wd");
    zSquareName(2, 32, name);
    EXPECT_STREQ(name, "p32g1bw");
    zSquareName(26, 32, name);
    EXPECT_STREQ(name, "");
    // Every name is one of the pictures the art holds: light art with light squares only.
    for (int i = 0; i < NSQPICTURES; ++i) {
        zSquareName(i, 48, name);
        const bool light = std::strncmp(name + 3, "g1", 2) == 0;
        EXPECT_EQ(light, i % 2 == 0) << name;
        if (name[0] != 's') {
            EXPECT_EQ(name[6], light ? 'w' : 'b') << name;
        }
    }
}

TEST_F(BoardDraw, PixelOfASquareFollowsRotation) {
    EXPECT_EQ(board.zGetDisplayCoords({1, 1}, 0, 0).x, 1);        // a1 bottom left
    EXPECT_EQ(board.zGetDisplayCoords({1, 1}, 0, 0).y, 1 + 7 * 32);
    board.ROTATE = 1;
    EXPECT_EQ(board.zGetDisplayCoords({1, 1}, 0, 0).x, 1 + 7 * 32);  // a1 top right
    EXPECT_EQ(board.zGetDisplayCoords({1, 1}, 0, 0).y, 1);
    EXPECT_EQ(board.zGetDisplayCoords({0, 0}, 7, 7).x, 0);           // h8 bottom left
    EXPECT_EQ(board.zGetDisplayCoords({0, 0}, 7, 7).y, 7 * 32);
}

TEST_F(BoardDraw, RedrawSetsOfPlays) {
    struct Case {
        const char* fen;
        int fx, fy, tx, ty;
        std::vector<std::pair<int, int>> squares;
    } cases[] = {
        {START, 4, 1, 4, 3, {{4, 1}, {4, 3}}},
        // En passant e5xd6 also redraws d5, where the pawn was taken.
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", 4, 4, 3, 5, {{4, 4}, {3, 5}, {3, 4}}},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", 4, 0, 6, 0, {{4, 0}, {5, 0}, {6, 0}, {7, 0}}},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", 4, 0, 2, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", 4, 7, 6, 7, {{4, 7}, {5, 7}, {6, 7}, {7, 7}}},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", 4, 7, 2, 7, {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}}},
    };
    for (const Case& c : cases) {
        setup(c.fen);
        view.clear();
        EXPECT_EQ(mouse(c.fx, c.fy, c.tx, c.ty), 0) << c.fen;
        EXPECT_EQ(redrawn(), c.squares) << c.fen << " " << c.fx << c.fy;
    }
}

TEST_F(BoardDraw, CastlingRangesMirrorWithTheProgramOnWhite) {
    board.progcolor = 1;
    tagPlay play;
    play.castle = 1;
    const struct {
        int code;
        std::vector<std::pair<int, int>> squares;
    } cases[] = {
        {8, {{0, 7}, {1, 7}, {2, 7}, {3, 7}}},
        {-9, {{3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}},
    };
    for (const auto& c : cases) {
        view.clear();
        play.castlecode = static_cast<int16_t>(c.code);
        board.zDisplayPlayCastle(play);
        EXPECT_EQ(redrawn(), c.squares) << c.code;
    }
    board.progcolor = -1;
}

TEST_F(BoardDraw, HitTestAtTheGridsEdges) {
    struct Case {
        int size, rotate, px, py, hit, x, y;
    } cases[] = {
        {32, 0, 1, 1, 1, 0, 7},                  // top-left pixel: a8
        {32, 1, 1, 1, 1, 0, 7},                  // the hit test itself ignores rotation
        {32, 0, 256, 256, 1, 7, 0},              // last pixel of the grid: h1
        {32, 0, 257, 100, 0, 0, 0},              // one beyond the grid
        {32, 0, 100, 257, 0, 0, 0},
        {32, 0, 0, 100, 0, 0, 0},                // on the frame
        {48, 0, 384, 384, 1, 7, 0},
        {48, 0, 385, 1, 0, 0, 0},
        {32, 0, 65536 + 10, 10, 0, 0, 0},        // far off: not wrapped into the grid
        {32, 0, 10, -65536 + 10, 0, 0, 0},
        {32, 0, -2147483647, 2147483647, 0, 0, 0},
        {24, 0, 192, 192, 1, 7, 0},              // the smallest squares
        {24, 0, 193, 192, 0, 0, 0},
        {100, 0, 800, 1, 1, 7, 7},               // squares of any size
        {100, 0, 801, 1, 0, 0, 0},
        {61, 0, 62, 62, 1, 1, 6},
    };
    for (const Case& c : cases) {
        board.SIZE = static_cast<int16_t>(c.size);
        tagPOINT sq{-1, -1};
        EXPECT_EQ(board.zWhichSquare(c.px, c.py, sq), c.hit) << c.px << "," << c.py;
        if (c.hit) {
            EXPECT_EQ(sq.x, c.x);
            EXPECT_EQ(sq.y, c.y);
        } else {
            EXPECT_EQ(sq.x, -1);  // left alone
        }
    }
}

TEST_F(BoardDraw, EverySquaresCentreAndEdgesAtAnySize) {
    for (int size : {24, 32, 47, 48, 61, 100, 131}) {
        board.SIZE = static_cast<int16_t>(size);
        for (int col = 0; col < 8; ++col) {
            for (int row = 0; row < 8; ++row) {
                const int left = 1 + col * size, top = 1 + row * size;
                const std::pair<int, int> points[] = {{left + size / 2, top + size / 2}, {left, top},
                                                      {left + size - 1, top + size - 1}};
                for (auto [px, py] : points) {
                    tagPOINT sq{-1, -1};
                    ASSERT_EQ(board.zWhichSquare(px, py, sq), 1) << size << ": " << px << "," << py;
                    EXPECT_EQ(sq.x, col) << size;
                    EXPECT_EQ(sq.y, 7 - row) << size;
                }
            }
        }
    }
}

TEST_F(BoardDraw, MouseHalvesOfAMove) {
    // Press and release as the window delivers them: LDOWN set before the press.
    auto drag = [&](int px, int py, int qx, int qy) {
        board.LDOWN = 1;
        const int goodfrom = board.zLBUTTONDOWN(px, py);
        board.zLBUTTONUP(qx, qy, goodfrom);
        board.LDOWN = 0;
        return goodfrom;
    };
    const int s = 32;
    auto at = [&](int col, int row) { return std::pair{1 + col * s + s / 2, 1 + row * s + s / 2}; };

    // e2-e4: from row 6 to row 4, column 4; command 630 carries it.
    auto [ax, ay] = at(4, 6);
    auto [bx, by] = at(4, 4);
    EXPECT_EQ(drag(ax, ay, bx, by), 1);
    EXPECT_EQ(board.from.x, 4);
    EXPECT_EQ(board.from.y, 1);
    EXPECT_EQ(board.to.y, 3);
    ASSERT_EQ(main.commands.size(), 1u);
    EXPECT_EQ(main.commands.back().first, CMD_BOARDPLAY);

    // Rotated, the top-left square is h1.
    board.ROTATE = 1;
    board.LDOWN = 1;
    EXPECT_EQ(board.zLBUTTONDOWN(2, 2), 1);
    EXPECT_EQ(board.from.x, 7);
    EXPECT_EQ(board.from.y, 0);
    EXPECT_EQ(view.cursorState, Cursor::PIECE);
    EXPECT_EQ(view.cursorCode, 2);  // a white rook
    board.zLBUTTONUP(2, 2, 1);      // the same square: sent all the same
    EXPECT_EQ(view.cursorState, Cursor::NORMAL);
    EXPECT_EQ(main.commands.back().first, CMD_BOARDPLAY);
    board.ROTATE = 0;

    // Press off the grid, release on a square: nothing is sent.
    main.commands.clear();
    EXPECT_EQ(drag(300, 300, bx, by), 0);
    EXPECT_TRUE(main.commands.empty());
    EXPECT_EQ(board.LDOWN, 0);

    // Released off the grid: the origin square is redrawn, nothing sent.
    view.clear();
    EXPECT_EQ(drag(ax, ay, 257, by), 1);
    EXPECT_TRUE(main.commands.empty());
    EXPECT_EQ(redrawn(), (std::vector<std::pair<int, int>>{{4, 1}}));

    // An empty square leaves the arrow; a black knight shows its cursor.
    cursor.zSetNormal();
    board.zLBUTTONDOWN(at(4, 4).first, at(4, 4).second);
    EXPECT_EQ(view.cursorState, Cursor::NORMAL);
    board.zLBUTTONDOWN(at(1, 0).first, at(1, 0).second);
    EXPECT_EQ(view.cursorState, Cursor::PIECE);
    EXPECT_EQ(view.cursorCode, -3);
}

TEST_F(BoardDraw, SlideFollowsThePath) {
    struct Case {
        int size, fx, fy, tx, ty;
        int incl, incx, incy;
    } cases[] = {
        {48, 4, 1, 4, 3, 9, 0, -10},   // e2-e4: 96 pixels up, 6 short of the centre
        {32, 1, 0, 2, 2, 3, 10, -21},  // b1-c3: 32 across, 64 up
        // Larger squares take longer steps: as many as on the large board.
        {96, 4, 1, 4, 3, 9, 0, -20},     // e2-e4: 192 up in steps of 20
        {100, 1, 0, 2, 2, 5, 20, -40},   // b1-c3: 100 across, 200 up
        {24, 4, 1, 4, 3, 4, 0, -10},     // the smallest squares keep steps of 10
    };
    for (const Case& c : cases) {
        board.zBoardReset(-1);
        board.SIZE = static_cast<int16_t>(c.size);
        view.clear();
        board.STEP = 1;
        ASSERT_EQ(mouse(c.fx, c.fy, c.tx, c.ty), 0);
        EXPECT_EQ(board.STEP, 0);
        EXPECT_TRUE(cursor.zAnimating());
        EXPECT_EQ(cursor.incl, c.incl);
        EXPECT_EQ(cursor.incx, c.incx);
        EXPECT_EQ(cursor.incy, c.incy);
        EXPECT_EQ(view.timer, ANIMATION_PERIOD);
        // The origin shows empty at once; the target keeps its old contents until the end.
        EXPECT_EQ(redrawn(), (std::vector<std::pair<int, int>>{{c.fx, c.fy}}));
        EXPECT_EQ(zSquarePicture(board, c.tx, c.ty), zPictureIndex(0, zSquareColour(c.tx, c.ty)));
        const tagPOINT start = view.slides.at(0);
        const int half = c.size / 2;
        EXPECT_EQ(start.x, 1 + c.fx * c.size + half);
        EXPECT_EQ(start.y, 1 + (7 - c.fy) * c.size + half);
        int ticks = 0;
        while (cursor.zAnimatePiece()) ++ticks;
        EXPECT_EQ(ticks, c.incl);
        EXPECT_EQ(view.slides.size(), static_cast<size_t>(c.incl) + 1);
        EXPECT_EQ(view.slides.back().x, start.x + c.incl * c.incx);
        EXPECT_EQ(view.slides.back().y, start.y + c.incl * c.incy);
        cursor.zEndAnimatePiece(&board);
        EXPECT_EQ(view.timer, 0);
        EXPECT_EQ(view.slideCode, 0);
        EXPECT_EQ(redrawn().back(), (std::pair<int, int>{c.tx, c.ty}));
        EXPECT_NE(zSquarePicture(board, c.tx, c.ty), zPictureIndex(0, zSquareColour(c.tx, c.ty)));
    }
}

TEST_F(BoardDraw, CastlingAndFlashAreNotAnimated) {
    setup("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    board.STEP = 1;
    ASSERT_EQ(mouse(4, 0, 6, 0), 0);
    EXPECT_FALSE(cursor.zAnimating());
    EXPECT_EQ(view.timer, 0);
    EXPECT_EQ(redrawn(), (std::vector<std::pair<int, int>>{{4, 0}, {5, 0}, {6, 0}, {7, 0}}));

    // "flash" shows the play at once and keeps STEP for a later slide.
    zCopyField(config.movement, "flash");
    board.STEP = 1;
    view.clear();
    ASSERT_EQ(mouse(4, 7, 4, 6), 0);
    EXPECT_FALSE(cursor.zAnimating());
    EXPECT_EQ(board.STEP, 1);
    EXPECT_EQ(redrawn(), (std::vector<std::pair<int, int>>{{4, 7}, {4, 6}}));
    zCopyField(config.movement, "slide");
    view.clear();
    ASSERT_EQ(mouse(0, 0, 0, 5), 0);
    EXPECT_TRUE(cursor.zAnimating());
    EXPECT_EQ(board.STEP, 0);
}

TEST_F(BoardDraw, ANewPlayEndsTheSlideBeforeIt) {
    board.STEP = 1;
    ASSERT_EQ(mouse(4, 1, 4, 3), 0);
    ASSERT_TRUE(cursor.zAnimating());
    view.clear();
    ASSERT_EQ(mouse(4, 6, 4, 4), 0);
    EXPECT_FALSE(cursor.zAnimating());
    EXPECT_EQ(view.timer, 0);
    EXPECT_EQ(redrawn(), (std::vector<std::pair<int, int>>{{4, 3}, {4, 6}, {4, 4}}));
}

TEST_F(BoardDraw, AnEnPassantSlideHoldsTheTakenPawnUntilTheEnd) {
    setup("4k3/8/8/3pP3/8/8/8/4K3 w - d6");
    board.STEP = 1;
    ASSERT_EQ(mouse(4, 4, 3, 5), 0);
    ASSERT_TRUE(cursor.zAnimating());
    EXPECT_EQ(zSquarePicture(board, 3, 4), zPictureIndex(-1, zSquareColour(3, 4)));  // d5 still shows the pawn
    // A new whole-board picture ends the slide first.
    view.clear();
    board.zDisplayBoard();
    EXPECT_FALSE(cursor.zAnimating());
    EXPECT_EQ(redrawn(), (std::vector<std::pair<int, int>>{{3, 5}, {3, 4}}));
    EXPECT_EQ(zSquarePicture(board, 3, 4), zPictureIndex(0, zSquareColour(3, 4)));
}

}  // namespace
