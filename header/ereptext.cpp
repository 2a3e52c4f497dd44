/*
 * Turns recorded errors and warnings into a caption and three lines of text, and steps through the
 * shown game's errors. zErrorText picks a row of tables by the error's origin; the reader's state
 * goes through an index table to what it had done and looked for, while the entry and recovery
 * numbers pick action texts directly. Value errors and set-up faults get fixed texts by code, and
 * variation errors bring their own words. The stepping functions share ierror and send the line of
 * the error they reach to the main window.
 */
#include "ereptext.h"

#include <cstring>
#include <string>

#include "command.h"
#include "commands.h"
#include "textcode.h"

namespace {

// Texts of each reader's states and recovery actions, by number.
const char* const PGNactions[] = {
    "look for '['", "look for tagname", "begin tagname", "continue tagname", "end tagname",
    "look for ' \" '", "look for value", "begin value", "continue value", "end value and pair",
    "look for ']'", "ignore this character", "", "scan for '['",
};
// The position is the number looked up, so repeated texts must stay: "end whitename" answers to
// both 3 and 4, and dropping one would shift all that follow.
const char* const NTR1actions[] = {
    "look for whitename", "begin whitename", "continue whitename", "end whitename", "end whitename",
    "look for rating", "begin rating", "continue rating", "end rating", "look for '-'",
    "look for blackname", "begin blackname", "continue blackname", "end blackname", "end blackname",
    "end blackname", "look for rating", "begin rating", "continue rating", "end rating",
    "look for '['", "look for openingcoder", "begin openingcode", "continue openingcode", "end openingcode",
    "look for EOL", "go to next line", "ignore this character", "",
};
const char* const MOVESactions[] = {
    "look for movenumber", "begin movenumber", "continue movenumber", "end movenumber", "end movenumber",
    "found second '.'", "found third '.'", "look for whiteplay", "begin whiteplay", "continue whiteplay",
    "end whiteplay", "look for blackplay", "begin blackplay", "continue blackplay", "end blackplay",
    "look for blackplay", "ignore this character", "",
};

// From the state a reader was in to what it had done and what it looked for.
const int PGNaction_index[] = {0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6};
// PGN state 4 has index 3: "extracted tagname" here, and the quote mark in PGNlooking_for.
const char* const PGNprev_actions[] = {
    "start", "found '['", "extracting tagname", "extracted tagname", "found ' \" '", "extracting value",
    "extracted value",
};
const char* const PGNlooking_for[] = {
    "'['", "beginning of tagname", "cont. or end of tagname", " '\"' ", "beginning of value",
    "cont. or end of value", "']'",
};

// The values are used unchecked as positions in both tables below, so each table must reach the
// largest one: 17 needs 18 texts.
const int NTR1action_index[] = {0, 1, 1, 2, 3, 3, 4, 4, 5, 6, 7, 8, 8, 9, 10, 11, 10, 12, 12, 13, 13, 14, 15, 15, 16, 17};
// An empty text makes zErrorText leave that part out of the report.
const char* const NTR1prev_actions[] = {
    "start", "extracting whitename", "found '-'", "found '('", "extracting whiterating", "found ')'", "",
    "found '-'", "extracting blackname", "", "found '('", "found '['", "extracting blackrating", "found ')'",
    "found '['", "extracting openingcode", "found ']'", "",
};
const char* const NTR1looking_for[] = {
    "beginning of whitename", "cont. or end of whitename", "'('", "beginning of whiterating",
    "cont. or end of whiterating", "'-'", "'-'", "beginning of blackname", "cont. or end of blackname", "",
    "beginning of blackrating", "beginning of blackrating", "continuation or end of blackrating", "'['",
    "beginning of openingcode", "cont. or end of openingcode", "EOL", "EOL",
};

// States 3, 4 and 7 share index 2: "extracted movenumber", looking for "whiteplay".
const int MOVESaction_index[] = {0, 1, 1, 2, 2, 3, 4, 2, 5, 5, 6, 6, 6, 7, 7, 8};
const char* const MOVESprev_actions[] = {
    "start", "extracting movenumber", "extracted movenumber", "found second '.'", "found third '.'",
    "extracting whiteplay", "extracted whiteplay", "extracting blackplay", "extracted blackplay",
};
const char* const MOVESlooking_for[] = {
    "number or whiteplay", "cont. or end of movenum", "whiteplay", "third '.'", "blackplay",
    "cont. or end of whiteplay", "blackplay", "cont. or end of blackplay", "number or beginning of whiteplay",
};

// One reader's tables. nactions and nstates bound the numbers taken from a record; the last two
// tables have no count and rely on the values in action_index.
struct ReaderTexts {
    const char* caption;   // the text between "Error i of n." and the code
    char codeletter;
    const char* const* actions;
    int nactions;
    const int* action_index;
    int nstates;
    const char* const* prev_actions;
    const char* const* looking_for;
};

// Takes the length from the array type, so the counts in kReaders follow the tables when a text is
// added.
template <typename T, int N>
constexpr int zCount(T (&)[N]) { return N; }

// The rows must stay in the order of the origins 4 to 7, since zReader subtracts ORIGIN_PGN:
// origin 6 gives row 2, the move text. The set-up row has null tables with counts of 0, so the
// range tests refuse every number before a pointer is read.
const ReaderTexts kReaders[] = {
    {".  PGN Format Compliance Exception.  ", 'E', PGNactions, zCount(PGNactions), PGNaction_index,
     zCount(PGNaction_index), PGNprev_actions, PGNlooking_for},
    {".  NTR Line-1 Format Compliance Exception  ", 'E', NTR1actions, zCount(NTR1actions), NTR1action_index,
     zCount(NTR1action_index), NTR1prev_actions, NTR1looking_for},
    {".  Move-Text Syntax Error.  ", 'M', MOVESactions, zCount(MOVESactions), MOVESaction_index,
     zCount(MOVESaction_index), MOVESprev_actions, MOVESlooking_for},
    {".  Set-up Position Exception.  ", 'E', nullptr, 0, nullptr, 0, nullptr, nullptr},
};

const ReaderTexts* zReader(int origin) {
    if (origin < ORIGIN_PGN || origin > ORIGIN_SETUP) return nullptr;
    return &kReaders[origin - ORIGIN_PGN];
}

// Value errors of the PGN header: no machine state goes with them.
struct SpecialText {
    int code;
    const char* found;
    const char* recovery;
};
const SpecialText kSpecials[] = {
    {50, "unknown tagname", "abandon this tagpair, scan for '['"},
    {51, "invalid result", "PGN Result tag-values are: 1-0, 0-1, 1/2-1/2, and *"},
    {52, "invalid date", "PGN Date tag-value format is YYYY.MM.DD"},
};

// The start position's faults, by code.
const SpecialText kSetupTexts[] = {
    {53, "malformed FEN", "the game is not played"},
    {54, "a side without its one king", "the game is not played"},
    {55, "a pawn on the first or last rank", "the game is not played"},
    {56, "more men than a game can give", "the game is not played"},
    {57, "castling right without its king and rook at home", "the game is not played"},
    {58, "en passant square that no double step left", "the game is not played"},
    {59, "the side not to move is in check", "the game is not played"},
};

constexpr int NTR_EOL_CLASS = 10;   // the NTR first-line reader's class of the end of the line

// Number of the error shown, from 1; 0 when there is none. It may exceed the count after the list
// has shrunk.
int ierror = 0;

void zTellLine(platform::CommandTarget* hWmain) {
    const tagError_Record* e = ZGETERRORRECORD(ierror);
    if (e) platform::zSendCommand(hWmain, CMD_ERRORLINE, e->lineno);
}

// What FOUND shows: a blank by name, a control character by its code, any
// other character as itself, in UTF-8 (a byte that is no UTF-8 is the
// Windows-1252 character it stands for).
std::string zFoundText(const tagError_Record& e) {
    const auto b = static_cast<unsigned char>(e.inchar);
    // No character was recorded; the empty result makes zErrorText leave FOUND out.
    if (b == 0) return {};
    if (b == ' ') return "blank";
    if (b == '\t') return "tab";
    if (b < 0x20 || b == 0x7F) return "character " + std::to_string(b);
    if (b < 0x80) return std::string(1, e.inchar);
    const std::string seq(e.inseq, strnlen(e.inseq, sizeof e.inseq));
    // C3 followed by A9 is shown as one character; a lone C3 fails the size test and is converted
    // as a single Windows-1252 byte.
    if (seq.size() > 1 && zIsUtf8(seq)) return seq;
    return zCp1252ToUtf8(std::string(1, e.inchar));
}

}  // namespace

