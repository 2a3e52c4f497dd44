/*
 * Checks how long lines are cut into pieces of at most 254 characters and how the readers cope
 * with them. The first test calls the cutting functions alone; the next ones put text in the game
 * window and, after a reset, fetch it piece by piece, in order or by number. The last two parse
 * whole texts, one with very long lines and one with generated bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "formats/linepieces.h"
#include "readertest.h"

namespace {

// A piece runs up to and including the last blank within the room, or fills the room if there is
// none. The tokens make 600 characters; 42 of them, 252 characters, fit in 254, so the pieces are
// 252, 252 and 96 long and the count is 3.
TEST(LinePieces, APieceEndsAtItsLastBlank) {
    std::string tokens;
    while (tokens.size() < 600) tokens += "Nxf7+ ";
    struct Case {
        std::string s;
        int piece;
    } cases[] = {
        {std::string(254, 'a'), 254},                       // fits whole
        {std::string(600, 'a'), 254},                       // no blank: cut at the room's end
        {std::string(100, 'a') + " " + std::string(300, 'b'), 101},
        {std::string(253, 'a') + " " + std::string(9, 'b'), 254},
        {std::string(254, 'a') + " b", 254},                // the blank after the room does not count
        {" " + std::string(300, 'a'), 1},
        {tokens, 252},                                      // 42 tokens of six characters
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zPieceLength(c.s.data(), static_cast<int>(c.s.size()), 254), c.piece) << c.s.substr(0, 20);
    }
    EXPECT_EQ(zPieceCount(tokens.data(), static_cast<int>(tokens.size()), 254), 3);
    // An empty line still counts as one piece, though that piece has length 0.
    EXPECT_EQ(zPieceCount("", 0, 254), 1);
}

using GtextLines = ReaderTest;

TEST_F(GtextLines, LongLinesComeAsPiecesThatJoinUp) {
    std::string moves;
    for (int m = 1; moves.size() < 700; ++m) moves += std::to_string(m) + ". Nf3 Nf6 ";
    moves += "1-0";
    views.gtext.edit.setText("[White \"Tal\"]\n\n" + moves + "\n" + std::string(600, 'x'));
    zGtextReset();
    std::vector<std::string> pieces;
    char line[MAXLINE];
    while (zGtextGetLine(line, MAXLINE)) pieces.push_back(line);

    // Line 3 of the text is the move line: pieces 3.. until the joined text is whole.
    std::string joined;
    std::size_t k = 2;
    while (joined.size() < moves.size()) {
        ASSERT_LT(k, pieces.size());
        EXPECT_LE(pieces[k].size(), 254u);
        char endc = pieces[k].back();
        EXPECT_TRUE(endc == ' ' || joined.size() + pieces[k].size() == moves.size()) << pieces[k];
        joined += pieces[k++];
    }
    EXPECT_EQ(joined, moves);
    // The run without blanks: 254, 254 and 92 characters.
    ASSERT_EQ(pieces.size(), k + 3);
    EXPECT_EQ(pieces[k].size(), 254u);
    EXPECT_EQ(pieces[k + 2].size(), 92u);

    // Jumping to a piece number gives the same piece, and the source knows its line.
    ASSERT_EQ(zGtextGoGetLine(4, line, MAXLINE), 1);
    EXPECT_EQ(line, pieces[3]);
    // Piece 4 is the second piece of the third line, so its column is the length of the piece
    // before it. Over 700 characters need at least three pieces, so it cannot end the line.
    EXPECT_EQ(zGtextLines().physline, 3);
    EXPECT_EQ(zGtextLines().pieceCol, static_cast<int>(pieces[2].size()));
    EXPECT_FALSE(zGtextLines().endsLine);
    EXPECT_EQ(zGtextGoGetLine(static_cast<int>(pieces.size()) + 1, line, MAXLINE), 0);

    // A reader's buffer smaller than a piece gets the piece's start.
    ASSERT_EQ(zGtextGoGetLine(static_cast<int>(k) + 1, line, 11), 1);
    EXPECT_STREQ(line, "xxxxxxxxxx");
}

TEST_F(GtextLines, AnEmptyWindowHasOneEmptyLine) {
    views.gtext.edit.setText("");
    zGtextReset();
    char line[MAXLINE] = "untouched";
    EXPECT_EQ(zGtextGetLine(line, MAXLINE), 1);
    EXPECT_STREQ(line, "");
    // Filled again so that the failed calls below can be seen to leave the buffer alone.
    std::snprintf(line, sizeof line, "untouched");
    EXPECT_EQ(zGtextGetLine(line, MAXLINE), 0);
    EXPECT_STREQ(line, "untouched");
    EXPECT_EQ(zGtextGoGetLine(5, line, MAXLINE), 0);
    EXPECT_STREQ(line, "untouched");
}

TEST_F(GtextLines, ALongPgnLineStillEndsItsGame) {
    std::string moves;
    for (int m = 1; moves.size() < 3000; ++m) moves += std::to_string(m) + ". e4 e5 ";
    std::string event;
    for (int i = 0; i < 50; ++i) event += "Grand ";
    parse("[White \"Tal\"]\n[Event \"" + event + "\"]\n\n" + moves + "1/2-1/2\n[Next");
    EXPECT_EQ(hdr.gameresult, DRAW);
    EXPECT_STREQ(hdr.white_player, "Tal");
    EXPECT_EQ(errors(), std::vector<ErrorAt>{});
    EXPECT_EQ(std::string(hdr.event_name).substr(0, 12), "Grand Grand ");
    EXPECT_EQ(hdr.mstart, 5);   // the tag line is two pieces
}

// Arbitrary bytes through every reader: no crash, no write past a field.
TEST_F(ReaderTest, ReadersTakeArbitraryBytes) {
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 rng(1851);
    const char alphabet[] = "[]\"()-.,:;{}%*/ \t\r\n\n\naeNKQ0123456789\x80\xAB\xBB\xBD\xFF";
    const char* heads[] = {"[Event \"", "Keycode: ", "1. e4 e5 ", "Smith (2200) - Jones [", "junk "};
    for (int round = 0; round < 400; ++round) {
        std::string text = heads[round % 5];
        int n = static_cast<int>(rng() % 900);
        for (int i = 0; i < n; ++i) {
            unsigned r = rng() % 100;
            text += r < 3 ? '\0' : r < 6 ? static_cast<char>(rng() % 256) : alphabet[rng() % (sizeof alphabet - 1)];
            if (rng() % 400 == 0) text += std::string(300, 'a');
        }
        // The five heads and the alternating flag have no common factor, so ten rounds pair each
        // head with both values.
        parse(text, static_cast<int>(round & 1));
        EXPECT_LE(errs.zCount(), 19);
        EXPECT_LT(std::strlen(hdr.white_player), sizeof hdr.white_player);
        EXPECT_LT(std::strlen(hdr.strresult), sizeof hdr.strresult);
    }
}

}  // namespace
