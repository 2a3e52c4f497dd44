// Physical lines against the readers: long lines that come as pieces, lines
// of blanks, line ends and the end of the file, both while a file is scanned
// and while a game is verified in the game text window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ereport.h"
#include "ereptext.h"
#include "formats/movesection.h"
#include "formats/parse.h"
#include "storetest.h"

namespace {

using Lines = StoreTest;

// Checks how text is cut into lines and games along two paths. In the scan tests a text is written
// to a file, gfile.zReadFile fills the index, and entries() copies each game's display line and
// result into Entry values to compare with the expected list. In the window tests the text goes
// into the edit control, directly or through zReadGame, and the moves, result and error records
// are then read from shared globals. Because both paths leave their results in shared state, the
// tests that loop over cases call zResetStore before each one.
struct Entry {
    std::string gline;
    GameResult result;
    bool operator==(const Entry&) const = default;
};
// gtest prints the values of a failed comparison with this operator, and finds it because it
// stands in the same namespace as Entry.
std::ostream& operator<<(std::ostream& os, const Entry& e) { return os << e.gline << " " << e.result; }

// Index entries are numbered from 1, so the loop runs up to and including ngames.
std::vector<Entry> entries() {
    std::vector<Entry> out;
    for (int i = 1; i <= gfile.ngames; ++i) out.push_back({zInxEntry(i)->gline, zInxEntry(i)->gameresult});
    return out;
}

// A comment in which "1/2" ends the first piece of its line: the piece ends at
// the last blank within 254 characters.
std::string zHalfAtPieceEnd() {
    std::string head = "1. e4 e5 {";
    std::string words;
    while (head.size() + words.size() < 246) words += "a ";
    // The head has 10 characters and the words are added in twos, so the line is 246 long here.
    // Four "w" bring it to 250, "1/2" fills columns 251 to 253, and the blank after it is column
    // 254, the last place where a piece can end. Changing the head or any of these lengths moves
    // the break away from "1/2".
    std::string line = head + words;
    line.resize(250, 'w');
    line += "1/2 apiece} 2. Nf3 Nc6 1-0";
    return line;
}

// Follows the game under test in most scan cases, so that a first game that ends too early or too
// late shows up as a wrong list of entries.
const std::string kPgnB = "[White \"Smyslov\"]\n[Black \"Keres\"]\n\n1. d4 d5 0-1\n";

TEST_F(Lines, GamesEndWhereTheirPhysicalLinesSayInTheScan) {
    struct Case {
        const char* what;
        std::string text;
        // In file order. The number of entries counts too: a game ended early by a "1/2" inside
        // its comment would show as an extra entry.
        std::vector<Entry> entries;
    } cases[] = {
        {"a result that ends a piece, not its line",
         "[White \"Tal\"]\n[Black \"Euwe\"]\n\n" + zHalfAtPieceEnd() + "\n\n" + kPgnB,
         {{"Tal - Euwe", WHITEWIN}, {"Smyslov - Keres", BLACKWIN}}},
        {"the same in an NTR game", "Tal - Euwe\n" + zHalfAtPieceEnd() + "\n\n" + kPgnB,
         {{"Tal - Euwe", WHITEWIN}, {"Smyslov - Keres", BLACKWIN}}},
        {"a bare-move game, then a line of blanks", "1. e4 e5 2. Nf3 Nc6\n  \n" + kPgnB,
         {{"Unidentified text block - ", GRUNK}, {"Smyslov - Keres", BLACKWIN}}},
        {"a header, a line of blanks, the moves",
         "[White \"Tal\"]\n[Black \"Euwe\"]\n \t \n1. e4 e5 1/2-1/2\n\n" + kPgnB,
         {{"Tal - Euwe", DRAW}, {"Smyslov - Keres", BLACKWIN}}},
        {"NIC games with a line of blanks between them",
         "Keycode: KG\nWhite: Tal\nBlack: Euwe\n1.e4 e5\n   1-0\n   \nKeycode: QG\nWhite: Keres\nBlack: Smyslov\n"
         "1.d4 d5\n   0-1\n",
         {{"Tal - Euwe", WHITEWIN}, {"Keres - Smyslov", BLACKWIN}}},
        {"lines that end in CR CR LF",
         "[White \"Tal\"]\r\r\n[Black \"Euwe\"]\r\r\n\r\r\n1. e4 e5 1-0\r\r\n\r\r\n[White \"Smyslov\"]\r\r\n"
         "[Black \"Keres\"]\r\r\n\r\r\n1. d4 d5 0-1\r\r\n",
         {{"Tal - Euwe", WHITEWIN}, {"Smyslov - Keres", BLACKWIN}}},
        {"a DOS end-of-file byte", kPgnB + "\x1A", {{"Smyslov - Keres", BLACKWIN}}},
        {"a DOS end-of-file byte after CR LF", "[White \"Tal\"]\r\n\r\n1. e4 e5 1-0\r\n\x1A",
         {{"Tal - ", WHITEWIN}}},
    };
    for (const Case& c : cases) {
        zResetStore();
        std::string path = write("lines.pgn", c.text);
        EXPECT_EQ(gfile.zReadFile(path.c_str()), 0) << c.what;
        EXPECT_EQ(entries(), c.entries) << c.what;
        // Only line ends lie outside the games.
        std::string file = slurp(path);
        long covered = 0;
        for (int i = 1; i <= gfile.ngames; ++i) covered += zInxEntry(i)->size;
        std::string rest;
        long at = 0;
        for (int i = 1; i <= gfile.ngames; ++i) {
            // Collects the bytes between the end of the last game and the start of this one. If
            // two games overlapped, the difference would be negative and turn into a huge count,
            // so substr would take the whole rest of the file and the check below would most
            // likely meet game text.
            rest += file.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(zInxEntry(i)->startpos - at));
            at = zInxEntry(i)->startpos + zInxEntry(i)->size;
        }
        rest += file.substr(static_cast<std::size_t>(at));
        // Blanks, tabs and the 0x1A byte are allowed besides line ends, because some cases put a
        // line of blanks between games or that byte after the last one.
        EXPECT_EQ(rest.find_first_not_of("\r\n \t\x1A"), std::string::npos) << c.what << ": " << rest;
    }
}

