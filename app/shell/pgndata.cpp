/*
 * Carries a game header between the record, the eight dialog texts and the game's own text.
 * zPGNdataFill makes the texts from a record and zPGNdataTake cuts edited texts back into it;
 * zHeaderIntoText then fills a second set and writes only what differs, so its `before` texts must
 * be taken before the record changes. PGN tag lines are patched where they stand, while a NIC or
 * NTR header is written anew and parsed again to find items that do not survive. One index runs
 * through the dialog rows, the tag names and the texts, because they follow the same labelled rows
 * of HeaderFields.
 */
#include "shell/pgndata.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "fixedstr.h"
#include "formats/classify.h"
#include "formats/export.h"
#include "formats/parse.h"
#include "formats/readline.h"
#include "host.h"
#include "store/gfile.h"
#include "tagbook.h"
#include "textcode.h"

namespace {

// Positions among the labelled rows, not in HeaderFields itself. zTagValue, zHeld and zNotReadBack
// use the same positions as plain numbers, so a change in the row order has to reach them too.
enum : int { F_DATE = 2, F_RESULT = 6 };

// The characters of a text: UTF-8 sequences whole, or single bytes.
std::vector<std::string> zChars(const std::string& s, bool utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        // A result of 0 or less falls back to one byte, so a malformed sequence is kept byte by
        // byte and the loop still moves on.
        const int at = utf8 ? zUtf8At(std::string_view(s).substr(i)) : 0;
        const std::size_t n = at > 0 ? static_cast<std::size_t>(at) : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// The first `most` characters of chars[from..to), cut further to fit `width`
// bytes with the NUL.
std::string zCut(const std::vector<std::string>& chars, std::size_t from, std::size_t to, std::size_t width) {
    std::string out;
    for (std::size_t i = from; i < to && i < chars.size(); ++i) {
        // A width of 0 means no byte limit. Otherwise one byte is kept for the NUL and the cut
        // falls before a character that does not fit whole: with width 5, "abc" followed by a
        // two-byte character stops at three bytes.
        if (width && out.size() + chars[i].size() > width - 1) break;
        out += chars[i];
    }
    return out;
}

void zBuild(Normal& n, NormalNames nid, const std::string& text) { ZNORMALBUILD(&n, nid, text.c_str()); }

}  // namespace

constexpr std::array<tagPGNField, NPGNFIELDS> pgnFieldRows = [] {
    std::array<tagPGNField, NPGNFIELDS> out{};
    int i = 0;
    for (const tagHeaderField& f : HeaderFields) {
        // Rows without a label take no number, so the control ids run on without gaps: the date at
        // index 2 gets 103, the result at index 6 gets 107.
        if (!f.label) continue;
        out[static_cast<std::size_t>(i)] = {101 + i, f.label, f.nid, f.most};
        ++i;
    }
    return out;
}();
// The date and the result are taken back by rules of their own.
static_assert(pgnFieldRows[F_DATE].nid == GAME_START_YEAR && pgnFieldRows[F_RESULT].nid == STRRESULT);

const std::array<tagPGNField, NPGNFIELDS> pgnFields = pgnFieldRows;

GameResult zPGNdataResult(const std::string& text) {
    // These two spellings are settled before the table is searched. The comparison is exact, with
    // no trimming or case folding, and a text equal to no entry gives GRUNK.
    if (text == "1/2-1/2") return DRAW;
    if (text == "*") return PRG;
    for (int r = 0; r < NGAMERESULTS; ++r) {
        if (text == strGameResult[r]) return static_cast<GameResult>(r);
    }
    return GRUNK;
}

void zPGNdataFill(const Normal& n, std::string out[NPGNFIELDS]) {
    for (int i = 0; i < NPGNFIELDS; ++i) {
        // The length is bounded by the item's width, so a field filled to its last byte without a
        // NUL is not read past its end. An item without a field shows as empty.
        const char* f = n.zField(pgnFields[i].nid);
        out[i] = f ? std::string(f, strnlen(f, Normal::zFieldWidth(pgnFields[i].nid))) : std::string();
    }
    // Replaces the bare year the loop put here. Both dots are written even when parts are empty: a
    // record with only the year 1999 shows "1999..", which zPGNdataTake reads back as the year
    // alone.
    out[F_DATE] = std::string(zFieldView(n.game_start_year)) + "." + std::string(zFieldView(n.game_start_month)) +
                  "." + std::string(zFieldView(n.game_start_day));
    // The shown result comes from gameresult, not from the result text the loop copied; every
    // value without a case of its own shows as "*".
    switch (n.gameresult) {
    case WHITEWIN: out[F_RESULT] = "1-0"; break;
    case BLACKWIN: out[F_RESULT] = "0-1"; break;
    case DRAW: out[F_RESULT] = "1/2-1/2"; break;
    default: out[F_RESULT] = "*"; break;
    }
}

void zPGNdataTake(Normal& n, const std::string in[NPGNFIELDS], bool utf8) {
    for (int i = 0; i < NPGNFIELDS; ++i) {
        const tagPGNField& f = pgnFields[i];
        // Splitting first makes `most` and the date positions count characters rather than bytes
        // when the text is UTF-8.
        const std::vector<std::string> chars = zChars(in[i], utf8);
        const std::size_t most = static_cast<std::size_t>(f.most);
        if (i == F_DATE) {
            // By position: year 1-4, month 6-7, day 9-10, each only when the text reaches it.
            const std::size_t len = std::min(chars.size(), most);
            // A part the text does not reach is built from an empty string instead of being
            // skipped. "1999.05" has 7 characters, so it gives year 1999, month 05 and an empty
            // day.
            zBuild(n, GAME_START_YEAR, len >= 4 ? zCut(chars, 0, 4, sizeof n.game_start_year) : "");
            zBuild(n, GAME_START_MONTH, len >= 7 ? zCut(chars, 5, 7, sizeof n.game_start_month) : "");
            zBuild(n, GAME_START_DAY, len >= 10 ? zCut(chars, 8, 10, sizeof n.game_start_day) : "");
        } else if (i == F_RESULT) {
            // Width 0 leaves only the character limit. The typed text itself is not stored:
            // strresult is built from the recognised result, so the two items agree.
            n.gameresult = zPGNdataResult(zCut(chars, 0, most, 0));
            zBuild(n, STRRESULT, zResultText(n.gameresult));
        } else {
            // Two limits apply, characters by `most` and bytes by the item's width; the one
            // reached first ends the text.
            zBuild(n, f.nid, zCut(chars, 0, most, Normal::zFieldWidth(f.nid)));
        }
    }
}

namespace {

// The tag names of the eight items, in field order: the header-field rows with a label.
constexpr std::array<const char*, NPGNFIELDS> pgnTags = [] {
    std::array<const char*, NPGNFIELDS> out{};
    std::size_t i = 0;
    // The label test must stay the same as in pgnFieldRows, or a tag name would no longer belong
    // to the field with the same index.
    for (const tagHeaderField& f : HeaderFields)
        if (f.label) out[i++] = f.tag;
    return out;
}();

std::vector<std::string> zSplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find("\r\n", from);
        // The rest after the last line end is always added, even when empty: "a\r\nb\r\n" gives
        // "a", "b" and "". Joining the lines with "\r\n" therefore restores the text exactly.
        if (at == std::string::npos) {
            lines.push_back(text.substr(from));
            return lines;
        }
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
}

// The header lines the record's writer of format gives.
std::vector<std::string> zWrittenHeader(const Normal& n, GameFormat format) {
    ExportBuffer buf(4000);
    switch (format) {
    case GFNIC: n.zNormalToNIC(buf); break;
    case GFNTR: n.zNormalToNTR(buf); break;
    default: n.zNormalToPGN(buf); break;
    }
    std::string text = buf.zText();
    // Without this the split would add an empty line at the end of the written header.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
    return zSplitLines(text);
}

// The value of item i as a PGN tag writes it.
std::string zTagValue(const Normal& n, int i) {
    std::string v;
    switch (i) {
    case 2: {
        auto part = [](std::string_view s, const char* empty) { return s.empty() ? std::string(empty) : std::string(s); };
        return part(zFieldView(n.game_start_year), "????") + "." + part(zFieldView(n.game_start_month), "??") + "." +
               part(zFieldView(n.game_start_day), "??");
    }
    case 6: return zGetResultString(GFPGN, n.gameresult);
    default: {
        const char* f = n.zField(pgnFields[i].nid);
        v = f ? std::string(f, strnlen(f, Normal::zFieldWidth(pgnFields[i].nid))) : std::string();
        // Only the ECO code may stay empty, which tells zHeaderIntoText to remove its tag line;
        // other empty items are written as "?".
        if (v.empty() && i != 7) v = "?";
        return v;
    }
    }
}

bool zIsTagLine(const std::string& line, const char* tag) {
    const std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '[') return false;
    // A null tag asks for a line opening with "[", whatever its name.
    if (!tag) return true;
    const std::size_t len = std::strlen(tag);
    // The name must end here, so that looking for "White" does not stop at "[WhiteElo".
    return line.compare(at + 1, len, tag) == 0 && at + 1 + len < line.size() &&
           (line[at + 1 + len] == ' ' || line[at + 1 + len] == '\t' || line[at + 1 + len] == '"');
}