const char* zActionText(int origin, int n) {
    const ReaderTexts* r = zReader(origin);
    return (r && n >= 0 && n < r->nactions) ? r->actions[n] : "";
}

tagErrorText zErrorText(const tagError_Record& e, int i, int nerrors, const std::string& words) {
    tagErrorText t;
    // Handled first because kReaders has no row for this origin, and zReader would return nullptr.
    // Entry 60 in error 2 of 5 gives "Error 2 of 5.  Variation Error.  V60".
    if (e.origin == ORIGIN_VARIATION) {
        t.caption = "Error " + std::to_string(i) + " of " + std::to_string(nerrors) + ".  Variation Error.  V" +
                    std::to_string(e.entry);
        t.line2 = " ERROR AT:  line " + std::to_string(e.lineno) + ", col. " + std::to_string(e.colno);
        t.line3 = " " + words;
        return t;
    }
    const ReaderTexts* r = zReader(e.origin);
    if (!r) return t;
    t.caption = "Error " + std::to_string(i) + " of " + std::to_string(nerrors) + r->caption + r->codeletter +
                std::to_string(e.entry);

    std::string prev, looking, found, rec1, rec2;
    const SpecialText* special = nullptr;
    // Codes are matched only within their own origin; elsewhere the same number is an ordinary
    // table entry.
    if (e.origin == ORIGIN_PGN) {
        for (const SpecialText& s : kSpecials) {
            if (s.code == e.entry) special = &s;
        }
    }
    if (e.origin == ORIGIN_SETUP) {
        for (const SpecialText& s : kSetupTexts) {
            if (s.code == e.entry) special = &s;
        }
    }
    if (special) {
        found = special->found;
        rec2 = special->recovery;
    } else {
        // The class decides here, whatever character was recorded with it.
        if (e.origin == ORIGIN_NTR1 && e.inpt == NTR_EOL_CLASS) {
            found = "EOL";
        } else {
            found = zFoundText(e);
        }
        // A state outside the table leaves both texts empty, and their parts are omitted.
        if (e.left >= 0 && e.left < r->nstates) {
            const int k = r->action_index[e.left];
            prev = r->prev_actions[k];
            looking = r->looking_for[k];
        }
        // The recovery action comes first, then the state gone to: PGN numbers 11 and 13 give
        // "ignore this character,  scan for '['". With 12, an empty text, the comma goes too.
        rec1 = zActionText(e.origin, e.recover_entry);
        rec2 = zActionText(e.origin, e.entry);
    }

    if (!prev.empty()) t.line1 = " PREVIOUS ACTION:  " + prev;
    t.line2 = " ERROR AT:  line " + std::to_string(e.lineno) + ", col. " + std::to_string(e.colno);
    if (!looking.empty()) t.line2 += "  ,LOOKING FOR:   " + looking;
    if (!found.empty()) t.line2 += "  ,FOUND:   " + found;
    t.line3 = " RECOVERY:  " + rec1;
    if (!rec1.empty()) t.line3 += ",  ";
    t.line3 += rec2;
    return t;
}

