#include "formats/movesection.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "formats/classify.h"
#include "ereport.h"
#include "fixedstr.h"
#include "formats/getstring.h"
#include "formats/hrecord.h"
#include "playlist.h"
#include "formats/readline.h"
#include "formats/setupfen.h"

MoveText movetext;
MoveSlots& nwhite = movetext.white;
MoveSlots& nblack = movetext.black;

namespace {

// States, named as the diagnostic report names them.
enum {
    LOOK_NUMBER = 0, BEGIN_NUMBER, CONT_NUMBER, END_NUMBER_BLANK, END_NUMBER_POINT, SECOND_POINT, THIRD_POINT,
    LOOK_WHITE, BEGIN_WHITE, CONT_WHITE, END_WHITE, LOOK_BLACK, BEGIN_BLACK, CONT_BLACK, END_BLACK,
    LOOK_BLACK_AFTER_COMMENT,
};

enum { C_BLANK = 0, C_DIGIT, C_POINT, C_LETTER, C_SIGN, C_OPENER, C_OTHER };

// Transition table: next state, or 100 plus an error code (the state gone to).
constexpr int M(int code) { return 100 + code; }
constexpr int FSM[][MV_NCLASSES] = {
    //  blank  digit  .      letter sign   opener other
    {0,     1,     M(0),  8,     M(0),  0,     M(0)},    // 0 look for movenumber
    {3,     2,     4,     M(8),  M(3),  M(3),  M(3)},    // 1 begin movenumber
    {3,     2,     4,     M(8),  M(3),  M(3),  M(3)},    // 2 continue movenumber
    {7,     8,     7,     8,     M(7),  M(7),  M(7)},    // 3 end movenumber (blank)
    {7,     8,     5,     8,     M(7),  M(7),  M(7)},    // 4 end movenumber (point)
    {M(7),  M(8),  6,     M(8),  M(7),  M(7),  M(7)},    // 5 found second '.'
    {11,    12,    M(11), 12,    M(11), M(11), M(11)},   // 6 found third '.'
    {7,     8,     M(7),  8,     M(7),  M(7),  M(7)},    // 7 look for whiteplay
    {10,    9,     M(10), 9,     9,     M(10), M(10)},   // 8 begin whiteplay
    {10,    9,     M(10), 9,     9,     M(10), M(10)},   // 9 continue whiteplay
    {11,    12,    M(11), 12,    M(11), 15,    M(11)},   // 10 end whiteplay
    {11,    12,    M(11), 12,    M(11), 15,    M(11)},   // 11 look for blackplay
    {14,    13,    M(14), 13,    13,    M(14), M(14)},   // 12 begin blackplay
    {14,    13,    M(14), 13,    13,    M(14), M(14)},   // 13 continue blackplay
    {0,     1,     M(0),  8,     M(0),  0,     M(0)},    // 14 end blackplay
    {15,    1,     M(15), 12,    M(15), 15,    M(15)},   // 15 look for blackplay after a comment
};

static_assert(std::size(FSM) == MV_NSTATES && LOOK_BLACK_AFTER_COMMENT + 1 == MV_NSTATES);
static_assert(C_OTHER + 1 == MV_NCLASSES);

constexpr int NOSTOP = 999;
constexpr int EOLPOS = -1;   // position of the end of a line, read as a blank

// Reader state, one for each call.
struct MoveReader {
    Normal* hdr = nullptr;
    MoveText* moves = nullptr;
    tagErrorSink* errs = nullptr;
    char line[MAXLINE] = {};
    int len = 0;
    int sptr = 0;
    int left = LOOK_NUMBER;
    int inpt = C_BLANK;
    char inchar = ' ';
    int entry = 0;
    int recover_entry = 0;
    int istop = NOSTOP;
    LineSource* src = nullptr;
    char strvalue[STRVALUE] = {};
    int n = 0;
    char comchar = 0;
    int plevel = 0;
    tagVariationScan vscan;   // where the variation being skipped ends
    int record_errors = 0;
    int nread = 0;       // White moves read, stored or not
    int eolLine = 0;     // where the end of the previous line is: its line
    int eolCol = 0;      // and the column after its last character
    int plies = 0;       // moves stored: the ply the notes read next belong to
    std::string note;    // the text of the comment, glyph or variation being skipped
    std::vector<tagTextAt> noteAt;   // where each of its characters stands
};

void zLookForResult(MoveReader& rd) {
    GameResult r;
    int istop;
    rd.istop = zEndsWithResultAtEol(*rd.src, rd.line, r, istop) ? istop : NOSTOP;
}

// Reads the next piece, stepping over "%" escape lines, and places the
// position before it: on the end of the line before (a blank at EOLPOS) when
// the piece begins a physical line, else on its first character. False when
// there is no further line.
bool zNextLine(MoveReader& rd) {
    LineSource& src = *rd.src;
    rd.eolLine = src.physline;
    rd.eolCol = src.pieceCol + rd.len + 1;
    const bool continues = !src.endsLine;
    for (;;) {
        if (!zReadLine(src, rd.line, rd.len)) return false;
        if (src.zStartsLine() && rd.len >= 2 && rd.line[0] == '%') {
            src.zSkipRestOfLine(rd.line, rd.len);
            continue;
        }
        break;
    }
    // Only the line kept may stop the reading: a result on a skipped "%" line does not.
    zLookForResult(rd);
    rd.sptr = continues ? 0 : EOLPOS;
    return true;
}

// Advances to the next character: one of the line, or the end of the line
// (a blank at EOLPOS) when a further line was read. False when the stop
// position is reached or there is no further line.
bool zAdvance(MoveReader& rd) {
    ++rd.sptr;
    if (rd.sptr >= rd.istop) return false;
    if (rd.sptr < rd.len) return true;
    if (!zNextLine(rd)) return false;
    return rd.sptr < rd.istop;
}

char zCharAt(const MoveReader& rd) { return rd.sptr == EOLPOS ? ' ' : rd.line[rd.sptr]; }

// "0-0" and "0-0-0" are castling written with zeros.
void zRewriteCastling(MoveReader& rd) {
    char* s = rd.line + rd.sptr;
    const int room = rd.len - rd.sptr;
    if (room < 3 || s[0] != '0' || s[1] != '-' || s[2] != '0') return;
    s[0] = 'O';
    s[2] = 'O';
    if (room >= 5 && s[3] == '-' && s[4] == '0') s[4] = 'O';
}

// One more ply of the main line; a glyph written as the move's suffix is
// noted for it (the move keeps its text as written).
void zNoteStored(MoveReader& rd) {
    ++rd.plies;
    std::string move = rd.strvalue;
    if (const int nag = zSplitGlyph(move)) rd.moves->notes.nags[rd.plies].push_back(nag);
}

void zStoreWhite(MoveReader& rd) {
    zGetString(GS_END, rd.strvalue, rd.n, 0);
    ++rd.nread;
    if (!MoveText::zHolds(rd.nread)) return;   // read and checked, but not stored
    Normal& hdr = *rd.hdr;
    hdr.nmoves = static_cast<int16_t>(rd.nread);
    zCopyField(rd.moves->white[rd.nread], rd.strvalue);
    hdr.lastcolor = 1;
    rd.moves->zMarkComment(hdr.nmoves, 1, 0);
    zNoteStored(rd);
}

void zStoreBlack(MoveReader& rd) {
    zGetString(GS_END, rd.strvalue, rd.n, 0);
    if (!MoveText::zHolds(rd.nread)) return;
    Normal& hdr = *rd.hdr;
    zCopyField(rd.moves->black[rd.nread], rd.strvalue);
    hdr.lastcolor = -1;
    rd.moves->zMarkComment(hdr.nmoves, -1, 0);
    zNoteStored(rd);
}

// The action on entering state s, with the current character.
void zAction(MoveReader& rd, int s) {
    switch (s) {
    case BEGIN_NUMBER: case BEGIN_WHITE: case BEGIN_BLACK:
        zGetString(GS_START, rd.strvalue, rd.n, rd.inchar);
        break;
    case CONT_NUMBER: case CONT_WHITE: case CONT_BLACK:
        zGetString(GS_CONTINUE, rd.strvalue, rd.n, rd.inchar);
        break;
    case END_NUMBER_BLANK: case END_NUMBER_POINT:
        zGetString(GS_END, rd.strvalue, rd.n, 0);   // the move number is neither kept nor checked
        break;
    case END_WHITE: zStoreWhite(rd); break;
    case END_BLACK: zStoreBlack(rd); break;
    default: break;
    }
}

// Skips what the opener at the current position opens; the position ends on
// the closing character. False when the stop position or the end of the
// window came first.
bool zSkip(MoveReader& rd, char opener) {
    rd.comchar = opener;
    rd.plevel = 1;
    rd.vscan = tagVariationScan{};
    rd.note.clear();
    rd.noteAt.clear();
    const bool kept = opener == '{' || opener == '(' || opener == ';' || opener == '$';
    // Whether c closes the comment (braces nesting) or the variation.
    auto closes = [&rd, opener](char c) {
        if (opener == '(') return rd.vscan.zTake(c);
        if (c == '{') ++rd.plevel;
        return c == '}' && --rd.plevel == 0;
    };
    for (;;) {
        if (!zAdvance(rd)) return false;
        const bool eol = rd.sptr == EOLPOS;
        if (!eol && (opener == '{' || opener == '(')) {
            // A comment or a variation is taken up to the end of the line (or
            // the stop position) at once: only its own brackets count, and a
            // variation's own comments may hold any parenthesis.
            const int end = std::min(rd.len, rd.istop);
            const int from = rd.sptr;
            bool closed = false;
            for (int i = from; i < end && !closed; ++i) {
                closed = closes(rd.line[i]);
                if (closed) rd.sptr = i;
            }
            const int upto = closed ? rd.sptr + 1 : end;
            rd.note.append(rd.line + from, static_cast<std::size_t>(upto - from));
            const int col = rd.src->pieceCol + 1;
            for (int i = from; i < upto; ++i) rd.noteAt.push_back(tagTextAt{rd.src->physline, col + i});
            if (closed) return true;
            rd.sptr = end - 1;   // the next advance ends the line, or stops
            continue;
        }
        const char c = zCharAt(rd);
        if (kept) {
            // Kept as read, the closing character too (dropped when the note is taken).
            rd.note += eol ? '\n' : c;
            rd.noteAt.push_back(eol ? tagTextAt{rd.eolLine, rd.eolCol}
                                    : tagTextAt{rd.src->physline, rd.src->pieceCol + rd.sptr + 1});
        }
        switch (rd.comchar) {
        case '{':
        case '(':
            if (eol) {
                rd.vscan.zLineEnd();
                break;
            }
            if (closes(c)) return true;
            break;
        case '<': if (!eol && c == '>') return true; break;
        case '[': if (!eol && c == ']') return true; break;
        case ';': if (eol) return true; break;
        case '$': if (eol || !zIsDigit(c)) return true; break;
        default: return true;
        }
    }
}

// True for the first comment of a move text or an NTR game when it holds the
// start position that its header took.
bool zIsSetupNote(const MoveReader& rd, const std::string& text) {
    if (rd.plies != 0 || !rd.hdr || (rd.hdr->format != GFMOV && rd.hdr->format != GFNTR)) return false;
    if (rd.moves->notes.comments.contains(0) || zFieldView(rd.hdr->start_fen).empty()) return false;
    return text.starts_with(SETUPCOMMENT.substr(1));
}

// Takes the note just skipped (closed when closed is true) into the main
// line's notes, at the ply read last; at is where its opener stands.
void zTakeNote(MoveReader& rd, char opener, bool closed, tagTextAt at) {
    MoveLine& notes = rd.moves->notes;
    std::string& text = rd.note;
    // The closing character, and the one that ended a glyph's digits, are not the note's.
    if (closed && !text.empty() && opener != ';') {
        text.pop_back();
        rd.noteAt.pop_back();
    }
    switch (opener) {
    case '{':
        // The comment a move text or an NTR game gives its start position in
        // is the game's start, which the header has taken: not a note.
        if (zIsSetupNote(rd, text)) break;
        [[fallthrough]];
    case ';': notes.zAddComment(rd.plies, zNoteText(text)); break;
    case '$': {
        int nag = 0;
        std::size_t k = 0;
        for (; k < text.size() && text[k] >= '0' && text[k] <= '9' && nag < 1000; ++k) nag = nag * 10 + (text[k] - '0');
        if (k > 0) notes.nags[rd.plies].push_back(nag);
        break;
    }
    case '(': {
        tagVariation v;
        v.ply = rd.plies;
        v.at = at;
        zReadVariationText(text, rd.noteAt, v.line);
        notes.variations.push_back(std::move(v));
        break;
    }
    default: break;
    }
}

// A move still being collected when the text ends is stored like any other.
int zFinish(MoveReader& rd) {
    if (rd.left == BEGIN_WHITE || rd.left == CONT_WHITE) zAction(rd, END_WHITE);
    if (rd.left == BEGIN_BLACK || rd.left == CONT_BLACK) zAction(rd, END_BLACK);
    return 0;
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
        auto in = [c](const char* set) {
            for (; *set; ++set)
                if (*set == c) return true;
            return false;
        };
        t.of[i] = static_cast<int8_t>(zIsBlank(c) ? C_BLANK : zIsDigit(c) ? C_DIGIT : c == '.' ? C_POINT
                                      : zIsLetter(c) ? C_LETTER : c != '\0' && in("+-#=/!?") ? C_SIGN
                                      : c != '\0' && in("{(<[;$") ? C_OPENER : C_OTHER);
    }
    return t;
}

