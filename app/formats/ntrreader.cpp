/*
 * Turns one NTR game into fields of a Normal header record. zReadNTRgame drives: it gives the
 * players' line to a table-driven character machine, reads the next line as event, round and year
 * unless that line already opens the moves, then walks the move text to a result, an empty line or
 * the end of input. In the machine FSM picks the next state, FSM_RECOVER says how to salvage a
 * field after an error, and kActions says what the entered state does with the text collected so
 * far. The three tables share their state numbers, so they must change together.
 */
#include "formats/ntrreader.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "formats/classify.h"
#include "ereport.h"
#include "fixedstr.h"
#include "formats/getstring.h"
#include "formats/readline.h"
#include "formats/setupfen.h"
#include "tagbook.h"

namespace {

// The column after the classes 0 to 9 that zGetInpt returns, so no character can be mistaken for
// the end of the line.
constexpr int EOLCLASS = 10;
constexpr int NSTATES = 27;
// The code is also the state to go on in: E(7) is 107, reported as error 7 and followed by state
// 7. State numbers must therefore stay below 100.
constexpr int E(int code) { return 100 + code; }

// First-line machine: next state, or 100 plus an error code. The end states
// 13, 24 and 26 end the line and are never looked up; 25 is never reached.
constexpr int FSM[][11] = {
    //  -       blank   letter  digit   sign    (       )       [       ]       other   EOL
    {E(0),  0,      1,      1,      E(0),   E(0),   E(0),   E(0),   E(0),   E(0),   E(26)},  // 0
    {E(2),  2,      2,      2,      2,      4,      E(2),   E(2),   E(2),   E(2),   E(26)},  // 1
    {3,     2,      2,      2,      2,      4,      E(2),   E(2),   E(2),   E(2),   E(26)},  // 2
    {E(10), 10,     11,     11,     E(10),  E(10),  E(10),  E(10),  E(10),  E(10),  E(26)},  // 3
    {E(5),  5,      6,      6,      E(5),   E(5),   9,      E(5),   E(5),   E(5),   E(26)},  // 4
    {E(5),  5,      6,      6,      E(5),   E(5),   9,      E(5),   E(5),   E(5),   E(26)},  // 5
    {E(7),  7,      7,      7,      E(7),   E(6),   8,      E(7),   E(7),   E(7),   E(26)},  // 6
    {E(7),  7,      7,      7,      E(7),   E(6),   8,      E(7),   E(7),   E(7),   E(26)},  // 7
    {10,    9,      E(9),   E(9),   E(9),   E(9),   E(9),   E(9),   E(9),   E(9),   E(26)},  // 8
    {10,    9,      E(9),   E(9),   E(9),   E(9),   E(9),   E(9),   E(9),   E(9),   E(26)},  // 9
    {E(10), 10,     11,     11,     E(10),  E(10),  E(10),  E(10),  E(10),  E(10),  E(26)},  // 10
    {12,    12,     12,     12,     12,     14,     E(12),  15,     E(12),  E(12),  13},     // 11
    {12,    12,     12,     12,     12,     14,     E(12),  15,     E(12),  E(12),  13},     // 12
    {26,    26,     26,     26,     26,     26,     26,     26,     26,     26,     26},     // 13
    {E(16), 16,     17,     17,     E(16),  E(16),  E(20),  E(16),  E(16),  E(16),  26},     // 14
    {E(21), 21,     22,     22,     E(21),  E(21),  E(21),  E(21),  E(21),  E(21),  E(21)},  // 15
    {E(16), 16,     17,     17,     E(16),  E(16),  E(20),  E(21),  E(20),  E(20),  E(26)},  // 16
    {E(18), 18,     18,     18,     E(18),  E(18),  E(18),  E(21),  E(18),  E(18),  E(26)},  // 17
    {E(18), 18,     18,     18,     E(18),  E(18),  19,     E(21),  E(18),  E(18),  E(26)},  // 18
    {E(20), 20,     E(20),  E(20),  E(20),  E(26),  E(20),  21,     E(20),  E(20),  26},     // 19
    {E(20), 20,     E(20),  E(20),  E(20),  E(20),  E(20),  21,     E(20),  E(20),  26},     // 20
    {E(26), 21,     22,     22,     E(21),  E(21),  E(21),  E(21),  E(21),  E(21),  E(26)},  // 21
    {E(23), 23,     23,     23,     23,     E(23),  E(23),  E(23),  E(23),  E(23),  E(26)},  // 22
    {E(23), 23,     23,     23,     23,     E(23),  E(23),  E(23),  24,     E(23),  E(26)},  // 23
    {26,    26,     26,     26,     26,     26,     26,     26,     26,     26,     26},     // 24
    {26,    26,     26,     26,     26,     26,     26,     26,     26,     26,     26},     // 25
    {26,    26,     26,     26,     26,     26,     26,     26,     26,     26,     26},     // 26
};

// Recovery actions.
constexpr int R_WNAME = 3, R_WRATING = 8, R_BRATING = 19, R_OPENING = 24, R_IGN = 27, R_NONE = 28;
// Indexed like FSM, but read only where the FSM entry is an error; a 0 stands where the step is a
// plain one. R_NONE reports the error and still passes the character on, R_IGN drops it, and the
// other actions store the field that the error cut short.
constexpr int FSM_RECOVER[][11] = {
    {R_IGN, 0, 0, 0, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_NONE},                      // 0
    {R_NONE, 0, 0, 0, 0, 0, R_IGN, R_IGN, R_IGN, R_NONE, R_WNAME},                            // 1
    {0, 0, 0, 0, 0, 0, R_IGN, R_IGN, R_IGN, R_NONE, R_WNAME},                                 // 2
    {R_IGN, 0, 0, 0, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_NONE},                      // 3
    {R_IGN, 0, 0, 0, R_IGN, R_IGN, 0, R_IGN, R_IGN, R_IGN, R_NONE},                          // 4
    {R_IGN, 0, 0, 0, R_IGN, R_IGN, 0, R_IGN, R_IGN, R_IGN, R_NONE},                          // 5
    {R_NONE, 0, 0, 0, R_IGN, R_IGN, 0, R_IGN, R_IGN, R_IGN, R_WRATING},                      // 6
    {R_NONE, 0, 0, 0, R_IGN, R_IGN, 0, R_IGN, R_IGN, R_NONE, R_WRATING},                     // 7
    {0, 0, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_NONE},                  // 8
    {0, 0, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_NONE},                  // 9
    {R_IGN, 0, 0, 0, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_NONE},                      // 10
    {0, 0, 0, 0, 0, 0, R_IGN, 0, R_IGN, R_NONE, 0},                                          // 11
    {0, 0, 0, 0, 0, 0, R_IGN, 0, R_IGN, R_NONE, 0},                                          // 12
    {},                                                                                       // 13
    {R_IGN, 0, 0, 0, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, 0},                           // 14
    {R_IGN, 0, 0, 0, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN},                       // 15
    {R_IGN, 0, 0, 0, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_NONE},                      // 16
    {R_NONE, 0, 0, 0, R_IGN, R_IGN, R_IGN, R_BRATING, R_IGN, R_IGN, R_BRATING},              // 17
    {R_NONE, 0, 0, 0, R_IGN, R_IGN, 0, R_BRATING, R_IGN, R_IGN, R_BRATING},                  // 18
    {R_IGN, 0, R_IGN, R_IGN, R_IGN, R_NONE, R_IGN, 0, R_IGN, R_IGN, 0},                      // 19
    {R_IGN, 0, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, 0, R_IGN, R_IGN, 0},                       // 20
    {R_IGN, 0, 0, 0, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_NONE},                      // 21
    {R_NONE, 0, 0, 0, 0, R_IGN, R_IGN, R_IGN, R_IGN, R_IGN, R_OPENING},                      // 22
    {R_NONE, 0, 0, 0, 0, R_IGN, R_IGN, R_IGN, 0, R_IGN, R_OPENING},                          // 23
    {},                                                                                       // 24
    {},                                                                                       // 25
    {},                                                                                       // 26
};

// What entering a state does with the collector: start or continue a field,
// or end it and store it under a field of the header record.
enum Act { A_NONE, A_START, A_CONTINUE, A_STORE };
struct StateAction {
    Act act;
    int nid;
    bool endsLine;
};
// Indexed by the state being entered, not the one being left. A field has one state for its first
// character and another for the rest, such as 1 and 2 for White's name. Several states can store
// the same field, because a name may end in different ways: Black's ends at the end of the line
// (13), at "(" (14) or at "[" (15).
constexpr StateAction kActions[] = {
    {A_NONE, -1, false},           {A_START, -1, false},         {A_CONTINUE, -1, false},     // 0-2
    {A_STORE, WHITE_PLAYER, false}, {A_STORE, WHITE_PLAYER, false}, {A_NONE, -1, false},     // 3-5
    {A_START, -1, false},          {A_CONTINUE, -1, false},      {A_STORE, WHITE_RATING, false},  // 6-8
    {A_NONE, -1, false},           {A_NONE, -1, false},          {A_START, -1, false},        // 9-11
    {A_CONTINUE, -1, false},       {A_STORE, BLACK_PLAYER, true}, {A_STORE, BLACK_PLAYER, false},  // 12-14
    {A_STORE, BLACK_PLAYER, false}, {A_NONE, -1, false},         {A_START, -1, false},        // 15-17
    {A_CONTINUE, -1, false},       {A_STORE, BLACK_RATING, false}, {A_NONE, -1, false},       // 18-20
    {A_NONE, -1, false},           {A_START, -1, false},         {A_CONTINUE, -1, false},     // 21-23
    {A_STORE, OPENING_ECOCODE, true}, {A_NONE, -1, false},       {A_NONE, -1, true},          // 24-26
};

// The machine uses one state number as the row in all three tables, so a state added to just one
// of them must not compile.
static_assert(std::size(FSM) == NSTATES && std::size(FSM_RECOVER) == NSTATES && std::size(kActions) == NSTATES);

// Gives -1 for actions that store nothing, which is how the caller tells a field to be saved from
// R_IGN and R_NONE.
int zRecoveryField(int recover) {
    switch (recover) {
    case R_WNAME: return WHITE_PLAYER;
    case R_WRATING: return WHITE_RATING;
    case R_BRATING: return BLACK_RATING;
    case R_OPENING: return OPENING_ECOCODE;
    default: return -1;
    }
}

// The tests run left to right and stop at the first failure, so a string shorter than four
// characters is not read past its terminator. Accepts 1000 to 2999.
bool zIsYear(const char* s) {
    return (s[0] == '1' || s[0] == '2') && zIsDigit(s[1]) && zIsDigit(s[2]) && zIsDigit(s[3]);
}

void zSetResult(Normal& hdr, GameResult r) {
    hdr.gameresult = r;
    ZNORMALBUILD(&hdr, STRRESULT, zResultText(r));
}

// Closes the collected text and stores it under field nid of hdr.
void zStoreString(Normal& hdr, int nid, char* strvalue, int& n) {
    zEndString(strvalue, n);
    ZNORMALBUILD(&hdr, static_cast<NormalNames>(nid), strvalue);
}

}  // namespace

