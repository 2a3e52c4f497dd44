#include "formats/pgnheader.h"

#include <cstring>

#include "formats/classify.h"
#include "ereport.h"
#include "fixedstr.h"
#include "formats/getstring.h"
#include "formats/readline.h"
#include "formats/setupfen.h"
#include "tagbook.h"

namespace {

// Transition table: next state, or 100 plus an error code.
constexpr int E(int code) { return 100 + code; }
constexpr int FSM[11][6] = {
    //  blank   [       ]       name    "       other
    {0,      1,      E(1),   E(1),   E(1),   E(1)},   // 0 look for '['
    {1,      E(1),   E(1),   2,      E(1),   E(1)},   // 1 look for tagname
    {4,      E(1),   E(1),   3,      E(6),   E(3)},   // 2 begin tagname
    {4,      E(1),   E(1),   3,      E(6),   E(3)},   // 3 continue tagname
    {5,      E(1),   E(9),   E(7),   6,      E(7)},   // 4 end tagname
    {5,      E(1),   E(9),   E(7),   6,      E(8)},   // 5 look for '"'
    {6,      E(1),   E(9),   7,      9,      7},      // 6 look for value
    {8,      E(1),   E(9),   8,      9,      8},      // 7 begin value
    {8,      E(1),   E(9),   8,      9,      8},      // 8 continue value
    {10,     E(1),   0,      E(1),   E(1),   E(1)},   // 9 end value and pair
    {10,     E(1),   0,      E(1),   E(1),   E(1)},   // 10 look for ']'
};

// Recovery actions.
constexpr int R_ENDTAG = 4, R_ENDVALUE = 9, R_IGNORE = 11, R_NONE = 12, R_SCAN = 13;
constexpr int FSM_RECOVER[11][6] = {
    {0, 0, R_SCAN, R_SCAN, R_SCAN, R_SCAN},
    {0, R_IGNORE, R_SCAN, 0, R_SCAN, R_IGNORE},
    {0, R_IGNORE, R_SCAN, 0, R_ENDTAG, R_IGNORE},
    {0, R_IGNORE, R_SCAN, 0, R_ENDTAG, R_IGNORE},
    {0, R_IGNORE, R_IGNORE, R_NONE, 0, R_NONE},
    {0, R_IGNORE, R_IGNORE, R_NONE, 0, R_NONE},
    {0, R_IGNORE, R_IGNORE, 0, 0, 0},
    {0, R_ENDVALUE, R_IGNORE, 0, 0, 0},
    {0, R_ENDVALUE, R_IGNORE, 0, 0, 0},
    {0, R_ENDVALUE, 0, R_SCAN, R_SCAN, R_SCAN},
    {0, R_ENDVALUE, 0, R_SCAN, R_SCAN, R_SCAN},
};

constexpr int ORIGIN = ORIGIN_PGN;

// Reader state, reset at the start of each header.
struct PgnReader {
    int sptr = 0;
    int left = 0;
    int inpt = 0;
    char inchar = 0;
    int entry = 0;
    int recover_entry = 0;
    char strvalue[STRVALUE] = {};
    int n = 0;
    int pgnid = -1;
    int kstart = 0;
    int vstart = 0;
    // Where the tag name and the value began, as physical line and column.
    int kline = 0, kcol = 0;
    int vline = 0, vcol = 0;
    int vdepth = 0;   // brackets opened inside the value and not yet closed
};

// A semantic error of a value (E51, E52): no machine state goes with it.
void zRecordValueError(tagErrorSink& errs, int code, int vline, int vcol) {
    errs.zRecord(ORIGIN, 0, 0, ' ', vline, vcol, code, 0);
}

// Reads the next line that is not a "%" escape line; false at an empty line or the end.
bool zNextHeaderLine(LineSource& src, char* line, int& len, bool skipAllPercent) {
    for (;;) {
        if (!zReadLine(src, line, len)) return false;
        if (src.zStartsLine() && line[0] == '%' && (skipAllPercent || len >= 2)) {
            src.zSkipRestOfLine(line, len);
            continue;
        }
        return len > 0;
    }
}

// Whether the character at sptr is the first one of its physical line that is not blank.
bool zBeginsLine(const LineSource& src, const char* line, int sptr) {
    if (!src.zStartsLine()) return false;
    for (int i = 0; i < sptr; ++i) {
        if (!zIsBlank(line[i])) return false;
    }
    return true;
}

// Closes the tag name and identifies it.
bool zEndTagName(PgnReader& rd) {
    zGetString(GS_END, rd.strvalue, rd.n, 0);
    return zIdentifyPGNName(rd.strvalue, rd.pgnid) == 1;
}

}  // namespace

namespace {

// The class of every byte, looked up once per character read.
struct tagClasses {
    int8_t of[256];
};

constexpr tagClasses zBuildClasses() {
    tagClasses t{};
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        t.of[i] = static_cast<int8_t>(zIsBlank(c) ? 0 : c == '[' ? 1 : c == ']' ? 2
                                      : zIsTagNameChar(c) ? 3 : c == '"' ? 4 : 5);
    }
    return t;
}

