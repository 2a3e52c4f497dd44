// The descriptive reader: the text describes the moving man (before x or -)
// and the target (after it); each description becomes a set of squares, and
// the move is the one legal play from the first set into the second.
#include "erepmove.h"
#include "notareaders.h"

namespace notaconv {

// Module-wide, rebuilt at every call.
int PART = 0;  // 0 the moving man, 1 the target
int ROW = 0;   // row of the last rank digit read, from the mover's side
tagLetters LETTERS[2];
tagSquareSet SETS[2];

namespace {

// Character classes: 0..5 are the piece letters P R N B Q K.
enum : int { DSLASH = 6, DDIGIT = 7, DX = 8, DDASH = 9, DEND = 10, DOTHER = 11 };

// Entries 1..16 are the next state; 0 and -1 stop with an error; 100..108
// describe the part just read (SETKINDS) and end it.
constexpr int NDSTATES = 17;
constexpr int8_t FSM[NDSTATES][12] = {
    //  P   R   N   B   Q   K   /  dig   x    -  end oth
    {1, 2, 2, 2, 5, 5, 0, 0, 0, 0, 0, -1},                  // 0
    {0, 0, 0, 0, 0, 0, 10, 0, 100, 100, 100, -1},           // 1 P
    {4, 0, 0, 0, 0, 0, 10, 3, 100, 100, 100, -1},           // 2 R, N, B
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 103, -1},                // 3 B3
    {0, 0, 0, 0, 0, 0, 0, 0, 108, 108, 108, -1},            // 4 RP
    {4, 7, 7, 7, 0, 0, 10, 3, 100, 100, 100, -1},           // 5 Q, K
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1},                  // 6 never entered
    {9, 0, 0, 0, 0, 0, 0, 8, 101, 101, 101, -1},            // 7 KN
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 104, -1},                // 8 KB3
    {0, 0, 0, 0, 0, 0, 0, 0, 102, 102, 102, -1},            // 9 KNP
    {0, 11, 11, 11, 13, 13, 0, 16, 0, 0, 0, -1},            // 10 N/
    {0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, -1},                 // 11 N/B
    {0, 0, 0, 0, 0, 0, 0, 0, 106, 106, 106, -1},            // 12 N/B3
    {0, 14, 14, 14, 0, 0, 0, 12, 0, 0, 0, -1},              // 13 N/K
    {0, 0, 0, 0, 0, 0, 0, 15, 0, 0, 0, -1},                 // 14 N/KB
    {0, 0, 0, 0, 0, 0, 0, 0, 107, 107, 107, -1},            // 15 N/KB3
    {0, 0, 0, 0, 0, 0, 0, 0, 105, 105, 105, -1},            // 16 R/1
};

// Square-set kinds (entry - 100): which letter of the part gives the piece,
// the column and the wing (0: not given), whether only the current row
// counts, and whether the squares must be empty instead of holding the man.
struct tagSetKind {
    int8_t piece, column, side, atrow, empty;
};
constexpr tagSetKind SETKINDS[9] = {
    {1, 0, 0, 0, 0},  // 100 P, N
    {2, 0, 1, 0, 0},  // 101 KN, QR
    {3, 2, 1, 0, 0},  // 102 KNP, QBP
    {0, 1, 0, 1, 1},  // 103 B3, K4
    {0, 2, 1, 1, 1},  // 104 KB3
    {1, 0, 0, 1, 0},  // 105 R/1
    {1, 2, 0, 1, 0},  // 106 N/B3, R/K1
    {1, 3, 2, 1, 0},  // 107 N/KB3
    {2, 1, 0, 0, 0},  // 108 RP, QP
};

// Files named by a column letter and by a wing letter, by piece code, as bit
// masks over x with progcolor -1 (bit x set); the other orientation mirrors them.
constexpr uint8_t COLUMNFILES[7] = {0, 0, 0x81, 0x42, 0x24, 0x08, 0x10};
constexpr uint8_t WINGFILES[7] = {0, 0, 0, 0, 0, 0x0F, 0xF0};

