// Legal plays of one side, in a fixed order: squares a1, a2, ... h8, each
// man's targets in its generator's order, castling last.
#include <array>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "chessrules.h"
#include "rulesimpl.h"

namespace chessrules {

int ANYPLAYS = 0;
int FOUNDAPLAY = 0;
int x = 0;
int y = 0;
uint64_t TOMASK = ~uint64_t{0};
int COUNTONLY = 0;

namespace {

// The mover's king, found once per generation (see KingMode).
int KINGMODE = KSCAN;
int KINGSQ = 0;
int KINGCODE = 0;
int KINGATT = 0;  // sign of the men that attack the mover's king
int INCHECK = 0;
// The mover's men whose play is tried on the one line from their king: while
// counting those that alone stand between it and a slider, else all on its lines.
uint64_t PINNED = 0;
int LASTINCHECK = -1;  // whether the last generation's king stood in check; -1 not known

// The men of the king on k (attacked by men of sign a, whose sets are men)
// that are the only man between it and a slider of sign a that moves along
// that line.
uint64_t zPinned(const int16_t* b, int k, int a, const tagAttackers& men) {
    uint64_t pinned = 0;
    for (int r = 0; r < 8; ++r) {
        const uint64_t sliders = r < 4 ? men.diagonal : men.straight;
        const uint64_t ray = Rules.raymask[k][r];
        if (!(ray & sliders)) continue;
        // The first man on the line is the king's own, the second a slider of the line's kind.
        const int first = zFirstOnRay(r, ray & men.occupied);
        if ((b[first] ^ a) >= 0) continue;
        const uint64_t beyond = ray & men.occupied & ~(uint64_t{1} << first);
        if (beyond && ((sliders >> zFirstOnRay(r, beyond)) & 1)) pinned |= uint64_t{1} << first;
    }
    return pinned;
}

// What zLocateKing found last, and for which board and side: a position is
// usually asked about several times in a row (its status after the play that
// made it, then the translation of the next play, then the writers), and the
// answer depends on nothing else.
struct tagKingMemo {
    int valid = 0;
    int side = 0, progcolor = 0, playercolor = 0;
    int16_t B[64];
    int mode = KSCAN, sq = 0, incheck = 0;
} KINGMEMO;

// The squares on the eight lines from each square.
constexpr std::array<uint64_t, 64> zBuildLines() {
    std::array<uint64_t, 64> lines{};
    for (int s = 0; s < 64; ++s)
        for (int k = 0; k < 8; ++k) lines[s] |= Rules.raymask[s][k];
    return lines;
}
constexpr std::array<uint64_t, 64> KingLines = zBuildLines();

// The squares a pawn of the program's side ([1]) or the player's ([0]) on a
// square may reach: steps, double step and captures (en passant included).
constexpr std::array<std::array<uint64_t, 64>, 2> zBuildPawnReach() {
    std::array<std::array<uint64_t, 64>, 2> reach{};
    for (int prog = 0; prog < 2; ++prog) {
        const int dir = prog ? -1 : 1;
        for (int s = 0; s < 64; ++s) {
            const int x = s >> 3, y = s & 7, y1 = y + dir;
            if (y1 < 0 || y1 > 7) continue;
            uint64_t m = uint64_t{1} << (x * 8 + y1);
            if (y == (prog ? 6 : 1)) m |= uint64_t{1} << (x * 8 + y + 2 * dir);
            if (x > 0) m |= uint64_t{1} << ((x - 1) * 8 + y1);
            if (x < 7) m |= uint64_t{1} << ((x + 1) * 8 + y1);
            reach[prog][s] = m;
        }
    }
    return reach;
}
constexpr std::array<std::array<uint64_t, 64>, 2> PawnReach = zBuildPawnReach();

// The squares a man of each kind (code 1..6) on a square may reach, for the
// program's side ([1]) and the player's ([0]); castling aside.
constexpr std::array<std::array<std::array<uint64_t, 64>, 7>, 2> zBuildReach() {
    std::array<std::array<std::array<uint64_t, 64>, 7>, 2> reach{};
    for (int prog = 0; prog < 2; ++prog) {
        for (int s = 0; s < 64; ++s) {
            uint64_t diagonal = 0, straight = 0;
            for (int k = 0; k < 4; ++k) diagonal |= Rules.raymask[s][k];
            for (int k = 4; k < 8; ++k) straight |= Rules.raymask[s][k];
            reach[prog][1][s] = PawnReach[prog][s];
            reach[prog][2][s] = straight;
            reach[prog][3][s] = Rules.knightmask[s];
            reach[prog][4][s] = diagonal;
            reach[prog][5][s] = diagonal | straight;
            reach[prog][6][s] = Rules.kingmask[s];
        }
    }
    return reach;
}
constexpr auto Reach = zBuildReach();

// The squares from which a man of any kind of the program's side ([1]) or the
// player's ([0]) may reach a square.
constexpr std::array<std::array<uint64_t, 64>, 2> zBuildReachedFrom() {
    std::array<std::array<uint64_t, 64>, 2> from{};
    for (int prog = 0; prog < 2; ++prog)
        for (int s = 0; s < 64; ++s)
            for (int v = 1; v <= 6; ++v)
                for (int t = 0; t < 64; ++t)
                    if ((Reach[prog][v][s] >> t) & 1) from[prog][t] |= uint64_t{1} << s;
    return from;
}
constexpr auto ReachedFrom = zBuildReachedFrom();

void zLocateKing(Game& g, int side) {
    const int color = side > 0 ? g.progcolor : g.playercolor;
    KINGCODE = color == g.progcolor ? 6 : -6;
    KINGATT = zAttackerSign(g, color);
    const int16_t* b = &g.B[0][0];
    tagKingMemo& m = KINGMEMO;
    // Counting never meets a position twice in a row: it keeps nothing.
    const bool remember = !COUNTONLY;
    if (!(remember && m.valid && m.side == side && m.progcolor == g.progcolor && m.playercolor == g.playercolor &&
          std::memcmp(m.B, b, sizeof m.B) == 0)) {
        // The attackers' sets and the king in one pass over the board.
        const tagAttackers men = zAttackersOf(b, KINGATT, KINGCODE);
        const uint64_t kings = men.code;
        if (kings == 0) {
            KINGMODE = KNONE;
            INCHECK = 0;
        } else if ((kings & (kings - 1)) == 0) {
            KINGMODE = KONE;
            KINGSQ = __builtin_ctzll(kings);
            INCHECK = zAttackedBy(b, KINGSQ, KINGATT, men);
        } else {
            KINGMODE = KSCAN;
        }
        LASTINCHECK = KINGMODE == KSCAN ? -1 : INCHECK;
        if (COUNTONLY) {
            PINNED = KINGMODE != KONE || INCHECK ? 0 : zPinned(b, KINGSQ, KINGATT, men);
            return;
        }
        m.valid = 1;
        m.side = side;
        m.progcolor = g.progcolor;
        m.playercolor = g.playercolor;
        m.mode = KINGMODE;
        m.sq = KINGSQ;
        m.incheck = INCHECK;
        std::memcpy(m.B, b, sizeof m.B);
    }
    KINGMODE = m.mode;
    KINGSQ = m.sq;
    INCHECK = m.incheck;
    LASTINCHECK = m.mode == KSCAN ? -1 : m.incheck;
    // Only a man on a line from the king can open that line: those are tried
    // on that one line.
    PINNED = KINGMODE != KONE || INCHECK ? 0 : KingLines[KINGSQ];
}

// Is the king on square k attacked along its ray r by a slider of sign a?
inline int zRayAttacked(const int16_t* b, int k, int r, int a) {
    const tagTargets& ray = Rules.ray[k][r];
    const int slider = (r < 4 ? 4 : 2) * a, queen = 5 * a;
    for (int i = 0; i < ray.n; ++i) {
        const int v = b[ray.sq[i]];
        if (v != 0) return v == slider || v == queen;
    }
    return 0;
}

// Is the mover's king attacked with the trial play (onto t) on the board?
inline int zTrialInCheck(Game& g, int t, int sfrom) {
    switch (KINGMODE) {
    case KNONE:
        return 0;
    case KONE:
        return zAttackedSq(&g.B[0][0], sfrom == KINGCODE ? t : KINGSQ, KINGATT);
    default:
        return g.zKingInCheck(sfrom > 0 ? g.progcolor : g.playercolor);
    }
}

// While plays are only counted, a man other than the king that is not pinned
// to a king out of check has every play its generator finds (only a king is
// never taken): those are counted without the legality filter.
inline bool zCountsFreely(int s, int me) {
    return COUNTONLY && KINGMODE == KONE && !INCHECK && me != KINGCODE && !((PINNED >> s) & 1);
}

inline void zTry(Game& g, bool freely, int t, int v, int& nPlays, tagPlay* Plays) {
    if (freely) {
        nPlays += v != 6 && v != -6;
    } else if ((TOMASK >> t) & 1) {
        g.zAddPlay(x, y, t >> 3, t & 7, nPlays, Plays);
    }
}

// Slides along rays first..last-1 from the scanned square; a ray with no
// square plays are tried onto is not walked.
inline void zSlide(Game& g, int first, int last, int& nPlays, tagPlay* Plays) {
    const int16_t* b = &g.B[0][0];
    const int s = x * 8 + y;
    const int me = b[s];
    const bool freely = zCountsFreely(s, me);
    for (int k = first; k < last; ++k) {
        if (!(TOMASK & Rules.raymask[s][k])) continue;
        const tagTargets& ray = Rules.ray[s][k];
        for (int i = 0; i < ray.n; ++i) {
            const int t = ray.sq[i];
            const int v = b[t];
            if (v != 0 && (v ^ me) >= 0) break;  // own man
            zTry(g, freely, t, v, nPlays, Plays);
            if (v != 0) break;  // capture ends the ray
        }
        if (ANYPLAYS && FOUNDAPLAY) return;
    }
}

// Steps to each target that is empty or holds a man of the other side.
inline void zStep(Game& g, const tagTargets& targets, uint64_t mask, int& nPlays, tagPlay* Plays) {
    if (!(TOMASK & mask)) return;
    const int16_t* b = &g.B[0][0];
    const int s = x * 8 + y;
    const int me = b[s];
    const bool freely = zCountsFreely(s, me);
    for (int i = 0; i < targets.n; ++i) {
        const int t = targets.sq[i];
        const int v = b[t];
        if (v == 0 || (v ^ me) < 0) zTry(g, freely, t, v, nPlays, Plays);
    }
}

}  // namespace
}  // namespace chessrules

