/*
 * Stores the moves of a game, one list per colour indexed by move number, and turns them into
 * text. zPlistAdd writes a ply, and zAnnotate then adds its promotion and check status. Reading
 * goes through zRecord, which has a blank record for plies not stored, while writing goes through
 * zRecordToWrite, which grows the list. zGetStrplay builds the text in order: the move in the
 * chosen notation, the marks, and last the piece letters of the language.
 */
#include "notation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fixedstr.h"

namespace {

// Writers test this first, because zRecordToWrite would grow the list to whatever number it is
// given.
bool zInTable(int move) { return move >= 0 && move <= MAXMOVENO; }

const tagPlRecord NORECORD{};

// English letter of a promotion piece by code magnitude; blank where no man
// can be promoted to.
constexpr char PROMOLETTERS[] = "  RNBQ ";

// The sign of the code does not matter: 5 and -5 both give "Q". Other magnitudes give a null
// character, which callers read as no promotion.
char zPromoLetter(int code) {
    const int m = std::abs(code);
    return (m >= 2 && m <= 5) ? PROMOLETTERS[m] : '\0';
}

// A coordinate as a character from first ('a' or '1'); a value off the board
// shows as '?' rather than as some other byte.
char zCoordChar(int v, char first) { return (v >= 0 && v <= 7) ? static_cast<char>(first + v) : '?'; }

bool zIsNotation(const char* notation, const char* id) { return notation && std::strcmp(notation, id) == 0; }

}  // namespace

const tagPlRecord& Notation::zRecord(int move, int color) const {
    const std::vector<tagPlRecord>& plies = color == 1 ? wplies : bplies;
    // A negative move becomes a huge unsigned number in the cast and so gets the blank record as
    // well.
    return static_cast<std::size_t>(move) < plies.size() ? plies[static_cast<std::size_t>(move)] : NORECORD;
}

// Moves skipped over get blank records. The reference is good only until the list grows again.
tagPlRecord& Notation::zRecordToWrite(int move, int color) {
    std::vector<tagPlRecord>& plies = color == 1 ? wplies : bplies;
    const auto k = static_cast<std::size_t>(move);
    if (k >= plies.size()) {
        // A typical game in one allocation; then doubling.
        if (plies.capacity() <= k) plies.reserve(std::max<std::size_t>({k + 1, 2 * plies.capacity(), 128}));
        plies.resize(k + 1);
    }
    return plies[k];
}

void Notation::zResetCounters() {
    fmove = 1;
    fcolor = 1;
    // Move 0 of Black is the ply just before move 1 of White, so the list counts as empty.
    imove = 0;
    icolor = -1;
    nmove = 0;
    ncolor = -1;
}

void Notation::zSetFirst(int move, int color) {
    fmove = static_cast<int16_t>(move);
    fcolor = static_cast<int16_t>(color == 1 ? 1 : -1);
    // fmove and fcolor are stored before zStartPly is called, as it gets no arguments to work
    // from.
    const Mly start = zStartPly();
    imove = nmove = start.move;
    icolor = ncolor = start.color;
}

void Notation::zPlistAdd(int move, int color, const char* san, const char* descriptive, int fx, int fy,
                         int tx, int ty) {
    if (!zInTable(move)) return;
    const bool white = color == 1;
    nmove = static_cast<int16_t>(move);
    ncolor = white ? 1 : -1;
    tagPlRecord& r = zRecordToWrite(move, ncolor);
    zCopyField(r.atext, san);
    zCopyField(r.dtext, descriptive);
    r.c[0] = static_cast<int16_t>(fx);
    r.c[1] = static_cast<int16_t>(fy);
    r.c[2] = static_cast<int16_t>(tx);
    r.c[3] = static_cast<int16_t>(ty);
    // A ply played over an older one must not inherit its marks, so zAnnotate has to come after
    // this call. The comment value is left as it was.
    r.promo = 0;
    r.status = NORMAL;
}

