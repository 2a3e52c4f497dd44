// Games from a set-up position: played from their FEN with its side to move,
// castling rights, en passant square and move number; a FEN that gives no
// legal position is reported with its own code and not played; every export
// keeps the position, and reads back to the same game.
#include <fstream>
#include <iterator>
#include <sstream>

#include "ereport.h"
#include "formats/export.h"
#include "formats/movesection.h"
#include "playtest.h"

using namespace playtest;

namespace {

// The games of the set-up fixture, one text each.
std::vector<std::string> zFixtureGames() {
    std::ifstream in(std::string(CORVANE_TEST_DATA) + "/setup.pgn", std::ios::binary);
    std::vector<std::string> games;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[Event ", 0) == 0) games.emplace_back();
        if (!games.empty()) games.back() += line + "\n";
    }
    return games;
}

struct SetupCase {
    int game;               // in the fixture, from 1
    const char* fen;        // its FEN as written
    Ply first;              // the first ply played
    const char* startFen;   // the board before it
    const char* caption;    // the caption there
    std::vector<std::string> plies;
    const char* endFen;
};

const SetupCase Cases[] = {
    {1, "6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1", Ply(1, -1), "6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - -", "Black to play",
     {"h6", "Rd8+", "Kh7"}, "3R4/5ppk/7p/8/8/8/5PPP/6K1 w - -"},
    {2, "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1", Ply(1, 1), "r3k2r/8/8/8/8/8/8/R3K2R w Kq -", "White to play",
     {"O-O", "O-O-O"}, "2kr3r/8/8/8/8/8/8/R4RK1 w - -"},
    {3, "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", Ply(2, 1), "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "White to play",
     {"exd6", "Kd7"}, "8/3k4/3P4/8/8/8/8/4K3 w - -"},
    {4, "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 34", Ply(34, 1), "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - -",
     "White to play", {"Rd8#"}, "3R2k1/5ppp/8/8/8/8/5PPP/6K1 b - -"},
};

class Setup : public PlayTest {
protected:
    std::vector<std::string> games = zFixtureGames();

    // The play list's texts of the plies on the board, from its first.
    std::vector<std::string> pliesFromFirst(const char* notation = "SAN") const {
        std::vector<std::string> out;
        for (Ply p = board.fply; p <= board.nply; p.zSetNext()) {
            char s[STRPLAYLEN];
            ZGETSTRPLAY(GFPGN, notation, p.move, p.color, s);
            out.emplace_back(s);
        }
        return out;
    }
    std::string boxes() const {
        std::string text;
        for (const auto& e : host.eventsOf(platform::HostEvent::MessageBox)) text += e.caption + ": " + e.text + "\n";
        return text;
    }
};

TEST_F(Setup, PlaysFromThePositionWithItsSideRightsAndNumbers) {
    ASSERT_EQ(games.size(), 11u);
    for (const SetupCase& c : Cases) {
        SCOPED_TRACE(games[c.game - 1]);
        ASSERT_EQ(play(games[c.game - 1]), 1) << boxes();
        EXPECT_STREQ(normal.start_fen, c.fen);
        EXPECT_EQ(ZGETERRORCOUNT(), 0);
        EXPECT_EQ(board.fply, c.first);
        EXPECT_EQ(scoresheet::playlist.zFirstPly(), c.first);
        EXPECT_EQ(pliesFromFirst(), c.plies);
        EXPECT_EQ(fen(), c.endFen);

        // Back to the start: the board shows the position before the first ply.
        board.zPlayBackBeginView(Ply(0, -1));
        EXPECT_EQ(board.iply, c.first.zPrev());
        EXPECT_EQ(fen(), c.startFen);
        EXPECT_EQ(zComposeCaption(board, "SAN"), c.caption);
        // And forward again, to the last ply.
        Ply reached;
        board.zPlayForwardView(board.nply, reached);
        EXPECT_EQ(fen(), c.endFen);
    }
}

TEST_F(Setup, ThePositionRulesTheFirstMoves) {
    // Each of these the standard start or a careless reading would allow.
    const struct {
        int game;
        const char* from;
        const char* to;
        Ply stop;  // where the board stands: before the move that failed
    } cases[] = {
        {2, "1. O-O O-O-O", "1. O-O-O", Ply(0, -1)},     // White's queen side right is gone
        {2, "1. O-O O-O-O", "1. O-O O-O", Ply(1, 1)},    // and Black's king side one
        {3, "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 2", Ply(1, -1)},  // no e.p.
        {1, "1... h6 2. Rd8+ Kh7", "1. Rd8+", Ply(1, 1)},  // Black is to move
    };
    for (const auto& c : cases) {
        std::string text = games[c.game - 1];
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        SCOPED_TRACE(text);
        host.events.clear();
        EXPECT_EQ(play(text), 0);
        EXPECT_EQ(host.eventsOf(platform::HostEvent::MessageBox).size(), 1u);
        EXPECT_EQ(board.iply, c.stop);
    }
    EXPECT_NE(boxes().find("Black is to move in the set-up position"), std::string::npos) << boxes();
}

TEST_F(Setup, AnIllegalPositionIsReportedWithItsCodeAndNotPlayed) {
    const struct {
        int game;
        int code;
    } cases[] = {
        {5, 54},  // no king
        {6, 54},  // two kings
        {7, 59},  // the side not to move is in check
        {8, 55},  // a pawn on the first rank
        {9, 53},  // seven ranks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(games[c.game - 1]);
        host.events.clear();
        EXPECT_EQ(play(games[c.game - 1]), 0);
        ASSERT_EQ(ZGETERRORCOUNT(), 1);
        const tagError_Record* e = ZGETERRORRECORD(1);
        EXPECT_EQ(e->origin, ORIGIN_SETUP);
        EXPECT_EQ(e->entry, c.code);
        // The FEN's value on the fourth line of the game.
        EXPECT_EQ(e->lineno, 4);
        EXPECT_EQ(e->colno, 7);
        EXPECT_EQ(fen(), START);
        EXPECT_EQ(board.nply, Ply(0, -1));
        EXPECT_NE(boxes().find("not played"), std::string::npos) << boxes();
    }
    // A right without its rook and an en passant square without a double
    // step are dropped: the game is played, with a warning where the FEN stands.
    for (const auto& c : {std::pair{10, 57}, std::pair{11, 58}}) {
        SCOPED_TRACE(games[c.first - 1]);
        EXPECT_EQ(play(games[c.first - 1]), 1);
        EXPECT_EQ(ZGETERRORCOUNT(), 0);
        const std::vector<tagWarning>& w = zShownErrors().warnings;
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].code, c.second);
        EXPECT_EQ(w[0].lineno, 4);
        EXPECT_EQ(w[0].colno, 7);
        EXPECT_EQ(board.nply, Ply(1, 1));
    }
}

