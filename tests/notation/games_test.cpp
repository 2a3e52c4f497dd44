// Whole games through the translator, and arbitrary bytes as move texts.
#include <random>

#include "notatest.h"

using namespace notatest;

namespace {

// The move texts of the three games of samples/classics.pgn.
const std::vector<std::vector<std::string>> CLASSICS = {
    // Anderssen - Kieseritzky, London 1851
    {"e4", "e5", "f4", "exf4", "Bc4", "Qh4+", "Kf1", "b5", "Bxb5", "Nf6", "Nf3", "Qh6", "d3", "Nh5",
     "Nh4", "Qg5", "Nf5", "c6", "g4", "Nf6", "Rg1", "cxb5", "h4", "Qg6", "h5", "Qg5", "Qf3", "Ng8",
     "Bxf4", "Qf6", "Nc3", "Bc5", "Nd5", "Qxb2", "Bd6", "Bxg1", "e5", "Qxa1+", "Ke2", "Na6",
     "Nxg7+", "Kd8", "Qf6+", "Nxf6", "Be7#"},
    // Anderssen - Dufresne, Berlin 1852
    {"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5", "b4", "Bxb4", "c3", "Ba5", "d4", "exd4", "O-O", "d3",
     "Qb3", "Qf6", "e5", "Qg6", "Re1", "Nge7", "Ba3", "b5", "Qxb5", "Rb8", "Qa4", "Bb6", "Nbd2", "Bb7",
     "Ne4", "Qf5", "Bxd3", "Qh5", "Nf6+", "gxf6", "exf6", "Rg8", "Rad1", "Qxf3", "Rxe7+", "Nxe7",
     "Qxd7+", "Kxd7", "Bf5+", "Ke8", "Bd7+", "Kf8", "Bxe7#"},
    // Morphy - Duke Karl / Count Isouard, Paris 1858
    {"e4", "e5", "Nf3", "d6", "d4", "Bg4", "dxe5", "Bxf3", "Qxf3", "dxe5", "Bc4", "Nf6", "Qb3", "Qe7",
     "Nc3", "c6", "Bg5", "b5", "Nxb5", "cxb5", "Bxb5+", "Nbd7", "O-O-O", "Rd8", "Rxd7", "Rxd7", "Rd1",
     "Qe6", "Bxd7+", "Nxd7", "Qb8+", "Nxb8", "Rd8#"},
};

// Every move translates, the writer gives back the text without its check
// sign, and each game ends in mate.
TEST(Games, ClassicsTranslateMoveByMove) {
    tagHostScope scope;
    for (const auto& moves : CLASSICS) {
        auto p = zFen(START);
        int ply = 0;
        for (const std::string& text : moves) {
            const int nmove = ply / 2 + 1;
            int playi = 0;
            ASSERT_EQ(ZTRANSLATEPLAYTOXY(nullptr, &p->board, p->color, playi, p->nplays, p->plays.data(),
                                         text.c_str(), nmove),
                      1)
                << nmove << " " << text;
            std::string bare = text;
            while (!bare.empty() && (bare.back() == '+' || bare.back() == '#')) bare.pop_back();
            EXPECT_EQ(ZXYTOALGEBRAIC(p->plays[playi], p->nplays, p->plays.data()), bare) << nmove << " " << text;

            // The same play, as the descriptive writer puts it, reads back too.
            const std::string d = ZXYTODESCRIPTIVE(&p->board, p->plays[playi], p->nplays, p->plays.data());
            int di = 0;
            std::vector<tagPlay> plays = p->plays;
            EXPECT_EQ(notaconv::zDescriptiveToXY(&p->board, p->color, di, p->nplays, plays.data(), d.c_str()), 0)
                << nmove << " " << d;
            EXPECT_EQ(di, playi) << nmove << " " << d;

            ZDOPLAY(&p->board, p->plays[playi], 0);
            p->zList();
            ++ply;
        }
        EXPECT_EQ(p->nplays, 0);
        EXPECT_EQ(ZKINGINCHECK(&p->board, p->color), 1);
    }
    EXPECT_TRUE(scope.zBoxes().empty());
}

// Any bytes, up to nine of them before the NUL, in a buffer of exactly that
// size: a play of the list or one of the six errors with one message.
TEST(Games, ArbitraryTextsGetAPlayOrOneError) {
    std::vector<std::unique_ptr<tagPos>> positions;
    for (const char* fen : {START, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq -",
                            "1r2k3/P1P5/8/8/8/8/1p4p1/R3K3 w Q -", "4k3/8/5p2/3pP3/8/8/8/4K3 w - d6",
                            "7k/5Q2/6K1/8/8/8/8/8 b - -"})
        positions.push_back(zFen(fen));
    static constexpr char moveChars[] = "abcdefghPRNBQKprnbqkOo0123456789x-=+#!?/ ";
    std::mt19937 rng(20240611);
    tagHostScope scope;
    for (int n = 0; n < 20000; ++n) {
        const int len = static_cast<int>(rng() % 10);
        std::unique_ptr<char[]> text(new char[len + 1]);
        const bool anyByte = rng() % 4 == 0;
        for (int i = 0; i < len; ++i) {
            const char c = anyByte ? static_cast<char>(1 + rng() % 255) : moveChars[rng() % (sizeof moveChars - 1)];
            text[i] = c;
        }
        text[len] = '\0';
        tagPos& p = *positions[n % positions.size()];
        std::vector<tagPlay> plays = p.plays;
        scope.host.clear();
        int playi = 0;
        const int ok = ZTRANSLATEPLAYTOXY(nullptr, &p.board, p.color, playi, p.nplays, plays.data(), text.get(), 1);
        const std::size_t shown = scope.zBoxes().size();
        if (ok) {
            ASSERT_GE(playi, 1);
            ASSERT_LE(playi, p.nplays);
            ASSERT_EQ(shown, 0u);
        } else {
            ASSERT_EQ(shown, 1u) << text.get();
            ASSERT_FALSE(scope.zBoxes()[0].text.empty()) << text.get();  // a code that has a message
        }
    }
}

}  // namespace
