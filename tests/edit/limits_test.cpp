// Files and games past the sizes the list once stopped at: the index holds
// what the file holds after every save, and a conversion keeps every game
// within the size a game may have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edittest.h"
#include "store/filestyle.h"
#include "store/gamespans.h"

namespace {

using Limits = EditTest;
using V = std::vector<std::string>;

// Offsets, sizes and list lines of the index, and of a fresh scan of the file.
V indexed() {
    V out;
    for (int i = 1; i <= gfile.ngames; ++i) {
        const tagTextGame* e = zInxEntry(i);
        out.push_back(std::to_string(e->startpos) + "+" + std::to_string(e->size) + " " + e->gline);
    }
    return out;
}
V rescanned(const std::string& bytes) {
    V out;
    for (const tagTextGame& g : zScanSpans(bytes))
        out.push_back(std::to_string(g.startpos) + "+" + std::to_string(g.size) + " " + g.gline);
    return out;
}

TEST_F(Limits, AfterEverySaveTheListHoldsTheGamesTheFileHolds) {
    const std::string path = open("many.pgn", games(5000));
    ASSERT_EQ(gfile.ngames, 5000);
    // Game 1 becomes two games: the file now holds one game more than before.
    gfile.selgame = 1;
    ASSERT_EQ(gfile.zReplaceGame(typed(pgn("a", "b") + "\r\n" + pgn("c", "d"))), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    EXPECT_EQ(gfile.ngames, 5001);
    EXPECT_EQ(indexed(), rescanned(slurp(path)));
    // Two cuts and two saves later the last game is still in the file.
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(gfile.zDeleteGame(2), 1);
        ASSERT_EQ(gfile.zSaveFileRequested(), 0);
        EXPECT_EQ(indexed(), rescanned(slurp(path)));
    }
    EXPECT_EQ(gfile.ngames, 4999);
    EXPECT_EQ(std::string(zInxEntry(gfile.ngames)->gline), "g5000 - x");
    EXPECT_EQ(gfile.zReadFile(path.c_str()), 0);
    EXPECT_EQ(gfile.ngames, 4999);
    EXPECT_EQ(gfile.readonly, 0);
}

// A Windows-1252 game of the file (not one held in memory) that the
// conversion to UTF-8 would make longer than a game may be.
TEST_F(Limits, AConversionChecksTheGamesInTheFileToo) {
    const long most = kMostStored;
    std::string game = "[White \"M\xFCller\"]\n\n{";
    // Two bytes in UTF-8 for each of these, lines of 60.
    while (static_cast<long>(game.size()) < most * 2 / 3 + 200) game += std::string(60, '\xE9') + "\n";
    game += "} 1-0\n";
    const std::string path = open("f.pgn", game + "\n" + pgn("g2", "x"));
    ASSERT_EQ(gfile.readonly, 0);
    ASSERT_LT(static_cast<long>(game.size()), most);
    host.clear();
    host.answers = {platform::IDYES};
    // A text Windows-1252 cannot hold asks to convert the file.
    EXPECT_EQ(gfile.zAddGame(typed("[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"]\r\n\r\n1. c4 1-0")), 0);
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back(), "Game 1 would have more than the " + std::to_string(most) +
                                  " characters that a game may have in UTF-8. The file stays Windows-1252.");
    EXPECT_EQ(filestyle.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(gfile.ngames, 2);
    EXPECT_EQ(gfile.modified, 0);
}

}  // namespace
