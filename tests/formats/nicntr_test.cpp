/*
 * Checks that games in two notations, keyword lines such as "White: Tal" and a names' line such as
 * "Tal - Botvinnik", fill the header record as expected. Each test walks a table of inputs and
 * compares hdr and errs, which the fixture shares between the rows of one test. Tests that go
 * through parse() cover the whole path: text into the window, format taken from the first line,
 * then header, move start and result. Those that call a line parser directly skip that path, so
 * they empty hdr, and where needed errs, themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/ntrreader.h"
#include "readertest.h"

namespace {

using NicReader = ReaderTest;
using NtrReader = ReaderTest;

TEST_F(NicReader, KeywordLinesFillTheirFields) {
    struct Case {
        const char* line;
        // The field to look up after the parse. One line is repeated with different fields, since
        // a row checks a single field of it.
        NormalNames nid;
        // Expected text, "" where the field must stay empty. "FIDE" stands in none of the lines:
        // the rating id is filled along with an Elo value.
        const char* value;
    } cases[] = {
        {"White: Smith, J  Title: GM  Elo: 2600", WHITE_PLAYER, "Smith, J"},
        {"White: Smith, J  Title: GM  Elo: 2600", WHITE_TITLE, "GM"},
        {"White: Smith, J  Title: GM  Elo: 2600", WHITE_RATING, "2600"},
        {"White: Smith, J  Title: GM  Elo: 2600", WHITE_RATINGID, "FIDE"},
        {"Black: Jones, K  Title: IM  Elo: 2450", BLACK_PLAYER, "Jones, K"},
        {"Black: Jones, K  Title: IM  Elo: 2450", BLACK_TITLE, "IM"},
        {"Black: Jones, K  Title: IM  Elo: 2450", BLACK_RATINGID, "FIDE"},
        {"Elo: 2450", BLACK_RATING, "2450"},                  // on a line without White: Black's
        {"White: Kasparov, Garry   ", WHITE_PLAYER, "Kasparov, Garry"},
        {"Place: Wijk aan Zee  Round: 6  Year: 1997", EVENT_SITE, "Wijk aan Zee"},
        {"Place: Wijk aan Zee  Round: 6  Year: 1997", EVENT_ROUND, "6"},
        {"Place: Wijk aan Zee  Round: 6  Year: 1997", GAME_START_YEAR, "1997"},
        {"Source: Informant 12  Info: a long  remark", NIC_SOURCE, "Informant 12"},
        {"Source: Informant 12  Info: a long  remark", NIC_INFO, "a long  remark"},
        {"Annotator: Tal", ANNOTATOR, "Tal"},
        {"Event: Olympiad", EVENT_NAME, ""},                 // not a NIC keyword
        {"White : Tal", WHITE_PLAYER, ""},                   // a blank before the colon
        {"1.e4 e5 {White: Tal}", WHITE_PLAYER, ""},          // a move line ends the header
        // A keyword begins a field: at the line's start, or after two blanks or a tab.
        {"White: FEN:Rubinstein", WHITE_PLAYER, "FEN:Rubinstein"},
        {"White: FEN:Rubinstein", START_FEN, ""},
        {"White: FEN: 8/8 w - -    Title: GM", WHITE_PLAYER, "FEN: 8/8 w - -"},
        {"White: FEN: 8/8 w - -    Title: GM", WHITE_TITLE, "GM"},
        {"Place: Elo: City Year: x  Round: 3", EVENT_SITE, "Elo: City Year: x"},
        {"Place: Elo: City Year: x  Round: 3", EVENT_ROUND, "3"},
        {"Info: score 1:0 at move 30", NIC_INFO, "score 1:0 at move 30"},
        {"White: Tal\tElo: 2700", WHITE_RATING, "2700"},
        {"  White: Tal", WHITE_PLAYER, "Tal"},
        // The start position has a line of its own: never a value's.
        {"White: Tal  FEN: 8/8 w - -", WHITE_PLAYER, "Tal  FEN: 8/8 w - -"},
        {"White: Tal  FEN: 8/8 w - -", START_FEN, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(std::string("Keycode: KG\n") + c.line + "\n1.e4 e5 1-0\n"), GFNIC);
        char out[128];
        hdr.zGet(c.nid, out);
        EXPECT_STREQ(out, c.value) << c.line;
        EXPECT_STREQ(hdr.opening_niccode, "KG");
        // Lines without a known keyword are passed over silently, not reported.
        EXPECT_EQ(errs.zCount(), 0);
    }
}

TEST_F(NicReader, AnEmptyValueClearsItsField) {
    // The second Place line wins although it has no value: "Hastings" must not survive.
    parse("Keycode: KG\nPlace: Hastings\nPlace:\n1.e4 e5 1-0\n");
    EXPECT_STREQ(hdr.event_site, "");
}

TEST_F(NicReader, MoveSectionAndResult) {
    parse("Keycode: KG\nWhite: Tal\n1.e4 e5 2.Nf3 Nc6\n3.Bb5 a6\n   0-1\n\n");
    EXPECT_EQ(hdr.mstart, 3);
    // The result stands indented on a line of its own, after the last moves.
    EXPECT_EQ(hdr.gameresult, BLACKWIN);
    // A game whose only move line carries the result ends at the next empty line.
    parse("Keycode: KG\nWhite: Tal\n1.e4 e5 2.Qh5 Nc6 3.Bc4 Nf6 4.Qf7# 1-0\n\nKeycode: QG\n");
    EXPECT_EQ(hdr.gameresult, WHITEWIN);
    // Three lines of text and the empty one that ends the game; the next game's Keycode line is
    // not counted.
    EXPECT_EQ(hdr.nglines, 4);
}

TEST_F(NtrReader, FirstLineFields) {
    struct Case {
        const char* line;
        const char *white, *wrating, *black, *brating, *eco;
        // Code, line and column, counted from 1. "Smith" has five characters, so its error at
        // column 6 lies just past the end.
        std::vector<ErrorAt> errors;
    } cases[] = {
        {"Anderssen, A (2600) - Kieseritzky, L (2500) [C33]", "Anderssen, A", "2600", "Kieseritzky, L", "2500",
         "C33", {}},
        {"Smith, J - Jones, K", "Smith, J", "", "Jones, K", "", "", {}},
        {"Smith, J (1 2) - Jones, K", "Smith, J", "1 2", "Jones, K", "", "", {}},
        {"Smith - Jones [B15]", "Smith", "", "Jones", "", "B15", {}},
        {"Smith-Jones (2210)", "Smith", "", "Jones", "2210", "", {}},
        {"Smith", "Smith", "", "", "", "", {{26, 1, 6}}},     // the end of the line ends White's name
        {"-Smith - Jones", "Smith", "", "Jones", "", "", {{0, 1, 1}}},
        {"Smith * - Jones", "Smith *", "", "Jones", "", "", {{2, 1, 7}}},  // kept: recovery "none"
    };
    for (const Case& c : cases) {
        // Without this the ratings of the first row, 2600 and 2500, would still be there for the
        // second, which expects none.
        hdr.zErase();
        zParseNTRLine1(hdr, errs, c.line, 1);
        EXPECT_STREQ(hdr.white_player, c.white) << c.line;
        EXPECT_STREQ(hdr.white_rating, c.wrating) << c.line;
        EXPECT_STREQ(hdr.black_player, c.black) << c.line;
        EXPECT_STREQ(hdr.black_rating, c.brating) << c.line;
        EXPECT_STREQ(hdr.opening_ecocode, c.eco) << c.line;
        // Compares the whole list, so an extra, missing or reordered error fails too.
        EXPECT_EQ(errors(), c.errors) << c.line;
        errs.zReset();
    }
}

TEST_F(NtrReader, SecondLineEventRoundAndYear) {
    struct Case {
        // In "Olympiad (x), 1968" the round is no number: it stays empty, yet "(x)" is still cut
        // from the event.
        const char *line, *event, *round, *year;
    } cases[] = {
        {"Hastings (3), 1895", "Hastings", "3", "1895"},
        {"Wijk aan Zee (12) 2003", "Wijk aan Zee", "12", "2003"},   // years from 2000 on are years too
        {"Vienna, 1910", "Vienna", "", "1910"},
        {"Casual game", "Casual game", "", ""},                     // no year: the whole event is kept
        {"Club championship (4)", "Club championship", "4", ""},
        {"Olympiad (x), 1968", "Olympiad", "", "1968"},
    };
    for (const Case& c : cases) {
        // "Casual game" expects no year, right after a row that stored 1910.
        hdr.zErase();
        zParseNTRLine2(hdr, c.line);
        EXPECT_STREQ(hdr.event_name, c.event) << c.line;
        EXPECT_STREQ(hdr.round, c.round) << c.line;
        EXPECT_STREQ(hdr.game_start_year, c.year) << c.line;
    }
}

TEST_F(NtrReader, MoveTextStartAndResult) {
    struct Case {
        const char* text;
        // Line of the first moves, 3 with an event line and 2 without; 0 if no move text is found,
        // as when an empty line comes before it.
        int mstart;
        // Independent of mstart: moves that stop without a result give a start line together with
        // GRUNK.
        GameResult result;
    } cases[] = {
        {"Tal - Botvinnik\nMoscow (6), 1960\n1.e4 e5 2.Nf3 Nc6\n3.Bb5 a6 1-0\n", 3, WHITEWIN},
        {"Tal - Botvinnik\n1.e4 e5 2.Nf3 Nc6\n3.Bb5 a6 0-1\n", 2, BLACKWIN},
        {"Tal - Botvinnik\n1.e4 e5 2.Qh5 Nc6 3.Bc4 Nf6 4.Qf7# 1-0\nnext line\n", 2, WHITEWIN},
        {"Tal - Botvinnik\nMoscow, 1960\n\n1.e4 e5 1-0\n", 0, GRUNK},
        {"Tal - Botvinnik\n\nKeycode: KG\n", 0, GRUNK},
        {"Tal - Botvinnik\nMoscow, 1960\n1.e4 e5 2.Nf3\n\n", 3, GRUNK},
        // coordinates right after the names' line are move text too
        {"Tal - Botvinnik\n1.e2e4 e7e5 2.g1f3 1-0\n", 2, WHITEWIN},
        {"Tal - Botvinnik\n1.5254 5755 2.7163 0-1\n", 2, BLACKWIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(c.text), GFNTR) << c.text;
        EXPECT_EQ(hdr.mstart, c.mstart) << c.text;
        EXPECT_EQ(hdr.gameresult, c.result) << c.text;
        // The result is held twice, as a value and as text; both must agree, for GRUNK as well.
        EXPECT_STREQ(hdr.strresult, strGameResult[c.result]) << c.text;
    }
}

}  // namespace
