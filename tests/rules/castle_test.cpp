// Castling: when it is offered, and what making and unmaking it do.
#include "rulestest.h"

using namespace rulestest;

namespace {

// The six plays empty f1 and g1 while b1, c1 and d1 stay occupied, so only the king side can be
// offered. The test reads the castling play from the end of the list and so depends on the list's
// order.
TEST(Castling, KingSideAfterTheItalianOpening) {
    Game g;
    g.zInit(-1);
    zPlays(g, {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5"});
    const std::vector<tagPlay> list = zList(g);
    ASSERT_FALSE(list.empty());
    const tagPlay& last = list.back();
    EXPECT_EQ(zName(last), "e1g1");
    EXPECT_EQ(last.castle, 1);
    EXPECT_EQ(last.castlecode, -8);
    // sfrom is the man that moves, here White's king as -6, and sto is what stands on the target
    // square, 0 for an empty g1.
    EXPECT_EQ(last.sfrom, -6);
    EXPECT_EQ(last.sto, 0);

    const Game before = g;
    ZDOPLAY(&g, last, 0);
    EXPECT_EQ(g.B[4][0], 0);
    EXPECT_EQ(g.B[5][0], -2);
    EXPECT_EQ(g.B[6][0], -6);
    EXPECT_EQ(g.B[7][0], 0);
    // Each pair of rights is checked as a sum: White's falls from 2 to 0 while Black's stays at 2,
    // and undoing the play must give White's back.
    EXPECT_EQ(g.PCKC + g.PCQC, 0);
    EXPECT_EQ(g.CCKC + g.CCQC, 2);
    ZUNDOLASTPLAY(&g);
    EXPECT_TRUE(zSameBoard(g, before));
    EXPECT_EQ(g.PCKC + g.PCQC, 2);
}

// White has both rights in every row, so only occupied or attacked squares decide. The king passes
// d1 and c1 on the queen side but never b1, which is why an attack on b1 does no harm while a man
// on b1 does.
TEST(Castling, EmptyAndSafeSquares) {
    struct Case {
        const char* what;
        std::vector<std::string> diagram;
        bool kingSide, queenSide;
    } cases[] = {
        {"both wings free", {".......k", "........", "........", "........", "........", "........", "........", "R...K..R"},
         true, true},
        {"b1 attacked: only the rook passes it",
         {".r.....k", "........", "........", "........", "........", "........", "........", "R...K..R"}, true, true},
        {"b1 occupied", {".......k", "........", "........", "........", "........", "........", "........", "RN..K..R"},
         true, false},
        {"king in check", {"....r..k", "........", "........", "........", "........", "........", "........", "R...K..R"},
         false, false},
        {"f1 attacked", {".....r.k", "........", "........", "........", "........", "........", "........", "R...K..R"},
         false, true},
        {"c1 attacked", {"..r....k", "........", "........", "........", "........", "........", "........", "R...K..R"},
         true, false},
        {"g1 attacked", {"......rk", "........", "........", "........", "........", "........", "........", "R...K..R"},
         false, true},
    };
    for (const Case& c : cases) {
        Game g;
        zPlace(g, c.diagram, true, "KQ");
        std::string castles;
        // Castles are joined in list order, so with both wings free the text must be "e1g1:-8
        // e1c1:-9", king side first.
        for (const tagPlay& p : zList(g))
            if (p.castle) castles += (castles.empty() ? "" : " ") + zName(p) + ":" + std::to_string(p.castlecode);
        std::string want = c.kingSide ? "e1g1:-8" : "";
        if (c.queenSide) want += std::string(want.empty() ? "" : " ") + "e1c1:-9";
        EXPECT_EQ(castles, want) << c.what;
    }
}

// zCastle and zUndoCastle are called directly, without a play list or rights. After zInit(1) the
// king starts on file index 3, so code 8 takes it from 3 to 1 and the rook from 0 to 2.
TEST(Castling, MovesKingAndRookByTheTableOfEitherOrientation) {
    Game g;
    g.zInit(1);
    std::memset(g.B, 0, sizeof g.B);
    g.B[3][7] = 6;
    g.B[0][7] = 2;
    g.zCastle(8);
    EXPECT_EQ(g.B[1][7], 6);
    EXPECT_EQ(g.B[2][7], 2);
    EXPECT_EQ(g.B[3][7], 0);
    EXPECT_EQ(g.B[0][7], 0);
    g.zUndoCastle(8);
    EXPECT_EQ(g.B[3][7], 6);
    EXPECT_EQ(g.B[0][7], 2);
    // The bitwise or is 0 only if both squares are empty; a sum could hide two men of opposite
    // sign.
    EXPECT_EQ(g.B[1][7] | g.B[2][7], 0);

    g.zInit(-1);
    const Game before = g;
    g.zCastle(7);
    g.zUndoCastle(-10);
    EXPECT_TRUE(zSameBoard(g, before)) << "a code that is no castling changes nothing";
}

// A right must also go when the rook is captured without ever having moved. In the first position
// Black is to move, and the bishop goes e4, f3, g2, h1.
TEST(Castling, TakingARookOnItsCornerEndsThatRight) {
    Game g;
    zPlace(g, {"r...k..r", "........", "........", "........", "....b...", "........", "........", "R...K..R"}, false,
           "KQkq");
    zPlay(g, "e4h1");
    EXPECT_EQ(g.PCKC, 0);
    EXPECT_EQ(g.PCQC, 1);
    for (const tagPlay& p : zList(g)) EXPECT_NE(zName(p), "e1g1");
    ZUNDOLASTPLAY(&g);
    EXPECT_EQ(g.PCKC, 1);

    // One play ends a right on each side here: a1a8 takes the rook on a8 and leaves a1 empty. One
    // undo must bring back both.
    zPlace(g, {"r...k..r", "........", "........", "........", "........", "........", "........", "R...K..R"}, true,
           "KQkq");
    zPlay(g, "a1a8");
    EXPECT_EQ(g.CCQC, 0) << "Black's queen-side rook is gone";
    EXPECT_EQ(g.CCKC, 1);
    EXPECT_EQ(g.PCQC, 0) << "White's rook left its corner";
    ZUNDOLASTPLAY(&g);
    EXPECT_EQ(g.CCQC + g.CCKC + g.PCQC + g.PCKC, 4);
}

}  // namespace