using namespace chessrules;

namespace chessrules {
namespace {

// The legal plays from the squares of `from` onto the squares of `to`, in the
// order of the full list (squares in scan order, castling last).
int zGenerate(Game& g, Player player, uint64_t from, uint64_t to, int& nPlays, tagPlay* Plays, int anyplays) {
    ANYPLAYS = anyplays;
    FOUNDAPLAY = 0;
    nPlays = 0;
    TOMASK = to;
    const int side = player == PLAYER ? -1 : 1;
    zLocateKing(g, side);
    const int16_t* b = &g.B[0][0];
    // Plays onto one square (a move text's target) come only from the squares
    // that reach it.
    uint64_t movers = from;
    const bool onto = to && !(to & (to - 1)) && !COUNTONLY;
    const int t = onto ? __builtin_ctzll(to) : -1;
    if (onto) movers &= ReachedFrom[side > 0][t];
    // Bit x * 8 + y in rising order is the scan order: a1, a2, ... h8.
    for (uint64_t squares = movers & zSquaresOfSide(g, side); squares; squares &= squares - 1) {
        const int s = __builtin_ctzll(squares);
        const int v = b[s] * side;
        if (v <= 0 || v > 6) continue;
        // A man that cannot reach any square asked for is passed over.
        if (!(TOMASK & Reach[side > 0][v][s])) continue;
        x = s >> 3;
        y = s & 7;
        if (onto && v != 1) {
            // One square asked for: the one step, or the one line walked up to it.
            const int vt = b[t];
            if (vt != 0 && (vt ^ b[s]) >= 0) continue;  // own man
            if (v == 2 || v == 4 || v == 5) {
                const tagTargets& ray = Rules.ray[s][Rules.line[s][t]];
                int i = 0;
                while (ray.sq[i] != t && b[ray.sq[i]] == 0) ++i;
                if (ray.sq[i] != t) continue;  // a man stands between
            }
            g.zAddPlay(x, y, t >> 3, t & 7, nPlays, Plays);
            if (anyplays && FOUNDAPLAY) break;
            continue;
        }
        switch (v) {
        case 1: g.zMovePawn(nPlays, Plays); break;
        case 2: g.zMoveRook(nPlays, Plays); break;
        case 3: g.zMoveKnight(nPlays, Plays); break;
        case 4: g.zMoveBishop(nPlays, Plays); break;
        case 5: g.zMoveQueen(nPlays, Plays); break;
        case 6: g.zMoveKing(nPlays, Plays); break;
        default: break;
        }
        if (anyplays && FOUNDAPLAY) break;
    }
    if (anyplays && FOUNDAPLAY) {
        KINGMODE = KSCAN;
        TOMASK = ~uint64_t{0};
        return 1;
    }
    KINGMODE = KSCAN;
    TOMASK = ~uint64_t{0};
    const int row = side > 0 ? 7 : 0;
    for (int wing = 8; wing <= 9; ++wing) {
        // The king's squares of that castling, known before the test.
        const tagCastleGeo& geo = zCastleGeo(g.progcolor, wing);
        if (!((from >> (geo.kfrom * 8 + row)) & 1) || !((to >> (geo.kto * 8 + row)) & 1)) continue;
        int xf, yf, xt, yt;
        if (g.zCanCastle(wing, player, xf, yf, xt, yt)) g.zAddCastle(side * wing, xf, yf, xt, yt, nPlays, Plays);
    }
    return anyplays && FOUNDAPLAY ? 1 : 0;
}

}  // namespace

int zCountPlays(Game& g, Player player) {
    COUNTONLY = 1;
    int n = 0;
    zGenerate(g, player, ~uint64_t{0}, ~uint64_t{0}, n, nullptr, 0);
    COUNTONLY = 0;
    return n;
}

}  // namespace chessrules

