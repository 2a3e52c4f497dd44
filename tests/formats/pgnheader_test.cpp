#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/pgnheader.h"
#include "readertest.h"

namespace {

using PgnReader = ReaderTest;

TEST_F(PgnReader, ErrorsWithTheirCodesLinesAndColumns) {
    struct Case {
        std::string text;
        std::vector<ErrorAt> errors;
    } cases[] = {
        {"[Event \"Casual game\"]\n\n1. e4 1-0", {}},
        {"[Event\"Open\"]\n", {{6, 1, 7}}},                          // no blank before the quote
        {"[Event \"Open\"] x\n", {{1, 1, 16}}},                      // a stray character between pairs
        {"[Foo \"bar\"]\n[White \"Tal\"]\n", {}},                   // a tag of any name is read
        {"[White \"Tal\"]\n[Result \"1/2\"]\n", {{51, 2, 10}}},
        {"[Date \"1851\"]\n", {{52, 1, 8}}},
        {"[Date \"1851.??.??\"]\n", {}},
        {"[White Tal\"]\n", {{7, 1, 8}}},                            // a value without its opening quote
        {"[White \"Tal]\n", {{9, 1, 12}}},                           // a ']' inside the value
        {"[Whi$te \"Tal\"]\n", {{3, 1, 5}}},                         // a stray sign in the tag name
        {"[White \"Tal\" x]\n[Black \"Botvinnik\"]\n", {{1, 1, 14}}},  // scans on to the next '['
    };
    for (const Case& c : cases) {
        parse(c.text);
        EXPECT_EQ(errors(), c.errors) << c.text;
    }
}

TEST_F(PgnReader, BracketsInsideAValueBelongToIt) {
    struct Case {
        std::string text;
        std::vector<ErrorAt> errors;
        const char* opening;
        const char* white;
        const char* black;
    } cases[] = {
        {"[Variation \"Abbazia defence (classical defence, modern defence[!])\"]\n[White \"Tal\"]\n", {},
         "Abbazia defence (classical defence, modern defence[!])", "Tal", ""},
        {"[White \"[Tal]\"]\n[Black \"Euwe\"]\n", {}, "", "[Tal]", "Euwe"},
        // A "[" that begins a line starts the next tag: a missing quote is recovered from.
        {"[White \"Tal\n[Black \"Euwe\"]\n", {{1, 2, 1}}, "", "Tal", "Euwe"},
        {"[White \"Tal\n  [Black \"Euwe\"]\n", {{1, 2, 3}}, "", "Tal", "Euwe"},
    };
    for (const Case& c : cases) {
        parse(c.text);
        EXPECT_EQ(errors(), c.errors) << c.text;
        EXPECT_STREQ(hdr.opening_text, c.opening) << c.text;
        EXPECT_STREQ(hdr.white_player, c.white) << c.text;
        EXPECT_STREQ(hdr.black_player, c.black) << c.text;
    }
}

TEST_F(PgnReader, FillsTheHeaderRecord) {
    parse("[Event \"  Hastings   Premier  \"]\n"
          "[Site \"Hastings\"]\n"
          "% a comment line\n"
          "[Date \"1895.08.??\"]\n"
          "[White \"Steinitz, Wilhelm\"]\n"
          "[Black \"von Bardeleben, Curt\"]\n"
          "[WhiteElo \"2600\"]\n"
          "[BlackUSCF \"2400\"]\n"
          "[Result \"*\"]\n"
          "[Opening \"Giuoco Piano\"]\n"
          "[Variation \"Greco attack\"]\n"
          "[Termination \"time forfeit\"]\n"
          "\n"
          "1. e4 e5 2. Nf3 Nc6 1-0\n");
    EXPECT_EQ(errs.zCount(), 0);
    EXPECT_STREQ(hdr.event_name, "Hastings   Premier");   // inner blanks stay
    EXPECT_STREQ(hdr.event_site, "Hastings");
    EXPECT_STREQ(hdr.game_start_year, "1895");
    EXPECT_STREQ(hdr.game_start_month, "08");
    EXPECT_STREQ(hdr.game_start_day, "??");
    EXPECT_STREQ(hdr.white_player, "Steinitz, Wilhelm");
    EXPECT_STREQ(hdr.black_player, "von Bardeleben, Curt");
    EXPECT_STREQ(hdr.white_rating, "2600");
    EXPECT_STREQ(hdr.white_ratingid, "FIDE");
    EXPECT_STREQ(hdr.black_ratingid, "USCF");
    EXPECT_STREQ(hdr.opening_text, "Greco attack");
    EXPECT_STREQ(hdr.strresult, "1-0");          // the result found at the end of the moves
    EXPECT_EQ(hdr.gameresult, WHITEWIN);
    EXPECT_EQ(hdr.mstart, 14);
}

// Today's files carry tags of every name: each well-formed pair is read, with
// no error, and the tags after it fill the record; a malformed pair of any
// name is still reported.
TEST_F(PgnReader, TagsOfAnyNameAreReadWithoutAnError) {
    const std::string tail = "[White \"Tal\"]\n[Black \"Botvinnik\"]\n[Date \"1960.03.15\"]\n\n1. e4 1-0\n";
    for (const char* pair : {
             "[PlyCount \"1\"]", "[Termination \"Normal\"]", "[TimeControl \"40/7200:3600\"]",
             "[UTCDate \"2024.01.01\"]", "[UTCTime \"12:00:00\"]", "[Variant \"Standard\"]",
             "[Annotator \"Tal\"]", "[WhiteFideId \"4100018\"]", "[BlackFideId \"4100000\"]",
             "[WhiteTitle \"GM\"]", "[BlackTitle \"GM\"]", "[WhiteTeam \"Latvia\"]", "[BlackTeam \"USSR\"]",
             "[Opening \"Caro-Kann\"]", "[EventDate \"1960.03.15\"]", "[Board \"1\"]", "[Mode \"OTB\"]",
             "[SetUp \"0\"]", "[Some_Tag2 \"a [bracketed] value\"]", "[X \"\"]", "[LichessURL \"https://x/y\"]",
         }) {
        SCOPED_TRACE(pair);
        parse("[Event \"Match\"]\n" + std::string(pair) + "\n" + tail);
        EXPECT_EQ(errors(), std::vector<ErrorAt>{});
        EXPECT_STREQ(hdr.event_name, "Match");
        EXPECT_STREQ(hdr.white_player, "Tal");
        EXPECT_STREQ(hdr.black_player, "Botvinnik");
        EXPECT_STREQ(hdr.game_start_year, "1960");
        // Two on a line, the same way.
        parse(std::string(pair) + " " + pair + "\n" + tail);
        EXPECT_EQ(errors(), std::vector<ErrorAt>{});
        EXPECT_STREQ(hdr.white_player, "Tal");
    }
    const struct {
        std::string text;
        std::vector<ErrorAt> errors;
    } malformed[] = {
        {"[PlyCount\"1\"]\n" + tail, {{6, 1, 10}}},     // no blank before the quote
        {"[PlyCount 1\"]\n" + tail, {{7, 1, 11}}},       // no opening quote
        {"[Ply$Count \"1\"]\n" + tail, {{3, 1, 5}}},    // a stray sign in the name
    };
    for (const auto& c : malformed) {
        parse(c.text);
        EXPECT_EQ(errors(), c.errors) << c.text;
        EXPECT_STREQ(hdr.black_player, "Botvinnik") << c.text;
    }
}

TEST_F(PgnReader, ResultTagValues) {
    struct Case {
        const char* value;
        GameResult result;
        int errors;
    } cases[] = {
        {"1-0", WHITEWIN, 0}, {"0-1", BLACKWIN, 0}, {"1/2-1/2", DRAW, 0}, {"*", PRG, 0},
        {"1/2", DRAW, 1},     {"ADJ", ADJ, 1},      {"draw", GRUNK, 1},
    };
    for (const Case& c : cases) {
        // No move text follows, so the tag's result stands.
        parse(std::string("[Result \"") + c.value + "\"]\n");
        EXPECT_EQ(hdr.gameresult, c.result) << c.value;
        EXPECT_STREQ(hdr.strresult, strGameResult[c.result]) << c.value;
        EXPECT_EQ(errs.zCount(), c.errors) << c.value;
    }
}

TEST_F(PgnReader, ValuesThatComeOutOfTheTables) {
    // An empty quoted value stores an empty field, not the tag's own name.
    parse("[White \"\"]\n[Black \"  \"]\n");
    EXPECT_STREQ(hdr.white_player, "");
    EXPECT_STREQ(hdr.black_player, "");
    // A pair closed before any value keeps the buffer: the tag name itself.
    parse("[White ]\n");
    EXPECT_STREQ(hdr.white_player, "White");
    EXPECT_EQ(errors(), (std::vector<ErrorAt>{{9, 1, 8}}));
    // A tag name longer than the buffer is cut to 78 characters: a name of no
    // field, read without an error, and the record takes nothing from it.
    parse("[" + std::string(78, 'W') + "hite \"x\"]\n");
    EXPECT_EQ(errors(), (std::vector<ErrorAt>{}));
    EXPECT_STREQ(hdr.white_player, "");
    // A value longer than its field is cut to the field.
    parse("[White \"" + std::string(60, 'n') + "\"]\n");
    EXPECT_EQ(std::string(hdr.white_player), std::string(39, 'n'));
}

TEST_F(PgnReader, WithoutErrorRecordingOnlyTheValueChecksAreKept) {
    parse("[White \"Tal\"] x\n[Foo \"bar\"]\n[Date \"1960\"]\n", 0);
    EXPECT_EQ(errors(), (std::vector<ErrorAt>{{52, 3, 8}}));
    EXPECT_STREQ(hdr.white_player, "Tal");
    EXPECT_STREQ(hdr.game_start_year, "1960");
}

TEST_F(PgnReader, AHeaderThatEndsTheInput) {
    EXPECT_EQ(parse("[White \"Tal\"]\n[Black \"Botvinnik\"]"), GFPGN);
    EXPECT_STREQ(hdr.black_player, "Botvinnik");
    EXPECT_EQ(hdr.mstart, 0);
    EXPECT_EQ(hdr.gameresult, GRUNK);
    // A file that ends inside a tag stores nothing of it and stops.
    parse("[White \"Tal\"]\n[Black \"Botv");
    EXPECT_STREQ(hdr.black_player, "");
}

TEST_F(PgnReader, DateSplitsByPosition) {
    struct Case {
        const char* in;
        const char *y, *m, *d;
        int ok;
    } cases[] = {
        {"1851.06.21", "1851", "06", "21", 1}, {"1852.??.??", "1852", "??", "??", 1},
        {"1851", "1851", "", "", 0},           {"1851.06", "1851", "06", "", 0},
        {"18", "", "", "", 0},                 {"1851/06/21", "1851", "06", "21", 0},
    };
    for (const Case& c : cases) {
        char y[5] = "x", m[3] = "x", d[3] = "x";
        EXPECT_EQ(zDecodeDate(c.in, y, m, d), c.ok) << c.in;
        EXPECT_STREQ(y, c.y);
        EXPECT_STREQ(m, c.m);
        EXPECT_STREQ(d, c.d);
    }
}

}  // namespace
