// Making and unmaking plays: position, rights, plies and records.
#include "rulestest.h"

using namespace rulestest;

namespace {

// iply is the last ply made and nply the last one recorded. Making a play moves both; undoing
// moves only iply back, which leaves the record in white[1] for the play to be made again. Ply(0,
// -1), Black's ply of move 0, stands for nothing made yet.
TEST(DoPlay, FilesThePlayAndUndoesIt) {
    Game g;
    g.zInit(-1);
    const Game start = g;
    const tagPlay e4 = zPlay(g, "e2e4");
    EXPECT_EQ(g.B[4][1], 0);
    EXPECT_EQ(g.B[4][3], -1);
    EXPECT_TRUE(g.iply == Ply(1, 1));
    EXPECT_TRUE(g.nply == Ply(1, 1));
    EXPECT_TRUE(zSamePlay(g.white[1], e4));

    ZUNDOLASTPLAY(&g);
    EXPECT_TRUE(zSameBoard(g, start));
    EXPECT_TRUE(g.iply == Ply(0, -1));
    EXPECT_TRUE(g.nply == Ply(1, 1)) << "the record stays to be made again";
    ZUNDOLASTPLAY(&g);  // nothing made: nothing to undo
    EXPECT_TRUE(zSameBoard(g, start));
    EXPECT_TRUE(g.iply == Ply(0, -1));

    ZDOPLAY(&g, g.white[1], 0);
    EXPECT_EQ(g.B[4][3], -1);
    EXPECT_TRUE(g.iply == Ply(1, 1));
}

// In the third row a1a3 ends White's queen-side right and a8a3 ends Black's, because that rook
// leaves a8; the capture on a3 costs White nothing further. The expected values are therefore 1,
// 0, 1, 0.
TEST(DoPlay, ClearsRightsOnlyForKingAndRooksLeavingTheirCorners) {
    struct Case {
        const char* what;
        std::vector<std::string> plays;
        int PCKC, PCQC, CCKC, CCQC;
    } cases[] = {
        {"white king steps", {"e1d1"}, 0, 0, 1, 1},
        {"rook leaves a1 and wanders on", {"a1a3", "h7h6", "a3g3", "h6h5", "g3g5"}, 1, 0, 1, 1},
        {"a rook taken off its corner clears nothing more", {"a1a3", "a8a3"}, 1, 0, 1, 0},
        {"black rook leaves h8", {"e1d1", "h8g8"}, 0, 0, 0, 1},
        {"castling clears both", {"e1g1"}, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        Game g;
        zPlace(g, {"r...k..r", ".......p", "........", "........", "........", "........", "........", "R...K..R"}, true,
               "KQkq");
        const Game before = g;
        zPlays(g, c.plays);
        EXPECT_EQ(g.PCKC, c.PCKC) << c.what;
        EXPECT_EQ(g.PCQC, c.PCQC) << c.what;
        EXPECT_EQ(g.CCKC, c.CCKC) << c.what;
        EXPECT_EQ(g.CCQC, c.CCQC) << c.what;
        // One undo for each play made, latest first. Each has to restore the rights as they stood
        // before its own play, or the sum below would not return to 4.
        for (size_t i = 0; i < c.plays.size(); ++i) ZUNDOLASTPLAY(&g);
        EXPECT_TRUE(zSameBoard(g, before)) << c.what;
        EXPECT_EQ(g.PCKC + g.PCQC + g.CCKC + g.CCQC, 4) << c.what;
        EXPECT_TRUE(g.iply == before.iply) << c.what;
    }
}

// Only the king-side right is granted, so the queen-side one is already 0 and must still read 0
// after castling, not drop below it.
TEST(DoPlay, CastlingClearsBothRightsOfTheSide) {
    Game g;
    zPlace(g, {"....k...", "........", "........", "........", "........", "........", "........", "....K..R"}, true, "K");
    zPlay(g, "e1g1");
    EXPECT_EQ(g.PCKC, 0);
    EXPECT_EQ(g.PCQC, 0);
}

TEST(DoPlay, PromotesToTheManThePlayNames) {
    Game g;
    zPlace(g, {"....k...", ".P......", "........", "........", "........", "........", "........", "....K..."}, true);
    // p starts zeroed, so if b7b8 is missing from the list its promotion is 0 and the assertion
    // below stops the test before p is played.
    tagPlay p{};
    for (const tagPlay& q : zList(g))
        if (zName(q) == "b7b8") p = q;
    ASSERT_EQ(p.promotion, -5);
    p.promotion = -3;  // the translators may choose a knight
    const Game before = g;
    ZDOPLAY(&g, p, 0);
    EXPECT_EQ(g.B[1][7], -3);
    ZUNDOLASTPLAY(&g);
    EXPECT_TRUE(zSameBoard(g, before));
    // The undo has to put a pawn back on b7, not the knight that the pawn became.
    EXPECT_EQ(g.B[1][6], -1);

    // p still names the knight here, so the queen on b8 can only come from the last argument.
    ZDOPLAY(&g, p, 1);
    EXPECT_EQ(g.B[1][7], -5) << "askprom makes every promotion a queen";
}

TEST(DoPlay, FilesPlaysPastMove129AndRefusesOnlyPastTheLastMoveNumber) {
    Game g;
    g.zInit(-1);
    // Entry 11 of the opening list is taken to be e2e4; the checks on B[4][3] and B[4][1] below
    // fail if the list's order changes.
    const tagPlay e4 = zList(g)[11];
    // The records grow to any move number.
    for (const int move : {129, 130, 300, MAXMOVENO}) {
        g.zInit(-1);
        // The counters are set without playing any moves, so the board stays in the opening
        // position. With move 130, iply becomes (129, -1) and the next play is filed as White's in
        // white[130].
        g.iply.zSet(move - 1, -1);
        g.nply = g.iply;
        ZDOPLAY(&g, e4, 0);
        EXPECT_TRUE(g.iply == Ply(move, 1)) << move;
        EXPECT_TRUE(zSamePlay(g.white[move], e4)) << move;
        EXPECT_EQ(g.B[4][3], -1) << move;
        ZUNDOLASTPLAY(&g);
        EXPECT_TRUE(g.iply == Ply(move - 1, -1)) << move;
        EXPECT_EQ(g.B[4][1], -1) << move;
    }
    // The play made may be a record of the very table that grows to file it.
    Game h;
    // A fresh Game is used because g has already filed plays at these numbers. The play handed in
    // sits in entry 1 while filing it needs entry 300, and it must arrive there unchanged.
    h.zInit(-1);
    h.white[1] = e4;
    h.iply.zSet(299, -1);
    h.nply = h.iply;
    ZDOPLAY(&h, h.white[1], 0);
    EXPECT_TRUE(zSamePlay(h.white[300], e4));
    // After the last move number no play is made.
    g.zInit(-1);
    g.iply.zSet(MAXMOVENO, -1);
    g.nply = g.iply;
    ZDOPLAY(&g, e4, 0);
    EXPECT_TRUE(g.iply == Ply(MAXMOVENO, -1));
    EXPECT_EQ(g.B[4][1], -1) << "the position is unchanged";

    // Files run from 0 to 7, so 8 is the first value past the edge. Such a play must leave iply
    // where it was.
    tagPlay off = e4;
    off.tx = 8;
    g.zInit(-1);
    ZDOPLAY(&g, off, 0);
    EXPECT_TRUE(g.iply == Ply(0, -1)) << "a play off the board is no play";
}

}  // namespace
