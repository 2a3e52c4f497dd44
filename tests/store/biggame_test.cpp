#include <gtest/gtest.h>

#include <string>

#include "formats/movetext.h"
#include "store/gamestream.h"
#include "store/textbuf.h"
#include "storetest.h"

// The batch commands read a game of any size whole: one longer than the
// program's window takes is read from its own text, every move of it.
namespace {

TEST_F(StoreTest, TheStreamReadsAGameLongerThanTheWindowWhole) {
    std::string big = "[White \"Big\"]\n[Result \"1-0\"]\n\n1. e4 {";
    while (big.size() <= static_cast<std::size_t>(MAXGAMETEXT)) big += std::string(79, 'x') + "\n";
    big += "} e5 2. Nf3 Nc6 3. Bb5 a6 1-0\n";
    const std::string small = "[White \"Small\"]\n\n1. d4 d5 0-1\n";
    GameStream games;
    ASSERT_TRUE(games.zOpen(write("big.pgn", big + "\n" + small).c_str()));
    ASSERT_TRUE(games.zNextGame());
    EXPECT_EQ(games.zText().size(), big.size());
    EXPECT_TRUE(games.zText() == big);
    Normal hdr;
    MoveText moves;
    ASSERT_EQ(games.zReadGame(hdr, moves), 0);
    EXPECT_EQ(hdr.nmoves, 3);
    EXPECT_STREQ(moves.zMove(3, -1), "a6");
    ASSERT_EQ(games.zLoadGame(), LOAD_DONE);
    EXPECT_EQ(normal.nmoves, 3);
    EXPECT_EQ(normal.gameresult, WHITEWIN);
    EXPECT_STREQ(movetext.zMove(3, -1), "a6");
    ASSERT_TRUE(games.zNextGame());
    EXPECT_EQ(games.zText(), small);
    EXPECT_FALSE(games.zNextGame());
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
