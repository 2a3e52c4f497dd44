#include "notation.h"

#include <cstdlib>
#include <cstring>

#include "fixedstr.h"

namespace {

bool zInTable(int move) { return move >= 0 && move < PLMOVES; }

// English letter of a promotion piece by code magnitude; blank where no man
// can be promoted to.
constexpr char PROMOLETTERS[] = "  RNBQ ";

char zPromoLetter(int code) {
    const int m = std::abs(code);
    return (m >= 2 && m <= 5) ? PROMOLETTERS[m] : '\0';
}

// A coordinate as a character from first ('a' or '1'); a value off the board
// shows as '?' rather than as some other byte.
char zCoordChar(int v, char first) { return (v >= 0 && v <= 7) ? static_cast<char>(first + v) : '?'; }

bool zIsNotation(const char* notation, const char* id) { return notation && std::strcmp(notation, id) == 0; }

}  // namespace

Notation::Notation() {
    std::memset(dwhite, 0, sizeof dwhite);
    std::memset(dblack, 0, sizeof dblack);
    std::memset(awhite, 0, sizeof awhite);
    std::memset(ablack, 0, sizeof ablack);
    std::memset(cwhite, 0, sizeof cwhite);
    std::memset(cblack, 0, sizeof cblack);
    std::memset(wpromo, 0, sizeof wpromo);
    std::memset(bpromo, 0, sizeof bpromo);
    for (int i = 0; i < PLMOVES; ++i) wstatus[i] = bstatus[i] = NORMAL;
    zClearComments();
}

void Notation::zResetCounters() {
    fmove = 1;
    fcolor = 1;
    imove = 0;
    icolor = -1;
    nmove = 0;
    ncolor = -1;
}

void Notation::zPlistAdd(int move, int color, const char* san, const char* descriptive, int fx, int fy,
                         int tx, int ty) {
    if (!zInTable(move)) return;
    const bool white = color == 1;
    nmove = static_cast<int16_t>(move);
    ncolor = white ? 1 : -1;
    zCopyField(white ? awhite[move] : ablack[move], san);
    zCopyField(white ? dwhite[move] : dblack[move], descriptive);
    int16_t* c = white ? cwhite[move] : cblack[move];
    c[0] = static_cast<int16_t>(fx);
    c[1] = static_cast<int16_t>(fy);
    c[2] = static_cast<int16_t>(tx);
    c[3] = static_cast<int16_t>(ty);
    (white ? wpromo : bpromo)[move] = 0;
    (white ? wstatus : bstatus)[move] = NORMAL;
}

Playresult Notation::zAnnotate(int promotion, Playresult status, int move, int color) {
    if (zInTable(move)) {
        const bool white = color == 1;
        (white ? wpromo : bpromo)[move] = static_cast<int16_t>(promotion);
        (white ? wstatus : bstatus)[move] = status;
    }
    return status;
}

void Notation::zPlistAddComment(int move, int color, int value) {
    if (zInTable(move)) (color == 1 ? wcomment : bcomment)[move] = static_cast<int16_t>(value);
}

int Notation::zPlistIsComment(int move, int color) const {
    return zInTable(move) ? (color == 1 ? wcomment : bcomment)[move] : 0;
}

void Notation::zClearComments() {
    std::memset(wcomment, 0, sizeof wcomment);
    std::memset(bcomment, 0, sizeof bcomment);
}

std::string Notation::zGetStrann(GameFormat format, int move, int color) const {
    std::string strann;
    if (!zInTable(move)) return strann;
    const bool white = color == 1;
    if (const char letter = zPromoLetter((white ? wpromo : bpromo)[move])) {
        if (format != GFNIC) strann += '=';
        strann += letter;
    }
    if (format == GFNIC) return strann;  // NIC text carries no check marks
    const Playresult status = (white ? wstatus : bstatus)[move];
    if (status == CHECKMATE) {
        strann += '#';
    } else if (status == CHECK) {
        strann += '+';
    }
    return strann;
}

std::string Notation::zGetStrplay(GameFormat format, const char* notation, int move, int color,
                                  const char* lang) const {
    std::string strplay;
    if (!zInTable(move)) return strplay;
    const bool white = color == 1;
    const bool isxya = zIsNotation(notation, "XYA");
    const bool isxyn = zIsNotation(notation, "XYN");
    if (zIsNotation(notation, "EDN")) {
        strplay = zFieldView(white ? dwhite[move] : dblack[move]);
    } else if (zIsNotation(notation, "SAN")) {
        strplay = zFieldView(white ? awhite[move] : ablack[move]);
    } else if (isxya || isxyn) {
        const int16_t* c = white ? cwhite[move] : cblack[move];
        strplay += zCoordChar(c[0], isxya ? 'a' : '1');
        strplay += zCoordChar(c[1], '1');
        strplay += zCoordChar(c[2], isxya ? 'a' : '1');
        strplay += zCoordChar(c[3], '1');
    }
    strplay += zGetStrann(format, move, color);
    zXlateStrplay(strplay, lang);
    return strplay;
}

std::string Notation::zGetMoveString(GameFormat format, const char* notation, int move, int color,
                                     const char* lang) const {
    return zMakeAMoveString(move, color, zGetStrplay(format, notation, move, color, lang));
}

int Notation::zGetAnnLen(int move, int color) const {
    if (!zInTable(move)) return 0;
    const bool white = color == 1;
    const Playresult status = (white ? wstatus : bstatus)[move];
    return (zPromoLetter((white ? wpromo : bpromo)[move]) ? 2 : 0) +
           ((status == CHECK || status == CHECKMATE) ? 1 : 0);
}

int Notation::zGetStrLen(const char* notation, int move, int color) const {
    if (!zInTable(move)) return 0;
    const bool white = color == 1;
    int n = 0;
    if (zIsNotation(notation, "SAN")) {
        n = static_cast<int>(zFieldLen(white ? awhite[move] : ablack[move]));
    } else if (zIsNotation(notation, "EDN")) {
        n = static_cast<int>(zFieldLen(white ? dwhite[move] : dblack[move]));
    } else if (zIsNotation(notation, "XYA") || zIsNotation(notation, "XYN")) {
        n = 4;
    }
    return n + zGetAnnLen(move, color);
}

void zXlateStrplay(std::string& strplay, const char* lang) {
    if (!lang || strnlen(lang, 6) < 6) return;
    for (char& ch : strplay) {
        if (const char* p = std::strchr(ENGLISHLETTERS, ch); p && ch != '\0') ch = lang[p - ENGLISHLETTERS];
    }
}

std::string zMakeAMoveString(int move, int color, const std::string& strplay) {
    std::string s = std::to_string(move) + ' ';
    if (color == 1) {
        s += strplay + ' ' + " ...";
    } else {
        s += " ... " + strplay;
    }
    return s;
}