int Game::zFindPlays(Player player, int& nPlays, tagPlay* Plays, int anyplays) {
    return zGenerate(*this, player, ~uint64_t{0}, ~uint64_t{0}, nPlays, Plays, anyplays);
}

void Game::zMovePawn(int& nPlays, tagPlay* Plays) {
    const int me = B[x][y];
    const int dir = me > 0 ? -1 : 1;  // the program's pawns go down the board
    if (me > 0 ? y < 1 : y > 6) return;
    const int y1 = y + dir;
    const bool freely = zCountsFreely(x * 8 + y, me);
    if (B[x][y1] == 0) {
        zTry(*this, freely, x * 8 + y1, 0, nPlays, Plays);
        const int home = me > 0 ? 6 : 1, y2 = y + 2 * dir;
        if (y == home && B[x][y2] == 0) zTry(*this, freely, x * 8 + y2, 0, nPlays, Plays);
    }
    for (const int cx : {x - 1, x + 1}) {
        if (cx < 0 || cx > 7) continue;
        const int v = B[cx][y1];
        if (v != 0 && (v ^ me) < 0) zTry(*this, freely, cx * 8 + y1, v, nPlays, Plays);
    }
    int px;
    if (y == (me > 0 ? 3 : 4) && zPrevPlayPawn2(x, px)) zAddEnPassant(x, y, px, y1, nPlays, Plays);
}

