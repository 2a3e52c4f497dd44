/*
 * Turns the search terms a user types into criteria and tests the header record of one game at a
 * time against them. The setters parse text and return an empty string on success or a message to
 * show; zCheckRanges then compares the two ends of a range, which the setters do not do. zMatches
 * joins the criteria with "and", and an empty one places no condition. It folds the text of the
 * record but not the search texts, so those must already have gone through zFoldText.
 */
#include "store/findcriteria.h"

#include <cstring>

#include "textcode.h"

namespace {

// Base letters of U+00C0..U+00FF and U+0100..U+017F; '*' marks the few that
// fold to two letters or stay as they are.
constexpr char Latin1[] = "aaaaaa*ceeeeiiiidnooooo*ouuuuy**aaaaaa*ceeeeiiiidnooooo*ouuuuy*y";
constexpr char LatinA[] =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkkllllllllllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuu"
    "uuuuuwwyyyzzzzzzs";
// sizeof counts the closing zero, hence the minus one. A letter missing in the middle would shift
// the letters after it to the wrong characters.
static_assert(sizeof Latin1 - 1 == 64 && sizeof LatinA - 1 == 128, "one letter for each character");

// Appends the search form of c: lower case without accents. U+00E9 takes Latin1[41], an "e";
// U+00DF meets a "*" and becomes "ss" in the switch. A character outside the tables goes out
// unchanged, its case included.
void zAppendFolded(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return;
    }
    char letter = 0;
    if (c >= 0xC0 && c <= 0xFF) letter = Latin1[c - 0xC0];
    if (c >= 0x100 && c <= 0x17F) letter = LatinA[c - 0x100];
    if (letter && letter != '*') {
        out += letter;
        return;
    }
    switch (c) {
    case 0xC6: case 0xE6: out += "ae"; return;
    case 0xDE: case 0xFE: out += "th"; return;
    case 0xDF: out += "ss"; return;
    case 0x132: case 0x133: out += "ij"; return;
    case 0x152: case 0x153: out += "oe"; return;
    default: zPutUtf8(out, c); return;
    }
}

// The bytes without a UTF-8 character cut at their end, as a fixed field cuts one.
std::string_view zWithoutCutEnd(std::string_view s) {
    // Steps back over continuation bytes to the last lead byte and drops the sequence if it needs
    // more bytes than follow. With C3 alone at the end, need is 2 and back is 1, so one byte goes;
    // C3 A9 stays.
    for (std::size_t back = 1; back <= 3 && back <= s.size(); ++back) {
        const auto c = static_cast<unsigned char>(s[s.size() - back]);
        if ((c & 0xC0) == 0x80) continue;
        const int need = zUtf8Length(c);
        return need > static_cast<int>(back) ? s.substr(0, s.size() - back) : s;
    }
    return s;
}

// A number of 1 to `digits` digits, or -1.
int zNumber(std::string_view s, std::size_t digits) {
    // The length limit also keeps v from overflowing: the callers here pass 4 or 2 digits, so 9999
    // is the largest result.
    if (s.empty() || s.size() > digits) return -1;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// 1972.08.31 becomes 19720831, so comparing two such numbers compares the dates.
int zDateValue(int year, int month, int day) { return year * 10000 + month * 100 + day; }

// A date the user gave: YYYY, YYYY.MM or YYYY.MM.DD ("??" for a part not known).
std::string zParseDate(std::string_view text, tagFindDate& d) {
    const std::string why = "date '" + std::string(text) + "' is not YYYY, YYYY.MM or YYYY.MM.DD";
    std::string_view part[3];
    int n = 0;
    std::size_t start = 0;
    // The loop runs one step past the text so that the last part, which no dot follows, is stored
    // too. A trailing dot leaves an empty part, which zNumber refuses.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            if (n == 3) return why;
            part[n++] = text.substr(start, i - start);
            start = i + 1;
        }
    }
    d = tagFindDate{};
    d.year = zNumber(part[0], 4);
    if (d.year < 0) return why;
    int* rest[2] = {&d.month, &d.day};
    const int high[2] = {12, 31};
    bool unknown = false;
    for (int k = 1; k < n; ++k) {
        if (part[k] == "??") {
            unknown = true;
            continue;
        }
        const int v = zNumber(part[k], 2);
        if (unknown || v < 1 || v > high[k - 1]) return why;
        *rest[k - 1] = v;
    }
    return "";
}