tagErrorText zWarningText(const tagWarning& w, int i, int n) {
    tagErrorText t;
    const char* what = w.origin == ORIGIN_SETUP ? ".  Set-up Position Warning.  W" : ".  Warning.  W";
    t.caption = "Warning " + std::to_string(i) + " of " + std::to_string(n) + what + std::to_string(w.code);
    t.line2 = " WARNING AT:  line " + std::to_string(w.lineno) + ", col. " + std::to_string(w.colno);
    t.line3 = " " + w.text + "; the game is played";
    return t;
}

// A number outside the list gives a text with all parts empty.
tagErrorText zErrorText(int i) {
    const tagError_Record* e = ZGETERRORRECORD(i);
    return e ? zErrorText(*e, i, ZGETERRORCOUNT(), ZGETERRORWORDS(i)) : tagErrorText{};
}

int zEreportIerror() { return ierror; }

// Starts again at error 1, or at 0 for an empty list, and returns the count of errors rather than
// the current number.
int zEreportFirst(platform::CommandTarget* hWmain) {
    const int nerrors = ZGETERRORCOUNT();
    ierror = nerrors > 0 ? 1 : 0;
    if (ierror) zTellLine(hWmain);
    return nerrors;
}

int zEreportNext(platform::CommandTarget* hWmain) {
    if (!zEreportCanNext()) return 0;
    ++ierror;
    zTellLine(hWmain);
    return 1;
}

int zEreportPrev(platform::CommandTarget* hWmain) {
    if (!zEreportCanPrev()) return 0;
    // A list that shrank since the last refresh steps back from its end.
    const int nerrors = ZGETERRORCOUNT();
    // With ierror at 7 and only 3 errors left, this goes to 3 - 1 = 2. zEreportCanPrev has made
    // sure that the result is at least 1.
    ierror = (ierror > nerrors ? nerrors : ierror) - 1;
    zTellLine(hWmain);
    return 1;
}

// Also true at 0 once errors exist, so the first step then leads to error 1.
bool zEreportCanNext() { return ierror < ZGETERRORCOUNT(); }

// The count matters as well: with ierror at 4 and one error left, stepping back would give 1 - 1 =
// 0, which is no error.
bool zEreportCanPrev() { return ierror > 1 && ZGETERRORCOUNT() > 1; }
