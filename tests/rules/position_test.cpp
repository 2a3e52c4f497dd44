// The position record and the ply counter.
#include "rulestest.h"

namespace {

// Checks the ply counter and the state a Game starts from. A ply is a move number with a colour, 1
// for White and -1 for Black, and the number changes only between Black's ply and White's next.
// Game keeps its place in such plies, so zInit must reset them along with the board and castling
// rights.
TEST(Ply, StepsForwardAndBack) {
    struct Case {
        Ply from, next, prev;
    } cases[] = {
        {{5, 1}, {5, -1}, {4, -1}},
        {{5, -1}, {6, 1}, {5, 1}},
        {{1, 1}, {1, -1}, {0, -1}},
        {{0, -1}, {1, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        Ply p = c.from;
        EXPECT_TRUE(p.zNext() == c.next) << c.from.move << "," << c.from.color;
        EXPECT_TRUE(p.zPrev() == c.prev) << c.from.move << "," << c.from.color;
        EXPECT_TRUE(p == c.from) << "zNext and zPrev leave the ply alone";
        p.zSetNext();
        EXPECT_TRUE(p == c.next);
        p.zSetPrev();
        EXPECT_TRUE(p == c.from);
    }
}

// Within a move the colours sort against their numeric order: 5,1 comes before 5,-1.
TEST(Ply, OrdersWhiteBeforeBlackWithinAMove) {
    struct Case {
        Ply a, b;
        int less, greater, equal;
    } cases[] = {
        {{5, 1}, {5, -1}, 1, 0, 0},
        {{4, -1}, {5, 1}, 1, 0, 0},
        {{5, -1}, {5, 1}, 0, 1, 0},
        {{5, 1}, {5, 1}, 0, 0, 1},
        {{0, -1}, {1, 1}, 1, 0, 0},
        {{6, 1}, {5, -1}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a < c.b, c.less) << c.a.move << "," << c.a.color << " vs " << c.b.move << "," << c.b.color;
        EXPECT_EQ(c.a > c.b, c.greater) << c.a.move << "," << c.a.color << " vs " << c.b.move << "," << c.b.color;
        EXPECT_EQ(c.a == c.b, c.equal);
    }
}

TEST(Game, InitSetsUpEitherColour) {
    Game g;
    EXPECT_EQ(g.progcolor, 1);
    EXPECT_EQ(g.INBOOK, 0);
    EXPECT_EQ(g.gameresult, GRUNK);
    EXPECT_EQ(g.black[0].sfrom, 0) << "the record before the first ply reads as no play";

    // Spoils rights and ply first, so that zInit has to restore them rather than find them already
    // right.
    g.CCKC = g.PCQC = 0;
    g.iply.zSet(7, 1);
    g.zInit(-1);
    EXPECT_EQ(g.playercolor, 1);
    // Men of the player are negative and stand at low y, those of the program positive; 6 is a
    // king and 5 a queen.
    EXPECT_EQ(g.B[4][0], -6);
    EXPECT_EQ(g.B[3][0], -5);
    EXPECT_EQ(g.B[4][7], 6);
    EXPECT_EQ(g.B[3][7], 5);
    EXPECT_EQ(g.B[0][1], -1);
    for (int x = 0; x < 8; ++x)
        for (int y = 2; y <= 5; ++y) EXPECT_EQ(g.B[x][y], 0) << x << "," << y;
    EXPECT_TRUE(g.iply == Ply(0, -1));
    EXPECT_TRUE(g.nply == Ply(0, -1));
    // The first ply is the one after iply: 0,-1 steps to 1,1.
    EXPECT_TRUE(g.fply == Ply(1, 1));
    EXPECT_EQ(g.CCKC + g.CCQC + g.PCKC + g.PCQC, 4);

    g.zInit(1);
    EXPECT_EQ(g.playercolor, -1);
    // With the program as White the board is turned round, so e8 (4,7) lands on 7-4, 7-7 = 3,0.
    EXPECT_EQ(g.B[3][0], -6);
    EXPECT_EQ(g.B[4][0], -5);
    EXPECT_EQ(g.B[3][7], 6);
    EXPECT_EQ(g.B[4][7], 5);
}

}  // namespace
