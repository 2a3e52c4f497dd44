// Whole games: the play-through against a SAN writer of this test's own on
// random legal games, known final positions of famous games, and games
// exported and read back.
#include <random>

#include "chessrules.h"
#include "ereport.h"
#include "formats/export.h"
#include "playtest.h"

using namespace playtest;

namespace {

// SAN written here from the rules library's legal plays alone, without the
// notation library: piece letter, the least disambiguation, capture mark,
// square, promotion and the check or mate sign.
std::string zSan(Game& g, const tagPlay& p, int nplays, const tagPlay* plays) {
    static const char letters[] = " PRNBQK";
    std::string s;
    const auto square = [](int x, int y) { return std::string{static_cast<char>('a' + x), static_cast<char>('1' + y)}; };
    if (p.castle) {
        s = std::abs(p.castlecode) == 8 ? "O-O" : "O-O-O";
    } else {
        const int man = std::abs(p.sfrom);
        const bool capture = p.sto != 0 || p.enpassant;
        if (man == 1) {
            if (capture) s = std::string{static_cast<char>('a' + p.fx), 'x'};
        } else {
            s = letters[man];
            bool rival = false, sameFile = false, sameRank = false;
            for (int i = 1; i <= nplays; ++i) {
                const tagPlay& q = plays[i];
                if (q.sfrom != p.sfrom || q.tx != p.tx || q.ty != p.ty || (q.fx == p.fx && q.fy == p.fy)) continue;
                rival = true;
                sameFile |= q.fx == p.fx;
                sameRank |= q.fy == p.fy;
            }
            if (rival && !sameFile) {
                s += static_cast<char>('a' + p.fx);
            } else if (rival && !sameRank) {
                s += static_cast<char>('1' + p.fy);
            } else if (rival) {
                s += square(p.fx, p.fy);
            }
            if (capture) s += 'x';
        }
        s += square(p.tx, p.ty);
        if (p.promotion) s += std::string("=") + letters[std::abs(p.promotion)];
    }
    Game after = g;
    ZDOPLAY(&after, p, 0);
    const int color = after.iply.zNext().color;
    const Player side = color == after.progcolor ? PROGRAM : PLAYER;
    int n = 0;
    const int any = ZFINDPLAYS(&after, side, n, nullptr, 1);
    if (ZKINGINCHECK(&after, color)) s += any ? "+" : "#";
    return s;
}

struct tagRandomGame {
    std::vector<std::string> san;
    std::string fen;  // the final position
    std::string text; // as a PGN game
};

// A random legal game of at most 129 moves; pawns reaching the last rank
// become any of the four pieces.
tagRandomGame zRandomGame(std::mt19937& rng) {
    tagRandomGame r;
    Game g;
    g.zInit(-1);
    std::vector<tagPlay> plays(MAXGPLAYS);
    while (g.iply.zNext().move <= 129) {
        const int color = g.iply.zNext().color;
        int n = 0;
        ZFINDPLAYS(&g, color == g.progcolor ? PROGRAM : PLAYER, n, plays.data(), 0);
        if (n == 0) break;
        // Castling and en passant are rare in random play: take them when they come.
        int pick = 1 + static_cast<int>(rng() % n);
        for (int i = 1; i <= n; ++i) {
            if ((plays[i].castle || plays[i].enpassant) && rng() % 2) pick = i;
        }
        tagPlay p = plays[pick];
        if (p.promotion) {
            static const int pieces[] = {5, 5, 2, 3, 4};
            p.promotion = static_cast<int16_t>((p.sfrom > 0 ? 1 : -1) * pieces[rng() % 5]);
        }
        r.san.push_back(zSan(g, p, n, plays.data()));
        ZDOPLAY(&g, p, 0);
    }
    r.fen = zBoardToFen(g);
    r.text = "[White \"Random\"]\n[Black \"Random\"]\n[Result \"*\"]\n\n";
    std::string line;
    for (std::size_t i = 0; i < r.san.size(); ++i) {
        const std::string piece = (i % 2 == 0 ? std::to_string(i / 2 + 1) + ". " : "") + r.san[i] + " ";
        if (line.size() + piece.size() > 79) {
            r.text += line + "\n";
            line.clear();
        }
        line += piece;
    }
    r.text += line + "*\n";
    return r;
}

using Games = PlayTest;

TEST_F(Games, RandomGamesPlayMoveForMoveAsTheirSanSays) {
    std::mt19937 rng(20240611);
    int promotions = 0, castlings = 0, enpassants = 0, mates = 0;
    for (int game = 0; game < 150; ++game) {
        const tagRandomGame r = zRandomGame(rng);
        ASSERT_EQ(play(r.text), 1) << r.text;
        EXPECT_EQ(ZGETERRORCOUNT(), 0) << r.text;
        ASSERT_EQ(plies(), r.san) << r.text;
        EXPECT_EQ(fen(), r.fen) << r.text;
        for (Ply p(1, 1); p <= board.nply; p.zSetNext()) {
            const tagPlay& t = (p.color == 1 ? board.white : board.black)[p.move];
            promotions += t.promotion != 0;
            castlings += t.castle;
            enpassants += t.enpassant;
        }
        mates += r.san.back().back() == '#';
    }
    // The games went where the writers have choices to make.
    EXPECT_GT(promotions, 50);
    EXPECT_GT(castlings, 20);
    EXPECT_GT(enpassants, 5);
    EXPECT_GT(mates, 0);
    EXPECT_TRUE(host.eventsOf(platform::HostEvent::MessageBox).empty());
}

// Final positions of famous games, written down from their moves by hand.
TEST_F(Games, FamousGamesEndWhereTheyEnded) {
    host.clear();
    zAllocGameIndex();
    struct Case {
        const char* file;
        int game;
        const char* fen;
    } cases[] = {
        {"classics.pgn", 1, "r1bk3r/p2pBpNp/n4n2/1p1NP2P/6P1/3P4/P1P1K3/q5b1 b - -"},  // Immortal game
        {"classics.pgn", 2, "1r3kr1/pbpBBp1p/1b3P2/8/8/2P2q2/P4PPP/3R2K1 b - -"},     // Evergreen game
        {"classics.pgn", 3, "1n1Rkb1r/p4ppp/4q3/4p1B1/4P3/8/PPP2PPP/2K5 b k -"},       // Opera game
        {"miniatures.txt", 1, "rn1q1bnr/ppp1kB1p/3p2p1/3NN3/4P3/8/PPPP1PPP/R1BbK2R b KQ -"},  // Legall
    };
    for (const Case& c : cases) {
        ASSERT_NE(gfile.zReadFile((std::string(CORVANE_SAMPLES) + "/" + c.file).c_str(), FOR_READING), 1);
        ASSERT_EQ(gfile.zReadGame(c.game), 0);
        ZPLISTRESET();
        EXPECT_EQ(zGameToBoard(&board, normal.nmoves, normal.lastcolor, normal.gameresult), 1) << c.file;
        EXPECT_EQ(fen(), c.fen) << c.file << " " << c.game;
    }
}

struct tagPlayed {
    std::vector<std::string> san;
    std::string fen;
    Ply nply;
    std::string white, black;
    int errors;
};

class RoundTrip : public PlayTest {
protected:
    tagPlayed played() {
        return {plies(), fen(), board.nply, normal.white_player, normal.black_player, ZGETERRORCOUNT()};
    }
    // The text in the window verified and played again.
    tagPlayed replayWindow() {
        zVerifyGameSyntax(1);
        ZPLISTRESET();
        host.clear();
        const int whole = zGameToBoard(&board, normal.nmoves, normal.lastcolor, normal.gameresult);
        const auto boxes = host.eventsOf(platform::HostEvent::MessageBox);
        EXPECT_EQ(whole, 1) << (boxes.empty() ? "" : boxes[0].caption + ": " + boxes[0].text) << "\n"
                            << views.gtext.edit.text();
        return played();
    }
    struct Way {
        GameFormat format;
        int columnar;
        const char* notation;
    };
    // Every format and layout in each of the four notations.
    static std::vector<Way> allWays() {
        std::vector<Way> ways;
        for (const char* notation : {"SAN", "EDN", "XYA", "XYN"})
            for (GameFormat f : {GFPGN, GFNTR, GFNIC, GFMOV})
                for (int columnar : {0, 1}) ways.push_back({f, columnar, notation});
        return ways;
    }
    // Every format, layout and notation of the game in the window comes back
    // as the same game, with its players and, where the format carries it,
    // its result.
    void checkExports(const std::string& source, const std::vector<Way>& ways = allWays()) {
        const std::string original = views.gtext.edit.text();
        const tagPlayed want = replayWindow();
        const GameResult result = normal.gameresult;
        for (const Way& w : ways) {
            views.gtext.edit.setText(original);
            replayWindow();
            zCopyField(config.notation, w.notation);
            zExportGame(*vboard, views.gtext.edit, w.format, config, w.columnar);
            const std::string text = views.gtext.edit.text();
            const tagPlayed got = replayWindow();
            const std::string where = source + " as " + zFormatText(w.format) + (w.columnar ? " columnar " : " ") +
                                      w.notation + ":\n" + text;
            EXPECT_EQ(got.san, want.san) << where;
            EXPECT_EQ(got.fen, want.fen) << where;
            EXPECT_EQ(got.nply, want.nply) << where;
            // A game with both names comes back with them, and clean; bare
            // moves have none to give, and an NTR line without a Black name
            // is faulty.
            if (w.format != GFMOV && !want.black.empty()) {
                EXPECT_EQ(got.white, want.white) << where;
                EXPECT_EQ(got.black, want.black) << where;
                EXPECT_EQ(got.errors, 0) << where;
            }
            if (w.format != GFMOV && (result == WHITEWIN || result == BLACKWIN || result == DRAW)) {
                EXPECT_EQ(normal.gameresult, result) << where;
            }
        }
        zCopyField(config.notation, "SAN");
    }
};

TEST_F(RoundTrip, SampleGamesComeBackFromEveryFormat) {
    zAllocGameIndex();
    int games = 0;
    for (const char* file : {"classics.pgn", "classics.nic", "classics.ntr", "miniatures.txt", "mixed.txt"}) {
        ASSERT_NE(gfile.zReadFile((std::string(CORVANE_SAMPLES) + "/" + file).c_str(), FOR_READING), 1);
        const int ngames = gfile.ngames;
        for (int n = 1; n <= ngames; ++n) {
            ASSERT_EQ(gfile.zReadGame(n), 0);
            if (normal.nmoves < 1) continue;  // a block of text without moves
            checkExports(std::string(file) + " game " + std::to_string(n));
            ++games;
        }
    }
    EXPECT_EQ(games, 16);
}

TEST_F(RoundTrip, RandomGamesComeBackFromEveryFormatNotationAndLayout) {
    // Names in other scripts and every decided result; the NTR first line
    // takes the names as they come.
    const char* const players[][2] = {
        {"\xC3\x98stergaard, Anna", "Silva, Elena"},
        {"Kowalski, Frank", "\xC3\x98stergaard, Lena"},
        {"Tal, Mikhail", "Botvinnik, Mikhail"},
    };
    const char* const results[] = {"1-0", "0-1", "1/2-1/2"};
    std::mt19937 rng(77);
    for (int game = 0; game < 40; ++game) {
        std::string text = zRandomGame(rng).text;
        text.replace(0, text.find("\n\n"), std::string("[White \"") + players[game % 3][0] + "\"]\n[Black \"" +
                                                 players[game % 3][1] + "\"]\n[Result \"" + results[game % 3] + "\"]");
        text.replace(text.rfind('*'), 1, results[game % 3]);
        views.gtext.edit.setText(text);
        checkExports("random game " + std::to_string(game));
    }
}

}  // namespace
