// The generator: list order, legality, en passant, promotion, any-play mode.
#include <random>

#include "perft.h"
#include "rulestest.h"

using namespace rulestest;

namespace {

TEST(FindPlays, StartListsInScanOrder) {
    Game g;
    g.zInit(-1);
    const Game before = g;
    EXPECT_EQ(zNames(zList(g, PLAYER)),
              "a2a3 a2a4 b1a3 b1c3 b2b3 b2b4 c2c3 c2c4 d2d3 d2d4 e2e3 e2e4 f2f3 f2f4 g1f3 g1h3 g2g3 g2g4 h2h3 h2h4");
    EXPECT_EQ(zNames(zList(g, PROGRAM)),
              "a7a6 a7a5 b7b6 b7b5 b8a6 b8c6 c7c6 c7c5 d7d6 d7d5 e7e6 e7e5 f7f6 f7f5 g7g6 g7g5 g8f6 g8h6 h7h6 h7h5");
    EXPECT_TRUE(zSameBoard(g, before)) << "generation leaves B as it found it";

    const tagPlay p = zList(g, PLAYER)[3];  // b1c3
    const tagPlay want{1, 0, 2, 2, -3, 0, 1, 1, 1, 1, 0, 0, 0, 0};
    EXPECT_TRUE(zSamePlay(p, want)) << zName(p);
}

TEST(FindPlays, AnyPlayModeAnswersWithoutStoring) {
    Game g;
    g.zInit(-1);
    const tagPlay junk{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    std::vector<tagPlay> buf(MAXGPLAYS, junk);
    const std::vector<tagPlay> untouched = buf;
    int n = 7;
    EXPECT_EQ(ZFINDPLAYS(&g, PLAYER, n, buf.data(), 1), 1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(std::memcmp(buf.data(), untouched.data(), buf.size() * sizeof(tagPlay)), 0);

    // Fool's mate: White has nothing, in either mode.
    zPlays(g, {"f2f3", "e7e5", "g2g4", "d8h4"});
    EXPECT_EQ(ZKINGINCHECK(&g, 1), 1);
    EXPECT_EQ(ZFINDPLAYS(&g, PLAYER, n, buf.data(), 1), 0);
    EXPECT_TRUE(zList(g, PLAYER).empty());

    // Stalemate: White to move, not in check, no play.
    zPlace(g, {"........", "........", "........", "........", "........", ".....k..", ".....p..", ".....K.."},
           true);
    EXPECT_EQ(ZKINGINCHECK(&g, 1), 0);
    EXPECT_EQ(ZFINDPLAYS(&g, PLAYER, n, buf.data(), 1), 0);
    EXPECT_EQ(ZFINDPLAYS(&g, PLAYER, n, buf.data(), 0), 0);
    EXPECT_EQ(n, 0);
}

// Pins, check evasions, king safety: whole lists, in order.
TEST(FindPlays, KeepsTheKingSafe) {
    struct Case {
        const char* what;
        std::vector<std::string> diagram;
        const char* list;
    } cases[] = {
        {"rook pinned on its file moves along it",
         {"....r..k", "........", "........", "........", "........", "........", "....R...", "....K..."},
         "e1d1 e1d2 e1f1 e1f2 e2e3 e2e4 e2e5 e2e6 e2e7 e2e8"},
        {"pinned knight has none, pinned bishop keeps its line",
         {"....r..k", "........", "........", "b.......", "........", "........", "...BN...", "....K..."},
         "d2c3 d2b4 d2a5 e1d1 e1f1 e1f2"},
        {"in check only blocks and king steps",
         {"k...r...", "........", "........", "........", "..B.....", "........", "........", "....K..."},
         "c4e2 c4e6 e1d1 e1d2 e1f1 e1f2"},
        {"no square next to the other king or on the rook's rank",
         {"........", "........", "...k....", "........", "...K....", "r.......", "........", "........"},
         "d4c4 d4e4"},
        {"a king is never captured",
         {"R......k", "........", "........", "........", "........", "........", "........", "K......."},
         "a1a2 a1b1 a1b2 a8b8 a8c8 a8d8 a8e8 a8f8 a8g8 a8a7 a8a6 a8a5 a8a4 a8a3 a8a2"},
    };
    for (const Case& c : cases) {
        Game g;
        zPlace(g, c.diagram, true);
        EXPECT_EQ(zNames(zList(g)), c.list) << c.what;
    }
}

TEST(FindPlays, EnPassantOnlyRightAfterTheDoubleStep) {
    Game g;
    g.zInit(-1);
    zPlays(g, {"e2e4", "a7a6", "e4e5", "d7d5"});
    bool found = false;
    for (const tagPlay& p : zList(g)) {
        if (zName(p) != "e5d6") continue;
        found = true;
        EXPECT_EQ(p.enpassant, 1);
        EXPECT_EQ(p.sto, 0);
        EXPECT_EQ(p.promotion, 0);
    }
    EXPECT_TRUE(found);

    const Game before = g;
    zPlay(g, "e5d6");
    EXPECT_EQ(g.B[3][4], 0) << "the pawn taken in passing leaves d5";
    EXPECT_EQ(g.B[3][5], -1);
    ZUNDOLASTPLAY(&g);
    EXPECT_TRUE(zSameBoard(g, before)) << "and comes back as Black's pawn";

    // The same men, but Black's last play was another.
    g.zInit(-1);
    zPlays(g, {"e2e4", "d7d5", "e4e5", "a7a6"});
    for (const tagPlay& p : zList(g)) EXPECT_EQ(p.enpassant, 0) << zName(p);

    // Taking in passing would open the rank to the king.
    zPlace(g, {".......k", "..p.....", "........", "KP.....r", "........", "........", "........", "........"},
           false);
    zPlay(g, "c7c5");
    EXPECT_EQ(zNames(zList(g)), "a5a4 a5a6 a5b6 b5b6");
}

TEST(FindPlays, PromotesToAQueenOnly) {
    Game g;
    zPlace(g, {"..r.....", ".P......", "........", "........", "........", "........", "......p.", "K......k"},
           true);
    std::vector<tagPlay> pawn;
    for (const tagPlay& p : zList(g))
        if (p.sfrom == -1) pawn.push_back(p);
    ASSERT_EQ(zNames(pawn), "b7b8 b7c8");
    EXPECT_EQ(pawn[0].promotion, -5);
    EXPECT_EQ(pawn[1].promotion, -5);
    EXPECT_EQ(pawn[1].sto, 2);  // Black's rook

    zPlay(g, "a1a2");
    for (const tagPlay& p : zList(g)) {
        if (p.sfrom == 1) {
            EXPECT_EQ(p.promotion, 5) << zName(p);
        }
    }
}

TEST(FindPlays, NeverWritesPastTheBuffer) {
    // No game reaches this ring of queens (over 270 plays); the list stops at
    // the buffer's end.
    Game g;
    zPlace(g, {"QQQQQQQk", "Q......Q", "Q......Q", "Q......Q", "Q......Q", "Q......Q", "Q......Q", "KQQQQQQB"}, true);
    std::vector<tagPlay> buf(MAXGPLAYS);
    int n = 0;
    ZFINDPLAYS(&g, PLAYER, n, buf.data(), 0);
    EXPECT_EQ(n, MAXGPLAYS - 1);
}

}  // namespace

namespace {

// Positions of random games (pins, checks, en passant, castling and
// promotions all come up), each handed to check in turn.
template <typename Check>
void zRandomPositions(unsigned seed, int games, Check check) {
    std::mt19937 rng(seed);
    std::vector<tagPlay> buf(MAXGPLAYS);
    for (int n = 0; n < games; ++n) {
        Game g;
        g.zInit(-1);
        for (int ply = 0; ply < 160; ++ply) {
            check(g);
            int count = 0;
            ZFINDPLAYS(&g, zToMove(g), count, buf.data(), 0);
            if (count == 0) break;
            ZDOPLAY(&g, buf[1 + rng() % static_cast<unsigned>(count)], 0);
        }
    }
}

}  // namespace

// The part of the list asked for by from- and to-squares is the full list
// filtered: the same records in the same order, for the sets the play-through
// asks (one kind of man, one target) and for any others.
TEST(FindSomePlays, IsTheFullListFiltered) {
    std::mt19937 rng(17);
    std::vector<tagPlay> part(MAXGPLAYS);
    long compared = 0;
    zRandomPositions(4711, 30, [&](Game& g) {
        const Player side = zToMove(g);
        const std::vector<tagPlay> all = zList(g, side);
        const Game before = g;
        std::vector<std::pair<uint64_t, uint64_t>> sets = {{ALLSQUARES, ALLSQUARES}, {0, ALLSQUARES}};
        for (int code = 1; code <= 6; ++code) {
            const uint64_t from = zSquaresOf(g, code * side);
            sets.push_back({from, ALLSQUARES});
            for (const tagPlay& p : all) sets.push_back({from, zSquareBit(p.tx, p.ty)});
        }
        for (int i = 0; i < 4; ++i) sets.push_back({(uint64_t{rng()} << 32) | rng(), (uint64_t{rng()} << 32) | rng()});
        for (const auto& [from, to] : sets) {
            std::vector<tagPlay> want;
            for (const tagPlay& p : all)
                if ((from & zSquareBit(p.fx, p.fy)) && (to & zSquareBit(p.tx, p.ty))) want.push_back(p);
            int n = -1;
            ASSERT_EQ(ZFINDSOMEPLAYS(&g, side, from, to, n, part.data()), static_cast<int>(want.size()));
            ASSERT_EQ(n, static_cast<int>(want.size()));
            for (int i = 0; i < n; ++i)
                ASSERT_TRUE(zSamePlay(part[static_cast<std::size_t>(i) + 1], want[static_cast<std::size_t>(i)]))
                    << zName(want[static_cast<std::size_t>(i)]);
            ++compared;
        }
        ASSERT_TRUE(zSameBoard(g, before));
    });
    EXPECT_GT(compared, 10000);
}

// The mark of a play is the status of the side to move with stalemate left
// out, and follows the board when it is changed in place between two asks.
TEST(PlayMark, IsTheStatusWithoutStalemate) {
    long checks = 0;
    zRandomPositions(99, 40, [&](Game& g) {
        int n = 0;
        const int incheck = ZKINGINCHECK(&g, -g.iply.color);
        const int any = ZFINDPLAYS(&g, zToMove(g), n, nullptr, 1);
        const Playresult mark = ZPLAYMARK(&g, zToMove(g));
        ASSERT_EQ(mark, !incheck ? NORMAL : any ? CHECK : CHECKMATE);
        checks += mark == CHECK;
    });
    EXPECT_GT(checks, 20);

    Game g;
    g.zInit(-1);
    zPlays(g, {"f2f3", "e7e5", "g2g4"});
    EXPECT_EQ(ZPLAYMARK(&g, PROGRAM), NORMAL);
    g.B[7][3] = 5;  // a black queen on h4: mate, on the board in hand
    EXPECT_EQ(ZPLAYMARK(&g, PLAYER), CHECKMATE);
    g.B[6][2] = -1;  // a white pawn on g3 blocks it
    EXPECT_EQ(ZPLAYMARK(&g, PLAYER), NORMAL);
    g.B[6][2] = 0;
    g.B[3][0] = 0;  // d1 empty: the king can step aside
    EXPECT_EQ(ZPLAYMARK(&g, PLAYER), CHECK);
    zPlace(g, {"........", "........", "........", "........", "........", ".....k..", ".....p..", ".....K.."}, true);
    EXPECT_EQ(ZPLAYMARK(&g, PLAYER), NORMAL) << "stalemate";
}

// Told the play just made, the mark looks only at what it changed: the same
// answer in games played from the start (checks by every kind of man,
// discovered, en passant, promotion), and the list generated next is the
// position's whole list.
TEST(PlayMark, FromThePlayMadeIsTheSame) {
    std::mt19937 rng(2024);
    std::vector<tagPlay> buf(MAXGPLAYS);
    long checks = 0;
    for (int n = 0; n < 300; ++n) {
        Game g;
        g.zInit(-1);
        for (int ply = 0; ply < 200; ++ply) {
            int count = 0;
            ZFINDPLAYS(&g, zToMove(g), count, buf.data(), 0);
            if (count == 0) break;
            const tagPlay p = buf[1 + rng() % static_cast<unsigned>(count)];
            ZDOPLAY(&g, p, 0);
            const Player side = zToMove(g);
            const Playresult whole = ZPLAYMARK(&g, side);
            ASSERT_EQ(ZPLAYMARK(&g, side, 1, &p), whole) << zName(p);
            checks += whole != NORMAL;
            int next = 0;
            ZFINDPLAYS(&g, side, next, buf.data(), 0);
            ASSERT_EQ(static_cast<uint64_t>(next), zPerft(&g, 1)) << zName(p);
        }
    }
    EXPECT_GT(checks, 500);

    // En passant opens the long diagonal through the taken pawn's square.
    Game g;
    zPlace(g, {"k.......", "...p....", "........", "....P...", "........", "........", "........", "....K..B"},
           false);
    zPlay(g, "d7d5");
    const tagPlay ep = zPlay(g, "e5d6");
    EXPECT_EQ(ZPLAYMARK(&g, PROGRAM, 1, &ep), CHECK);
    EXPECT_EQ(ZPLAYMARK(&g, PROGRAM), CHECK);
}