void Game::zMoveRook(int& nPlays, tagPlay* Plays) { zSlide(*this, 4, 8, nPlays, Plays); }

void Game::zMoveKnight(int& nPlays, tagPlay* Plays) {
    zStep(*this, Rules.knight[x * 8 + y], Rules.knightmask[x * 8 + y], nPlays, Plays);
}

void Game::zMoveBishop(int& nPlays, tagPlay* Plays) { zSlide(*this, 0, 4, nPlays, Plays); }

void Game::zMoveQueen(int& nPlays, tagPlay* Plays) { zSlide(*this, 0, 8, nPlays, Plays); }

void Game::zMoveKing(int& nPlays, tagPlay* Plays) {
    zStep(*this, Rules.king[x * 8 + y], Rules.kingmask[x * 8 + y], nPlays, Plays);
}

void Game::zAddPlay(int x1, int y1, int x2, int y2, int& nPlays, tagPlay* Plays) {
    const int sfrom = B[x1][y1], sto = B[x2][y2];
    if (sto == 6 || sto == -6) return;  // a king is never captured
    if (ANYPLAYS && FOUNDAPLAY) return;  // the answer is known already
    const int f = x1 * 8 + y1, t = x2 * 8 + y2;
    if (!((TOMASK >> t) & 1)) return;
    if (KINGMODE == KONE && !INCHECK && sfrom != KINGCODE) {
        // With the king out of check, moving another man can only open the
        // one line from the king through its square, and only when it is the
        // one man there before a slider of the other side.
        if ((PINNED >> f) & 1) {
            const int r = Rules.line[KINGSQ][f];
            B[x2][y2] = static_cast<int16_t>(sfrom);
            B[x1][y1] = 0;
            const int check = zRayAttacked(&B[0][0], KINGSQ, r, KINGATT);
            B[x1][y1] = static_cast<int16_t>(sfrom);
            B[x2][y2] = static_cast<int16_t>(sto);
            if (check) return;
        }
    } else {
        B[x2][y2] = static_cast<int16_t>(sfrom);
        B[x1][y1] = 0;
        const int check = zTrialInCheck(*this, t, sfrom);
        B[x1][y1] = static_cast<int16_t>(sfrom);
        B[x2][y2] = static_cast<int16_t>(sto);
        if (check) return;
    }
    zStore(*this, x1, y1, x2, y2, sfrom, sto, 0, nPlays, Plays);
}

