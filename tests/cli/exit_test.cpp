// corvane-cli's exit codes: the same failure gives the same code from every
// command, and a script can tell "not done" from "done, not clean".
#include <string>
#include <vector>

#include "clitest.h"

namespace {

using namespace clitest;

class CliExit : public CliTest {};

const char* const clean = "[Event \"a\"]\n[White \"W\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Qh5 Nc6 1-0\n";
// A tag without its closing quote: two syntax errors.
const char* const broken = "[Event \"b\"]\n[White \"W]\n[Black \"B\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0\n";
// Clean text, but no such move.
const char* const illegal = "[Event \"c\"]\n[White \"W\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Qh9 1-0\n";

TEST_F(CliExit, AFileThatCannotBeReadIsTheSameFailureForEveryCommand) {
    const std::string missing = (dir / "missing.pgn").string();
    // export and edit carry the options they insist on; without them the run would fail on its
    // arguments, also with code 2, and the message about the file would not appear.
    for (const std::string cmd : {"scan", "verify", "play", "export --format pgn", "edit --save"}) {
        SCOPED_TRACE(cmd);
        const Ran r = run(cmd + " '" + missing + "'");
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("unable to open file: " + missing), std::string::npos) << r.err;
    }
}

TEST_F(CliExit, BadArgumentsAreRefusedWithTheUsage) {
    // The file is readable and clean, which leaves the arguments as the only reason for a refusal.
    const std::string f = write("a.pgn", clean);
    const struct {
        std::string args, why;
    } cases[] = {
        {"scan " + f + " --bogus", "unexpected argument '--bogus'"},
        {"scan " + f + " --game 1", "unexpected argument '--game'"},   // an option of another command
        {"verify", "FILE is missing"},
        {"verify " + f + " --game 0", "bad game number '0'"},
        {"play " + f + " --notation Q", "notation 'Q' is not SAN"},
        {"export " + f, "--format is required"},
        {"export " + f + " --format doc", "format 'doc' is not pgn"},
        {"edit " + f, "give one of --save and --save-as NAME"},
        {"edit " + f + " --delete x --save", "expected a game number after --delete"},
        {"perft x", "unexpected argument 'x'"},
        {"generate 5 --seed", "unexpected argument '--seed'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Ran r = run(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
        // The command is the text up to the first blank. For "verify" alone find returns npos, and
        // substr then takes the whole string.
        const std::string name = c.args.substr(0, c.args.find(' '));
        EXPECT_NE(r.err.find("usage: corvane-cli " + name + " "), std::string::npos) << r.err;
        // A refused command prints nothing on standard output, so a script reading the pipe gets
        // no partial result.
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliExit, DoneButNotCleanIsOneNotDoneIsTwo) {
    const std::string good = write("good.pgn", clean);
    // The added newline makes an empty line between the games, so the file holds two: game 1 is
    // clean and game 2 broken. That is why verify gives 1 for the whole file, 0 for --game 1 and 2
    // for --game 3, which does not exist.
    const std::string bad = write("bad.pgn", std::string(clean) + "\n" + broken);
    const std::string stops = write("stops.pgn", std::string(clean) + "\n" + illegal);
    const struct {
        std::string args;
        int code;
    } cases[] = {
        {"verify " + good, 0},
        {"verify " + bad, 1},
        {"verify " + bad + " --game 1", 0},
        {"verify " + bad + " --game 3", 2},
        {"play " + good, 0},
        {"play " + stops, 1},
        {"export " + stops + " --format nic", 1},
        {"export " + good + " --format nic", 0},
        {"scan " + bad, 0},
        {"edit " + good + " --delete 7 --save", 2},   // refused: there is no game 7
    };
    // The files are shared by all cases, and the one case that asks for a save is expected to be
    // refused, so the order of the cases does not matter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(run(c.args).code, c.code);
    }
}

TEST_F(CliExit, AScanListsEveryGameOfALongFile) {
    // One game more than the list once held: all are listed, and the scan is clean.
    std::string text;
    for (int i = 0; i < 5001; ++i) text += "1. e4 e5 1-0\n\n";
    const Ran r = run("scan " + write("long.pgn", text) + " --json");
    EXPECT_EQ(r.code, 0) << r.err;
    // Each game is 14 bytes: 12 characters of moves and result plus two newlines. The last one
    // therefore starts at 5000 * 14 = 70000.
    EXPECT_NE(r.out.find("{\"n\": 5001, \"start\": 70000, \"size\": 14,"), std::string::npos);
    EXPECT_NE(r.out.find("\"games\": 5001, \"readcc\": 0"), std::string::npos);
}

TEST_F(CliExit, HelpListsTheExitCodes) {
    const Ran r = run("--help");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Exit codes:"), std::string::npos);
    // Help that was asked for succeeds, whereas a missing or unknown command counts as not done.
    EXPECT_EQ(run("").code, 2);
    EXPECT_EQ(run("nosuch").code, 2);
}

}  // namespace
