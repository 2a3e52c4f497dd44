// The algebraic reader: a state machine over the move text that notes the
// moving man and whatever squares the text gives, then the one legal play
// that fits them.
#include "erepmove.h"
#include "notareaders.h"

namespace notaconv {

namespace {

// Character classes.
enum : int { SANFILE = 0, SANPIECE = 1, SANKING = 2, SANDIGIT = 3, SANX = 4, SANEND = 5, SANOTHER = 6 };

// Entries 1..33 are the action to perform and the next state; 0 and -1 stop
// with an error, 99 tries castling, 100 ends the move.
constexpr int NSANSTATES = 34;
constexpr int SANCASTLE = 99;
constexpr int SANDONE = 100;
constexpr int8_t SANfsm[NSANSTATES][7] = {
    //  a-h  BNQR    K  digit   x  end  other
    {1, 3, 13, 0, 0, 0, 99},     // 0
    {17, 0, 0, 2, 16, 0, -1},    // 1 pawn file
    {0, 100, 0, 0, 0, 100, -1},  // 2 pawn move complete: a piece letter is the promotion
    {4, 0, 0, 10, 22, 0, -1},    // 3 piece letter
    {6, 0, 0, 5, 28, 0, -1},     // 4 piece and file
    {8, 0, 0, 0, 31, 100, -1},   // 5 piece and square
    {0, 0, 0, 7, 0, 0, -1},      // 6 piece, from-file, to-file
    {0, 0, 0, 0, 0, 100, -1},    // 7
    {0, 0, 0, 9, 0, 0, -1},      // 8 piece, from-square, to-file
    {0, 0, 0, 0, 0, 100, -1},    // 9
    {11, 0, 0, 0, 25, 0, -1},    // 10 piece, from-rank
    {0, 0, 0, 12, 0, 0, -1},     // 11
    {0, 0, 0, 0, 0, 100, -1},    // 12
    {14, 0, 0, 0, 19, 0, -1},    // 13 king
    {0, 0, 0, 15, 0, 0, -1},     // 14
    {0, 0, 0, 0, 0, 100, -1},    // 15
    {17, 0, 0, 0, 0, 0, -1},     // 16 pawn capture
    {0, 0, 0, 18, 0, 0, -1},     // 17
    {0, 100, 0, 0, 0, 100, -1},  // 18 pawn capture complete
    {20, 0, 0, 0, 0, 0, -1},     // 19 king capture
    {0, 0, 0, 21, 0, 0, -1},     // 20
    {0, 0, 0, 0, 0, 100, -1},    // 21
    {23, 0, 0, 0, 0, 0, -1},     // 22 piece capture
    {0, 0, 0, 24, 0, 0, -1},     // 23
    {0, 0, 0, 0, 0, 100, -1},    // 24
    {26, 0, 0, 0, 0, 0, -1},     // 25 piece with from-rank capture
    {0, 0, 0, 27, 0, 0, -1},     // 26
    {0, 0, 0, 0, 0, 100, -1},    // 27
    {29, 0, 0, 0, 0, 0, -1},     // 28 piece with from-file capture
    {0, 0, 0, 30, 0, 0, -1},     // 29
    {0, 0, 0, 0, 0, 100, -1},    // 30
    {32, 0, 0, 0, 0, 0, -1},     // 31 piece with from-square capture
    {0, 0, 0, 33, 0, 0, -1},     // 32
    {0, 0, 0, 0, 0, 100, -1},    // 33
};

// What an entry does with the character read.
enum : int8_t {
    ANONE,      // never entered
    APAWN,      // moving man = pawn; to-file = its file
    APIECE,     // moving man = the piece noted by the class
    ATOFILE,    // to-file = its file
    ASHIFTFILE, // from-file = to-file; to-file = its file
    ATORANK,    // to-rank = its digit - 1
    ASHIFTRANK, // from-rank = to-rank; to-rank = its digit - 1
    AFROMRANK,  // from-rank = its digit - 1
    ACAPTURE,   // a capture mark: allowed here, never compared with the board
};
constexpr int8_t SANaction[NSANSTATES] = {
    ANONE,      APAWN,      ATORANK,    APIECE,     ATOFILE,    // 0..4
    ATORANK,    ASHIFTFILE, ATORANK,    ASHIFTFILE, ASHIFTRANK, // 5..9
    AFROMRANK,  ATOFILE,    ATORANK,    APIECE,     ATOFILE,    // 10..14
    ATORANK,    ACAPTURE,   ASHIFTFILE, ATORANK,    ACAPTURE,   // 15..19
    ATOFILE,    ATORANK,    ACAPTURE,   ATOFILE,    ATORANK,    // 20..24
    ACAPTURE,   ATOFILE,    ATORANK,    ACAPTURE,   ASHIFTFILE, // 25..29
    ATORANK,    ACAPTURE,   ASHIFTFILE, ASHIFTRANK,             // 30..33
};

bool zOnBoard(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }

}  // namespace

namespace {

// zGetInptSAN's answers for every byte: the class, and the man a piece letter names.
struct tagSanClasses {
    int8_t cls[256];
    int8_t piece[256];
};

constexpr tagSanClasses zBuildSanClasses() {
    tagSanClasses t{};
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        int8_t cls = SANOTHER, piece = 0;
        if (c >= 'a' && c <= 'h') {
            cls = SANFILE;
        } else if (c == 'B' || c == 'N' || c == 'Q' || c == 'R') {
            cls = SANPIECE;
            piece = c == 'B' ? 4 : c == 'N' ? 3 : c == 'Q' ? 5 : 2;
        } else if (c == 'K') {
            cls = SANKING;
            piece = 6;
        } else if (c == 'x') {
            cls = SANX;
        } else if (c == ' ' || c == '+' || c == '#' || c == '=' || c == '!' || c == '?') {
            cls = SANEND;
        } else if (c >= '0' && c <= '9') {
            cls = SANDIGIT;
        }
        t.cls[i] = cls;
        t.piece[i] = piece;
    }
    return t;
}

constexpr tagSanClasses SanClasses = zBuildSanClasses();

}  // namespace