// The earliest and the latest day a date can mean.
int zFirstDay(const tagFindDate& d) { return zDateValue(d.year, d.month ? d.month : 1, d.month && d.day ? d.day : 1); }
// The result is a bound for comparing and need not be a real day: "1972.02" gives 19720231, which
// no day in February exceeds.
int zLastDay(const tagFindDate& d) { return zDateValue(d.year, d.month ? d.month : 12, d.month && d.day ? d.day : 31); }

// The part of a header record's date field that holds a number, else 0.
int zFieldNumber(const char* field, std::size_t width, std::size_t digits) {
    // strnlen stops at the field's width, since a field filled to its end may have no closing
    // zero.
    const int v = zNumber(std::string_view(field, strnlen(field, width)), digits);
    return v < 0 ? 0 : v;
}

// A code A00..E99 in upper case, or "".
std::string zEcoCode(std::string_view text) {
    if (text.size() < 3) return "";
    char letter = text[0];
    if (letter >= 'a' && letter <= 'e') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'E' || zNumber(text.substr(1, 2), 2) < 0) return "";
    return std::string(1, letter) + std::string(text.substr(1, 2));
}

std::string zSetEco(std::string_view text, std::string& code) {
    code.clear();
    if (text.empty()) return "";
    // zEcoCode looks at the first three characters only, so the size test is what refuses a longer
    // text. A refused text leaves code empty, which means no limit at that end.
    code = text.size() == 3 ? zEcoCode(text) : "";
    return code.empty() ? "ECO code '" + std::string(text) + "' is not a letter A to E and two digits" : "";
}

// Splits FROM..TO; a text without ".." is both ends.
void zSplitRange(std::string_view range, std::string_view& from, std::string_view& to) {
    // "1972..1975" gives two ends and "1972.." an empty second one. "1972" alone is both ends and
    // so covers the whole year.
    const std::size_t dots = range.find("..");
    if (dots == std::string_view::npos) {
        from = to = range;
    } else {
        from = range.substr(0, dots);
        to = range.substr(dots + 2);
    }
}

// Finds needle anywhere in the folded field; needle itself is compared as it stands.
bool zContains(const char* field, std::size_t width, const std::string& needle) {
    if (needle.empty()) return true;
    return zFoldText(std::string_view(field, strnlen(field, width))).find(needle) != std::string::npos;
}

}  // namespace

std::string zFoldText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    const std::string_view utf8 = zWithoutCutEnd(bytes);
    if (zIsUtf8(utf8)) {
        for (std::size_t i = 0; i < utf8.size();) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            const int n = zUtf8Length(lead);
            // The mask strips the length bits of the lead byte. For C3 A9, n is 2 and the mask 1F,
            // which leaves 3; the loop then makes (3 << 6) | 29 = E9, all in hex. The zIsUtf8 test
            // before it keeps utf8[i + k] within the text.
            char32_t c = n == 1 ? lead : lead & (0xFF >> (n + 1));
            for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            zAppendFolded(out, c);
            i += static_cast<std::size_t>(n);
        }
    } else {
        // This branch reads the untrimmed bytes, because in Windows-1252 a single byte is a whole
        // character.
        for (char b : bytes) zAppendFolded(out, zCp1252Char(static_cast<unsigned char>(b)));
    }
    return out;
}

// An empty text removes this end of the range. hasFrom is set before the parse, so a caller must
// heed a returned message.
std::string FindCriteria::zSetDateFrom(std::string_view text) {
    hasFrom = !text.empty();
    return hasFrom ? zParseDate(text, from) : "";
}

std::string FindCriteria::zSetDateTo(std::string_view text) {
    hasTo = !text.empty();
    return hasTo ? zParseDate(text, to) : "";
}

std::string FindCriteria::zSetDates(std::string_view range) {
    std::string_view a, b;
    zSplitRange(range, a, b);
    if (a.empty() && b.empty()) return "a date range needs at least one end";
    // An empty end clears a limit set earlier. If the first end is refused, the second keeps its
    // old value.
    std::string why = zSetDateFrom(a);
    if (why.empty()) why = zSetDateTo(b);
    return why;
}

std::string FindCriteria::zSetEcoFrom(std::string_view text) { return zSetEco(text, ecoFrom); }
std::string FindCriteria::zSetEcoTo(std::string_view text) { return zSetEco(text, ecoTo); }

std::string FindCriteria::zSetEcos(std::string_view range) {
    std::string_view a, b;
    zSplitRange(range, a, b);
    if (a.empty() && b.empty()) return "an ECO range needs at least one end";
    std::string why = zSetEcoFrom(a);
    if (why.empty()) why = zSetEcoTo(b);
    return why;
}