void Game::zAddEnPassant(int x1, int y1, int x2, int y2, int& nPlays, tagPlay* Plays) {
    if (ANYPLAYS && FOUNDAPLAY) return;
    if (!((TOMASK >> (x2 * 8 + y2)) & 1)) return;
    const int sfrom = B[x1][y1], sto = B[x2][y2];
    B[x2][y2] = static_cast<int16_t>(sfrom);
    B[x1][y1] = 0;
    B[x2][y1] = 0;
    const int check = zTrialInCheck(*this, x2 * 8 + y2, sfrom);
    B[x1][y1] = static_cast<int16_t>(sfrom);
    B[x2][y2] = static_cast<int16_t>(sto);
    B[x2][y1] = static_cast<int16_t>(-sfrom);
    if (check) return;
    zStore(*this, x1, y1, x2, y2, sfrom, sto, 1, nPlays, Plays);
}

int Game::zPrevPlayPawn2(int x, int& px) {
    if (iply.move < 0) return 0;
    const tagPlay& last = iply.color == 1 ? std::as_const(white)[iply.move] : std::as_const(black)[iply.move];
    const bool pawn2 = (last.sfrom == 1 && last.fy - last.ty == 2) || (last.sfrom == -1 && last.ty - last.fy == 2);
    if (!pawn2) return 0;
    if (last.tx == x - 1) {
        px = x - 1;
        return 1;
    }
    if (last.tx == x + 1) {
        px = x + 1;
        return 1;
    }
    return 0;
}

int ZFINDPLAYS(Game* lpgame, Player player, int& nPlays, tagPlay* Plays, int anyplays) {
    if (!lpgame) {
        nPlays = 0;
        return 0;
    }
    return lpgame->zFindPlays(player, nPlays, Plays, anyplays);
}

int ZFINDANYPLAY(Game* lpgame, Player player, int& incheck) {
    incheck = 0;
    if (!lpgame) return 0;
    int n = 0;
    const int any = zGenerate(*lpgame, player, ALLSQUARES, ALLSQUARES, n, nullptr, 1);
    incheck = LASTINCHECK >= 0 ? LASTINCHECK
                               : lpgame->zKingInCheck(player == PROGRAM ? lpgame->progcolor : lpgame->playercolor);
    return any;
}

