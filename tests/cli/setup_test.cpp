// corvane-cli on games from a set-up position: verify names each illegal
// position by its code, play numbers the plies from the position's move,
// export writes the position so that play reads back the same games, and
// find --fen and perft --fen agree with the position the game starts from.
#include <regex>
#include <sstream>
#include <string>

#include "clitest.h"

namespace {

using namespace clitest;

class CliSetup : public CliTest {
protected:
    static std::string fixture() { return std::string(CORVANE_TEST_DATA) + "/setup.pgn"; }
};

// The "key": value pairs of each JSON line, as "n=value" joined by blanks.
std::string zPicks(const std::string& out, const std::string& key) {
    std::string picks;
    const std::regex pair("\"n\": (\\d+)[^\\n]*?\"" + key + "\": (\"[^\"]*\"|-?\\d+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), pair); it != std::sregex_iterator(); ++it)
        picks += (picks.empty() ? "" : " ") + (*it)[1].str() + "=" + (*it)[2].str();
    return picks;
}

int zCount(const std::string& text, const std::string& piece) {
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

TEST_F(CliSetup, VerifyReportsEachIllegalPositionByItsCode) {
    const Ran r = run("verify " + fixture() + " --json");
    EXPECT_EQ(r.code, 1) << r.err;
    // Games 5 to 9: no king, two kings, the side not to move in check, a pawn
    // on the first rank, a malformed placement. Games 10 and 11, a right
    // without its rook and an en passant square without a double step, are
    // played with the right and the square dropped: warnings, not errors.
    EXPECT_EQ(zPicks(r.out, "code"), "5=54 6=54 7=59 8=55 9=53 10=57 11=58");
    EXPECT_EQ(zPicks(r.out, "origin"), "5=7 6=7 7=7 8=7 9=7 10=7 11=7");
    EXPECT_NE(r.out.find("\"n\": 10, "), std::string::npos) << r.out;
    EXPECT_EQ(zCount(r.out, "\"errors\": [], \"warnings\": [{\"origin\": 7, \"code\": 5"), 2) << r.out;
    EXPECT_NE(r.out.find("\"line2\": \" ERROR AT:  line 4, col. 7  ,FOUND:   the side not to move is in check\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"start\": \"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 34\""), std::string::npos) << r.out;

    const Ran text = run("verify " + fixture() + " --game 7");
    EXPECT_NE(text.out.find("Error 1 of 1.  Set-up Position Exception.  E59"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("RECOVERY:  the game is not played"), std::string::npos) << text.out;
}

TEST_F(CliSetup, PlayNumbersFromThePositionAndRefusesAnIllegalOne) {
    const Ran r = run("play " + fixture());
    EXPECT_EQ(r.code, 1);
    for (const char* line : {
             "Game 1: played, 3 plies, NORMAL\n  1... h6 2. Rd8+ Kh7\n"
             "  Start: 6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1\n",
             "Game 2: played, 2 plies, NORMAL\n  1. O-O O-O-O\n",
             "Game 3: played, 2 plies, NORMAL\n  2. exd6 Kd7\n",
             "Game 4: played, 1 plies, CHECKMATE\n  34. Rd8#\n",
             "  Caption: 34 Rd8#  ...     Checkmate  ( 5 )\n",
             "Game 5: not played, 0 plies, NORMAL\n",
             "  Error: Set-up position: The FEN does not give a legal position: Black must have exactly one king. / "
             "The game is not played.\n",
         })
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\nin\n" << r.out;

    const Ran json = run("play " + fixture() + " --game 1 --json");
    EXPECT_NE(json.out.find("\"plies\": 3, \"moves\": [\"h6\", \"Rd8+\", \"Kh7\"]"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"start\": \"6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1\""), std::string::npos) << json.out;
}

TEST_F(CliSetup, ExportsInEveryFormatPlayBackTheSame) {
    // The moves and final positions of the four legal games, as play prints them.
    auto played = [&](const std::string& file) {
        std::string kept;
        const Ran r = run("play " + file);
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("Game ", 0) != 0 && line.find("Caption") == std::string::npos) kept += line + "\n";
        return kept;
    };
    std::string games;
    for (int n = 1; n <= 4; ++n) games += run("export " + fixture() + " --format pgn --game " + std::to_string(n)).out + "\n";
    const std::string original = played(write("legal.pgn", games));
    ASSERT_NE(original.find("34. Rd8#"), std::string::npos) << original;
    for (const char* format : {"pgn", "nic", "ntr", "mov"}) {
        for (const char* extra : {"", " --notation edn --columnar"}) {
            SCOPED_TRACE(std::string(format) + extra);
            const Ran e = run("export " + (dir / "legal.pgn").string() + " --format " + format + extra);
            EXPECT_EQ(e.code, 0) << e.err;
            EXPECT_EQ(played(write(std::string("back.") + format, e.out)), original) << e.out;
        }
    }
}

TEST_F(CliSetup, FindAndPerftAgreeWithTheGamesStart) {
    const struct {
        const char* fen;
        const char* found;  // game=ply
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - -", "1=1"},     // game 1 before its first ply (1... h6)
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - -", "4=66"},    // game 4 before 34. Rd8#
        {"3R4/5ppk/7p/8/8/8/5PPP/6K1 w - -", "1=4"},      // after 2... Kh7
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", "3=2"},         // with its en passant square
        {"4k3/8/8/3pP3/8/8/8/4K3 w - -", ""},             // and not without it
        {"2kr3r/8/8/8/8/8/8/R4RK1 w - -", "2=2"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", ""},  // none starts at the standard start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        const Ran r = run("find " + fixture() + " --json --fen '" + c.fen + "'");
        std::string found;
        const std::regex game("\"n\": (\\d+)[^\\n]*\"ply\": (\\d+)");
        for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), game); it != std::sregex_iterator(); ++it)
            found += (found.empty() ? "" : " ") + (*it)[1].str() + "=" + (*it)[2].str();
        EXPECT_EQ(found, c.found) << r.out << r.err;
    }
    // perft reads the same FENs the same way: the en passant capture is one
    // more play, and the castling right of a position is the one it gives.
    EXPECT_EQ(run("perft 1 --fen '4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2'").out, "perft 1: 7\n");
    EXPECT_EQ(run("perft 1 --fen '4k3/8/8/3pP3/8/8/8/4K3 w - - 0 2'").out, "perft 1: 6\n");
    const Ran castle = run("perft 1 --divide --fen 'r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1'");
    EXPECT_NE(castle.out.find("e1g1: 1"), std::string::npos) << castle.out;
    EXPECT_EQ(castle.out.find("e1c1"), std::string::npos) << castle.out;
    // An illegal one is refused by both, for the same reason.
    const Ran bad = run("perft 1 --fen '4k3/4R3/8/8/8/8/8/4K3 w - - 0 1'");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("the side not to move is in check"), std::string::npos) << bad.err;
}

}  // namespace