constexpr tagClasses Classes = zBuildClasses();

// The bytes that end a run of a value's characters.
struct tagStops {
    bool is[256];
};
constexpr tagStops ValueStops = [] {
    tagStops t{};
    t.is[static_cast<unsigned char>('"')] = t.is[static_cast<unsigned char>('[')] = true;
    t.is[static_cast<unsigned char>(']')] = t.is[0] = true;
    t.is[static_cast<unsigned char>('\\')] = true;
    return t;
}();

}  // namespace

namespace pgn {
int zGetInpt(char c) { return Classes.of[static_cast<unsigned char>(c)]; }
}  // namespace pgn

int zIdentifyPGNName(const char* str, int& pgnid) {
    const tagHeaderField* f = zFieldByTag(str);
    pgnid = f ? static_cast<int>(f - HeaderFields) : -1;
    return f ? 1 : 0;
}

int zDecodeDate(const char* strin, char* stryear, char* strmonth, char* strday) {
    std::size_t n = std::strlen(strin);
    zCopyBounded(stryear, 5, n >= 4 ? std::string_view(strin, 4) : std::string_view());
    zCopyBounded(strmonth, 3, n >= 7 ? std::string_view(strin + 5, 2) : std::string_view());
    zCopyBounded(strday, 3, n >= 10 ? std::string_view(strin + 8, 2) : std::string_view());
    return n == 10 && strin[4] == '.' && strin[7] == '.';
}

GameResult zProcessResult(tagErrorSink& errs, const char* strresult, int vline, int vcol) {
    if (std::strcmp(strresult, "1/2-1/2") == 0) return DRAW;
    if (std::strcmp(strresult, "*") == 0) return PRG;
    if (std::strcmp(strresult, "1-0") != 0 && std::strcmp(strresult, "0-1") != 0) zRecordValueError(errs, 51, vline, vcol);
    for (int r = 0; r < NGAMERESULTS; ++r) {
        if (std::strcmp(strresult, strGameResult[r]) == 0) return static_cast<GameResult>(r);
    }
    return GRUNK;
}

void zPGNToNormal(Normal& hdr, tagErrorSink& errs, int pgnid, const char* strvalue, int vline, int vcol) {
    if (pgnid < 0 || pgnid >= NTAGNAMES) return;
    const tagHeaderField& t = HeaderFields[pgnid];
    switch (t.read) {
    case FR_TEXT:
        ZNORMALBUILD(&hdr, t.nid, strvalue);
        if (t.idnid) ZNORMALBUILD(&hdr, t.idnid, t.ratingid);
        break;
    case FR_DATE: {
        char y[5], m[3], d[3];
        int ok = zDecodeDate(strvalue, y, m, d);
        ZNORMALBUILD(&hdr, GAME_START_YEAR, y);
        ZNORMALBUILD(&hdr, GAME_START_MONTH, m);
        ZNORMALBUILD(&hdr, GAME_START_DAY, d);
        if (!ok) zRecordValueError(errs, 52, vline, vcol);
        break;
    }
    case FR_RESULT:
        hdr.gameresult = zProcessResult(errs, strvalue, vline, vcol);
        ZNORMALBUILD(&hdr, STRRESULT, zResultText(hdr.gameresult));
        break;
    case FR_FEN:
        ZNORMALBUILD(&hdr, t.nid, strvalue);
        zCheckGameStart(hdr, errs, vline, vcol);
        break;
    case FR_DROP:
        break;
    }
}

int zScanFor(LineSource& src, char* line, int& len, int& sptr, char s) {
    ++sptr;
    for (;;) {
        while (sptr < len) {
            if (line[sptr] == s) return 1;
            ++sptr;
        }
        if (!zNextHeaderLine(src, line, len, true)) return 0;
        sptr = 0;
    }
}

