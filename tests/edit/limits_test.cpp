// Files and games past the sizes the list once stopped at: the index holds
// what the file holds after every save, and a conversion keeps every game
// within the size a game may have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edittest.h"
#include "formats/movesection.h"
#include "formats/parse.h"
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

// Games past move 129 are listed, read and verified whole; one of them is
// edited and saved, and reads back whole.
TEST_F(Limits, LongGamesAreReadEditedAndSavedWhole) {
    const int lengths[] = {129, 130, 300};
    auto game = [](int moves, const std::string& event) {
        std::string text = "[Event \"" + event + "\"]\n[White \"w" + std::to_string(moves) + "\"]\n[Black \"b\"]\n\n";
        for (int m = 1; m <= moves; ++m) text += std::to_string(m) + (m % 2 ? ". Nf3 Nf6\n" : ". Ng1 Ng8\n");
        return text + "1/2-1/2\n";
    };
    std::string file;
    for (const int moves : lengths) file += game(moves, "E") + "\n";
    const std::string path = open("long.pgn", file);
    auto readsWhole = [&] {
        ASSERT_EQ(gfile.ngames, 3);
        for (int i = 1; i <= 3; ++i) {
            const int moves = lengths[i - 1];
            EXPECT_EQ(std::string(zInxEntry(i)->gline), "w" + std::to_string(moves) + " - b");
            ASSERT_EQ(gfile.zReadGame(i), 0);
            ASSERT_EQ(zVerifyGameSyntax(1), VERIFY_FOUND);
            EXPECT_EQ(normal.nmoves, moves);
            EXPECT_EQ(normal.lastcolor, -1);
            EXPECT_STREQ(nblack[moves], moves % 2 ? "Nf6" : "Ng8") << moves;
        }
    };
    readsWhole();
    gfile.selgame = 3;
    ASSERT_EQ(gfile.zReplaceGame(typed(game(300, "Edited"))), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    EXPECT_EQ(gfile.zReadFile(path.c_str()), 0);
    readsWhole();
    // The empty line after the file's last game stays after the last game.
    EXPECT_TRUE(slurp(path) == game(129, "E") + "\n" + game(130, "E") + "\n" + game(300, "Edited") + "\n");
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