TEST_F(Lines, AGameOfACrCrLfFileVerifiesInTheWindow) {
    std::string path = write("crcr.pgn", "[White \"Tal\"]\r\r\n[Black \"Euwe\"]\r\r\n\r\r\n1. e4 e5\r\r\n2. Nf3 1-0\r\r\n");
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    ASSERT_EQ(gfile.zReadGame(1), 0);
    // Five lines end in CR CR LF, and the empty line after the last of them makes six. A CR
    // counted as a line end of its own would give more.
    EXPECT_EQ(views.gtext.edit.lineCount(), 6);
    EXPECT_STREQ(normal.white_player, "Tal");
    EXPECT_STREQ(normal.black_player, "Euwe");
    // Counts White's moves, so the second one counts although Black has no reply.
    EXPECT_EQ(normal.nmoves, 2);
    EXPECT_EQ(normal.gameresult, WHITEWIN);
    EXPECT_EQ(ZGETERRORCOUNT(), 0);
}

TEST_F(Lines, VerifyingReadsPhysicalLines) {
    // The filler is made of playable-looking moves on purpose: if a later piece of the line were
    // no longer taken as part of the comment, "Bb5" and "a6" would turn up in the move lists. The
    // "%" line below works the same way.
    std::string longSemicolon = "2. Nf3 Nc6 ;";
    while (longSemicolon.size() < 400) longSemicolon += " Bb5 a6";
    std::string longPercent = "%";
    while (longPercent.size() < 400) longPercent += " Qh5 Qh4";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> whites, blacks;
        GameResult result;
    } cases[] = {
        {"a result that ends a piece", "[White \"Tal\"]\n\n" + zHalfAtPieceEnd(), {"e4", "Nf3"}, {"e5", "Nc6"},
         WHITEWIN},
        {"a long ';' comment", "[White \"Tal\"]\n\n1. e4 e5\n" + longSemicolon + "\n3. Bc4 Bc5 1-0",
         {"e4", "Nf3", "Bc4"}, {"e5", "Nc6", "Bc5"}, WHITEWIN},
        {"a long '%' line", "[White \"Tal\"]\n\n1. e4 e5\n" + longPercent + "\n2. Bc4 Bc5 1-0", {"e4", "Bc4"},
         {"e5", "Bc5"}, WHITEWIN},
        {"a header, a line of blanks, the moves", "[White \"Tal\"]\n  \n1. e4 e5 0-1", {"e4"}, {"e5"}, BLACKWIN},
    };
    for (const Case& c : cases) {
        zResetStore();
        views.gtext.edit.setText(c.text);
        EXPECT_EQ(zVerifyGameSyntax(1), 0) << c.what;
        std::vector<std::string> w, b;
        // The move arrays are filled from 1. Reading nblack up to White's count fits these cases,
        // since each White move in them has a reply.
        for (int k = 1; k <= normal.nmoves; ++k) {
            w.emplace_back(nwhite[k]);
            b.emplace_back(nblack[k]);
        }
        EXPECT_EQ(w, c.whites) << c.what;
        EXPECT_EQ(b, c.blacks) << c.what;
        EXPECT_EQ(normal.gameresult, c.result) << c.what;
        EXPECT_EQ(ZGETERRORCOUNT(), 0) << c.what;
    }
}

TEST_F(Lines, ErrorsNamePhysicalLinesAndColumns) {
    std::string moves;
    int m = 1;
    // Stops at 399 characters after move 34, so the resize adds a single blank and cuts no move;
    // the "]" that follows then stands at column 401. The second loop goes on with the same m,
    // which keeps the move numbers running on across the stray bracket.
    for (; moves.size() < 390; ++m) moves += std::to_string(m) + ". Nf3 Nf6 ";
    moves.resize(400, ' ');
    std::string more;
    for (; more.size() < 300; ++m) more += std::to_string(m) + ". Nf3 Nf6 ";
    // Line 4 is long and has a stray "]" at column 401; line 5 has one at column 4.
    std::string line4 = moves + "] " + more;
    views.gtext.edit.setText("[White \"Tal\"]\n[Event \"" + std::string(300, 'E') + "\" x]\n\n" + line4 +
                             "\n99.]Nf3 1-0");
    // Returns 1 here, where the texts without errors in the tests above return 0.
    ASSERT_EQ(zVerifyGameSyntax(1), 0);
    ASSERT_EQ(ZGETERRORCOUNT(), 3);
    struct At {
        int line, col;
        bool operator==(const At&) const = default;
    };
    std::vector<At> at;
    for (int i = 1; i <= 3; ++i) at.push_back({ZGETERRORRECORD(i)->lineno, ZGETERRORRECORD(i)->colno});
    // The 8 characters of [Event " and the 300 of the value are followed by the closing quote, a
    // blank and the "x", which puts it at column 311.
    const int xcol = 8 + 300 + 3;   // the "x" after the long value
    EXPECT_EQ(at[0], (At{2, xcol}));
    EXPECT_EQ(at[1], (At{4, 401}));
    EXPECT_EQ(at[2], (At{5, 4}));
    EXPECT_NE(zErrorText(2).line2.find("line 4, col. 401"), std::string::npos) << zErrorText(2).line2;
}

}  // namespace