int zReadPGN_Header(LineSource& src, Normal& hdr, tagErrorSink& errs, char* line, int& len, int record_errors) {
    PgnReader rd;
    if (len <= 0 && !zReadLine(src, line, len)) return 0;
    if (len <= 0) return 0;

    errs.zReset();
    rd.left = 0;
    rd.sptr = 0;
    for (;;) {
        rd.inchar = line[rd.sptr];
        rd.inpt = Classes.of[static_cast<unsigned char>(rd.inchar)];
        // Brackets inside a value belong to it; a "[" that begins a line
        // starts the next tag, and a value whose quote is missing ends there.
        const bool inValue = rd.left == 6 || rd.left == 7 || rd.left == 8;
        if (rd.left == 6) rd.vdepth = 0;
        if (inValue && rd.inpt == 1 && !zBeginsLine(src, line, rd.sptr)) {
            rd.inpt = 5;
            ++rd.vdepth;
        } else if (inValue && rd.inpt == 2 && rd.vdepth > 0) {
            rd.inpt = 5;
            --rd.vdepth;
        }
        // Inside a value \" stands for a quote and \\ for a backslash.
        if (inValue && rd.inchar == '\\' && rd.sptr + 1 < len && (line[rd.sptr + 1] == '"' || line[rd.sptr + 1] == '\\')) {
            const char c = line[rd.sptr + 1];
            if (rd.left == 6) {
                rd.vstart = rd.sptr;
                rd.vline = src.physline;
                rd.vcol = src.pieceCol + rd.sptr + 1;
                zGetString(GS_START, rd.strvalue, rd.n, c);
            } else {
                zGetString(GS_CONTINUE, rd.strvalue, rd.n, c);
            }
            rd.left = 8;
            rd.sptr += 2;
            if (rd.sptr >= len) {
                if (!zNextHeaderLine(src, line, len, false)) return 0;
                rd.sptr = 0;
            }
            continue;
        }
        rd.entry = FSM[rd.left][rd.inpt];
        // The common step: one more character of a tag name or a value, and
        // the characters after it that go the same way (a name's letters; in
        // a value anything but a quote, a bracket or a NUL).
        if ((rd.entry == 3 || rd.entry == 8) && rd.inchar != '\0' && rd.n >= 0 && rd.n < STRVALUE_MAX) {
            rd.strvalue[rd.n++] = rd.inchar;
            rd.left = rd.entry;
            int i = rd.sptr + 1;
            if (rd.entry == 3) {
                while (i < len && rd.n < STRVALUE_MAX && Classes.of[static_cast<unsigned char>(line[i])] == 3)
                    rd.strvalue[rd.n++] = line[i++];
            } else {
                while (i < len && rd.n < STRVALUE_MAX && !ValueStops.is[static_cast<unsigned char>(line[i])])
                    rd.strvalue[rd.n++] = line[i++];
            }
            rd.sptr = i - 1;
            if (++rd.sptr >= len) {
                if (!zNextHeaderLine(src, line, len, false)) return 0;
                rd.sptr = 0;
            }
            continue;
        }
        int next = rd.entry;
        bool scanned = false;
        if (rd.entry >= 100) {
            next = rd.entry - 100;
            rd.recover_entry = FSM_RECOVER[rd.left][rd.inpt];
            if (record_errors) {
                errs.zRecord(ORIGIN, rd.left, rd.inpt, rd.inchar, src.physline, src.pieceCol + rd.sptr + 1, next,
                             rd.recover_entry);
            }
            switch (rd.recover_entry) {
            case R_ENDTAG:
                // A name the record has no field for is read all the same.
                zEndTagName(rd);
                break;
            case R_ENDVALUE:
                zGetString(GS_END, rd.strvalue, rd.n, 0);
                zPGNToNormal(hdr, errs, rd.pgnid, rd.strvalue, rd.vline, rd.vcol);
                break;
            case R_IGNORE:
                rd.inchar = '\0';
                break;
            case R_SCAN:
                if (!zScanFor(src, line, len, rd.sptr, '[')) return 1;
                scanned = true;
                break;
            default:
                break;
            }
        }
        if (scanned) {
            // Past the '[' that was found, looking for the tag name.
            next = 1;
        } else {
            switch (next) {
            case 2:
                rd.kstart = rd.sptr;
                rd.kline = src.physline;
                rd.kcol = src.pieceCol + rd.sptr + 1;
                // Until its value starts, an error of the value points at the tag.
                rd.vline = rd.kline;
                rd.vcol = rd.kcol;
                rd.pgnid = -1;
                zGetString(GS_START, rd.strvalue, rd.n, rd.inchar);
                break;
            case 3:
            case 8:
                zGetString(GS_CONTINUE, rd.strvalue, rd.n, rd.inchar);
                break;
            case 4:
                // Today's files carry tags of every name (PlyCount, TimeControl,
                // ...): a well-formed pair whose name the record has no field
                // for is read and its value left to the game text.
                zEndTagName(rd);
                break;
            case 7:
                rd.vstart = rd.sptr;
                rd.vline = src.physline;
                rd.vcol = src.pieceCol + rd.sptr + 1;
                zGetString(GS_START, rd.strvalue, rd.n, rd.inchar);
                break;
            case 9:
                if (rd.left == 6 && rd.entry == 9) {
                    // An empty quoted value: the buffer still holds the tag name.
                    rd.vstart = rd.sptr;
                    rd.vline = src.physline;
                    rd.vcol = src.pieceCol + rd.sptr + 1;
                    rd.strvalue[0] = '\0';
                    rd.n = 0;
                }
                zGetString(GS_END, rd.strvalue, rd.n, 0);
                zPGNToNormal(hdr, errs, rd.pgnid, rd.strvalue, rd.vline, rd.vcol);
                break;
            default:
                break;
            }
        }
        rd.left = next;
        ++rd.sptr;
        if (rd.sptr >= len) {
            if (!zNextHeaderLine(src, line, len, false)) return 0;
            rd.sptr = 0;
        }
    }
}