namespace ntr {
// The numbers returned are the column order of FSM and FSM_RECOVER. High bytes count as letters,
// so accented names pass, and class 4 holds the punctuation a name may contain. Only a space is a
// blank here; a tab falls into class 9.
int zGetInpt(char c) {
    if (c == '-') return 0;
    if (c == ' ') return 1;
    if (zIsLetter(c) || zIsHighByte(c)) return 2;
    if (zIsDigit(c)) return 3;
    switch (c) {
    case ',': case '_': case '/': case '\'': case '.': return 4;
    case '(': return 5;
    case ')': return 6;
    case '[': return 7;
    case ']': return 8;
    default: return 9;
    }
}
}  // namespace ntr

// For "Smith(2500)-Jones [C42]" the "(" enters state 4 and stores White's name, ")" enters 8 and
// stores his rating, "-" leads to 10, "[" enters 15 and stores Black's name, and "]" enters 24,
// which stores the opening code and ends the line.
int zParseNTRLine1(Normal& hdr, tagErrorSink& errs, const char* line, int record_errors, int lineno, int col0) {
    char strvalue[STRVALUE] = {};
    int n = 0;
    const int len = static_cast<int>(std::strlen(line));
    int left = 0;
    // Every state reaches an end within two steps past the end of the line.
    for (int sptr = 0; sptr <= len + 2; ++sptr) {
        int inpt = sptr < len ? ntr::zGetInpt(line[sptr]) : EOLCLASS;
        // Past the end the last character is kept for the error record only: no end-of-line entry
        // leads to a state that starts or continues a field, so it is not collected twice.
        char inchar = sptr < len ? line[sptr] : (len > 0 ? line[len - 1] : '\0');
        int entry = FSM[left][inpt];
        int next = entry;
        if (entry >= 100) {
            next = entry - 100;
            int recover = FSM_RECOVER[left][inpt];
            // Past the end of the line an error stands just after its last character.
            if (record_errors) {
                errs.zRecord(ORIGIN_NTR1, left, inpt, inchar, lineno, col0 + std::min(sptr, len) + 1, next, recover);
            }
            // Recovery runs whether or not errors are recorded, so the header comes out the same.
            // "Smith" with no dash reaches the end in state 2: error 26 with R_WNAME stores the
            // name, and state 26 ends the line. The states that follow such a store have no action
            // of their own, so the text is stored once.
            if (int nid = zRecoveryField(recover); nid >= 0) {
                zStoreString(hdr, nid, strvalue, n);
            } else if (recover == R_IGN) {
                // The collector call below gets a NUL in place of the offending character.
                inchar = '\0';
            }
        }
        const StateAction& a = kActions[next];
        switch (a.act) {
        case A_START: zStartString(strvalue, n, inchar); break;
        case A_CONTINUE: zContinueString(strvalue, n, inchar); break;
        case A_STORE: zStoreString(hdr, a.nid, strvalue, n); break;
        case A_NONE: break;
        }
        // Leaves the loop, not the switch: whatever follows the closing "]" of the opening code is
        // not read.
        if (a.endsLine) break;
        left = next;
    }
    return 0;
}

