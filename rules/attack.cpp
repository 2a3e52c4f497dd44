// Attacks on a square and check.
#include "chessrules.h"
#include "rulesimpl.h"

using namespace chessrules;

int Game::zKingInCheck(int color) {
    // The first king of the colour in scan order.
    const uint64_t kings = zSquaresOf(*this, color == progcolor ? 6 : -6);
    return kings ? zAttackedSq(&B[0][0], __builtin_ctzll(kings), zAttackerSign(*this, color)) : 0;
}

int Game::zAttacked(int x, int y, int color) {
    if (x < 0 || x > 7 || y < 0 || y > 7) return 0;
    return zAttackedSq(&B[0][0], x * 8 + y, zAttackerSign(*this, color));
}

int ZKINGINCHECK(Game* lpgame, int color) { return lpgame ? lpgame->zKingInCheck(color) : 0; }
