/*
 * Checks how an error record turns into a caption and three lines of text, and how the report
 * steps through the recorded errors. The table tests build records with zRecord and pass position
 * and total themselves, so they do not depend on the error list. The step tests use the list,
 * filled by ZRECORDERROR or by a verification, and ask for an error by its number, counted from 1.
 * Mainwin logs the commands that come out of each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "command.h"
#include "commands.h"
#include "ereptext.h"
#include "verifytest.h"

namespace {

// Takes plain ints so that the table rows need no casts; the narrowing to 16 bits happens here.
// Fields not set below stay zero. The arguments stand in the same order as those of ZRECORDERROR.
tagError_Record zRecord(int origin, int left, int inpt, char inchar, int line, int col, int entry, int recover) {
    tagError_Record e{};
    e.origin = static_cast<int16_t>(origin);
    e.left = static_cast<int16_t>(left);
    e.inpt = static_cast<int16_t>(inpt);
    e.inchar = inchar;
    e.lineno = line;
    e.colno = col;
    e.entry = static_cast<int16_t>(entry);
    e.recover_entry = static_cast<int16_t>(recover);
    return e;
}

TEST(ReportText, EachOriginAndSpecialCode) {
    struct Case {
        tagError_Record e;
        const char* caption;
        const char* line1;
        const char* line2;
        const char* line3;
    } cases[] = {
        // Move text: a letter right after the digits of a move number.
        {zRecord(6, 1, 3, 'e', 1, 2, 8, 16), "Error 2 of 3.  Move-Text Syntax Error.  M8",
         " PREVIOUS ACTION:  extracting movenumber",
         " ERROR AT:  line 1, col. 2  ,LOOKING FOR:   cont. or end of movenum  ,FOUND:   e",
         " RECOVERY:  ignore this character,  begin whiteplay"},
        {zRecord(6, 15, 4, '!', 4, 11, 15, 16), "Error 2 of 3.  Move-Text Syntax Error.  M15",
         " PREVIOUS ACTION:  extracted blackplay",
         " ERROR AT:  line 4, col. 11  ,LOOKING FOR:   number or beginning of whiteplay  ,FOUND:   !",
         " RECOVERY:  ignore this character,  look for blackplay"},
        // PGN: an unknown tag name has no state texts.
        {zRecord(4, 3, 0, ' ', 3, 2, 50, 0), "Error 2 of 3.  PGN Format Compliance Exception.  E50", "",
         " ERROR AT:  line 3, col. 2  ,FOUND:   unknown tagname", " RECOVERY:  abandon this tagpair, scan for '['"},
        {zRecord(4, 0, 0, ' ', 2, 10, 51, 0), "Error 2 of 3.  PGN Format Compliance Exception.  E51", "",
         " ERROR AT:  line 2, col. 10  ,FOUND:   invalid result",
         " RECOVERY:  PGN Result tag-values are: 1-0, 0-1, 1/2-1/2, and *"},
        {zRecord(4, 0, 0, ' ', 1, 8, 52, 0), "Error 2 of 3.  PGN Format Compliance Exception.  E52", "",
         " ERROR AT:  line 1, col. 8  ,FOUND:   invalid date", " RECOVERY:  PGN Date tag-value format is YYYY.MM.DD"},
        // PGN: recovery "none" joins nothing before the state gone to.
        {zRecord(4, 5, 3, 'T', 1, 8, 7, 12), "Error 2 of 3.  PGN Format Compliance Exception.  E7",
         " PREVIOUS ACTION:  extracted tagname", " ERROR AT:  line 1, col. 8  ,LOOKING FOR:    '\"'   ,FOUND:   T",
         " RECOVERY:  begin value"},
        {zRecord(4, 6, 2, ']', 1, 9, 9, 11), "Error 2 of 3.  PGN Format Compliance Exception.  E9",
         " PREVIOUS ACTION:  found ' \" '", " ERROR AT:  line 1, col. 9  ,LOOKING FOR:   beginning of value  ,FOUND:   ]",
         " RECOVERY:  ignore this character,  end value and pair"},
        // NTR first line: the end of the line reads EOL; state 13 has no texts.
        {zRecord(5, 24, 10, 'x', 1, 30, 25, 27), "Error 2 of 3.  NTR Line-1 Format Compliance Exception  E25",
         " PREVIOUS ACTION:  found ']'", " ERROR AT:  line 1, col. 30  ,LOOKING FOR:   EOL  ,FOUND:   EOL",
         " RECOVERY:  ignore this character,  look for EOL"},
        {zRecord(5, 13, 7, '*', 1, 12, 13, 28), "Error 2 of 3.  NTR Line-1 Format Compliance Exception  E13", "",
         " ERROR AT:  line 1, col. 12  ,FOUND:   *", " RECOVERY:  end blackname"},
        {zRecord(5, 17, 7, '?', 1, 20, 26, 27), "Error 2 of 3.  NTR Line-1 Format Compliance Exception  E26",
         " PREVIOUS ACTION:  extracting blackrating",
         " ERROR AT:  line 1, col. 20  ,LOOKING FOR:   continuation or end of blackrating  ,FOUND:   ?",
         " RECOVERY:  ignore this character,  go to next line"},
        // A dropped character (NUL) shows no found part; states past the tables show nothing.
        {zRecord(6, 40, 6, '\0', 2, 1, 99, 77), "Error 2 of 3.  Move-Text Syntax Error.  M99", "",
         " ERROR AT:  line 2, col. 1", " RECOVERY:  "},
        // A start position that is no legal one: its own texts, no machine state.
        {zRecord(7, 0, 0, ' ', 4, 7, 59, 0), "Error 2 of 3.  Set-up Position Exception.  E59", "",
         " ERROR AT:  line 4, col. 7  ,FOUND:   the side not to move is in check",
         " RECOVERY:  the game is not played"},
    };
    for (const Case& c : cases) {
        // Position and total are arguments here, so "Error 2 of 3" appears whatever the error list
        // holds.
        const tagErrorText t = zErrorText(c.e, 2, 3);
        EXPECT_EQ(t.caption, c.caption);
        EXPECT_EQ(t.line1, c.line1) << c.caption;
        EXPECT_EQ(t.line2, c.line2) << c.caption;
        EXPECT_EQ(t.line3, c.line3) << c.caption;
    }
    // An origin no reader has: nothing to say.
    const tagErrorText none = zErrorText(zRecord(99, 0, 0, 'x', 1, 1, 0, 0), 1, 1);
    // Joined, the four texts are empty only if each of them is, so one comparison covers them all.
    EXPECT_EQ(none.caption + none.line1 + none.line2 + none.line3, "");
}

// The main window as the report talks to it.
struct Mainwin : platform::CommandTarget {
    // Commands in order of arrival, each with its lParam; for CMD_ERRORLINE that is the line
    // number of the error.
    std::vector<std::pair<int, intptr_t>> commands;
    intptr_t zCommand(int id, intptr_t lParam) override {
        commands.emplace_back(id, lParam);
        return 0;
    }
};

using ReportSteps = VerifyTest;

TEST_F(ReportSteps, NextAndPrevWalkTheListAndScrollToEachLine) {
    Mainwin main;
    // With an empty list First returns 0, the current number is 0 and no command goes out.
    ZRESETERRORCOUNT();
    EXPECT_EQ(zEreportFirst(&main), 0);
    EXPECT_EQ(zEreportIerror(), 0);
    EXPECT_FALSE(zEreportCanNext());
    EXPECT_FALSE(zEreportCanPrev());
    EXPECT_TRUE(main.commands.empty());

    ZRECORDERROR(6, 0, 2, '.', 4, 1, 0, 16);
    EXPECT_EQ(zEreportFirst(&main), 1);
    EXPECT_EQ(zEreportIerror(), 1);
    EXPECT_FALSE(zEreportCanNext());
    EXPECT_FALSE(zEreportCanPrev());
    // A step past the end returns 0, leaves the current error as it is and sends nothing: the log
    // below still holds just the command from First.
    EXPECT_EQ(zEreportNext(&main), 0);
    EXPECT_EQ(main.commands, (std::vector<std::pair<int, intptr_t>>{{CMD_ERRORLINE, 4}}));

    ZRECORDERROR(6, 0, 2, '.', 7, 1, 0, 16);
    ZRECORDERROR(6, 0, 2, '.', 9, 1, 0, 16);
    main.commands.clear();
    zEreportFirst(&main);
    EXPECT_TRUE(zEreportCanNext());
    EXPECT_FALSE(zEreportCanPrev());
    EXPECT_EQ(zEreportNext(&main), 1);
    EXPECT_EQ(zEreportNext(&main), 1);
    EXPECT_EQ(zEreportIerror(), 3);
    EXPECT_FALSE(zEreportCanNext());
    EXPECT_TRUE(zEreportCanPrev());
    EXPECT_EQ(zEreportNext(&main), 0);
    EXPECT_EQ(zEreportPrev(&main), 1);
    EXPECT_EQ(zEreportIerror(), 2);
    EXPECT_TRUE(zEreportCanNext());
    EXPECT_EQ(main.commands,
              (std::vector<std::pair<int, intptr_t>>{{550, 4}, {550, 7}, {550, 9}, {550, 7}}));
    // Given only a number, zErrorText takes the record and the total from the list. Number 4 is
    // past the three errors and yields an empty caption, not a failure.
    EXPECT_EQ(zErrorText(zEreportIerror()).caption, "Error 2 of 3.  Move-Text Syntax Error.  M0");
    EXPECT_EQ(zErrorText(4).caption, "");
}

TEST_F(ReportSteps, TextsOfAVerifiedGame) {
    verify("[White \"Tal\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3{threat} Nc6 1-0\n");
    ASSERT_EQ(ZGETERRORCOUNT(), 1);
    const tagErrorText t = zErrorText(1);
    EXPECT_EQ(t.caption, "Error 1 of 1.  Move-Text Syntax Error.  M10");
    EXPECT_EQ(t.line1, " PREVIOUS ACTION:  extracting whiteplay");
    EXPECT_EQ(t.line2, " ERROR AT:  line 4, col. 16  ,LOOKING FOR:   cont. or end of whiteplay  ,FOUND:   {");
    EXPECT_EQ(t.line3, " RECOVERY:  ignore this character,  end whiteplay");
}

}  // namespace

namespace {

// The found part of line 2, after ",FOUND:   ".
std::string zFound(const tagErrorText& t) {
    // The marker is 10 characters long, its three spaces included, hence the 10 added below. The
    // found part stands last on the line, so the rest of the string is all of it; a line without
    // the marker gives an empty string.
    const std::size_t at = t.line2.find(",FOUND:   ");
    return at == std::string::npos ? std::string() : t.line2.substr(at + 10);
}

TEST(ReportText, FoundNamesWhatCannotBeSeenAndShowsEveryCharacterAsItself) {
    struct Case {
        char inchar;
        const char* found;
    } cases[] = {
        {' ', "blank"}, {'\t', "tab"}, {'\x01', "character 1"}, {'x', "x"},
        {'\xE9', "\xC3\xA9"},   // a Windows-1252 byte: the character it stands for
    };
    for (const Case& c : cases) {
        // Only inchar changes from row to row. Byte 0xE9 is negative where char is signed, yet it
        // must come out as U+00E9, which is C3 A9 in UTF-8, and not as a "character" number like
        // byte 1.
        EXPECT_EQ(zFound(zErrorText(zRecord(6, 11, 4, c.inchar, 1, 7, 11, 16), 1, 1)), c.found) << c.found;
    }
}

// The three samples are two, three and four bytes long. Each must count as one error, not one per
// byte, and be shown whole, which is more than the single char that zRecord takes could carry. The
// column is 7 each time, since "1. e4 " fills the first six.
TEST_F(ReportSteps, AUtf8CharacterInTheMovesIsOneErrorShowingTheCharacter) {
    for (const char* mover : {"\xC3\xA9", "\xE2\x80\x93", "\xF0\x9F\x98\x80"}) {   // é, an en dash, an emoji
        verify("[White \"Tal\"]\n[Result \"1-0\"]\n\n1. e4 " + std::string(mover) + " e5 1-0\n");
        ASSERT_EQ(ZGETERRORCOUNT(), 1) << mover;
        EXPECT_EQ(zFound(zErrorText(1)), mover);
        EXPECT_NE(zErrorText(1).line2.find("line 4, col. 7"), std::string::npos) << zErrorText(1).line2;
    }
    // A Windows-1252 text: one byte, one error, shown as its character.
    verify("[White \"Tal\"]\n[Result \"1-0\"]\n\n1. e4 \xE9 e5 1-0\n");
    // 0xE9 opens a three-byte sequence in UTF-8, but a space follows, so the byte is taken alone
    // and converted.
    ASSERT_EQ(ZGETERRORCOUNT(), 1);
    EXPECT_EQ(zFound(zErrorText(1)), "\xC3\xA9");
}

}  // namespace
