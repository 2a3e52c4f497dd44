#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playlist.h"
#include "verifytest.h"

namespace {

using MoveSection = VerifyTest;
using Moves = std::vector<std::string>;

TEST_F(MoveSection, SplitsMovesAndSkipsWhatIsNotAMove) {
    struct Case {
        std::string text;
        Moves white, black;
        int lastcolor;
    } cases[] = {
        // Nothing after the result is read.
        {"1. e4 e5 2. Nf3 Nc6 1-0\n3. d4 d5\n", {"e4", "Nf3"}, {"e5", "Nc6"}, -1},
        {"1.0-0 0-0-0\n", {"O-O"}, {"O-O-O"}, -1},
        {"1. e4 {a comment} e5\n", {"e4"}, {"e5"}, -1},
        {"1. e4 (1. d4 d5) 1... e5\n", {"e4"}, {"e5"}, -1},
        {"1. e4 $1 e5\n", {"e4"}, {"e5"}, -1},
        {"1. e4 (1. d4 (1. c4 c5) d5) e5 *\n", {"e4"}, {"e5"}, -1},
        {"1. e4 {a {nested} brace} e5 <reserved> 2. Nf3 [%clk 0:01] Nc6 1/2-1/2\n", {"e4", "Nf3"}, {"e5", "Nc6"}, -1},
        // A ';' comment runs to the end of its line only.
        {"1. e4 ; e5 is not read\n1... c5 2. Nf3\n", {"e4", "Nf3"}, {"c5", ""}, 1},
        // A '%' line is stepped over, and its result token does not stop the reading.
        {"1. e4 e5\n% escaped 1-0\n2. Nf3 Nc6 0-1\n", {"e4", "Nf3"}, {"e5", "Nc6"}, -1},
        // A bare number is as good as a number with a point; moves may be digits.
        {"1 e4 e5 2 5254 7866\n", {"e4", "5254"}, {"e5", "7866"}, -1},
        {"1... e5 2. Nf3\n", {"Nf3"}, {"0:e5", ""}, 1},
        // Marks and signs belong to the move; a token longer than 9 characters is cut.
        {"1. e8=Q+!? exd8=N#\n2. Nbd2xe4+!?!? a6\n", {"e8=Q+!?", "Nbd2xe4+!"}, {"exd8=N#", "a6"}, -1},
        // The window's last line ends right after a move: that move is kept.
        {"1. e4 e5 2. Nf3", {"e4", "Nf3"}, {"e5", ""}, 1},
        // So is a move that runs into the result token.
        {"1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#1-0\n", {"e4", "Qh5", "Bc4", "Qxf7#"}, {"e5", "Nc6", "Nf6", ""}, 1},
        // An empty first line: the section starts on the next one.
        {"\n1. d4 d5\n", {"d4"}, {"d5"}, -1},
    };
    for (const Case& c : cases) {
        normal.lastcolor = -1;
        readMoves(c.text);
        EXPECT_EQ(whites(), c.white) << c.text;
        EXPECT_EQ(blacks(), c.black) << c.text;
        EXPECT_EQ(normal.lastcolor, c.lastcolor) << c.text;
        EXPECT_EQ(errors(), std::vector<ErrorAt>{}) << c.text;
    }
}

TEST_F(MoveSection, EveryErrorCodeWithItsLineAndColumn) {
    constexpr int O = ORIGIN_MOVES;
    struct Case {
        std::string text;
        std::vector<ErrorAt> errors;
        Moves white, black;
    } cases[] = {
        {"1. e4 e5 !2. Nf3\n", {{O, 0, 1, 10}}, {"e4", "Nf3"}, {"e5", ""}},
        {".1. e4\n", {{O, 0, 1, 1}}, {"e4"}, {""}},
        {"1+. e4\n", {{O, 3, 1, 2}}, {"e4"}, {""}},
        {"1. +e4\n", {{O, 7, 1, 4}}, {"e4"}, {""}},
        {"1.. e4\n", {{O, 7, 1, 4}}, {"e4"}, {""}},
        // An error at the end of a line is placed after that line's last character.
        {"1. d4 d5\n2..\ne4\n", {{O, 7, 2, 4}}, {"d4", "e4"}, {"d5", ""}},
        // White's move begins at the dropped letter and is stored empty.
        {"1e4 e5\n", {{O, 8, 1, 2}}, {""}, {"e5"}},
        {"1..e5\n", {{O, 8, 1, 4}}, {""}, {""}},
        {"1. e4. e5\n", {{O, 10, 1, 6}}, {"e4"}, {"e5"}},
        {"1. e4 . e5\n", {{O, 11, 1, 7}}, {"e4"}, {"e5"}},
        {"1...{c} e5\n", {{O, 11, 1, 5}}, {}, {"0:e5"}},
        {"1. e4 e5\n2. d4 d5. 3. c4\n", {{O, 14, 2, 9}}, {"e4", "d4", "c4"}, {"e5", "d5", ""}},
        {"1. e4 {c} ! e5\n", {{O, 15, 1, 11}}, {"e4"}, {"e5"}},
        // A brace opened right after a move ends and stores it, and is skipped.
        {"1. e4{a comment} e5\n", {{O, 10, 1, 6}}, {"e4"}, {"e5"}},
        {"1. e4 e5{a comment}\n2. d4\n", {{O, 14, 1, 9}}, {"e4", "d4"}, {"e5", ""}},
        // A character of 128 or more is "other".
        {"1. e4 \xE9 e5\n", {{O, 11, 1, 7}}, {"e4"}, {"e5"}},
    };
    for (const Case& c : cases) {
        readMoves(c.text);
        EXPECT_EQ(errors(), c.errors) << c.text;
        EXPECT_EQ(whites(), c.white) << c.text;
        EXPECT_EQ(blacks(), c.black) << c.text;
    }
    // The record keeps the machine's state as the report needs it.
    readMoves("1e4\n");
    const tagError_Record* e = ZGETERRORRECORD(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->left, 1);
    EXPECT_EQ(e->inpt, 3);
    EXPECT_EQ(e->inchar, 'e');
    EXPECT_EQ(e->recover_entry, MV_IGNORE);
}

TEST_F(MoveSection, LineNumbersCountFromTheWindowsFirstLine) {
    readMoves("[Event \"x\"]\n\n1. e4 e5\n\n2. Nf3. Nc6\n", 3);
    EXPECT_EQ(errors(), (std::vector<ErrorAt>{{ORIGIN_MOVES, 10, 5, 7}}));
    EXPECT_EQ(whites(), (Moves{"e4", "Nf3"}));
}

TEST_F(MoveSection, StoresEveryMoveUpToTheLastMoveNumberAndChecksTheRest) {
    // Ten moves a line; the last move of each game has a token longer than its slot.
    auto game = [](int moves) {
        std::string text;
        for (int k = 1; k <= moves; ++k) {
            const std::string n = std::to_string(k);
            text += n + ". a" + n + (k == moves ? "xxxxxxxxx" : "") + " b" + n + (k % 10 ? " " : "\n");
        }
        return text.back() == '\n' ? text : text + "\n";
    };
    // Then one more move, "c4" with an error after it, and "d4".
    for (const int moves : {128, 129, 299, MAXMOVENO - 1, MAXMOVENO + 1}) {
        const int lines = (moves + 9) / 10;
        const std::string next = std::to_string(moves + 1);
        readMoves(game(moves) + next + ". c4. d4\n");
        EXPECT_EQ(normal.lastcolor, -1) << moves;
        EXPECT_STREQ(nwhite[1], "a1") << moves;
        if (moves < MAXMOVENO) {
            EXPECT_EQ(normal.nmoves, moves + 1);
            EXPECT_STREQ(nwhite[moves], ("a" + std::to_string(moves) + "xxxxxxxxx").substr(0, 9).c_str());
            EXPECT_STREQ(nwhite[moves + 1], "c4");
            EXPECT_STREQ(nblack[moves + 1], "d4");
        } else {
            // Moves past the last move number are read and checked, not stored.
            EXPECT_EQ(normal.nmoves, MAXMOVENO);
            EXPECT_STREQ(nwhite[MAXMOVENO], ("a" + std::to_string(MAXMOVENO)).c_str());
            EXPECT_STREQ(nblack[MAXMOVENO], ("b" + std::to_string(MAXMOVENO)).c_str());
        }
        const int column = static_cast<int>(next.size()) + 5;
        EXPECT_EQ(errors(), (std::vector<ErrorAt>{{ORIGIN_MOVES, 10, lines + 1, column}})) << moves;
    }
}

TEST_F(MoveSection, MarksTheCommentsOfEachPly) {
    readMoves("1. e4 {after e4}\ne5 2. Nf3 Nc6 ; after Nc6\n3. Bb5{after Bb5} a6{after a6}\n4. Ba4 1-0\n");
    EXPECT_EQ(ZPLISTISCOMMENT(1, 1), 1);
    EXPECT_EQ(ZPLISTISCOMMENT(1, -1), 0);
    EXPECT_EQ(ZPLISTISCOMMENT(2, 1), 0);
    EXPECT_EQ(ZPLISTISCOMMENT(2, -1), 2);
    EXPECT_EQ(ZPLISTISCOMMENT(3, 1), 3);
    EXPECT_EQ(ZPLISTISCOMMENT(3, -1), 3);
    EXPECT_EQ(ZPLISTISCOMMENT(4, 1), 0);

    // The next game has no comments: none of the first game's marks show on it.
    readMoves("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 1-0\n");
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(ZPLISTISCOMMENT(m, 1), 0) << m;
        EXPECT_EQ(ZPLISTISCOMMENT(m, -1), 0) << m;
    }
}

