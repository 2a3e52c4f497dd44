// Descriptive text of a play. The target is named by the kind of man taken
// or by the square's name, the moving man by its kind; each gets qualified
// by wing, file or rank when other plays of the same kind of man would fit
// the shorter text.
#include <cstdlib>

#include "notaconv.h"
#include "notatext.h"
#include "notawriters.h"

namespace notaconv {

const int8_t positiontype[3][3][3] = {
    // column 0: row 0, 1, 2 by wing 0, 1, 2
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
    // column 1
    {{-1, 10, 11}, {-1, 12, 13}, {-1, -1, -1}},
    // column 2
    {{-1, -1, 14}, {-1, -1, -1}, {-1, -1, -1}},
};

const int8_t qualtable[15][4] = {
    {3, 0, 0, 0}, {4, 1, 5, 2}, {4, 5, 5, 2}, {3, 5, 5, 8}, {4, 1, 7, 2},
    {4, 7, 7, 2}, {3, 6, 6, 8}, {4, 1, 7, 2}, {4, 7, 7, 2}, {3, 6, 6, 8},
    {4, 5, 5, 5}, {3, 5, 5, 5}, {4, 7, 7, 7}, {3, 6, 6, 6}, {3, 6, 5, 5},
};

void zGetSideQualifiers(const Game* board, const tagPlay& play, char& pS, char& qS) {
    const char low = board->progcolor == 1 ? 'K' : 'Q';
    const char high = board->progcolor == 1 ? 'Q' : 'K';
    pS = play.fx < 4 ? low : high;
    qS = play.tx < 4 ? low : high;
}

void zGetRowQualifiers(const tagPlay& play, char& pn, char& qn) {
    static constexpr char digits[] = "0123456789";
    int n = play.fy + 1, m = play.ty + 1;
    if (play.sfrom > 0) {
        n = 9 - n;
        m = 9 - m;
    }
    pn = n >= 0 && n <= 9 ? digits[n] : '?';
    qn = m >= 0 && m <= 9 ? digits[m] : '?';
}

}  // namespace notaconv

using namespace notaconv;

namespace {

char DESCTEXT[WRITERTEXTLEN];

constexpr char PIECELETTERS[] = " PRNBQK";  // by code magnitude
// Descriptive file letters by x, for progcolor -1 and for progcolor 1.
constexpr char DFILES[2][9] = {"RNBQKBNR", "RNBKQBNR"};

// Form codes of qualtable, letter by letter: p piece, w wing, [ wing unless
// the file letter is Q or K, f file, r rank, / itself.
constexpr const char* FORMS[9] = {"p", "wp", "[fp", "fr", "[fr", "p/r", "p/fr", "p/[fr", "fp"};

// Types of qualtable: the moving man (1, 2, 3) and the target (0 to 3).
int zType(int code) {
    switch (std::abs(code)) {
    case 0: return 0;
    case 1: return 3;
    case 5: return 2;
    default: return 1;
    }
}

// A play as the descriptive text sees it: an en passant capture takes the
// pawn beside it, so its target is that pawn's square.
tagPlay zAsWritten(const tagPlay& p) {
    tagPlay w = p;
    if (p.enpassant == 1) {
        w.ty = p.fy;
        w.sto = static_cast<int16_t>(-p.sfrom);
    }
    return w;
}

// The squares of the other plays of the list that the short text of the play
// would also fit. Sized for the largest list of plays and filled no further.
struct tagRival {
    int8_t fx, fy, tx, ty;
};
tagRival RIVALS[MAXGPLAYS];

int zDegree(int count, int n) { return count == 0 ? 0 : count == n ? 2 : 1; }
// Two files count as one wing when both lie below 5 or both above 2.
bool zSameWing(int a, int b) { return (a < 5 && b < 5) || (a > 2 && b > 2); }

// The case of the rivals that share the play's to-square (source) or not
// (target), from their columns, rows and wings against the play's.
int zCase(const tagPlay& play, int nrivals, bool source) {
    int n = 0, col = 0, row = 0, wing = 0;
    for (int i = 0; i < nrivals; ++i) {
        const tagRival& r = RIVALS[i];
        const bool sameTo = r.tx == play.tx && r.ty == play.ty;
        if (source) {
            if (!sameTo || (r.fx == play.fx && r.fy == play.fy)) continue;
            ++n;
            col += r.fx == play.fx;
            row += r.fy == play.fy;
            wing += zSameWing(r.fx, play.fx);
        } else {
            if (sameTo) continue;
            ++n;
            col += r.tx == play.tx;
            row += r.ty == play.ty;
            wing += zSameWing(r.tx, play.tx);
        }
    }
    if (n == 0) return 0;
    const int c = positiontype[zDegree(col, n)][zDegree(row, n)][zDegree(wing, n)];
    return c < 0 ? 0 : c;  // no set of distinct squares leads there
}

void zWriteForm(tagTextOut& out, int form, char piece, char wing, char file, char rank) {
    for (const char* f = FORMS[form]; *f; ++f) {
        switch (*f) {
        case 'p': out.zAdd(piece); break;
        case 'w': out.zAdd(wing); break;
        case '[': if (file != 'Q' && file != 'K') out.zAdd(wing); break;
        case 'f': out.zAdd(file); break;
        case 'r': out.zAdd(rank); break;
        default: out.zAdd(*f); break;
        }
    }
}

}  // namespace