// Works from both ends, the year from the right and the event from the left. "Hastings (3), 1995"
// gives year 1995 at index 14, round 3 after the "(" at index 9, and "Hastings" once the blank
// before the parenthesis is trimmed. Nothing is recorded as an error; a missing year or round is
// simply not stored.
int zParseNTRLine2(Normal& hdr, const char* line) {
    const int len = static_cast<int>(std::strlen(line));
    // The year: four characters "1" or "2" and three digits, the rightmost such run.
    int eventEnd = len;
    // The bound of 3 keeps pos - 3 inside the line, so a line under four characters has no year.
    for (int pos = len - 1; pos >= 3; --pos) {
        if (zIsBlank(line[pos])) continue;
        if (zIsYear(line + pos - 3)) {
            char year[5];
            zCopyBounded(year, sizeof year, std::string_view(line + pos - 3, 4));
            ZNORMALBUILD(&hdr, GAME_START_YEAR, year);
            eventEnd = pos - 3;
            break;
        }
    }
    // The event runs to the round's parenthesis or to the year.
    int end = 0;
    while (end < eventEnd && line[end] != '(') ++end;
    // A digit must follow the parenthesis directly, and at most two are taken. Without one no
    // round is stored, yet the event still ends at the parenthesis. Reading end + 2 is within the
    // string because end + 1 held a digit, not the terminator.
    if (end < eventEnd && zIsDigit(line[end + 1])) {
        char round[3] = {line[end + 1], 0, 0};
        if (zIsDigit(line[end + 2])) round[1] = line[end + 2];
        ZNORMALBUILD(&hdr, EVENT_ROUND, round);
    }
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == ',')) --end;
    char event[MAXLINE];
    zCopyBounded(event, sizeof event, std::string_view(line, static_cast<std::size_t>(end)));
    ZNORMALBUILD(&hdr, EVENT_NAME, event);
    return 0;
}