std::string FindCriteria::zSetResult(std::string_view text) {
    static const struct {
        const char* name;
        int result;
    } names[] = {{"1-0", WHITEWIN}, {"0-1", BLACKWIN}, {"1/2-1/2", DRAW}, {"1/2", DRAW}, {"unknown", FINDUNKNOWN},
                 {"*", FINDUNKNOWN},      {"any", FINDANYRESULT}};
    // Names must match exactly, and a text not in the table leaves result as it was.
    for (const auto& n : names) {
        if (text == n.name) {
            result = n.result;
            return "";
        }
    }
    return "result '" + std::string(text) + "' is not 1-0, 0-1, 1/2-1/2 or unknown";
}

std::string FindCriteria::zCheckRanges() const {
    // Uses the widest reading of both ends, so 1972.05..1972 passes: 19720501 is not after
    // 19721231.
    if (hasFrom && hasTo && zFirstDay(from) > zLastDay(to)) return "the date range starts after its end";
    // Codes are one upper-case letter and two digits, so string order is code order: "A99" comes
    // before "B00".
    if (!ecoFrom.empty() && !ecoTo.empty() && ecoFrom > ecoTo) return "the ECO range starts after its end";
    return "";
}

// When this is false, zMatches accepts any record. A criterion added to zMatches belongs here too.
bool FindCriteria::zAsksHeader() const {
    return !white.empty() || !black.empty() || !player.empty() || !event.empty() || !site.empty() ||
           !round.empty() || hasFrom || hasTo || !ecoFrom.empty() || !ecoTo.empty() || result != FINDANYRESULT;
}

bool FindCriteria::zMatches(const Normal& n) const {
    // Unknown takes in whatever value is not one of the three decided results.
    if (result == FINDUNKNOWN) {
        if (n.gameresult == WHITEWIN || n.gameresult == BLACKWIN || n.gameresult == DRAW) return false;
    } else if (result != FINDANYRESULT && n.gameresult != result) {
        return false;
    }
    if (hasFrom || hasTo) {
        // A date matches only where every day it can mean lies in the range:
        // "1972.??.??" lies in 1972, and a year not known lies in no range.
        const int year = zFieldNumber(n.game_start_year, sizeof n.game_start_year, 4);
        if (year == 0) return false;
        tagFindDate d{year, zFieldNumber(n.game_start_month, sizeof n.game_start_month, 2),
                      zFieldNumber(n.game_start_day, sizeof n.game_start_day, 2)};
        // A month or day out of range counts as unknown, which widens the span of days the game
        // can mean.
        if (d.month > 12) d.month = 0;
        if (d.day > 31) d.day = 0;
        // A game dated 1972 spans 19720101 to 19721231, so a range starting at 1972.05 rejects it.
        if (hasFrom && zFirstDay(d) < zFirstDay(from)) return false;
        if (hasTo && zLastDay(d) > zLastDay(to)) return false;
    }
    if (!ecoFrom.empty() || !ecoTo.empty()) {
        const std::string eco = zEcoCode(std::string_view(n.opening_ecocode, strnlen(n.opening_ecocode, 3)));
        // Once either end is set, a game without a valid code is rejected.
        if (eco.empty() || (!ecoFrom.empty() && eco < ecoFrom) || (!ecoTo.empty() && eco > ecoTo)) return false;
    }
    if (!zContains(n.white_player, sizeof n.white_player, white)) return false;
    if (!zContains(n.black_player, sizeof n.black_player, black)) return false;
    // player may match either side, whereas white and black are tied to their colours.
    if (!player.empty() && !zContains(n.white_player, sizeof n.white_player, player) &&
        !zContains(n.black_player, sizeof n.black_player, player))
        return false;
    return zContains(n.event_name, sizeof n.event_name, event) && zContains(n.event_site, sizeof n.event_site, site) &&
           zContains(n.round, sizeof n.round, round);
}

// Joins the fields as stored, question marks included. The day is added only after a month:
// "1972", "05" and an empty day give "1972.05".
std::string zFindDateText(const Normal& n) {
    std::string s(n.game_start_year, strnlen(n.game_start_year, sizeof n.game_start_year));
    const std::string_view month(n.game_start_month, strnlen(n.game_start_month, sizeof n.game_start_month));
    const std::string_view day(n.game_start_day, strnlen(n.game_start_day, sizeof n.game_start_day));
    if (!month.empty()) {
        s += '.';
        s += month;
        if (!day.empty()) {
            s += '.';
            s += day;
        }
    }
    return s;
}