const char* ZXYTODESCRIPTIVE(const Game* board, const tagPlay& move, int nplays, const tagPlay* plays) {
    tagTextOut out(DESCTEXT);
    if (move.castle == 1) {
        const char* c = zCastleText(move.castlecode);
        out.zAdd(c ? c : "?");
        return DESCTEXT;
    }
    // PxP alone only when no other pawn can take a pawn; else the pawn taken
    // en passant gets named like any other.
    const tagPlay play = zAsWritten(move);
    const int man = std::abs(play.sfrom), taken = std::abs(play.sto);
    if (!board || man < 1 || man > 6 || taken > 6 || !zOnBoard(play.fx, play.fy) || !zOnBoard(play.tx, play.ty)) {
        out.zAdd('?');
        return DESCTEXT;
    }
    const bool capture = play.sto != 0;

    // Squares with the target's name: every square holding the kind of man
    // taken, or the to-square and its mirror on the other wing.
    bool named[8][8] = {};
    if (capture) {
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) named[x][y] = board->B[x][y] == play.sto;
    } else {
        named[play.tx][play.ty] = true;
        if (play.tx != 3 && play.tx != 4) named[7 - play.tx][play.ty] = true;
    }

    int nrivals = 0;
    if (plays) {
        for (int i = 1; i <= nplays && nrivals < MAXGPLAYS; ++i) {
            // An en passant capture lands on an empty square, so the text of a
            // quiet step to a square of that name would fit it too.
            const tagPlay r = (!capture && plays[i].enpassant == 1) ? plays[i] : zAsWritten(plays[i]);
            if (r.fx == play.fx && r.fy == play.fy && r.tx == play.tx && r.ty == play.ty) continue;
            if (r.sfrom != play.sfrom || (r.sto != 0) != capture || !zOnBoard(r.tx, r.ty)) continue;
            if (!named[r.tx][r.ty]) continue;
            RIVALS[nrivals++] = tagRival{static_cast<int8_t>(r.fx), static_cast<int8_t>(r.fy),
                                         static_cast<int8_t>(r.tx), static_cast<int8_t>(r.ty)};
        }
    }
    const int targetcase = zCase(play, nrivals, false);
    const int sourcecase = zCase(play, nrivals, true);
    const int left = qualtable[sourcecase][zType(play.sfrom)];
    const int right = qualtable[targetcase][zType(play.sto)];

    char pS, qS, pn, qn;
    zGetSideQualifiers(board, play, pS, qS);
    zGetRowQualifiers(play, pn, qn);
    const char* files = DFILES[board->progcolor == 1 ? 1 : 0];
    zWriteForm(out, left, PIECELETTERS[man], pS, files[play.fx], pn);
    out.zAdd(capture ? 'x' : '-');
    zWriteForm(out, right, PIECELETTERS[taken], qS, files[play.tx], qn);
    return DESCTEXT;
}
