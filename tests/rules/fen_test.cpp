// The FEN reader behind corvane-cli perft --fen.
#include "fen.h"
#include "rulestest.h"

using namespace rulestest;

namespace {

TEST(Fen, EnPassantSquareActsAsTheDoubleStep) {
    Game g;
    std::string why;
    ASSERT_EQ(zSetupFen(&g, "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3", why), 0) << why;
    EXPECT_EQ(zToMove(g), PROGRAM);
    bool found = false;
    for (const tagPlay& p : zList(g)) found |= zName(p) == "d4e3" && p.enpassant == 1;
    EXPECT_TRUE(found);

    ASSERT_EQ(zSetupFen(&g, "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq -", why), 0) << why;
    for (const tagPlay& p : zList(g)) EXPECT_EQ(p.enpassant, 0) << zName(p);
}

TEST(Fen, RefusesWhatItCannotRead) {
    struct Case {
        const char* fen;
        const char* reason;  // a piece of the message
    } cases[] = {
        {"", "expected"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq", "expected"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra", "expected"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq -", "8 ranks"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w KQkq -", "more than 8 ranks"},
        {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "'9'"},
        {"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "more than 8 squares"},
        {"rnbqkbnr/ppppxppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "'x'"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w kq -", "one king"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNP w kq -", "first or last rank"},
        {"4k3/8/8/8/8/8/PPPPPPPP/QQQ1K3 w - -", "more men"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq -", "w or b"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkqK -", "castling field"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KX -", "castling field"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9", "not - or a square"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq 3e", "not - or a square"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1", "not a number"},
        {"4k3/4R3/8/8/8/8/8/4K3 w - -", "not to move is in check"},
    };
    for (const Case& c : cases) {
        Game g;
        g.zInit(-1);
        const Game before = g;
        std::string why;
        EXPECT_EQ(zSetupFen(&g, c.fen, why), 1) << c.fen;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.fen << " -> " << why;
        EXPECT_TRUE(zSameBoard(g, before)) << c.fen;
    }
}

TEST(Fen, StartPositionKeepsTheMoveNumberAndTellsEachFault) {
    const struct {
        const char* fen;
        FenFault fault;
        Ply first;  // for a position that is read
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 34", FEN_OK, Ply(34, 1)},
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 3 34", FEN_OK, Ply(34, -1)},
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - -", FEN_OK, Ply(1, -1)},
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 0", FEN_OK, Ply(1, 1)},  // 0 as some writers put it
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 12345", FEN_MALFORMED, Ply()},
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 - - - 0 1", FEN_MALFORMED, Ply()},
        {"8/8/8/8/8/8/8/4K3 w - - 0 1", FEN_KINGS, Ply()},
        {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", FEN_KINGS, Ply()},
        {"4k3/8/8/8/8/8/8/P3K3 w - - 0 1", FEN_PAWNRANK, Ply()},
        {"4k3/8/8/8/8/8/PPPPPPPP/QQQ1K3 w - - 0 1", FEN_MATERIAL, Ply()},
        {"4k3/8/8/8/8/8/8/4K3 w KK - 0 1", FEN_CASTLING, Ply()},
        {"4k3/8/8/8/8/8/8/4K3 w X - 0 1", FEN_CASTLING, Ply()},
        {"4k3/8/8/8/8/8/8/4K3 w - e 0 1", FEN_ENPASSANT, Ply()},
        {"4k3/8/8/8/8/8/8/4K3 w - i6 0 1", FEN_ENPASSANT, Ply()},
        {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", FEN_CHECK, Ply()},
    };
    for (const auto& c : cases) {
        tagStartPos start;
        std::string why;
        EXPECT_EQ(zReadFen(c.fen, start, why), c.fault) << c.fen << " -> " << why;
        EXPECT_EQ(start.standard, c.fault != FEN_OK) << c.fen;
        if (c.fault == FEN_OK) {
            EXPECT_EQ(start.fply.move, c.first.move) << c.fen;
            EXPECT_EQ(start.fply.color, c.first.color) << c.fen;
        }
    }
}

// Real files give rights and squares the placement rules out: the reader drops
// them, says what it dropped, and the position is played as it stands.
TEST(Fen, DropsWhatThePlacementRulesOut) {
    const struct {
        const char* fen;
        const char* rights;    // dropped
        const char* square;    // dropped
        int kept[4];           // PCKC PCQC CCKC CCQC after the drop
        int epfile;
        const char* cleaned;   // zCleanFen
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w K - 0 1", "K", "", {0, 0, 0, 0}, -1, "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"4k2r/8/8/8/8/8/8/2K4R w Kkq - 0 1", "Kq", "", {0, 0, 1, 0}, -1, "4k2r/8/8/8/8/8/8/2K4R w k - 0 1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "", "", {1, 1, 1, 1}, -1, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w KQkq - 0 1", "K", "", {0, 1, 1, 1}, -1,
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w Qkq - 0 1"},
        // An en passant square on the wrong rank, and one no double step left.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1", "", "e3", {1, 1, 1, 1}, -1,
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
        {"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", "", "e6", {0, 0, 0, 0}, -1, "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"4k3/8/8/8/8/8/8/4K3 b Q e3", "Q", "e3", {0, 0, 0, 0}, -1, "4k3/8/8/8/8/8/8/4K3 b - -"},
        // A square a double step left stays, a capture or not.
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", "", "", {0, 0, 0, 0}, 3, "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2"},
        {"4k3/8/8/3p4/8/8/8/4K3 w - d6 0 2", "", "", {0, 0, 0, 0}, 3, "4k3/8/8/3p4/8/8/8/4K3 w - d6 0 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        tagStartPos start;
        std::string why;
        tagFenDrops drops;
        ASSERT_EQ(zReadFen(c.fen, start, why, &drops), FEN_OK) << why;
        EXPECT_EQ(drops.rights, c.rights);
        EXPECT_EQ(drops.square, c.square);
        EXPECT_EQ(drops.rightsWhy.empty(), drops.rights.empty()) << drops.rightsWhy;
        EXPECT_EQ(drops.squareWhy.empty(), drops.square.empty()) << drops.squareWhy;
        EXPECT_EQ(start.PCKC, c.kept[0]);
        EXPECT_EQ(start.PCQC, c.kept[1]);
        EXPECT_EQ(start.CCKC, c.kept[2]);
        EXPECT_EQ(start.CCQC, c.kept[3]);
        EXPECT_EQ(start.epfile, c.epfile);
        EXPECT_EQ(zCleanFen(c.fen), c.cleaned);
        // The position is played: perft and the play-through read it the same way.
        Game g;
        EXPECT_EQ(zSetupFen(&g, c.fen, why), 0) << why;
    }
    // The words say which right was dropped and why.
    tagStartPos start;
    std::string why;
    tagFenDrops drops;
    ASSERT_EQ(zReadFen("4k3/8/8/8/8/8/8/2K4R w K - 0 1", start, why, &drops), FEN_OK);
    EXPECT_EQ(drops.rightsWhy, "castling right K dropped: it needs the king on e1 and the rook on h1");
    // A FEN that is no position is left as written.
    EXPECT_EQ(zCleanFen("4k3/4R3/8/8/8/8/8/4K3 w K - 0 1"), "4k3/4R3/8/8/8/8/8/4K3 w K - 0 1");
}

TEST(Fen, SetUpGameStandsBeforeItsFirstPly) {
    tagStartPos start;
    std::string why;
    ASSERT_EQ(zReadFen("rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3", start, why), FEN_OK) << why;
    Game g;
    ASSERT_EQ(zSetupStart(g, start), 0);
    EXPECT_EQ(g.fply.move, 3);
    EXPECT_EQ(g.fply.color, -1);
    EXPECT_EQ(g.iply.move, 3);
    EXPECT_EQ(g.iply.color, 1);
    EXPECT_EQ(zToMove(g), PROGRAM);
    // The en passant square is a double step filed at the ply before the first.
    bool found = false;
    for (const tagPlay& p : zList(g)) found |= zName(p) == "d4e3" && p.enpassant == 1;
    EXPECT_TRUE(found);
    // Unmaking the capture gives the set-up position back.
    for (const tagPlay& p : zList(g)) {
        if (zName(p) != "d4e3") continue;
        Game before = g;
        g.zDoPlay(p, 0);
        g.zUndoLastPlay();
        EXPECT_TRUE(zSameBoard(g, before));
    }

    // A move number far past 129: the records grow to stand the game there.
    ASSERT_EQ(zReadFen("4k3/8/8/8/8/8/8/4K3 w - - 0 500", start, why), FEN_OK) << why;
    Game h;
    EXPECT_EQ(zSetupStart(h, start), 0);
    EXPECT_TRUE(h.iply == Ply(499, -1));
    EXPECT_TRUE(ZGAMEISOK(&h));
}

}  // namespace