void zClearParts() {
    PART = 0;
    ROW = 0;
    LETTERS[0] = LETTERS[1] = tagLetters{};
    SETS[0] = SETS[1] = tagSquareSet{};
}

void zAddSquare(tagSquareSet& set, int x, int y) {
    if (!set.on[x][y]) {
        set.on[x][y] = 1;
        ++set.n;
    }
}

int zLetter(int part, int i) { return i > 0 && i < LETTERS[part].n + 1 ? LETTERS[part].piece[i] : 0; }

// O-O and O-O-O, letters only: the king's two squares, or 0 when the text
// is not castling.
int zLetterCastle(const tagMoveText& t, const Game* board, Player player, int& xf, int& xt, int& row) {
    if (t.len < 3 || t.s[0] != 'O' || t.s[1] != '-' || t.s[2] != 'O') return 0;
    row = player == PROGRAM ? 7 : 0;
    const bool flipped = board->progcolor == 1;
    if (t.zAt(3, ' ') != '-') {
        xf = flipped ? 3 : 4;
        xt = flipped ? 1 : 6;
        return 1;
    }
    if (t.zAt(4, ' ') == 'O') {
        xf = flipped ? 3 : 4;
        xt = flipped ? 5 : 2;
        return 1;
    }
    return 0;
}

}  // namespace

int zGetinpt(char c, Player player) {
    static constexpr char pieces[] = "PRNBQK";
    if (c == 'x') return DX;
    const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    for (int i = 0; i < 6; ++i) {
        if (u == pieces[i]) {
            tagLetters& l = LETTERS[PART];
            if (l.n < MAXLETTERS) l.piece[++l.n] = static_cast<int16_t>(i + 1);
            return i;
        }
    }
    if (c >= '0' && c <= '8') {
        ROW = player == PLAYER ? c - '1' : '8' - c;
        return DDIGIT;
    }
    switch (c) {
    case '/': return DSLASH;
    case '-': return DDASH;
    case ' ': case '+': case '!': case '?': case '#': return DEND;
    // "=" ends the target of a promotion as the program writes it ("P-K8=N"),
    // and the piece letter after it is read as the promotion. "P-K8(N)" is
    // taken the same way when a caller hands it over whole; in game text "("
    // opens a variation, so the move tables never hold that form.
    case '=': case '(': return PART == 1 ? DEND : DOTHER;
    default: return DOTHER;
    }
}

void zFindPieces(const Game* board, Player player, int qtype, int piece, int column, int row, int side) {
    if (qtype < 0 || qtype > 8) return;
    const tagSetKind& k = SETKINDS[qtype];
    tagSquareSet& set = SETS[PART];
    const int man = piece * (PART == 0 ? player : -player);
    unsigned files = column > 0 && column < 7 ? COLUMNFILES[column] : 0xFF;
    if (side > 0 && side < 7) files &= WINGFILES[side];
    for (int fx = 0; fx < 8; ++fx) {
        if (!(files & (1u << fx))) continue;
        const int x = board->progcolor == 1 ? 7 - fx : fx;
        for (int y = 0; y < 8; ++y) {
            if (k.atrow && y != row) continue;  // a row off the board (digit 0) names no square
            const int code = board->B[x][y];
            if (k.empty ? code == 0 : code == man) zAddSquare(set, x, y);
        }
    }
}

