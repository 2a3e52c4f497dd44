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
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w K -", "rook on h1"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3", "rank 6"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6", "double step"},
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

}  // namespace
