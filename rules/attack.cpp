// Attacks on a square and check.
#include "chessrules.h"
#include "rulesimpl.h"

using namespace chessrules;

int Game::zKingInCheck(int color) {
    const int16_t king = color == progcolor ? 6 : -6;
    const int16_t* b = &B[0][0];
    for (int s = 0; s < 64; ++s)
        if (b[s] == king) return zAttackedSq(b, s, zAttackerSign(*this, color));
    return 0;
}

int Game::zAttacked(int x, int y, int color) {
    if (x < 0 || x > 7 || y < 0 || y > 7) return 0;
    return zAttackedSq(&B[0][0], x * 8 + y, zAttackerSign(*this, color));
}

int ZKINGINCHECK(Game* lpgame, int color) { return lpgame ? lpgame->zKingInCheck(color) : 0; }
