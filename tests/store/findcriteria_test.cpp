// Find's criteria over header records: text ignoring case and accents in
// either encoding, date ranges with unknown parts, ECO ranges and results.
#include <gtest/gtest.h>

#include "store/findcriteria.h"

namespace {

// Builds header records by hand and runs them through the search criteria, with no file or index
// involved. The first test checks the text folding on its own, since name and event matching
// ignores case and accents. The second fills one FindCriteria for each case through its setters,
// asks zMatches about the same five records and compares the hits as a pattern of letters. The
// third feeds the setters and zCheckRanges input they must refuse and looks for a piece of the
// message they return.
Normal zRecord(const char* white, const char* black, const char* year, const char* month, const char* day,
               const char* eco, GameResult result, const char* event = "") {
    Normal n;
    n.zAdd(WHITE_PLAYER, white);
    n.zAdd(BLACK_PLAYER, black);
    n.zAdd(GAME_START_YEAR, year);
    n.zAdd(GAME_START_MONTH, month);
    n.zAdd(GAME_START_DAY, day);
    n.zAdd(OPENING_ECOCODE, eco);
    n.zAdd(EVENT_NAME, event);
    n.gameresult = result;
    return n;
}

TEST(FindText, FoldsCaseAndAccentsInEitherEncoding) {
    const struct {
        // Some literals are split after a hex escape because C++ lets such an escape take as many
        // hex digits as follow: "\x8A" joined to "ahovi" would swallow the "a" and name another
        // character.
        const char* bytes;
        const char* folded;
    } cases[] = {
        {"M\xC3\xBCller", "muller"},           // UTF-8
        {"M\xFCller", "muller"},               // Windows-1252
        {"\xC5\x81ukasz \xC5\xBD", "lukasz z"},  // beyond Latin-1
        {"\x8A" "ahovi\xE6", "sahovi" "ae"},   // Windows-1252 "Š" from its own range
        {"Stra\xC3\x9F" "e \xC3\x86", "strasse ae"},
        {"FISCHER", "fischer"},
        // A field that cuts a UTF-8 character in two is still UTF-8.
        {"Gr\xC3\xBCn\xC3", "grun"},
        {"\xD0\x9A\xD0\xB0", "\xD0\x9A\xD0\xB0"},  // other scripts stay as they are
    };
    for (const auto& c : cases) EXPECT_EQ(zFoldText(c.bytes), c.folded) << c.bytes;
}

TEST(FindCriteria, MatchesHeaderRecords) {
    // This record and the next hold the same name in two encodings, so a search for it must hit
    // both. The unknown month and day matter as well: the year alone satisfies "1972..", but not
    // "1972.06..", because the game may have been played before June.
    const Normal muller = zRecord("M\xC3\xBCller, Hans", "Fischer, Robert", "1972", "??", "??", "B20", WHITEWIN, "Olympiad");
    const Normal cp1252 = zRecord("M\xFCller, Hans", "fischer", "1971", "12", "31", "B99", BLACKWIN);
    const Normal unknown = zRecord("X", "Y", "????", "??", "??", "C00", DRAW);
    const Normal june = zRecord("X", "Y", "1972", "06", "15", "A00", PRG);
    const Normal noEco = zRecord("X", "Y", "1972", "", "", "", GRUNK);
    // The order must stay that of the letters "mcujn", because the loop below picks the letter by
    // the record's place in this array.
    const Normal* const all[] = {&muller, &cp1252, &unknown, &june, &noEco};

    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // criteria to fill as its argument.
        void (*set)(FindCriteria&);
        const char* expected;  // one letter for each record: m c u j n
    } cases[] = {
        {"white muller", [](FindCriteria& f) { f.zSetText(f.white, "muller"); }, "mc..."},
        {"white M\xC3\x9CLLER", [](FindCriteria& f) { f.zSetText(f.white, "M\xC3\x9CLLER"); }, "mc..."},
        {"black FISCHER matches only ignoring case", [](FindCriteria& f) { f.zSetText(f.black, "FISCHER"); }, "mc..."},
        {"player hans", [](FindCriteria& f) { f.zSetText(f.player, "hans"); }, "mc..."},
        {"player y", [](FindCriteria& f) { f.zSetText(f.player, "y"); }, "..ujn"},
        {"event lymp", [](FindCriteria& f) { f.zSetText(f.event, "LYMP"); }, "m...."},
        {"date 1972", [](FindCriteria& f) { f.zSetDates("1972"); }, "m..jn"},
        {"date 1972..", [](FindCriteria& f) { f.zSetDates("1972.."); }, "m..jn"},
        {"date ..1971.12.31", [](FindCriteria& f) { f.zSetDates("..1971.12.31"); }, ".c..."},
        {"date 1972.06.15..1972.06.15", [](FindCriteria& f) { f.zSetDates("1972.06.15..1972.06.15"); }, "...j."},
        {"date 1972.06.. needs the whole year inside", [](FindCriteria& f) { f.zSetDates("1972.06.."); }, "...j."},
        {"date 1900..2100 never takes ????", [](FindCriteria& f) { f.zSetDates("1900..2100"); }, "mc.jn"},
        {"eco B20..B99", [](FindCriteria& f) { f.zSetEcos("B20..B99"); }, "mc..."},
        {"eco b21..", [](FindCriteria& f) { f.zSetEcos("b21.."); }, ".cu.."},
        {"eco ..B20", [](FindCriteria& f) { f.zSetEcos("..B20"); }, "m..j."},
        {"eco A00", [](FindCriteria& f) { f.zSetEcos("A00"); }, "...j."},
        {"result 1-0", [](FindCriteria& f) { f.zSetResult("1-0"); }, "m...."},
        {"result 1/2-1/2", [](FindCriteria& f) { f.zSetResult("1/2-1/2"); }, "..u.."},
        {"result unknown", [](FindCriteria& f) { f.zSetResult("unknown"); }, "...jn"},
        {"all must hold", [](FindCriteria& f) { f.zSetText(f.player, "fischer"), f.zSetDates("1972.."); }, "m...."},
        {"nothing asked", [](FindCriteria&) {}, "mcujn"},
    };
    for (const auto& c : cases) {
        // Fresh criteria for each case, since those set together must all hold: a date left from
        // an earlier case would narrow the next one.
        FindCriteria f;
        c.set(f);
        std::string got;
        // A hit puts the record's letter in its place and a miss a dot. For "eco b21.." B20 fails,
        // B99 and C00 pass, A00 and the empty code fail, which gives ".cu..".
        for (std::size_t i = 0; i < std::size(all); ++i) got += f.zMatches(*all[i]) ? "mcujn"[i] : '.';
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(FindCriteria, RefusesWhatItCannotRead) {
    const struct {
        const char* what;
        // The setters judge one text at a time and return their complaint. The order of the two
        // ends is judged by zCheckRanges, so those cases drop the setter's answer and return that
        // of the check. "1972.05..1972" passes it because an end without a month reaches to the
        // end of its year.
        std::string (*set)(FindCriteria&);
        const char* why;  // a piece of the message; "" when taken
    } cases[] = {
        {"1970..", [](FindCriteria& f) { return f.zSetDates("1970.."); }, ""},
        {"1970.13", [](FindCriteria& f) { return f.zSetDates("1970.13"); }, "is not YYYY"},
        {"19x0", [](FindCriteria& f) { return f.zSetDates("19x0"); }, "is not YYYY"},
        {"..", [](FindCriteria& f) { return f.zSetDates(".."); }, "at least one end"},
        {"1972..1971", [](FindCriteria& f) { f.zSetDates("1972..1971"); return f.zCheckRanges(); }, "starts after"},
        {"1972.05..1972", [](FindCriteria& f) { f.zSetDates("1972.05..1972"); return f.zCheckRanges(); }, ""},
        {"B99..B20", [](FindCriteria& f) { f.zSetEcos("B99..B20"); return f.zCheckRanges(); }, "ECO range starts"},
        {"F00", [](FindCriteria& f) { return f.zSetEcos("F00"); }, "not a letter A to E"},
        {"B2", [](FindCriteria& f) { return f.zSetEcos("B2"); }, "not a letter A to E"},
        {"2-0", [](FindCriteria& f) { return f.zSetResult("2-0"); }, "is not 1-0"},
    };
    for (const auto& c : cases) {
        FindCriteria f;
        const std::string why = c.set(f);
        // The empty piece needs its own branch: find("") succeeds at position 0 of any string, so
        // a search for it would accept a refusal as well.
        if (*c.why) {
            EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
        } else {
            EXPECT_EQ(why, "") << c.what;
        }
    }
}

}  // namespace
