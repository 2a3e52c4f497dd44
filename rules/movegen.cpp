// Legal plays of one side, in a fixed order: squares a1, a2, ... h8, each
// man's targets in its generator's order, castling last.
#include "chessrules.h"
#include "rulesimpl.h"

namespace chessrules {

int ANYPLAYS = 0;
int FOUNDAPLAY = 0;
int x = 0;
int y = 0;

namespace {

// The mover's king, found once per generation (see KingMode).
int KINGMODE = KSCAN;
int KINGSQ = 0;
int KINGCODE = 0;
int KINGATT = 0;  // sign of the men that attack the mover's king
int INCHECK = 0;

void zLocateKing(Game& g, int side) {
    const int color = side > 0 ? g.progcolor : g.playercolor;
    KINGCODE = color == g.progcolor ? 6 : -6;
    KINGATT = zAttackerSign(g, color);
    const int16_t* b = &g.B[0][0];
    int count = 0;
    for (int s = 63; s >= 0; --s) {
        if (b[s] == KINGCODE) {
            KINGSQ = s;
            ++count;
        }
    }
    if (count == 0) {
        KINGMODE = KNONE;
    } else if (count == 1) {
        KINGMODE = KONE;
        INCHECK = zAttackedSq(b, KINGSQ, KINGATT);
    } else {
        KINGMODE = KSCAN;
    }
}

// Moving a man off square f cannot uncover a line to the king unless f lies
// on one of the king's eight rays.
inline bool zOnKingLine(int f) {
    const int dx = (f >> 3) - (KINGSQ >> 3), dy = (f & 7) - (KINGSQ & 7);
    return dx == 0 || dy == 0 || dx == dy || dx == -dy;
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

// Slides along rays first..last-1 from the scanned square.
inline void zSlide(Game& g, int first, int last, int& nPlays, tagPlay* Plays) {
    const int16_t* b = &g.B[0][0];
    const int me = b[x * 8 + y];
    for (int k = first; k < last; ++k) {
        const tagTargets& ray = Rules.ray[x * 8 + y][k];
        for (int i = 0; i < ray.n; ++i) {
            const int t = ray.sq[i];
            const int v = b[t];
            if (v != 0 && (v ^ me) >= 0) break;  // own man
            g.zAddPlay(x, y, t >> 3, t & 7, nPlays, Plays);
            if (v != 0) break;  // capture ends the ray
        }
    }
}

// Steps to each target that is empty or holds a man of the other side.
inline void zStep(Game& g, const tagTargets& targets, int& nPlays, tagPlay* Plays) {
    const int16_t* b = &g.B[0][0];
    const int me = b[x * 8 + y];
    for (int i = 0; i < targets.n; ++i) {
        const int t = targets.sq[i];
        const int v = b[t];
        if (v == 0 || (v ^ me) < 0) g.zAddPlay(x, y, t >> 3, t & 7, nPlays, Plays);
    }
}

}  // namespace
}  // namespace chessrules

using namespace chessrules;

int Game::zFindPlays(Player player, int& nPlays, tagPlay* Plays, int anyplays) {
    ANYPLAYS = anyplays;
    FOUNDAPLAY = 0;
    nPlays = 0;
    const int side = player == PLAYER ? -1 : 1;
    zLocateKing(*this, side);
    const int16_t* b = &B[0][0];
    for (x = 0; x < 8; ++x) {
        for (y = 0; y < 8; ++y) {
            const int v = b[x * 8 + y] * side;
            if (v <= 0) continue;
            switch (v) {
            case 1: zMovePawn(nPlays, Plays); break;
            case 2: zMoveRook(nPlays, Plays); break;
            case 3: zMoveKnight(nPlays, Plays); break;
            case 4: zMoveBishop(nPlays, Plays); break;
            case 5: zMoveQueen(nPlays, Plays); break;
            case 6: zMoveKing(nPlays, Plays); break;
            default: break;
            }
            if (anyplays && FOUNDAPLAY) {
                KINGMODE = KSCAN;
                return 1;
            }
        }
    }
    KINGMODE = KSCAN;
    int xf, yf, xt, yt;
    if (zCanCastle(8, player, xf, yf, xt, yt)) zAddCastle(side > 0 ? 8 : -8, xf, yf, xt, yt, nPlays, Plays);
    if (zCanCastle(9, player, xf, yf, xt, yt)) zAddCastle(side > 0 ? 9 : -9, xf, yf, xt, yt, nPlays, Plays);
    return anyplays && FOUNDAPLAY ? 1 : 0;
}

void Game::zMovePawn(int& nPlays, tagPlay* Plays) {
    const int me = B[x][y];
    const int dir = me > 0 ? -1 : 1;  // the program's pawns go down the board
    if (me > 0 ? y < 1 : y > 6) return;
    const int y1 = y + dir;
    if (B[x][y1] == 0) {
        zAddPlay(x, y, x, y1, nPlays, Plays);
        const int home = me > 0 ? 6 : 1, y2 = y + 2 * dir;
        if (y == home && B[x][y2] == 0) zAddPlay(x, y, x, y2, nPlays, Plays);
    }
    if (x > 0 && B[x - 1][y1] != 0 && (B[x - 1][y1] ^ me) < 0) zAddPlay(x, y, x - 1, y1, nPlays, Plays);
    if (x < 7 && B[x + 1][y1] != 0 && (B[x + 1][y1] ^ me) < 0) zAddPlay(x, y, x + 1, y1, nPlays, Plays);
    int px;
    if (y == (me > 0 ? 3 : 4) && zPrevPlayPawn2(x, px)) zAddEnPassant(x, y, px, y1, nPlays, Plays);
}

void Game::zMoveRook(int& nPlays, tagPlay* Plays) { zSlide(*this, 4, 8, nPlays, Plays); }

void Game::zMoveKnight(int& nPlays, tagPlay* Plays) { zStep(*this, Rules.knight[x * 8 + y], nPlays, Plays); }

void Game::zMoveBishop(int& nPlays, tagPlay* Plays) { zSlide(*this, 0, 4, nPlays, Plays); }

void Game::zMoveQueen(int& nPlays, tagPlay* Plays) { zSlide(*this, 0, 8, nPlays, Plays); }

void Game::zMoveKing(int& nPlays, tagPlay* Plays) { zStep(*this, Rules.king[x * 8 + y], nPlays, Plays); }

void Game::zAddPlay(int x1, int y1, int x2, int y2, int& nPlays, tagPlay* Plays) {
    const int sfrom = B[x1][y1], sto = B[x2][y2];
    if (sto == 6 || sto == -6) return;  // a king is never captured
    if (ANYPLAYS && FOUNDAPLAY) return;  // the answer is known already
    const int f = x1 * 8 + y1, t = x2 * 8 + y2;
    // With the king out of check, a man off the king's lines cannot expose it.
    if (KINGMODE != KONE || sfrom == KINGCODE || INCHECK || zOnKingLine(f)) {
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
    if (iply.move < 0 || iply.move >= MAXVMOVES) return 0;
    const tagPlay& last = iply.color == 1 ? white[iply.move] : black[iply.move];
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
