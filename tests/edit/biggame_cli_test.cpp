/*
 * Builds one PGN file with a game longer than MAXGAMETEXT and a small one after it, then runs four
 * corvane-cli commands on it through the shell. Each run must exit with 0, leave standard error
 * empty and print the expected text.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "edittest.h"
#include "store/textbuf.h"

// The read-only outputs of corvane-cli read a game longer than the program
// shows (16 MiB) whole: every byte of it written, every move of it read.
namespace {

using BigGame = EditTest;

TEST_F(BigGame, ReadOnlyOutputsReadItWhole) {
    // The comment is left open and filled with 80-byte lines until the text passes the limit, so
    // every move after 1. e4 lies beyond it.
    std::string big = "[White \"Big\"]\n[Result \"1-0\"]\n\n1. e4 {";
    while (big.size() <= static_cast<std::size_t>(MAXGAMETEXT)) big += std::string(79, 'x') + "\n";
    big += "} e5 2. Nf3 Nc6 3. Bb5 a6 1-0\n";
    // Its result differs, so find with 1-0 selects the big game.
    const std::string small = "[White \"Small\"]\n\n1. d4 d5 0-1\n";
    const std::string path = write("big.pgn", big + "\n" + small);
    struct Case {
        std::string args;
        std::string want;   // what standard output holds
    } cases[] = {
        {"find '" + path + "' --result 1-0 --games", big},
        {"verify '" + path + "'", "Game 1: PGN, nmoves 3, lastcolor -1"},
        {"play '" + path + "' --json", "\"moves\": [\"e4\", \"e5\", \"Nf3\", \"Nc6\", \"Bb5\", \"a6\"]"},
        {"export '" + path + "' --format pgn", "3. Bb5 a6"},
    };
    const std::string errfile = (dir / "stderr.txt").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string cmd = std::string("'") + CORVANE_CLI + "' " + c.args + " 2>'" + errfile + "'";
        std::FILE* p = ::popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buf[1 << 16];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        // pclose returns a wait status, not the exit code, hence the macros below.
        const int status = ::pclose(p);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(slurp(errfile), "");
        // Only the first 200 bytes go into a failure message, as the output can exceed 16 MiB.
        EXPECT_NE(out.find(c.want), std::string::npos) << out.substr(0, 200);
    }
}

}  // namespace