Playresult Notation::zAnnotate(int promotion, Playresult status, int move, int color) {
    if (zInTable(move)) {
        tagPlRecord& r = zRecordToWrite(move, color == 1 ? 1 : -1);
        r.promo = static_cast<int16_t>(promotion);
        r.status = status;
    }
    // The status is handed back unchanged, even when the move is outside the table and nothing was
    // stored.
    return status;
}

void Notation::zPlistAddComment(int move, int color, int value) {
    if (!zInTable(move)) return;
    // A missing record reads as no comment already.
    if (value == 0 && static_cast<std::size_t>(move) >= (color == 1 ? wplies : bplies).size()) return;
    zRecordToWrite(move, color == 1 ? 1 : -1).comment = static_cast<int16_t>(value);
}

// Returns the stored value itself, not just yes or no, and 0 for a ply without a record.
int Notation::zPlistIsComment(int move, int color) const { return zRecord(move, color == 1 ? 1 : -1).comment; }

void Notation::zClearComments() {
    for (tagPlRecord& r : wplies) r.comment = 0;
    for (tagPlRecord& r : bplies) r.comment = 0;
}

namespace {

// Which of the four notations an id names (0 for none): the id is compared
// whole, as strcmp would.
enum { NOTA_NONE, NOTA_EDN, NOTA_SAN, NOTA_XYA, NOTA_XYN };

int zNotationOf(const char* n) {
    // The tests stop at the first null character, so a short id is not read past its end. A fourth
    // character, as in "SANX", rules the id out.
    if (!n || n[0] == '\0' || n[1] == '\0' || n[2] == '\0' || n[3] != '\0') return NOTA_NONE;
    if (n[0] == 'E' && n[1] == 'D' && n[2] == 'N') return NOTA_EDN;
    if (n[0] == 'S' && n[1] == 'A' && n[2] == 'N') return NOTA_SAN;
    if (n[0] == 'X' && n[1] == 'Y' && n[2] == 'A') return NOTA_XYA;
    if (n[0] == 'X' && n[1] == 'Y' && n[2] == 'N') return NOTA_XYN;
    return NOTA_NONE;
}

// zXlateStrplay on a text of n bytes in place.
void zXlate(char* s, std::size_t n, const char* lang) {
    if (!lang) return;
    for (int i = 0; i < 6; ++i)
        if (lang[i] == '\0') return;  // fewer than six letters: English
    if (std::memcmp(lang, ENGLISHLETTERS, 6) == 0) return;
    // Each character is replaced once, by its original value. With "BSLTDK" a "P" becomes "B" and
    // is not turned on into "L". Lower case file letters stay, so "Nbxd2" becomes "Sbxd2".
    for (std::size_t i = 0; i < n; ++i) {
        switch (s[i]) {
        case 'P': s[i] = lang[0]; break;
        case 'N': s[i] = lang[1]; break;
        case 'B': s[i] = lang[2]; break;
        case 'R': s[i] = lang[3]; break;
        case 'Q': s[i] = lang[4]; break;
        case 'K': s[i] = lang[5]; break;
        default: break;
        }
    }
}

}  // namespace

// Writes at most three characters, such as "=Q+", and no terminator. For GFNIC the same ply gives
// just "Q".
std::size_t Notation::zAppendStrann(char* out, GameFormat format, int move, int color) const {
    std::size_t n = 0;
    if (!zInTable(move)) return n;
    const tagPlRecord& r = zRecord(move, color == 1 ? 1 : -1);
    if (const char letter = zPromoLetter(r.promo)) {
        if (format != GFNIC) out[n++] = '=';
        out[n++] = letter;
    }
    if (format == GFNIC) return n;  // NIC text carries no check marks
    const Playresult status = r.status;
    if (status == CHECKMATE) {
        out[n++] = '#';
    } else if (status == CHECK) {
        out[n++] = '+';
    }
    return n;
}

