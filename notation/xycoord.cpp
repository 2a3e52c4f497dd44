// The coordinate notations: XYa ("e2e4", "e7e8=Q") and XYn ("5254", the
// numbers of correspondence chess) name the from-square and the to-square.
// Neither shape is algebraic or descriptive text, so reading them first
// changes nothing for those.
#include "erepmove.h"
#include "notareaders.h"

namespace notaconv {

namespace {

// The file and rank of one square at s: letter and digit (XYa) or two digits (XYn).
bool zSquare(const tagMoveText& t, int at, bool numeric, int& x, int& y) {
    const char f = t.zAt(at, '\0'), r = t.zAt(at + 1, '\0');
    if (numeric ? (f < '1' || f > '8') : (f < 'a' || f > 'h')) return false;
    if (r < '1' || r > '8') return false;
    x = numeric ? f - '1' : f - 'a';
    y = r - '1';
    return true;
}

bool zEndChar(char c) {
    return c == '\0' || c == ' ' || c == '+' || c == '#' || c == '!' || c == '?';
}

}  // namespace

int zCoordShape(const char* strin, int& fx, int& fy, int& tx, int& ty, int& promo) {
    // Most texts are algebraic: their first two characters are no square.
    const char* q = strin ? strin : "";
    if (!((q[0] >= 'a' && q[0] <= 'h') || (q[0] >= '1' && q[0] <= '8')) || q[1] < '1' || q[1] > '8') return 0;
    const tagMoveText t(strin);
    const bool numeric = t.zAt(0, '\0') >= '1' && t.zAt(0, '\0') <= '8';
    if (!zSquare(t, 0, numeric, fx, fy) || !zSquare(t, 2, numeric, tx, ty)) return 0;
    int pos = 4;
    promo = 0;
    // The promotion piece, with or without "=" (NIC writes none).
    if (t.zAt(pos, '\0') == '=') ++pos;
    const char p = t.zAt(pos, '\0');
    if (p == 'Q' || p == 'R' || p == 'B' || p == 'N') {
        promo = zCheckPromo(p, t.zAt(pos + 1, '\0'));
        ++pos;
    } else if (pos == 5) {
        return 0;   // "=" without a piece
    }
    for (; pos < t.len; ++pos) {
        if (!zEndChar(t.s[pos])) return 0;
    }
    return 1;
}

int zCoordToXY(const Game* board, int color, int& playi, int nplays, tagPlay* plays, const char* strin) {
    int fx, fy, tx, ty, promo;
    if (!zCoordShape(strin, fx, fy, tx, ty, promo)) return MEBADCHAR;
    // Only the plays between those two squares can match.
    zNamedPlays(zSquareBit(fx, fy), zSquareBit(tx, ty), nplays, plays);
    if (nplays < 0 || !plays) nplays = 0;
    for (int i = 1; i <= nplays; ++i) {
        tagPlay& p = plays[i];
        if (p.fx != fx || p.fy != fy || p.tx != tx || p.ty != ty) continue;
        playi = i;
        if (p.promotion != 0) {
            const int piece = promo ? promo : 5;
            const int man = board ? board->B[fx][fy] : 0;
            p.promotion = static_cast<int16_t>(man < 0 || (man == 0 && color != 1) ? -piece : piece);
        }
        return 0;
    }
    zRecordMoveError(MEILLEGAL, ORIGINSAN, 0, 0, 0, 1, strin && *strin ? strin[0] : ' ', 0, 0, 0, 0, 0, 0, 0, 0);
    return MEILLEGAL;
}

}  // namespace notaconv