// The items NIC and NTR headers have no place for, when changed.
bool zHeld(const Normal& n, GameFormat format, int i) {
    // True means the format has a place for item i. Event and site share one place, and which of
    // them gets it depends on what the record holds.
    const bool site = !zFieldView(n.event_site).empty();
    const std::string_view event = zFieldView(n.event_name);
    const bool monthday = !zFieldView(n.game_start_month).empty() || !zFieldView(n.game_start_day).empty();
    switch (i) {
    case 0: return format == GFNIC ? !site : true;   // NIC writes the site in its place
    case 1: return format == GFNIC ? true : event.empty() || event[0] == '?';
    case 2: return !monthday;                        // the year only
    case 6: return false;                            // the move section ends with the result
    case 7: return format == GFNTR;
    default: return true;
    }
}

std::string zTrim(std::string_view s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    // The first search found a character that is not blank, so the last one exists as well.
    return std::string(s.substr(a, s.find_last_not_of(" \t") - a + 1));
}

std::string zItem(const Normal& n, NormalNames nid) {
    const char* f = n.zField(nid);
    return f ? zTrim(std::string_view(f, strnlen(f, Normal::zFieldWidth(nid)))) : std::string();
}

// The record a NIC or NTR reader makes of header lines, or false when their
// first line starts no game of that format.
bool zReadBack(const std::vector<std::string>& header, GameFormat format, Normal& back) {
    std::string text;
    for (const std::string& l : header) text += l + "\n";
    // The header is followed by a first move and a result, so the parser is given a short but
    // whole game.
    text += format == GFNIC ? "1.e4\n                           *\n" : "1.e4 *\n";
    TextLineSource src(text);
    char line[MAXLINE];
    int len = 0;
    GameFormat found = GFUNK;
    if (!zReadLine(src, line, len) || !zIsStartOfGame(line, found) || found != format) return false;
    tagErrorSink errs;
    // Erased first, so an item the parser does not find is empty and cannot pass for one read
    // back.
    back.zErase();
    zParseGame(src, back, errs, line, len, 0, format);
    return true;
}