// The caller sets src.nglines for the first line beforehand, as zParseGame does with 1, since
// mstart is taken from that count. While mstart is 0, the move text has not begun.
int zReadNTRgame(LineSource& src, Normal& hdr, tagErrorSink& errs, char* line, int& len, int record_errors) {
    // A game that stops before its move text has none.
    hdr.mstart = 0;
    if (len <= 0 && (!zReadLine(src, line, len) || len == 0)) return 1;
    errs.zReset();
    // Must run before the skip below, which is handed the same line buffer and moves src on.
    zParseNTRLine1(hdr, errs, line, record_errors, src.physline, src.pieceCol);
    // The players' line is one line, however long.
    src.zSkipRestOfLine(line, len);

    // An empty line right after the players' line ends the game like any other.
    if (!zReadLine(src, line, len) || len == 0) {
        zSetResult(hdr, GRUNK);
        return 0;
    }
    GameResult result = GRUNK;
    int istop;
    std::string fen;
    int fencol = 0;
    // The start position's comment opens the move text, on the line after the
    // place or in place of it.
    auto takeSetup = [&] {
        if (!src.zStartsLine() || !zFindSetupComment(line, len, fen, fencol)) return false;
        // Stored before the check, because zCheckGameStart is given the header and not the FEN
        // text.
        ZNORMALBUILD(&hdr, START_FEN, fen.c_str());
        zCheckGameStart(hdr, errs, src.physline, src.pieceCol + fencol + 1);
        return true;
    };
    // takeSetup is more than a test: when it succeeds it has already stored the start position,
    // and zIsMoveSection is not asked.
    if (takeSetup() || zIsMoveSection(line, len)) {
        hdr.mstart = static_cast<int16_t>(src.nglines);
        // A move text of one line carries the result on that line.
        if (zEndsWithResultAtEol(src, line, result, istop)) {
            zSetResult(hdr, result);
            return 0;
        }
    } else {
        // mstart stays 0 here, which tells the loop below that the next line it reads opens the
        // move text.
        zParseNTRLine2(hdr, line);
        src.zSkipRestOfLine(line, len);
    }
    for (;;) {
        if (!zReadLine(src, line, len) || len == 0) {
            // Set again because result was passed by reference to the check of earlier lines.
            result = GRUNK;
            break;
        }
        if (hdr.mstart == 0) {
            hdr.mstart = static_cast<int16_t>(src.nglines);
            // The answer is not needed: with or without a start position this line is move text,
            // and it is still checked for a result below.
            takeSetup();
        }
        if (zEndsWithResultAtEol(src, line, result, istop)) break;
    }
    zSetResult(hdr, result);
    return 0;
}
