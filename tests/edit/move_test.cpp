#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edittest.h"

// Moving a game keeps every game and every byte of each: a game that has no
// end of its own (no result, or a tag line that runs into its moves) is not
// placed before another game, which it would swallow.
namespace {

using Move = EditTest;
using V = std::vector<std::string>;

const std::string kA = "[White \"A\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0\n";
const std::string kB = "[White \"B\"]\n[Result \"0-1\"]\n\n1. d4 d5 0-1\n";
const std::string kRunsIn = "[White \"C\"]\n[Result \"1-0\" 1. c4 e5 1-0\n";   // its tag line runs into the moves
const std::string kNoResult = "[White \"C\"]\n\n1. c4 e5\n";
const std::string kOpenBrace = "[White \"C\"]\n[Result \"1-0\"]\n\n1. c4 {never closed 1-0\n";

TEST_F(Move, EveryGameAndEveryByteStay) {
    struct Case {
        const char* what;
        std::string c;    // game 3, last in the file
        int i, j;
        bool after;
        std::vector<std::string> saved;   // the games after the move; empty: refused
    } cases[] = {
        {"a tag line running into the moves, moved first", kRunsIn, 3, 1, false, {}},
        {"a game placed after one whose tag line runs into its moves", kRunsIn, 1, 3, true, {}},
        {"a game without a result, moved first", kNoResult, 3, 1, false, {}},
        {"a game without a result, moved between", kNoResult, 3, 2, false, {}},
        {"a game placed after one without a result", kNoResult, 2, 3, true, {}},
        {"games before one that runs into its moves", kRunsIn, 2, 1, false, {kB, kA, kRunsIn}},
        {"games before one without a result", kNoResult, 1, 2, true, {kB, kA, kNoResult}},
        {"a brace left open ends at the next game", kOpenBrace, 3, 1, false, {kOpenBrace, kA, kB}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = kA + "\n" + kB + "\n" + c.c;
        const std::string path = open("move.pgn", file);
        ASSERT_EQ(gfile.ngames, 3);
        host.clear();
        // The list cuts the game, then inserts it.
        ASSERT_EQ(gfile.zDeleteGame(c.i), 1);
        const int moved = gfile.zMoveGame(c.i, c.j, c.after);
        if (c.saved.empty()) {
            EXPECT_EQ(moved, 0);
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_NE(boxes()[0].find("was not moved"), std::string::npos) << boxes()[0];
            // Taken back, the file is saved as it was.
            ASSERT_EQ(gfile.zUndoGame(c.i), 1);
            ASSERT_EQ(gfile.zSaveFileRequested(), 0);
            EXPECT_EQ(slurp(path), file);
            continue;
        }
        ASSERT_EQ(moved, 1);
        EXPECT_TRUE(boxes().empty());
        ASSERT_EQ(gfile.zSaveFileRequested(), 0);
        std::string want;
        for (const std::string& g : c.saved) want += (want.empty() ? "" : "\n") + g;
        EXPECT_EQ(slurp(path), want);
        // The next scan finds each game as it was.
        open("move.pgn", want);
        ASSERT_EQ(gfile.ngames, 3);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(gameText(want, n), c.saved[static_cast<std::size_t>(n) - 1]) << n;
    }
}

}  // namespace