TEST_F(MoveSection, CommentsAndSkipsThatNeverEnd) {
    // An unclosed comment runs to the end of the window; the move before it stays.
    readMoves("1. e4 e5 2. Nf3{never closed\nNc6 3. Bb5\n");
    EXPECT_EQ(whites(), (Moves{"e4", "Nf3"}));
    EXPECT_EQ(normal.lastcolor, 1);
    // A result inside a skipped variation still ends the move text.
    readMoves("1. e4 (1. d4 d5 1-0\n2. c4 c5)\n");
    EXPECT_EQ(whites(), (Moves{"e4"}));
    // A glyph at the end of the window.
    readMoves("1. e4 e5 $1");
    EXPECT_EQ(blacks(), (Moves{"e5"}));
}

TEST_F(MoveSection, ArbitraryBytesStayWithinTheTables) {
    // Move-text characters, every opener and closer, zeros for castling, line
    // ends, result tokens and bytes of 128 and above, in long and short lines.
    const std::string alphabet = "0-O.123456789 eNfxQK+#=!?{}()<>[];$%\t\r\n\n\xBD\xAB\xFF*/";
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int n = static_cast<int>(next() % 1200);
        for (int i = 0; i < n; ++i) text += alphabet[next() % alphabet.size()];
        if (round % 3 == 0) text = "[White \"x\"]\n\n" + text;
        verify(text);
        EXPECT_LE(normal.nmoves, MAXMOVENO);
        EXPECT_LE(ZGETERRORCOUNT(), MAXERRORS - 1);
        for (int k = 0; k < nwhite.zSize() || k < nblack.zSize(); ++k) {
            EXPECT_EQ(nwhite[k][MOVESLOT - 1], '\0');
            EXPECT_EQ(nblack[k][MOVESLOT - 1], '\0');
        }
        for (int i = 1; i <= ZGETERRORCOUNT(); ++i) {
            const tagError_Record* e = ZGETERRORRECORD(i);
            EXPECT_GE(e->lineno, 1);
            EXPECT_LE(e->lineno, views.gtext.edit.lineCount() * 3);   // pieces of a line count as lines
        }
    }
}

}  // namespace