// The changed items of n that the NIC or NTR header written from it does
// not give back as they are (a NTR name holding " - ", an event holding "(",
// a NIC value holding a keyword): each named with what is read back.
void zNotReadBack(const Normal& n, GameFormat format, const std::vector<std::string>& header, const bool changed[],
                  std::vector<std::string>& lost) {
    Normal back;
    const bool read = zReadBack(header, format, back);
    // Compares what was written for item i with the field the parser stores it in. That field may
    // belong to another item, as with the shared place line.
    auto check = [&](int i, const std::string& wrote, NormalNames nid) {
        if (!changed[i]) return;
        const std::string got = read ? zItem(back, nid) : std::string();
        if (read && got == zTrim(wrote)) return;
        lost.push_back(std::string(pgnTags[i]) + (read ? " (read back as \"" + got + "\")" : " (the header is not read back)"));
    };
    // The place line holds the site or the event, whichever the writer took.
    const std::string event = zItem(n, EVENT_NAME), site = zItem(n, EVENT_SITE);
    if (format == GFNIC) {
        const bool siteFirst = !site.empty();
        // The NIC place is read back as the site even when the event was written there: with no
        // site and the event "Linares", item 0 is checked against EVENT_SITE.
        check(siteFirst ? 1 : 0, siteFirst ? site : event, EVENT_SITE);
    } else {
        const bool siteFirst = event.empty() || (event[0] == '?' && !site.empty());
        check(siteFirst ? 1 : 0, siteFirst ? site : event, EVENT_NAME);
        check(7, zItem(n, OPENING_ECOCODE), OPENING_ECOCODE);
    }
    // The year is enough, since zHeld refuses a date with a month or day. The result has no check
    // because zHeld never marks it as held.
    check(2, zItem(n, GAME_START_YEAR), GAME_START_YEAR);
    check(3, zItem(n, EVENT_ROUND), EVENT_ROUND);
    check(4, zItem(n, WHITE_PLAYER), WHITE_PLAYER);
    check(5, zItem(n, BLACK_PLAYER), BLACK_PLAYER);
}

}  // namespace

