/*
 * Runs whole texts through verification and checks what it leaves in the global state: the game in
 * normal, the move lists, the comment marks and the error list. That state stays until the next
 * verification, so several tests verify a full game first and then check that the next text
 * replaces or clears it. The last test takes its games from files through gfile instead of handing
 * text to verify.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eco.h"
#include "playlist.h"
#include "verifytest.h"

namespace {

using Verifier = VerifyTest;
using Moves = std::vector<std::string>;
// Short names for the expected errors, which read origin, entry code, window line, column.
constexpr int O4 = ORIGIN_PGN, O5 = ORIGIN_NTR1, O6 = ORIGIN_MOVES;

const char* const kPgn =
    "[Event \"Casual game\"]\n"
    "[White \"Anderssen, Adolf\"]\n"
    "[Black \"Dufresne, Jean\"]\n"
    "[Result \"1-0\"]\n"
    "[ECO \"C52\"]\n"
    "\n"
    "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. b4 Bxb4 5. c3 Ba5 {Evans} 6. d4 exd4 7. O-O d3\n"
    "8. Qb3 Qf6 9. e5 Qg6 10. Re1 1-0\n";

TEST_F(Verifier, EachFormatEndToEnd) {
    struct Case {
        std::string text;
        const char* format;
        // mstart is the window line on which the moves begin; lastcolor is 1 when White moved last
        // and -1 when Black did. In kPgn five tags and an empty line come first, so mstart is 7,
        // and the game stops at 10. Re1, so lastcolor is 1.
        int mstart, nmoves, lastcolor;
        const char* white;
    } cases[] = {
        {kPgn, "PGN", 7, 10, 1, "Anderssen, Adolf"},
        {"Keycode: CK\nWhite: Reti, Richard\nBlack: Tartakower, Savielly\nPlace: Vienna  Year: 1910\n"
         "1.e4 c6 2.d4 d5 3.Nc3 de4 4.Ne4 Nf6 5.Qd3 e5 6.de5 Qa5+ 7.Bd2 Qe5 8.O-O-O Ne4\n"
         "9.Qd8+ Kd8 10.Bg5+ Kc7 11.Bd8#\n                           1-0\n",
         "NIC", 5, 11, 1, "Reti, Richard"},
        {"Rotlewi, Georg - Rubinstein, Akiba\nLodz, 1907\n1.d4 d5 2.Nf3 e6 3.e3 c5 0-1\n", "NTR", 3, 3, -1,
         "Rotlewi, Georg"},
        {"1. P-K4 P-K4 2. N-KB3 P-Q3 3. B-B4 B-N5 {Legall}\n4. N-B3 P-KN3 5. NxP BxQ 6. BxP+ K-K2 7. N-Q5# 1-0\n",
         "MOV", 1, 7, 1, "Unidentified text block"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(verify(c.text), 0) << c.text;
        EXPECT_EQ(views.gtext.format, c.format);
        EXPECT_EQ(normal.mstart, c.mstart) << c.format;
        EXPECT_EQ(normal.nmoves, c.nmoves) << c.format;
        EXPECT_EQ(normal.lastcolor, c.lastcolor) << c.format;
        EXPECT_STREQ(normal.white_player, c.white);
        EXPECT_EQ(errors(), std::vector<ErrorAt>{}) << c.format;
        EXPECT_EQ(normal.ngerrors, 0);
    }
    EXPECT_EQ(host.beepCount(), 0);
    // The loop ended on the MOV game, so kPgn has to be verified again before its moves can be
    // looked at.
    verify(kPgn);
    EXPECT_STREQ(nwhite[7], "O-O");
    EXPECT_STREQ(nblack[4], "Bxb4");
    EXPECT_STREQ(nwhite[10], "Re1");
    EXPECT_EQ(ZPLISTISCOMMENT(5, -1), 7);
}

TEST_F(Verifier, HeaderAndMoveErrorsStandInOneList) {
    // A tag of any name is read; a malformed pair of any name is an error.
    verify("[White \"Tal\"]\n[Date \"1960\"]\n[Foo\"bar\"]\n[PlyCount \"3\"]\n\n1. e4 e5. 2. Nf3 1-0\n");
    // Columns count from 1. In the Date tag column 8 is the first character of the value; in the
    // Foo tag column 5 is the quote that follows the name without a blank; in the moves column 9
    // is the point after e5. Header errors come before move errors.
    EXPECT_EQ(errors(), (std::vector<ErrorAt>{{O4, 52, 2, 8}, {O4, 6, 3, 5}, {O6, 14, 6, 9}}));
    EXPECT_EQ(normal.ngerrors, 3);
    // One beep for the text, not one for each of its three errors.
    EXPECT_EQ(host.beepCount(), 1);
    EXPECT_EQ(whites(), (Moves{"e4", "Nf3"}));

    // An NTR first line is checked too, and its errors come first.
    verify("Smith - Jones * (2200)\nLodz, 1907\n1.d4 d5 2.Nf3 e6* 0-1\n");
    EXPECT_EQ(errors(), (std::vector<ErrorAt>{{O5, 12, 1, 15}, {O6, 14, 3, 17}}));
}

TEST_F(Verifier, EmptyLinesBeforeTheGameCountAsWindowLines) {
    const std::string game = "[White \"Tal\"]\n[Date \"1960\"]\n\n1. e4 e5. 2. Nf3 1-0\n";
    verify(game);
    EXPECT_EQ(normal.mstart, 4);
    EXPECT_EQ(errors(), (std::vector<ErrorAt>{{O4, 52, 2, 8}, {O6, 14, 4, 9}}));

    // A line of blanks is as empty as an empty line.
    EXPECT_EQ(verify("\n  \n\t\n" + game), 0);
    EXPECT_EQ(normal.mstart, 7);
    EXPECT_EQ(errors(), (std::vector<ErrorAt>{{O4, 52, 5, 8}, {O6, 14, 7, 9}}));

    verify("\n\n" + game);
    EXPECT_EQ(normal.mstart, 6);
    EXPECT_EQ(errors(), (std::vector<ErrorAt>{{O4, 52, 4, 8}, {O6, 14, 6, 9}}));
    EXPECT_EQ(whites(), (Moves{"e4", "Nf3"}));
    // Every recorded line names the window line of the fault.
    for (const ErrorAt& e : errors()) {
        // Recorded lines count from 1, the window's from 0.
        EXPECT_NE(views.gtext.edit.line(e.line - 1), "") << e;
    }

    verify("\n\n1. d4 {Queen's pawn} d5 2. c4 *\n");
    EXPECT_EQ(normal.mstart, 3);
    EXPECT_EQ(whites(), (Moves{"d4", "c4"}));
    EXPECT_EQ(ZPLISTISCOMMENT(1, 1), 3);
}

TEST_F(Verifier, NoRecognisableGameLeavesNothingBehind) {
    verify("1. e4 {x} e5 2. Nf3\n");
    ASSERT_EQ(normal.nmoves, 2);
    // A return of 1 means that no game was found. A game with errors still returns 0, as the text
    // with blank lines in the test above does.
    EXPECT_EQ(verify("\tjust some words\n"), 1);
    EXPECT_EQ(views.gtext.format, "UNK");
    EXPECT_EQ(normal.nmoves, 0);
    EXPECT_STREQ(nwhite[1], "");
    EXPECT_EQ(ZPLISTISCOMMENT(1, 1), 0);
    EXPECT_EQ(host.beepCount(), 1);
    EXPECT_EQ(verify("\n\n"), 1);
}

TEST_F(Verifier, AnEmptyWindowHoldsNoGame) {
    // Play plays what the last verification left: after Erase, nothing.
    for (const char* empty : {"", "\n\n", "  \n\t\n"}) {
        verify("[White \"Tal\"]\n[Datum \"x\"]\n\n1. e4 e5 2. Nf3 ]\n");
        // Makes sure there are moves and errors to clear; otherwise the zeros below would prove
        // nothing.
        ASSERT_EQ(normal.nmoves, 2);
        ASSERT_GT(ZGETERRORCOUNT(), 0);
        EXPECT_EQ(verify(empty), 1);
        EXPECT_EQ(normal.nmoves, 0);
        EXPECT_EQ(normal.mstart, 0);
        EXPECT_STREQ(normal.white_player, "");
        EXPECT_STREQ(nwhite[1], "");
        EXPECT_EQ(ZGETERRORCOUNT(), 0);
    }
}

TEST_F(Verifier, ABareMoveGameKeepsItsResult) {
    struct Case {
        const char* text;
        GameResult result;
    } cases[] = {
        {"1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0\n", WHITEWIN},
        {"1. f3 e5 2. g4\nQh4# 0-1\n", BLACKWIN},
        {"1. e4 e5 2. Nf3 Nc6 1/2-1/2", DRAW},
        {"1. e4 e5 2. Nf3 Nc6\n", GRUNK},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(verify(c.text), 0) << c.text;
        EXPECT_EQ(normal.gameresult, c.result) << c.text;
        // The text without a result token gives GRUNK, and strresult is not checked for it.
        if (c.result != GRUNK) {
            EXPECT_STREQ(normal.strresult, zResultText(c.result)) << c.text;
        }
    }
}

// The ECO reference window as the verifier reaches it.
struct EcoWindow : EcoRefView {
    // Copies of the latest texts, so that they can be read after the verifier's call has returned.
    std::string code, l1, l2, l3;
    void zSetCodeText(const char* c) override { code = c; }
    void zSetLines(const char* a, const char* b, const char* c) override {
        l1 = a;
        l2 = b;
        l3 = c;
    }
};

TEST_F(Verifier, RefreshesAnOpenEcoReference) {
    EcoWindow eco;
    zEcoRefSetView(&eco);
    verify("[ECO \"B33\"]\n\n1. e4 c5 *\n");
    EXPECT_EQ(eco.code, "B33");
    EXPECT_EQ(eco.l1, "Sicilian Defense");
    EXPECT_EQ(eco.l2, "Sveshnikov Variation");
    EXPECT_EQ(eco.l3, "");
    verify("1. e4 e5 *\n");
    // This game has no ECO tag: the code of the game before must not stay in the window.
    EXPECT_EQ(eco.code, "");
    EXPECT_EQ(eco.l1, "unknown code");
    // eco is a local object, so the pointer has to be withdrawn before the test ends, or a later
    // verification would call into a dead view. The checks above are EXPECT and not ASSERT, so a
    // failed one does not leave the test before this line.
    zEcoRefSetView(nullptr);
}

// The program's own path: scan a file, select each game, verify it.
TEST_F(Verifier, DamagedGamesFromFiles) {
    struct Expect {
        int nmoves;
        std::vector<ErrorAt> errors;
    };
    struct File {
        const char* name;
        std::vector<Expect> games;
    } files[] = {
        {"damaged.pgn",
         {
             {8, {}},
             {4, {{O6, 10, 7, 18}}},                      // a comment glued to a move
             {3, {{O4, 51, 2, 10}, {O6, 8, 4, 11}}},      // a bad result tag; a move glued to its number
             {2, {{O4, 6, 1, 7}, {O6, 11, 4, 7}, {O6, 0, 5, 1}}},
             {5, {}},   // no result and no line end: runs to the end of the file, its last move kept
         }},
        {"damaged.txt",
         {
             {13, {{O5, 12, 1, 27}, {O6, 14, 4, 64}}},
             {5, {}},                 // a comment over two lines
             {24, {{O6, 14, 1, 273}}},  // in the second piece of a line of 290 characters: its column
         }},
    };
    for (const File& f : files) {
        zResetStore();
        ASSERT_TRUE(zAllocGameIndex());
        // The macro must be a string literal, as it is joined to "/" at compile time.
        ASSERT_EQ(gfile.zReadFile((std::string(CORVANE_TEST_DATA "/") + f.name).c_str()), 0);
        // Has to be ASSERT: the loop below runs to ngames and indexes f.games with it, so a larger
        // count would read past the vector.
        ASSERT_EQ(gfile.ngames, static_cast<int>(f.games.size())) << f.name;
        for (int i = 1; i <= gfile.ngames; ++i) {
            ASSERT_EQ(gfile.zReadGame(i), 0);
            EXPECT_EQ(normal.nmoves, f.games[i - 1].nmoves) << f.name << " game " << i;
            EXPECT_EQ(errors(), f.games[i - 1].errors) << f.name << " game " << i;
        }
    }
}

}  // namespace
