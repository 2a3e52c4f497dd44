#pragma once
// What Find asks of a game's header record: text anywhere in a field,
// ignoring case and accents ("muller" finds "Müller", in UTF-8 or
// Windows-1252); a date range, whose ends may be a year or a full date; an
// ECO range; a result. Every criterion given must hold.
#include <string>
#include <string_view>

#include "normal.h"

// Text made comparable: bytes read as UTF-8 where they are (a character cut
// at the end of a field included), else as Windows-1252; letters in lower
// case without accents ("Æ" becomes "ae", "ß" "ss"), other characters kept.
std::string zFoldText(std::string_view bytes);

// A date as far as it is known: 0 for a part not given.
struct tagFindDate {
    int year = 0, month = 0, day = 0;
};

// The result criteria, as the dialog offers them.
// "unknown" takes every outcome but the three results: none given, "*"
// (in progress), adjourned, abandoned, adjudicated.
enum FindResult : int { FINDANYRESULT = -1, FINDUNKNOWN = -2 };

class FindCriteria {
public:
    // Folded texts; empty asks nothing.
    std::string white, black, player, event, site, round;
    bool hasFrom = false, hasTo = false;
    tagFindDate from, to;
    std::string ecoFrom, ecoTo;   // "A00".."E99"; empty: open end
    int result = FINDANYRESULT;   // WHITEWIN, BLACKWIN, DRAW, FINDUNKNOWN or any

    // Each setter takes the user's text: "" when taken, else why not.
    // FROM..TO, a single date, or one end left out ("1970..", "..1980.06.30").
    std::string zSetDates(std::string_view range);
    // One end of the date range; an empty text leaves it open.
    std::string zSetDateFrom(std::string_view text);
    std::string zSetDateTo(std::string_view text);
    // FROM..TO of ECO codes, or one code; "B20..B99", "..B99".
    std::string zSetEcos(std::string_view range);
    std::string zSetEcoFrom(std::string_view text);
    std::string zSetEcoTo(std::string_view text);
    // "1-0", "0-1", "1/2-1/2" (or "1/2"), "unknown" (or "*").
    std::string zSetResult(std::string_view text);
    // The text criteria, folded.
    void zSetText(std::string& field, std::string_view text) { field = zFoldText(text); }

    // After the ends are set: "" when both ranges run forward, else why not.
    std::string zCheckRanges() const;
    // Whether a header criterion is given at all.
    bool zAsksHeader() const;
    // Whether the header record meets every criterion given.
    bool zMatches(const Normal& n) const;
};

// The date of a header record as "YYYY.MM.DD", with only the parts it has.
std::string zFindDateText(const Normal& n);
