// The writers, on positions that call for each kind of qualification, and
// against the readers: what a writer writes, its reader reads back as the
// same play.
#include "notatest.h"

using namespace notatest;

namespace {

struct tagCase {
    const char* fen;
    const char* play;
    const char* san;
    const char* descriptive;
};

TEST(Writers, WriteEachPlayInBothNotations) {
    const tagCase cases[] = {
        {START, "g1f3", "Nf3", "N-KB3"},
        {START, "b1c3", "Nc3", "N-QB3"},
        {START, "e2e4", "e4", "P-K4"},
        {START, "e2e3", "e3", "P-K3"},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", "g8f6", "Nf6", "N-KB3"},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", "e7e5", "e5", "P-K4"},
        // two knights reach d2
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - -", "b1d2", "Nbd2", "QN-Q2"},
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - -", "f3d2", "Nfd2", "KN-Q2"},
        // two rooks on one file reach a3; two on one rank reach d1
        {"4k3/8/8/R7/8/8/8/R3K3 w - -", "a1a3", "R1a3", "R/R1-R3"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - -", "a5a3", "R5a3", "R/R5-R3"},
        {"4k3/8/8/8/8/8/8/R4RK1 w - -", "a1d1", "Rad1", "QR-Q1"},
        {"4k3/8/8/8/8/8/8/R4RK1 w - -", "f1d1", "Rfd1", "KR-Q1"},
        // three queens reach e1: file, rank and square
        {"8/8/k7/8/4Q2Q/8/8/K6Q w - -", "h4e1", "Qh4e1", "Q/R4-K1"},
        {"8/8/k7/8/4Q2Q/8/8/K6Q w - -", "e4e1", "Qee1", "Q/K4-K1"},
        {"8/8/k7/8/4Q2Q/8/8/K6Q w - -", "h1e1", "Q1e1", "Q/1-K1"},
        // two pawns take the same pawn
        {"4k3/8/8/3p4/2P1P3/8/8/4K3 w - -", "e4d5", "exd5", "KPxP"},
        {"4k3/8/8/3p4/2P1P3/8/8/4K3 w - -", "c4d5", "cxd5", "BPxP"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6", "exd6", "PxP"},
        // en passant beside another pawn capture: the pawn taken gets named
        {"4k3/8/5p2/3pP3/8/8/8/4K3 w - d6", "e5d6", "exd6", "PxQP"},
        {"4k3/8/5p2/3pP3/8/8/8/4K3 w - d6", "e5f6", "exf6", "PxBP"},
        {"4k3/8/8/2PpP3/8/8/8/4K3 w - d6", "e5d6", "exd6", "KPxP"},
        // a quiet step beside an en passant capture that lands on a square of the same name
        {"rnbqkbnr/1ppppp2/7p/pP3Pp1/8/8/P1PPP1PP/RNBQKBNR w KQkq g6", "b5b6", "b6", "P-QN6"},
        {"rnbqkbnr/1ppppp2/7p/pP3Pp1/8/8/P1PPP1PP/RNBQKBNR w KQkq g6", "f5g6", "fxg6", "PxP"},
        // a knight takes the only pawn it can; two knights take different pawns
        {"4k3/8/8/4p3/8/5N2/8/4K3 w - -", "f3e5", "Nxe5", "NxP"},
        {"4k3/8/8/3pp3/8/2N2N2/8/4K3 w - -", "c3d5", "Nxd5", "NxQP"},
        {"4k3/8/8/3pp3/8/2N2N2/8/4K3 w - -", "f3e5", "Nxe5", "NxKP"},
        // castling and promotion (the piece is the play list's to add)
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1g1", "O-O", "O-O"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1c1", "O-O-O", "O-O-O"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8c8", "O-O-O", "O-O-O"},
        {"3n4/4P3/8/8/8/8/k7/4K3 w - -", "e7e8", "e8", "P-K8"},
        {"3n4/4P3/8/8/8/8/k7/4K3 w - -", "e7d8", "exd8", "PxN"},
    };
    for (const tagCase& c : cases) {
        auto p = zFen(c.fen);
        const int i = zIndex(*p, c.play);
        ASSERT_NE(i, 0) << c.play << " in " << c.fen;
        EXPECT_STREQ(ZXYTOALGEBRAIC(p->plays[i], p->nplays, p->plays.data()), c.san) << c.play << " in " << c.fen;
        EXPECT_STREQ(ZXYTODESCRIPTIVE(&p->board, p->plays[i], p->nplays, p->plays.data()), c.descriptive)
            << c.play << " in " << c.fen;
    }
}

TEST(Writers, CastlingCodeThatIsNotCastlingWritesAQuestionMark) {
    auto p = zFen(START);
    tagPlay odd = p->plays[1];
    odd.castle = 1;
    odd.castlecode = 7;
    EXPECT_STREQ(ZXYTOALGEBRAIC(odd, p->nplays, p->plays.data()), "?");
    EXPECT_STREQ(ZXYTODESCRIPTIVE(&p->board, odd, p->nplays, p->plays.data()), "?");
}

// Positions for the round trips: openings, castling both ways, en passant,
// promotions, crowded middle games, and men of one kind beyond a game's count.
std::vector<std::unique_ptr<tagPos>> zRoundTripPositions() {
    std::vector<std::unique_ptr<tagPos>> v;
    for (const char* fen : {
             START,
             "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3",
             "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
             "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq -",
             "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
             "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -",
             "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - -",
             "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
             "4k3/8/8/3pP3/8/8/8/4K3 w - d6",
             "4k3/8/5p2/3pP3/8/8/8/4K3 w - d6",
             "3n4/4P3/8/8/8/8/k7/4K3 w - -",
             "1r2k3/P1P5/8/8/8/8/1p4p1/R3K3 w Q -",
             "1r2k3/P1P5/8/8/8/8/1p4p1/R3K3 b Q -",
             "8/8/k7/8/4Q2Q/8/8/K6Q w - -",
             "4k3/8/8/3pp3/8/2N2N2/8/4K3 w - -",
             "rnbqkbnr/1ppppp2/7p/pP3Pp1/8/8/P1PPP1PP/RNBQKBNR w KQkq g6",
         })
        v.push_back(zFen(fen));
    // Nine queens against eight knights, each side to move.
    const std::vector<std::string> crowd = {"k.......", ".n.n.n.n", "........", "..Q.Q.Q.",
                                            "n.n.n.n.", "..Q.Q.Q.", "........", "K.Q.Q.Q."};
    v.push_back(zDiagram(crowd, true));
    v.push_back(zDiagram(crowd, false));
    return v;
}

TEST(Writers, AlgebraicTextReadsBackAsTheSamePlay) {
    for (auto& p : zRoundTripPositions()) {
        ASSERT_GT(p->nplays, 0);
        for (int i = 1; i <= p->nplays; ++i) {
            const std::string san = ZXYTOALGEBRAIC(p->plays[i], p->nplays, p->plays.data());
            std::vector<tagPlay> plays = p->plays;
            int playi = 0;
            EXPECT_EQ(notaconv::zSANToXY(&p->board, p->color, playi, p->nplays, plays.data(), san.c_str()), 0)
                << san << " (" << rulestest::zName(p->plays[i]) << ")";
            EXPECT_EQ(playi, i) << san << " (" << rulestest::zName(p->plays[i]) << ")";
        }
    }
}

TEST(Writers, DescriptiveTextReadsBackAsTheSamePlay) {
    for (auto& p : zRoundTripPositions()) {
        for (int i = 1; i <= p->nplays; ++i) {
            const std::string text = ZXYTODESCRIPTIVE(&p->board, p->plays[i], p->nplays, p->plays.data());
            std::vector<tagPlay> plays = p->plays;
            int playi = 0;
            EXPECT_EQ(notaconv::zDescriptiveToXY(&p->board, p->color, playi, p->nplays, plays.data(), text.c_str()), 0)
                << text << " (" << rulestest::zName(p->plays[i]) << ")";
            EXPECT_EQ(playi, i) << text << " (" << rulestest::zName(p->plays[i]) << ")";
        }
    }
}

// The coordinate notations, as the play list writes them, read back through
// the translation like any other move text.
TEST(Writers, CoordinateTextReadsBackAsTheSamePlay) {
    tagHostScope scope;
    for (auto& p : zRoundTripPositions()) {
        for (int i = 1; i <= p->nplays; ++i) {
            const tagPlay& q = p->plays[i];
            const char* letters = " PRNBQK";
            const std::string promo =
                q.promotion ? std::string("=") + letters[std::abs(q.promotion)] : std::string();
            const std::string xya = {static_cast<char>('a' + q.fx), static_cast<char>('1' + q.fy),
                                     static_cast<char>('a' + q.tx), static_cast<char>('1' + q.ty)};
            const std::string xyn = {static_cast<char>('1' + q.fx), static_cast<char>('1' + q.fy),
                                     static_cast<char>('1' + q.tx), static_cast<char>('1' + q.ty)};
            for (const std::string& text : {xya + promo + "+", xyn + promo, xya + promo.substr(promo.empty() ? 0 : 1)}) {
                std::vector<tagPlay> plays = p->plays;
                int playi = 0;
                EXPECT_EQ(ZTRANSLATEPLAYTOXY(nullptr, &p->board, p->color, playi, p->nplays, plays.data(),
                                             text.c_str(), 1),
                          1)
                    << text << " (" << rulestest::zName(q) << ")";
                EXPECT_EQ(playi, i) << text;
                EXPECT_EQ(plays[i].promotion, q.promotion) << text;
            }
        }
    }
    EXPECT_TRUE(scope.zBoxes().empty());
}

}  // namespace
