// Castling: the test, the generated play, and moving king and rook.
#include "rulesimpl.h"

using namespace chessrules;

// The squares are meaningful only when this returns 1: they are filled in before the emptiness and
// attack tests, so a 0 may leave them written.
int Game::zCanCastle(int kside, Player player, int& xf, int& yf, int& xt, int& yt) {
    if (kside != 8 && kside != 9) return 0;
    const bool program = player == PROGRAM;
    const int right = program ? (kside == 8 ? CCKC : CCQC) : (kside == 8 ? PCKC : PCQC);
    if (!right) return 0;
    const int row = program ? 7 : 0;
    const int color = program ? progcolor : playercolor;
    yf = yt = row;
    const tagCastleGeo& geo = zCastleGeo(progcolor, kside);
    xf = geo.kfrom;
    xt = geo.kto;
    for (int i = 0; i < geo.nempty; ++i)
        if (B[geo.empty[i]][row] != 0) return 0;
    // color is the side that castles; zAttacked works out the attacking side from it.
    for (int8_t sx : geo.safe)
        if (zAttacked(sx, row, color)) return 0;
    return 1;
}

void Game::zAddCastle(int castlecode, int x1, int y1, int x2, int y2, int& nPlays, tagPlay* Plays) {
    // zStore can give nullptr, and then there is no record to mark as a castling.
    if (tagPlay* p = zStore(*this, x1, y1, x2, y2, B[x1][y1], 0, 0, nPlays, Plays)) {
        p->castle = 1;
        p->castlecode = static_cast<int16_t>(castlecode);
    }
}

namespace {

// The squares of a castling, or nullptr for a code that is none.
const tagCastleGeo* zCastleSquares(const Game& g, int castlecode, int& row, int& king, int& rook) {
    const int wing = castlecode < 0 ? -castlecode : castlecode;
    if (wing != 8 && wing != 9) return nullptr;
    // The sign names the side and the size names the wing: -9 gives wing 9, row 0, king -6 and
    // rook -2.
    const int sign = castlecode > 0 ? 1 : -1;
    row = sign > 0 ? 7 : 0;
    king = 6 * sign;
    rook = 2 * sign;
    return &zCastleGeo(g.progcolor, wing);
}

}  // namespace

void Game::zCastle(int castlecode) {
    int row, king, rook;
    const tagCastleGeo* geo = zCastleSquares(*this, castlecode, row, king, rook);
    if (!geo) return;
    // The pieces come from the code's sign and not from the board, so the caller must have checked
    // the play. The castling rights are zDoPlay's task.
    B[geo->kfrom][row] = 0;
    B[geo->rfrom][row] = 0;
    B[geo->kto][row] = static_cast<int16_t>(king);
    B[geo->rto][row] = static_cast<int16_t>(rook);
}

// Moves the pieces back only; zUndoLastPlay restores the rights from the play's record.
void Game::zUndoCastle(int castlecode) {
    int row, king, rook;
    const tagCastleGeo* geo = zCastleSquares(*this, castlecode, row, king, rook);
    if (!geo) return;
    B[geo->kto][row] = 0;
    B[geo->rto][row] = 0;
    B[geo->kfrom][row] = static_cast<int16_t>(king);
    B[geo->rfrom][row] = static_cast<int16_t>(rook);
}