int zGetInptSAN(char c, int& inpiece) {
    if (c >= 'a' && c <= 'h') return SANFILE;
    switch (c) {
    case 'B': inpiece = 4; return SANPIECE;
    case 'N': inpiece = 3; return SANPIECE;
    case 'Q': inpiece = 5; return SANPIECE;
    case 'R': inpiece = 2; return SANPIECE;
    case 'K': inpiece = 6; return SANKING;
    case 'x': return SANX;
    case ' ': case '+': case '#': case '=': case '!': case '?': return SANEND;
    default: break;
    }
    if (c >= '0' && c <= '9') return SANDIGIT;
    return SANOTHER;
}

int zCheckForCastle(const char* strin, int color, int& x1, int& y1, int& x2, int& y2) {
    const tagMoveText t(strin);
    auto isO = [](char c) { return c == 'O' || c == '0'; };
    if (t.len < 3 || !isO(t.s[0]) || t.s[1] != '-' || !isO(t.s[2])) return 0;
    y1 = y2 = color == -1 ? 7 : 0;
    x1 = 4;
    if (t.len >= 4 && t.s[3] == '-') {
        if (t.len < 5 || !isO(t.s[4])) return 0;
        x2 = 2;
    } else {
        x2 = 6;
    }
    return 1;
}

int zCheckPromo(char a, char b) {
    auto piece = [](char c) {
        switch (c) {
        case 'Q': return 5;
        case 'B': return 4;
        case 'R': return 2;
        case 'N': return 3;
        default: return 0;
        }
    };
    if (a == '=') return piece(b) ? piece(b) : 5;
    return piece(a) ? piece(a) : 5;
}

int zSANToXY(const Game* board, int color, int& playi, int nplays, tagPlay* plays, const char* strin) {
    const tagMoveText text(strin);
    int man = 0, inpiece = 0;
    int fromfile = -1, fromrank = -1, tofile = -1, torank = -1;
    int state = 0, pos = 0, cls = SANEND, entry = 0;
    char c = ' ';
    for (;;) {
        if (text.zInside(pos)) {
            c = text.s[pos];
            // zGetInptSAN, looked up.
            const unsigned char u = static_cast<unsigned char>(c);
            cls = SanClasses.cls[u];
            if (SanClasses.piece[u]) inpiece = SanClasses.piece[u];
        } else {
            c = ' ';
            cls = SANEND;
        }
        entry = SANfsm[state][cls];
        if (entry == 0 || entry == -1) {
            const int code = entry == 0 ? MEBADCHAR : MEOTHERCHAR;
            zRecordMoveError(code, ORIGINSAN, state, cls, entry, pos + 1, c, 0, 0, 0, 0, 0, 0, 0, 0);
            return code;
        }
        if (entry == SANCASTLE) {
            if (!zCheckForCastle(text.s, color, fromfile, fromrank, tofile, torank)) {
                zRecordMoveError(MEBADCHAR, ORIGINSAN, state, cls, entry, pos + 1, c, 0, 0, 0, 0, 0, 0, 0, 0);
                return MEBADCHAR;
            }
            man = 6;
            break;
        }
        if (entry == SANDONE) break;
        switch (SANaction[entry]) {
        case APAWN: man = 1; tofile = c - 'a'; break;
        case APIECE: man = inpiece; break;
        case ATOFILE: tofile = c - 'a'; break;
        case ASHIFTFILE: fromfile = tofile; tofile = c - 'a'; break;
        case ATORANK: torank = c - '1'; break;
        case ASHIFTRANK: fromrank = torank; torank = c - '1'; break;
        case AFROMRANK: fromrank = c - '1'; break;
        default: break;
        }
        state = entry;
        ++pos;
    }

    // The player's men are negative.
    if (color != board->progcolor) man = -man;
    // Only plays of that man onto that square can match.
    zNamedPlays(zSquaresOf(*board, man), zSquareBit(tofile, torank), nplays, plays);
    if (nplays < 0 || !plays) nplays = 0;
    int nmatch = 0;
    for (int i = 1; i <= nplays; ++i) {
        tagPlay& p = plays[i];
        if (p.tx != tofile || p.ty != torank || !zOnBoard(p.fx, p.fy) || board->B[p.fx][p.fy] != man) continue;
        if (fromfile != -1 && p.fx != fromfile) continue;
        if (fromrank != -1 && p.fy != fromrank) continue;
        if (++nmatch == 2) {
            const tagPlay& first = plays[playi];
            zRecordMoveError(MEAMBIGUOUS, ORIGINSAN, state, cls, entry, pos, c, first.fx, first.fy, first.tx,
                             first.ty, p.fx, p.fy, p.tx, p.ty);
            return MEAMBIGUOUS;
        }
        playi = i;
        if (p.promotion != 0) {
            const int promo = zCheckPromo(text.zAt(pos, '\0'), text.zAt(pos + 1, '\0'));
            p.promotion = static_cast<int16_t>(man < 0 ? -promo : promo);
        }
    }
    if (nmatch == 0) {
        zRecordMoveError(MEILLEGAL, ORIGINSAN, state, cls, entry, pos + 1, c, 0, 0, 0, 0, 0, 0, 0, 0);
        return MEILLEGAL;
    }
    return 0;
}

}  // namespace notaconv