int zDescriptiveToXY(const Game* board, int color, int& playi, int nplays, tagPlay* plays, const char* strin) {
    const Player player = color == board->progcolor ? PROGRAM : PLAYER;
    const tagMoveText text(strin);
    zClearParts();
    int state = 0, pos = 0, cls = DEND, entry = 0;
    char c = text.zAt(0, ' ');

    int xf = 0, xt = 0, row = 0;
    if (zLetterCastle(text, board, player, xf, xt, row)) {
        zAddSquare(SETS[0], xf, row);
        zAddSquare(SETS[1], xt, row);
    } else {
        // Past the end the text reads as blanks, which end every description.
        for (;;) {
            c = text.zAt(pos, ' ');
            cls = zGetinpt(c, player);
            entry = FSM[state][cls];
            if (entry == 0 || entry == -1) {
                const int code = entry == 0 ? MEBADCHAR : MEOTHERCHAR;
                zRecordMoveError(code, ORIGINDESCRIPTIVE, state, cls, entry, pos + 1, c, 0, 0, 0, 0, 0, 0, 0, 0);
                return code;
            }
            if (entry >= 100) {
                // A move has two parts; an x or - after the target cannot stand there.
                if (PART == 1 && cls != DEND) {
                    zRecordMoveError(MEBADCHAR, ORIGINDESCRIPTIVE, state, cls, entry, pos + 1, c, 0, 0, 0, 0, 0, 0,
                                     0, 0);
                    return MEBADCHAR;
                }
                const tagSetKind& k = SETKINDS[entry - 100];
                zFindPieces(board, player, entry - 100, zLetter(PART, k.piece), zLetter(PART, k.column), ROW,
                            zLetter(PART, k.side));
            }
            state = entry;
            ++pos;
            if (cls == DEND) break;
            if (cls == DX || cls == DDASH) {
                PART = 1;
                state = 0;
            }
        }
    }

    if (SETS[0].n == 0) {
        zRecordMoveError(MENOPIECE, ORIGINDESCRIPTIVE, state, cls, entry, pos + 1, c, 0, 0, 0, 0, 0, 0, 0, 0);
        return MENOPIECE;
    }
    if (SETS[1].n == 0) {
        zRecordMoveError(MENOTARGET, ORIGINDESCRIPTIVE, state, cls, entry, pos + 1, c, 0, 0, 0, 0, 0, 0, 0, 0);
        return MENOTARGET;
    }

    // Only plays from the first set can match.
    uint64_t from = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (SETS[0].on[x][y]) from |= zSquareBit(x, y);
    zNamedPlays(from, ALLSQUARES, nplays, plays);
    if (nplays < 0 || !plays) nplays = 0;
    const auto inSet = [](int part, int x, int y) {
        return x >= 0 && x < 8 && y >= 0 && y < 8 && SETS[part].on[x][y] != 0;
    };
    int nmatch = 0;
    for (int i = 1; i <= nplays; ++i) {
        tagPlay& p = plays[i];
        if (!inSet(0, p.fx, p.fy)) continue;
        // An en passant capture goes to an empty square; a target written as
        // the pawn it takes (PxP) names the square that pawn stands on.
        if (!inSet(1, p.tx, p.ty) && !(p.enpassant && inSet(1, p.tx, p.fy))) continue;
        if (++nmatch == 2) {
            const tagPlay& first = plays[playi];
            zRecordMoveError(MEAMBIGUOUS, ORIGINDESCRIPTIVE, state, cls, entry, pos + 1, c, first.fx, first.fy,
                             first.tx, first.ty, p.fx, p.fy, p.tx, p.ty);
            return MEAMBIGUOUS;
        }
        playi = i;
        if (p.promotion != 0) {
            const int promo = zCheckPromo(text.zAt(pos, ' '), text.zAt(pos + 1, ' '));
            p.promotion = static_cast<int16_t>(p.sfrom < 0 ? -promo : promo);
        }
    }
    if (nmatch == 0) {
        zRecordMoveError(MEILLEGAL, ORIGINDESCRIPTIVE, state, cls, entry, pos + 1, c, 0, 0, 0, 0, 0, 0, 0, 0);
        return MEILLEGAL;
    }
    return 0;
}

}  // namespace notaconv
