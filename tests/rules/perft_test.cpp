// Leaf counts against well-known figures. Only positions and depths without
// promotions are taken from the usual tables, since the generator makes one
// play per promotion; Position 4 at depth 2 is counted by hand for that.
#include "fen.h"
#include "perft.h"
#include "rulestest.h"

using namespace rulestest;

namespace {

// Walks the tree of legal plays and compares its leaf counts with fixed figures, which tests
// generating, making and unmaking plays together. A table holds each position both as a diagram
// and as a FEN: the diagram feeds the counts, and a further test demands that both forms give the
// same game state. Each table entry gets a fresh Game, so nothing carries over.
TEST(Perft, StartPositionToDepthFour) {
    Game g;
    g.zInit(-1);
    const Game before = g;
    // Depth 0 counts the position itself as one leaf, so the index is the depth.
    const uint64_t want[] = {1, 20, 400, 8902, 197281};
    for (int d = 0; d <= 4; ++d) EXPECT_EQ(zPerft(&g, d), want[d]) << "depth " << d;
    EXPECT_TRUE(zSameBoard(g, before));
    EXPECT_TRUE(g.iply == before.iply);
    // The walk plays on g itself, king moves included; a right not restored would lower this sum.
    EXPECT_EQ(g.PCKC + g.PCQC + g.CCKC + g.CCQC, 4);
}

TEST(Perft, DivideSplitsByFirstPlayInListOrder) {
    Game g;
    g.zInit(-1);
    const std::vector<tagPerftLine> lines = zPerftDivide(&g, 3);
    ASSERT_EQ(lines.size(), 20u);
    std::vector<tagPlay> first;
    uint64_t sum = 0;
    for (const tagPerftLine& l : lines) {
        first.push_back(l.play);
        sum += l.count;
    }
    EXPECT_EQ(zNames(first), zNames(zList(g)));
    EXPECT_EQ(sum, 8902u);
    // A count covers the two plies left after the first play: a2a3 holds 380 of the 8902 leaves.
    EXPECT_EQ(lines[0].count, 380u);   // a2a3
    EXPECT_EQ(lines[11].count, 600u);  // e2e4
}

struct Known {
    const char* name;
    // Rank 8 comes first and file a leftmost, with capitals for White.
    std::vector<std::string> diagram;
    bool whiteToMove;
    const char* rights;
    const char* fen;
    std::vector<uint64_t> counts;  // from depth 1
};

// Position 4 has 264 leaves at depth 2 in the usual tables. After each of White's 6 plays the b2
// pawn can promote on a1 or b1, and one play instead of four drops 6 * 2 * 3 = 36, leaving 228.
const Known known[] = {
    {"Kiwipete",
     {"r...k..r", "p.ppqpb.", "bn..pnp.", "...PN...", ".p..P...", "..N..Q.p", "PPPBBPPP", "R...K..R"},
     true, "KQkq", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2039, 97862}},
    {"Position 3 (en passant pins)",
     {"........", "..p.....", "...p....", "KP.....r", ".R...p.k", "........", "....P.P.", "........"},
     true, "", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238}},
    {"Position 4 (one promotion per pawn play)",
     {"r...k..r", "Pppp.ppp", ".b...nbN", "nP......", "BBP.P...", "q....N..", "Pp.P..PP", "R..Q.RK."},
     true, "kq", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 228}},
    {"Position 6",
     {"r....rk.", ".pp.qppp", "p.np.n..", "..b.p.B.", "..B.P.b.", "P.NP.N..", ".PP.QPPP", "R....RK."},
     true, "", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", {46, 2079, 89890}},
};

TEST(Perft, KnownPositions) {
    for (const Known& k : known) {
        Game g;
        zPlace(g, k.diagram, k.whiteToMove, k.rights);
        for (size_t d = 0; d < k.counts.size(); ++d)
            EXPECT_EQ(zPerft(&g, static_cast<int>(d + 1)), k.counts[d]) << k.name << " depth " << d + 1;
    }
}

// The FEN reader sets up exactly what the diagrams do.
TEST(Perft, FenSetsUpTheSamePosition) {
    for (const Known& k : known) {
        Game a, b;
        zPlace(a, k.diagram, k.whiteToMove, k.rights);
        std::string why;
        ASSERT_EQ(zSetupFen(&b, k.fen, why), 0) << k.name << ": " << why;
        EXPECT_TRUE(zSameBoard(a, b)) << k.name;
        // zPlace is given no move number, so the 10 in Position 6's FEN must not show in iply.
        EXPECT_TRUE(a.iply == b.iply) << k.name;
        EXPECT_EQ(a.PCKC, b.PCKC) << k.name;
        EXPECT_EQ(a.PCQC, b.PCQC) << k.name;
        EXPECT_EQ(a.CCKC, b.CCKC) << k.name;
        EXPECT_EQ(a.CCQC, b.CCQC) << k.name;
        EXPECT_EQ(a.progcolor, b.progcolor) << k.name;
    }
}

}  // namespace