bool zAskHeaderLoss(GameFormat format, const std::vector<std::string>& lost) {
    // With nothing lost the edit goes on without a question.
    if (lost.empty()) return true;
    std::string names;
    for (const std::string& l : lost) names += (names.empty() ? "" : ", ") + l;
    const std::string q = "The " + std::string(zFormatText(format)) + " text of this game has no place for: " + names +
                          ".\r\n\r\nYes: change the header all the same; those items are not kept.\r\n"
                          "No: leave the game's text as it is.";
    return platform::host().messageBox(q, zAppName(), platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
}

std::string zHeaderIntoText(const std::string& text, int mstart, GameFormat format,
                            const std::string before[NPGNFIELDS], const Normal& n, std::vector<std::string>& lost) {
    lost.clear();
    std::string now[NPGNFIELDS];
    // Filled by the same rules as `before`, so a difference between the two comes from the record
    // and not from formatting.
    zPGNdataFill(n, now);
    std::vector<std::string> lines = zSplitLines(text);
    const std::size_t split = mstart > 0 ? std::min(lines.size(), static_cast<std::size_t>(mstart - 1)) : lines.size();
    std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(split));
    const std::vector<std::string> moves(lines.begin() + static_cast<std::ptrdiff_t>(split), lines.end());

    if (format == GFPGN) {
        for (int i = 0; i < NPGNFIELDS; ++i) {
            if (now[i] == before[i]) continue;
            const std::string value = zTagValue(n, i);
            const std::string line = "[" + std::string(pgnTags[i]) + " \"" + zPgnEscape(value) + "\"]";
            auto it = std::find_if(head.begin(), head.end(), [i](const std::string& l) { return zIsTagLine(l, pgnTags[i]); });
            if (it != head.end()) {
                if (value.empty()) {
                    head.erase(it);
                } else {
                    *it = line;
                }
            } else if (!value.empty()) {
                // base() of the reverse search points just past the last tag line. When there is
                // none it points to the start, so the new tag goes in front.
                auto last = std::find_if(head.rbegin(), head.rend(), [](const std::string& l) { return zIsTagLine(l, nullptr); });
                head.insert(last.base(), line);
            }
        }
    } else {
        std::vector<std::string> written = zWrittenHeader(n, format == GFNIC || format == GFNTR ? format : GFPGN);
        if (format == GFNIC || format == GFNTR) {
            bool changed[NPGNFIELDS] = {};
            for (int i = 0; i < NPGNFIELDS; ++i) {
                if (now[i] == before[i]) continue;
                // A held item must still pass the read-back check below; one without a place is
                // named as lost at once.
                if (zHeld(n, format, i)) {
                    changed[i] = true;
                } else {
                    lost.emplace_back(pgnTags[i]);
                }
            }
            zNotReadBack(n, format, written, changed, lost);
        }
        // The empty lines between the header and the moves stay.
        std::size_t blanks = 0;
        while (blanks < head.size() && head[head.size() - 1 - blanks].find_first_not_of(" \t") == std::string::npos) ++blanks;
        if (format == GFNIC || format == GFNTR) {
            written.insert(written.end(), head.end() - static_cast<std::ptrdiff_t>(blanks), head.end());
        } else {
            // A text without a header of its own keeps everything after the new one.
            written.insert(written.end(), head.begin(), head.end());
        }
        head = std::move(written);
    }
    std::string out;
    for (const std::string& l : head) out += l + "\r\n";
    // The last line gets no line end, because zSplitLines already keeps a closing one as an empty
    // last line.
    for (std::size_t i = 0; i < moves.size(); ++i) out += moves[i] + (i + 1 < moves.size() ? "\r\n" : "");
    // Without moves the header's last line end is one too many: "a\r\n" splits into "a" and "", is
    // joined as "a\r\n\r\n", and is cut back to "a\r\n".
    if (moves.empty() && out.size() >= 2) out.resize(out.size() - 2);
    return out;
}