TEST_F(Setup, EveryExportKeepsThePositionAndReadsBack) {
    const struct {
        GameFormat format;
        const char* form;  // how the position is written
    } formats[] = {
        {GFPGN, "[SetUp \"1\"]\r\n[FEN \"%\"]"},
        {GFNIC, "\r\nFEN: %\r\n"},
        {GFNTR, "\r\n{FEN: %}\r\n"},
        {GFMOV, "{FEN: %}\r\n"},
    };
    for (const SetupCase& c : Cases) {
        for (const auto& f : formats) {
            for (const char* notation : {"SAN", "EDN"}) {
                for (const int columnar : {0, 1}) {
                    SCOPED_TRACE(std::string(c.fen) + " as " + zFormatText(f.format) + " in " + notation +
                                 (columnar ? ", columnar" : ""));
                    ASSERT_EQ(play(games[c.game - 1]), 1) << boxes();
                    zCopyField(config.notation, notation);
                    zExportGame(board, views.gtext.edit, f.format, config, columnar);
                    zCopyField(config.notation, "SAN");
                    const std::string text = views.gtext.edit.text();
                    std::string form = f.form;
                    form.replace(form.find('%'), 1, c.fen);
                    EXPECT_NE(text.find(form), std::string::npos) << text;

                    ASSERT_EQ(play(text), 1) << text << boxes();
                    EXPECT_STREQ(normal.start_fen, c.fen);
                    EXPECT_EQ(ZGETERRORCOUNT(), 0) << text;
                    EXPECT_EQ(board.fply, c.first);
                    EXPECT_EQ(pliesFromFirst(), c.plies) << text;
                    EXPECT_EQ(fen(), c.endFen);
                }
            }
        }
    }
}

TEST_F(Setup, MoveSectionStartsAtTheFirstPly) {
    // Black's first move stands alone with its number and three points; the
    // result follows the last move.
    ASSERT_EQ(play(games[0]), 1);
    zExportGame(board, views.gtext.edit, GFPGN, config, 0);
    EXPECT_NE(views.gtext.edit.text().find("\r\n\r\n1... h6 2. Rd8+ Kh7  *\r\n"), std::string::npos)
        << views.gtext.edit.text();
    zExportGame(board, views.gtext.edit, GFPGN, config, 1);
    EXPECT_NE(views.gtext.edit.text().find("\r\n\r\n1... h6 \r\n2. Rd8+    \tKh7  *\r\n"), std::string::npos)
        << views.gtext.edit.text();
    // A position without a move after it: the result alone.
    std::string bare = games[3];
    bare.replace(bare.find("34. Rd8# 1-0"), 12, "1-0");
    play(bare);
    EXPECT_EQ(fen(), "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - -");
    zExportGame(board, views.gtext.edit, GFPGN, config, 0);
    EXPECT_NE(views.gtext.edit.text().find("\r\n\r\n1-0\r\n"), std::string::npos) << views.gtext.edit.text();
}

}  // namespace
