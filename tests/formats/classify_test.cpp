#include <gtest/gtest.h>

#include <string>

#include "formats/classify.h"

namespace {

TEST(Classify, FirstLinesByShape) {
    struct Case {
        const char* line;
        int starts;
        GameFormat format;
    } cases[] = {
        {"[Event \"Casual game\"]", 1, GFPGN},
        {"   [Event \"Casual game\"]", 1, GFPGN},     // only spaces are skipped for PGN
        {"\t[Event \"Casual game\"]", 0, GFUNK},
        {"[a b]", 0, GFUNK},                            // too short for a tag line
        {"Keycode: CK", 1, GFNIC},
        {"  Keycode:", 1, GFNIC},
        {"Keycode", 0, GFUNK},                          // the keyword alone is too short
        {"keycode: CK", 0, GFUNK},
        {"1. e4 e5 2. Nf3", 1, GFMOV},
        {"e4 e5", 1, GFMOV},
        {"1.e4 e5", 1, GFMOV},
        {"Nf3 Nf6", 1, GFMOV},
        {"1. P-K4 P-K4", 1, GFMOV},
        {"1. N-KB3", 1, GFMOV},
        {"12. e4 e5", 1, GFMOV},
        {"1. e4", 0, GFUNK},                            // a move must be followed by a blank
        {"10. e4 e5", 0, GFUNK},                        // 0 is no move-number digit
        {"9. e4 e5", 0, GFUNK},
        // coordinates: XYa with or without a move number, XYn only after one
        {"1. e2e4 e7e5", 1, GFMOV},
        {"1.e7e8=Q d7d5", 1, GFMOV},
        {"e2e4 e7e5", 1, GFMOV},
        {"1. 5254 5755", 1, GFMOV},
        {"1.5254 5755", 1, GFMOV},
        {"1851 London", 0, GFUNK},                      // a year is no XYn move
        {"1. e2e4", 0, GFUNK},
        // a comment before the first move: on the line of the moves, on a line
        // of its own, or running on over the next lines
        {"{Intro} 1. e4 e5", 1, GFMOV},
        {"{A} {B} 1. e4 e5", 1, GFMOV},
        {"{Black to move} 34... Kd7", 1, GFMOV},
        {"{A short introduction}", 1, GFMOV},
        {"  {An introduction that runs on", 1, GFMOV},
        {"{Intro} by the editor", 0, GFUNK},
        {"{An {inner} comment} 1. e4 e5", 1, GFMOV},
        {"{An {inner} comment} by the editor", 0, GFUNK},
        {"{Intro} 1851 London", 0, GFUNK},
        {"{A long introduction cut into pieces} 1. ", 1, GFMOV},   // the move in the next piece
        {"{Intro} 1.5 pawns up", 0, GFUNK},
        {"Anderssen, A - Kieseritzky, L", 1, GFNTR},
        {"\xC3\x98stergaard, Anna - Silva, Elena", 1, GFNTR},   // names in any script
        {"Smith (2200) - Jones", 1, GFNTR},
        {"Fischer (2785) [USA] - Spassky", 1, GFUNK},   // USCF: a start, but no header reader
        {"A - B", 0, GFUNK},                            // a name needs two characters
        {"Games from the club library", 0, GFUNK},
        {"", 0, GFUNK},
        {"\x80\xFF[Event", 0, GFUNK},
    };
    for (const Case& c : cases) {
        GameFormat f = GFPGN;
        EXPECT_EQ(zIsStartOfGame(c.line, f), c.starts) << c.line;
        EXPECT_EQ(f, c.format) << c.line;
    }
}

TEST(Classify, ResultTokensAndWhereTheyStart) {
    struct Case {
        const char* line;
        int found;
        GameResult result;
        int istop;
    } cases[] = {
        {"1. e4 e5 1-0", 1, WHITEWIN, 9},
        {"23. Be7# 1-0   \t", 1, WHITEWIN, 9},
        {"34. Kg2 0-1", 1, BLACKWIN, 8},
        {"41. Kf1 1/2-1/2", 1, DRAW, 8},               // the long token, not its last three characters
        {"1/2", 1, DRAW, 0},
        {"+-+", 1, DRAW, 0},
        {"e4 *", 1, PRG, 3},
        {"(1-0)", 1, WHITEWIN, 0},
        {"(draw)", 1, DRAW, 0},
        {"(Draw)", 1, DRAW, 0},
        {"Nf3DRAW", 1, DRAW, 3},                        // a plain suffix, no word boundary
        {"(DRAW)", 1, DRAW, 0},
        {"ADJ", 1, ADJ, 0},
        {"x ABD", 1, ABD, 2},
        {"PRG", 1, PRG, 0},
        {"UNK", 1, GRUNK, 0},
        {"AJU", 1, AJU, 0},
        {"\xBD-\xBD", 1, DRAW, 0},
        {"\xAB-\xBB", 1, DRAW, 0},
        {"\xAB-\xAB", 1, DRAW, 0},
        {"1-0\xA0", 0, GRUNK, 0},                        // bytes of 128 and above are no white space
        {"1. e4 e5", 0, GRUNK, 0},
        {"   ", 0, GRUNK, 0},
        {"", 0, GRUNK, 0},
    };
    for (const Case& c : cases) {
        GameResult r = GRUNK;
        int istop = -1;
        ASSERT_EQ(zEndsWithResult(c.line, r, istop), c.found) << c.line;
        if (!c.found) continue;
        EXPECT_EQ(r, c.result) << c.line;
        EXPECT_EQ(istop, c.istop) << c.line;
    }
}

}  // namespace
