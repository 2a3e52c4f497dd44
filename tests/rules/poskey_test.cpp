// Position keys: equal exactly for the same placement, side to move, castling
// rights and capturable en passant square, kept right play by play; and the
// facts that let a search give a game up.
#include "fen.h"
#include "poskey.h"
#include "rulestest.h"

using namespace rulestest;

namespace {

uint64_t zFenKey(const std::string& fen) {
    Game g;
    std::string why;
    EXPECT_EQ(zSetupFen(&g, fen, why), 0) << fen << ": " << why;
    return ZPOSITIONKEY(&g);
}

TEST(PositionKey, FollowsEveryKindOfPlayAndComesBackWithTheUndo) {
    // Random legal games, long enough to castle, take en passant and promote.
    uint64_t seed = 12345;
    int castles = 0, enpassants = 0, promotions = 0;
    for (int game = 0; game < 80; ++game) {
        Game g;
        g.zInit(-1);
        uint64_t placement = ZPLACEMENTKEY(&g);
        std::vector<uint64_t> keys{ZPOSITIONKEY(&g)};
        for (int ply = 0; ply < 220; ++ply) {
            const std::vector<tagPlay> plays = zList(g);
            if (plays.empty()) break;
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            const tagPlay p = plays[(seed >> 33) % plays.size()];
            castles += p.castle;
            enpassants += p.enpassant;
            promotions += p.promotion != 0;
            placement = ZPLACEMENTAFTER(placement, p, g.progcolor);
            ZDOPLAY(&g, p, 0);
            ASSERT_EQ(placement, ZPLACEMENTKEY(&g)) << "game " << game << " ply " << ply << " " << zName(p);
            keys.push_back(ZPOSITIONKEY(&g));
        }
        // Back to the start, each position with its key.
        while (keys.size() > 1) {
            keys.pop_back();
            ZUNDOLASTPLAY(&g);
            ASSERT_EQ(ZPOSITIONKEY(&g), keys.back()) << "game " << game;
        }
    }
    EXPECT_GT(castles, 0);
    EXPECT_GT(enpassants, 0);
    EXPECT_GT(promotions, 0);
}

TEST(PositionKey, CountsTheEnPassantSquareOnlyWhereItCanBeTaken) {
    const struct {
        const char *a, *b;
        bool same;
    } cases[] = {
        // After 1. e4 no pawn can take on e3.
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -",
         true},
        // After 1. e4 d5 2. e5 f5 the pawn on e5 can.
        {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6",
         "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq -", false},
        // The taker is pinned along its rank: the capture would bare the king.
        {"4k3/8/8/KPp4r/8/8/8/8 w - c6", "4k3/8/8/KPp4r/8/8/8/8 w - -", true},
        {"4k3/8/8/KPp5/8/8/8/8 w - c6", "4k3/8/8/KPp5/8/8/8/8 w - -", false},
        // The same men with the other side to move, or another castling right.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq -",
         false},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQk -",
         false},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Qkq -",
         false},
        // Move counters are no part of the position.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 12 40", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zFenKey(c.a) == zFenKey(c.b), c.same) << c.a << " against " << c.b;
    }
}

TEST(PositionKey, APlayedPositionHasTheKeyOfItsFen) {
    Game g;
    g.zInit(-1);
    EXPECT_EQ(ZPOSITIONKEY(&g), zFenKey("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"));
    zPlays(g, {"e2e4"});
    EXPECT_EQ(ZPOSITIONKEY(&g), zFenKey("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -"));
    zPlays(g, {"d7d5", "e4e5", "f7f5"});
    EXPECT_EQ(ZENPASSANTFILE(&g), 5);
    EXPECT_EQ(ZPOSITIONKEY(&g), zFenKey("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6"));
    zPlays(g, {"g1f3", "g8f6"});
    EXPECT_EQ(ZENPASSANTFILE(&g), -1) << "the chance has gone";
    EXPECT_EQ(ZPOSITIONKEY(&g), zFenKey("rnbqkb1r/ppp1p1pp/5n2/3pPp2/8/5N2/PPPP1PPP/RNBQKB1R w KQkq -"));
}

TEST(ReachFacts, GiveAGameUpOnlyWhenThePositionIsOutOfReach) {
    const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
    const struct {
        const char *now, *sought;
        int may;
    } cases[] = {
        {start, start, 1},
        {start, "rnbqkb1r/ppp1p1pp/5n2/3pPp2/8/5N2/PPPP1PPP/RNBQKB1R w KQkq -", 1},
        // A pawn sought on e2 has left it.
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -", start, 0},
        // A knight fewer than sought, and no pawn to spare for it.
        {"r1bqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", start, 0},
        // Two white queens sought: a pawn to spare can become the second.
        {"4k3/8/8/8/8/8/P7/Q3K3 w - -", "4k3/8/8/8/8/8/8/Q2QK3 w - -", 1},
        {"4k3/8/8/8/8/8/8/Q3K3 w - -", "4k3/8/8/8/8/8/8/Q2QK3 w - -", 0},
        // A castling right lost does not come back.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Qkq -", start, 0},
        {start, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Qkq -", 1},
    };
    for (const auto& c : cases) {
        Game now, sought;
        std::string why;
        ASSERT_EQ(zSetupFen(&now, c.now, why), 0) << why;
        ASSERT_EQ(zSetupFen(&sought, c.sought, why), 0) << why;
        tagReachFacts facts;
        ZREACHFACTS(&sought, facts);
        EXPECT_EQ(ZMAYSTILLREACH(&now, facts), c.may) << c.now << " towards " << c.sought;
    }
}

}  // namespace