std::string Notation::zGetStrann(GameFormat format, int move, int color) const {
    char out[4];
    return std::string(out, zAppendStrann(out, format, move, color));
}

// The buffer needs room for the move, up to three marks and the terminator; the returned length
// leaves the terminator out. A stored "e8" with promotion 5 and check becomes "e8=Q+", then
// "e8=D+" with "BSLTDK", and 5 is returned.
std::size_t Notation::zGetStrplay(char* out, GameFormat format, const char* notation, int move, int color,
                                  const char* lang) const {
    std::size_t n = 0;
    // A move outside the table thus leaves a valid empty string.
    out[0] = '\0';
    if (!zInTable(move)) return n;
    const tagPlRecord& r = zRecord(move, color == 1 ? 1 : -1);
    const int which = zNotationOf(notation);
    if (which == NOTA_EDN || which == NOTA_SAN) {
        const std::string_view text = which == NOTA_EDN ? zFieldView(r.dtext) : zFieldView(r.atext);
        std::memcpy(out, text.data(), text.size());
        n = text.size();
    } else if (which == NOTA_XYA || which == NOTA_XYN) {
        // Coordinates 4, 1, 4, 3 read "e2e4" in XYA and "5254" in XYN; the two differ only in how
        // the file is written.
        const bool isxya = which == NOTA_XYA;
        const int16_t* c = r.c;
        out[n++] = zCoordChar(c[0], isxya ? 'a' : '1');
        out[n++] = zCoordChar(c[1], '1');
        out[n++] = zCoordChar(c[2], isxya ? 'a' : '1');
        out[n++] = zCoordChar(c[3], '1');
    }
    n += zAppendStrann(out + n, format, move, color);
    // Done after the marks are appended so that the promotion letter is translated too.
    zXlate(out, n, lang);
    out[n] = '\0';
    return n;
}

std::string Notation::zGetStrplay(GameFormat format, const char* notation, int move, int color,
                                  const char* lang) const {
    char out[STRPLAYMAX];
    return std::string(out, zGetStrplay(out, format, notation, move, color, lang));
}

std::string Notation::zGetMoveString(GameFormat format, const char* notation, int move, int color,
                                     const char* lang) const {
    return zMakeAMoveString(move, color, zGetStrplay(format, notation, move, color, lang));
}

// Counts the equals sign with the promotion letter, as the formats other than GFNIC write it.
int Notation::zGetAnnLen(int move, int color) const {
    if (!zInTable(move)) return 0;
    const tagPlRecord& r = zRecord(move, color == 1 ? 1 : -1);
    return (zPromoLetter(r.promo) ? 2 : 0) + ((r.status == CHECK || r.status == CHECKMATE) ? 1 : 0);
}

// Works out the length without building the text, so it has to stay in step with the notations in
// zGetStrplay. Translation swaps letters one for one and does not change it.
int Notation::zGetStrLen(const char* notation, int move, int color) const {
    if (!zInTable(move)) return 0;
    const tagPlRecord& r = zRecord(move, color == 1 ? 1 : -1);
    int n = 0;
    if (zIsNotation(notation, "SAN")) {
        n = static_cast<int>(zFieldLen(r.atext));
    } else if (zIsNotation(notation, "EDN")) {
        n = static_cast<int>(zFieldLen(r.dtext));
    } else if (zIsNotation(notation, "XYA") || zIsNotation(notation, "XYN")) {
        n = 4;
    }
    return n + zGetAnnLen(move, color);
}

void zXlateStrplay(std::string& strplay, const char* lang) { zXlate(strplay.data(), strplay.size(), lang); }

// Move 12 gives "12 e4  ..." for White and "12  ... e5" for Black, the dots taking the place of
// the other side's move.
std::string zMakeAMoveString(int move, int color, const std::string& strplay) {
    std::string s = std::to_string(move) + ' ';
    if (color == 1) {
        s += strplay + ' ' + " ...";
    } else {
        s += " ... " + strplay;
    }
    return s;
}