namespace chessrules {
namespace {

// The first man from square k along ray r (a square), or -1.
inline int zFirstMan(const int16_t* b, int k, int r) {
    const tagTargets& ray = Rules.ray[k][r];
    for (int i = 0; i < ray.n; ++i)
        if (b[ray.sq[i]] != 0) return ray.sq[i];
    return -1;
}

// Does the play p, just made, attack the king on k with men of sign a? Only
// what the play changed is looked at: the man on its target, and the lines
// from the king through the squares it emptied. That is the whole answer when
// the king stood out of check before the play.
int zGivesCheck(const int16_t* b, const tagPlay& p, int k, int a) {
    const int t = p.tx * 8 + p.ty, f = p.fx * 8 + p.fy;
    const int kx = k >> 3, ky = k & 7;
    switch (b[t] * a) {
    case 1:  // a pawn takes towards the king's side
        if (a > 0 ? ky < 6 && ((kx > 0 && t == k - 7) || (kx < 7 && t == k + 9))
                  : ky > 1 && ((kx > 0 && t == k - 9) || (kx < 7 && t == k + 7)))
            return 1;
        break;
    case 3:
        if ((Rules.knightmask[t] >> k) & 1) return 1;
        break;
    case 6:
        if ((Rules.kingmask[t] >> k) & 1) return 1;
        break;
    case 2:
    case 4:
    case 5: {
        const int r = Rules.line[k][t];
        const int v = b[t] * a;
        if (r >= 0 && (v == 5 || v == (r < 4 ? 4 : 2)) && zFirstMan(b, k, r) == t) return 1;
        break;
    }
    default:
        break;
    }
    // A slider behind a square the play emptied.
    const int emptied[2] = {f, p.enpassant ? p.tx * 8 + p.fy : -1};
    for (const int e : emptied) {
        const int r = e >= 0 ? Rules.line[k][e] : -1;
        if (r < 0) continue;
        const int q = zFirstMan(b, k, r);
        if (q >= 0 && (b[q] == 5 * a || b[q] == (r < 4 ? 4 : 2) * a)) return 1;
    }
    return 0;
}

}  // namespace
}  // namespace chessrules

Playresult ZPLAYMARK(Game* lpgame, Player player, int mate, const tagPlay* made) {
    if (!lpgame) return NORMAL;
    const int side = player == PLAYER ? -1 : 1;
    int incheck = -1;
    // The play must stand on the board as made: its man on its target, its
    // square left empty.
    if (made && !made->castle && ((made->fx | made->fy | made->tx | made->ty) & ~7) == 0 &&
        lpgame->B[made->fx][made->fy] == 0 && lpgame->B[made->tx][made->ty] * made->sfrom > 0) {
        // The king stood out of check: only the play can have changed that.
        Game& g = *lpgame;
        const int color = side > 0 ? g.progcolor : g.playercolor;
        const int code = color == g.progcolor ? 6 : -6;
        const uint64_t kings = zSquaresOf(g, code);
        if (kings && !(kings & (kings - 1))) {
            const int k = __builtin_ctzll(kings);
            incheck = zGivesCheck(&g.B[0][0], *made, k, zAttackerSign(g, color));
            // What zLocateKing would have found: the next generation asks.
            tagKingMemo& m = KINGMEMO;
            m.valid = 1;
            m.side = side;
            m.progcolor = g.progcolor;
            m.playercolor = g.playercolor;
            std::memcpy(m.B, &g.B[0][0], sizeof m.B);
            m.mode = KONE;
            m.sq = k;
            m.incheck = incheck;
        }
    }
    if (incheck < 0) {
        zLocateKing(*lpgame, side);
        incheck = LASTINCHECK >= 0 ? LASTINCHECK
                                   : lpgame->zKingInCheck(player == PROGRAM ? lpgame->progcolor
                                                                            : lpgame->playercolor);
    }
    KINGMODE = KSCAN;
    if (!incheck) return NORMAL;
    if (!mate) return CHECK;
    int n = 0;
    return zGenerate(*lpgame, player, ALLSQUARES, ALLSQUARES, n, nullptr, 1) ? CHECK : CHECKMATE;
}

int ZFINDSOMEPLAYS(Game* lpgame, Player player, uint64_t from, uint64_t to, int& nPlays, tagPlay* Plays) {
    nPlays = 0;
    if (!lpgame) return 0;
    zGenerate(*lpgame, player, from, to, nPlays, Plays, 0);
    return nPlays;
}