constexpr tagClasses Classes = zBuildClasses();

}  // namespace

namespace moves {
int zGetInpt(char c) { return Classes.of[static_cast<unsigned char>(c)]; }
}  // namespace moves

void zClearMoveSection() {
    movetext.zClear();
    ZPLISTCLEARCOMMENTS();
}

int zReadMoveSection(LineSource& src, const char* firstline, int record_errors) {
    const int r = zReadMoveSection(src, normal, movetext, zShownErrors(), firstline, record_errors);
    // The markers of an earlier game must not show on this one.
    ZPLISTCLEARCOMMENTS();
    // The play list numbers the moves of a set-up position from its own first move.
    tagStartPos start;
    std::string why;
    const int shift = zGameStart(normal, start, why) == FEN_OK ? zSlotShift(start) : 0;
    for (const int color : {1, -1}) {
        const std::vector<int16_t>& marks = color == 1 ? movetext.wcomment : movetext.bcomment;
        for (std::size_t k = 0; k < marks.size(); ++k)
            if (marks[k]) ZPLISTADDCOMMENT(static_cast<int>(k) + shift, color, marks[k]);
    }
    return r;
}

int zReadMoveSection(LineSource& src, Normal& hdr, MoveText& moves, tagErrorSink& errs, const char* firstline,
                     int record_errors) {
    MoveReader rd;
    rd.hdr = &hdr;
    rd.moves = &moves;
    rd.errs = &errs;
    rd.src = &src;
    rd.record_errors = record_errors;
    moves.zClear();
    hdr.nmoves = 0;

    rd.len = static_cast<int>(zCopyBounded(rd.line, MAXLINE, firstline ? firstline : ""));
    // A PGN game's comments may end a line with a result word: it ends
    // the game only outside them, as in the scan.
    struct Follow {
        LineSource& src;
        ~Follow() { src.zFollowComments(false); }
    } follow{src};
    if (hdr.format == GFPGN) src.zFollowComments(true, rd.line, rd.len);
    if (rd.len == 0) {
        rd.eolLine = src.physline;
        rd.eolCol = 1;
        if (!zReadLine(src, rd.line, rd.len)) return 0;
    }
    zLookForResult(rd);

    rd.left = LOOK_NUMBER;
    rd.sptr = 0;
    for (;;) {
        if (rd.sptr >= rd.istop) return zFinish(rd);
        if (rd.sptr >= rd.len) {
            if (!zNextLine(rd)) return zFinish(rd);
            if (rd.sptr >= rd.istop) return zFinish(rd);
        }
        if (rd.sptr != EOLPOS && rd.line[rd.sptr] == '0') zRewriteCastling(rd);
        rd.inchar = zCharAt(rd);
        rd.inpt = Classes.of[static_cast<unsigned char>(rd.inchar)];
        rd.entry = FSM[rd.left][rd.inpt];
        if (rd.entry < 0) return 1;
        // The common step: one more character of a number or a move.
        if ((rd.entry == CONT_WHITE || rd.entry == CONT_BLACK || rd.entry == CONT_NUMBER) && rd.inchar != '\0' &&
            rd.n >= 0 && rd.n < STRVALUE_MAX) {
            rd.strvalue[rd.n++] = rd.inchar;
            rd.left = rd.entry;
            ++rd.sptr;
            continue;
        }

        const char opener = rd.inchar;
        int next = rd.entry;
        if (rd.entry >= 100) {
            next = rd.entry - 100;
            rd.recover_entry = MV_IGNORE;
            if (rd.record_errors) {
                // The end of a line is reported where it is: after that line's last character.
                const bool eol = rd.sptr == EOLPOS;
                rd.errs->zRecord(ORIGIN_MOVES, rd.left, rd.inpt, rd.inchar, eol ? rd.eolLine : src.physline,
                                 eol ? rd.eolCol : src.pieceCol + rd.sptr + 1, next, rd.recover_entry);
            }
            rd.inchar = '\0';
        }

        if (rd.inpt == C_OPENER) {
            // An opener that ends a move stands after that move: store it first,
            // so that its comment mark is not overwritten by the move's own.
            const bool endsMove = (next == END_WHITE && (rd.left == BEGIN_WHITE || rd.left == CONT_WHITE)) ||
                                  (next == END_BLACK && (rd.left == BEGIN_BLACK || rd.left == CONT_BLACK));
            int color = (rd.left == END_WHITE || rd.left == LOOK_BLACK || rd.left == LOOK_BLACK_AFTER_COMMENT) ? 1 : -1;
            if (endsMove) {
                zAction(rd, next);
                color = next == END_WHITE ? 1 : -1;
            }
            if (MoveText::zHolds(rd.nread)) moves.zMarkComment(hdr.nmoves, color, src.physline);
            const tagTextAt at = rd.sptr == EOLPOS ? tagTextAt{rd.eolLine, rd.eolCol}
                                                   : tagTextAt{src.physline, src.pieceCol + rd.sptr + 1};
            const bool closed = zSkip(rd, opener);
            zTakeNote(rd, opener, closed, at);
            if (!closed) return 0;
            rd.inchar = zCharAt(rd);
            if (!endsMove) zAction(rd, next);
        } else {
            zAction(rd, next);
        }
        rd.left = next;
        ++rd.sptr;
    }
}
