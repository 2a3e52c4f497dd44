#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixedstr.h"
#include "formats/movetext.h"
#include "store/gamespans.h"
#include "store/gamestream.h"
#include "storetest.h"

// A result word at the end of a line ends a PGN game only outside its
// comments: a wrapped "{...}" comment or a ";" comment may end a line with
// any word. A brace left open still ends at the next game's tags.
namespace {

using Comments = StoreTest;

struct Game {
    std::string text;   // the game's bytes as its entry spans them
    GameResult result;
    int nmoves;         // White's moves read from the move text
};

struct Case {
    const char* what;
    std::vector<Game> games;
    std::string between = "\n";   // the bytes between two games
};

std::string zFileOf(const Case& c) {
    std::string file;
    for (std::size_t i = 0; i < c.games.size(); ++i) file += (i ? c.between : "") + c.games[i].text;
    return file;
}

const std::vector<Case>& zCases() {
    static const std::vector<Case> cases = {
        {"comments wrapped after each result word",
         {{"[White \"A\"]\n[Result \"0-1\"]\n\n1. e4 e5 2. Nf3 {Worth considering: 1-0\nwas not yet in sight.} Nc6 "
           "3. Bb5 0-1\n",
           BLACKWIN, 3},
          {"[White \"B\"]\n\n1. d4 {Black could resign here, 0-1\nbut plays on} d5 2. c4 1/2-1/2\n", DRAW, 2},
          {"[White \"C\"]\n\n1. c4 {a draw by agreement, 1/2-1/2\nwas offered} e5 *\n", PRG, 1},
          {"[White \"D\"]\n\n1. Nf3 {the game goes on *\n} d5\n2. g3 {and on, nested {inner} 0-1\nstill open} 1-0\n",
           WHITEWIN, 2}}},
        {"a comment over many lines, each ending with a result",
         {{"[White \"E\"]\n\n1. e4 {one 1-0\ntwo 0-1\nthree *\n\n} e5 0-1\n", BLACKWIN, 1},
          {"[White \"F\"]\n\n1. d4 d5 1-0\n", WHITEWIN, 1}}},
        {"semicolon comments ending with a result",
         {{"[White \"G\"]\n\n1. e4 ; White is winning 1-0\ne5 2. Nf3\n; a line of its own 1/2-1/2\nNc6 0-1\n",
           BLACKWIN, 2},
          {"[White \"H\"]\n\n1. e4 ; {a brace in a semicolon comment 1-0\ne5 *\n", PRG, 1}}},
        {"a tag-like line inside a comment",
         {{"[White \"I\"]\n\n1. e4 {clock:\n[%clk 0:01:00] 1-0\n} e5 1/2-1/2\n", DRAW, 1}}},
        {"an unclosed brace followed by more games",
         {{"[White \"J\"]\n[Result \"1-0\"]\n\n1. e4 {never closed 1-0\n", WHITEWIN, 1},
          {"[White \"K\"]\n\n1. d4 d5 0-1\n", BLACKWIN, 1},
          {"[Event \"x\"]\n[White \"L\"]\n\n1. c4 {open again *\n\n2. Nc3\n", GRUNK, 1},
          {"[White \"M\"]\n\n1. Nf3 1/2-1/2\n", DRAW, 1}},
         "\n  \n\n"},
        {"an unclosed brace right before the next game's tags",
         {{"[White \"N\"]\n\n1. e4 {never closed\n", GRUNK, 1}, {"  [White \"O\"]\n\n1. d4 1-0\n", WHITEWIN, 1}},
         ""},
    };
    return cases;
}

TEST_F(Comments, TheScanEndsGamesOnlyOutsideComments) {
    for (const Case& c : zCases()) {
        const std::string file = zFileOf(c);
        for (const bool quick : {false, true}) {
            zResetStore();
            ASSERT_EQ(zAllocGameIndex(), 1);
            gfile.quickScan = quick;
            const std::string path = write("comments.pgn", file);
            ASSERT_EQ(gfile.zReadFile(path.c_str()), READ_DONE) << c.what;
            gfile.quickScan = true;
            const std::string how = std::string(c.what) + (quick ? " (quick)" : "");
            ASSERT_EQ(gfile.ngames, static_cast<int>(c.games.size())) << how;
            long at = 0;
            for (std::size_t i = 0; i < c.games.size(); ++i) {
                const Game& g = c.games[i];
                const int n = static_cast<int>(i) + 1;
                EXPECT_EQ(gameText(file, n), g.text) << how << ", game " << n;
                // Copies: the entry's fields are packed.
                const long start = zInxEntry(n)->startpos;
                const GameResult result = zInxEntry(n)->gameresult;
                EXPECT_EQ(start, at) << how << ", game " << n;
                EXPECT_EQ(result, g.result) << how << ", game " << n;
                at += static_cast<long>(g.text.size() + c.between.size());
                // The game shown reads every move of its text.
                ASSERT_EQ(gfile.zReadGame(n), 0) << how << ", game " << n;
                EXPECT_EQ(normal.nmoves, g.nmoves) << how << ", game " << n;
                EXPECT_EQ(normal.gameresult, g.result) << how << ", game " << n;
            }
        }
    }
}

TEST_F(Comments, TheStreamAndTheSpansOfATextSplitAsTheScan) {
    for (const Case& c : zCases()) {
        const std::string file = zFileOf(c);
        GameStream stream;
        ASSERT_TRUE(stream.zOpen(write("stream.pgn", file).c_str()));
        const std::vector<tagTextGame> spans = zScanSpans(file);
        ASSERT_EQ(spans.size(), c.games.size()) << c.what;
        for (std::size_t i = 0; i < c.games.size(); ++i) {
            const Game& g = c.games[i];
            ASSERT_TRUE(stream.zNextGame()) << c.what << ", game " << i + 1;
            EXPECT_EQ(stream.zText(), g.text) << c.what << ", game " << i + 1;
            EXPECT_EQ(stream.zHeader().gameresult, g.result) << c.what << ", game " << i + 1;
            Normal hdr;
            MoveText moves;
            ASSERT_EQ(stream.zReadGame(hdr, moves), 0);
            EXPECT_EQ(hdr.nmoves, g.nmoves) << c.what << ", game " << i + 1;
            const long start = spans[i].startpos;
            const long size = spans[i].size;
            const GameResult result = spans[i].gameresult;
            EXPECT_EQ(file.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(size)), g.text)
                << c.what << ", game " << i + 1;
            EXPECT_EQ(result, g.result) << c.what << ", game " << i + 1;
        }
        EXPECT_FALSE(stream.zNextGame()) << c.what;
    }
}

// A save finds the games of what it writes as the next scan will: a game
// whose comment wraps after a result word is one game, and one whose brace is
// left open ends at the next game, with no result added to either.
TEST_F(Comments, TheSpansOfWrittenTextKeepCommentsWhole) {
    const std::string wrapped = "[White \"A\"]\n\n1. e4 {Worth considering: 1-0\nwas not yet in sight.} e5 0-1\n";
    const std::string open = "[White \"B\"]\n\n1. e4 {never closed 1-0\n";
    for (const std::string& text : {wrapped, open}) {
        std::string own = text;
        bool runsOn = true;
        const std::vector<tagTextGame> games = zSpansOfWritten(own, "\n", true, "\n", runsOn);
        EXPECT_FALSE(runsOn) << text;
        EXPECT_EQ(own, text);
        ASSERT_EQ(games.size(), 1u) << text;
        const long start = games[0].startpos;
        EXPECT_EQ(start, 0);
    }
}

}  // namespace
