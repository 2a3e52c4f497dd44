// corvane-cli find: the same four games in PGN, NIC (Windows-1252), NTR and
// bare move text, asked every kind of question; --games writes a game file
// of the matches; bad arguments exit 2 with a usage line.
#include <fstream>
#include <sstream>
#include <string>

#include "clitest.h"

namespace {

using namespace clitest;

class CliFind : public CliTest {
protected:
    static std::string fixture(const char* ext) { return std::string(CORVANE_FIND_DATA) + "/find." + ext; }
};

// The game numbers of find's text lines, blank-separated.
std::string zNumbers(const std::string& out) {
    std::string numbers;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Game ", 0) == 0) numbers += (numbers.empty() ? "" : " ") + line.substr(5, line.find(':') - 5);
    }
    return numbers;
}

const char* const Najdorf = "'rnbqkb1r/1p2pppp/p2p1n2/8/3NP3/2N5/PPP2PPP/R1BQKB1R w KQkq -'";
const char* const AfterE4E5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR";

TEST_F(CliFind, AnswersEachCriterionInEveryFormat) {
    // Expected games in PGN, NIC, NTR and move text: each format holds the
    // fields it can (NIC no event, round or ECO; NTR no site; move text no header).
    const struct {
        std::string args;
        const char* expected[4];
    } cases[] = {
        {"--white muller", {"1", "1", "1", ""}},
        {"--black fischer", {"1 2", "1 2", "1 2", ""}},  // "FISCHER, R." only ignoring case
        {"--player TAL", {"3 4", "3 4", "3 4", ""}},
        {"--event club", {"3 4", "", "3 4", ""}},
        {"--site riga", {"3 4", "3 4", "", ""}},
        {"--round 2", {"4", "", "4", ""}},
        {"--date 1972..1972", {"1 4", "1 4", "1 4", ""}},
        {"--date ..1971.12.31", {"2", "2", "2", ""}},
        // "1972.??.??" is not surely after June; a year alone neither.
        {"--date 1972.06.15..", {"4", "", "", ""}},
        {"--eco B20..B99", {"1 2", "", "1 2", ""}},
        {"--eco ..B20", {"1", "", "1", ""}},
        {"--eco C00..C00", {"3", "", "3", ""}},
        {"--result 0-1", {"2 4", "2 4", "2 4", "2 4"}},
        {"--result 1/2-1/2", {"3", "3", "3", "3"}},
        {"--player fischer --date 1972..", {"1", "1", "1", ""}},
        // Reached by a transposition too.
        {std::string("--fen ") + Najdorf, {"1 2", "1 2", "1 2", "1 2"}},
        // After 1. e4 the square e3 counts for nothing.
        {"--fen 'rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3'", {"1 3 4", "1 3 4", "1 3 4", "1 3 4"}},
        {"--fen 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1'", {"1 2 3 4", "1 2 3 4", "1 2 3 4", "1 2 3 4"}},
        // The same men: with the castling rights, without them, the other side to move.
        {std::string("--fen '") + AfterE4E5 + " w KQkq -'", {"4", "4", "4", "4"}},
        {std::string("--fen '") + AfterE4E5 + " w - -'", {"4", "4", "4", "4"}},
        {std::string("--fen '") + AfterE4E5 + " b KQkq -'", {"", "", "", ""}},
        {std::string("--player tal --fen '") + AfterE4E5 + " w - -'", {"4", "4", "4", ""}},
    };
    // One file of all four, one after another: games 1-4 PGN, 5-8 NIC, 9-12 NTR, 13-16 move text.
    std::string all;
    for (const char* ext : {"pgn", "nic", "ntr", "txt"}) all += (all.empty() ? "" : "\n") + slurp(fixture(ext));
    std::ofstream(dir / "all", std::ios::binary) << all;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::string expected;
        for (int k = 0; k < 4; ++k) {
            std::istringstream numbers(c.expected[k]);
            for (int n; numbers >> n;) expected += (expected.empty() ? "" : " ") + std::to_string(n + 4 * k);
        }
        const Ran r = run("find " + (dir / "all").string() + " " + c.args);
        EXPECT_EQ(zNumbers(r.out), expected) << r.err;
        EXPECT_EQ(r.code, expected.empty() ? 1 : 0) << r.err;
    }
}

TEST_F(CliFind, TellsEachMatchInJsonWithThePlyOfThePosition) {
    const Ran r = run("find " + fixture("pgn") + " --json --fen " + Najdorf);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "{\"n\": 1, \"white\": \"M\xC3\xBCller, Hans\", \"black\": \"Fischer, Robert\", \"event\": \"Olympiad\", "
              "\"site\": \"Skopje\", \"round\": \"3\", \"date\": \"1972.??.??\", \"result\": \"1-0\", \"eco\": \"B20\", "
              "\"ply\": 10}\n"
              "{\"n\": 2, \"white\": \"Spassky, Boris\", \"black\": \"FISCHER, R.\", \"event\": \"Match\", \"site\": "
              "\"Reykjavik\", \"round\": \"1\", \"date\": \"1971.12.31\", \"result\": \"0-1\", \"eco\": \"B99\", "
              "\"ply\": 10}\n");
    EXPECT_EQ(run("find " + fixture("nic") + " --white muller").out, "Game 1: M\xFCller, Hans - Fischer, Robert, 1-0\n");
}

TEST_F(CliFind, GamesAreAGameFileOfTheMatchesByteForByte) {
    for (const char* ext : {"pgn", "nic", "ntr", "txt"}) {
        SCOPED_TRACE(ext);
        const std::string file = fixture(ext);
        const std::string text = slurp(file);
        // Every game: the file itself, from the file and from standard input.
        EXPECT_EQ(run("find " + file + " --games").out, text);
        EXPECT_EQ(run("find - --games < " + file).out, text);

        // Games 2 and 4, with the empty line the file puts between games.
        const Ran r = run("find " + file + " --result 0-1 --games");
        EXPECT_EQ(r.code, 0);
        std::ofstream(dir / "found", std::ios::binary) << r.out;
        const Ran all = run("find " + file);
        const Ran back = run("find " + (dir / "found").string());
        const std::string two = all.out.substr(all.out.find("Game 2:"), all.out.find("Game 3:") - all.out.find("Game 2:"));
        const std::string four = all.out.substr(all.out.find("Game 4:"));
        EXPECT_EQ(back.out, "Game 1:" + two.substr(7) + "Game 2:" + four.substr(7));
        const Ran scan = run("scan " + (dir / "found").string() + " --json");
        EXPECT_NE(scan.out.find("\"games\": 2,"), std::string::npos) << scan.out;
    }
}

TEST_F(CliFind, RefusesBadArgumentsWithTheUsage) {
    const std::string f = fixture("pgn");
    const struct {
        std::string args, why;
    } cases[] = {
        {"--fen '8/8/8/8/8/8/8/8 w - -'", "must have exactly one king"},
        {"--fen 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq'", "expected placement"},
        {"--date 1972..1971", "the date range starts after its end"},
        {"--date 1972.13.01", "is not YYYY"},
        {"--eco B99..B20", "the ECO range starts after its end"},
        {"--eco Z12", "is not a letter A to E"},
        {"--result 2-0", "result '2-0' is not 1-0, 0-1, 1/2-1/2 or unknown"},
        {"--white", "expected a value after --white"},
        {"--json --games", "cannot be given together"},
        {"--game 1", "unexpected argument '--game'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Ran r = run("find " + f + " " + c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: corvane-cli find FILE|- "), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(run("find " + (dir / "missing.pgn").string()).code, 2);
}

}  // namespace
