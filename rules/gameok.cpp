// The consistency check of a game: what every step of the board must leave.
#include "rulesimpl.h"

using namespace chessrules;

namespace {

bool zPlyValid(Ply p) { return p.move >= 0 && p.move <= MAXMOVENO && (p.color == 1 || p.color == -1); }

// Every ply up to nply has its record.
bool zPlyInRecords(const Game& g, Ply p) {
    return zPlyValid(p) && (p.move == 0 || p.move < (p.color == 1 ? g.white : g.black).zSize());
}

// The right of a wing holds only while the side's king and that wing's rook
// have not left their first squares.
bool zRightHolds(const Game& g, int right, int sign, int wing) {
    if (!right) return true;
    const int row = sign > 0 ? 7 : 0;
    const tagCastleGeo& geo = zCastleGeo(g.progcolor, wing);
    return g.B[geo.kfrom][row] == 6 * sign && g.B[geo.rfrom][row] == 2 * sign;
}

}  // namespace

bool ZGAMEISOK(const Game* lpgame) {
    if (!lpgame) return false;
    const Game& g = *lpgame;
    if ((g.progcolor != 1 && g.progcolor != -1) || g.playercolor != -g.progcolor) return false;
    int kings[2] = {0, 0};
    for (const auto& file : g.B) {
        for (const int16_t code : file) {
            if (code < -6 || code > 6) return false;
            if (code == 6) ++kings[0];
            if (code == -6) ++kings[1];
        }
    }
    if (kings[0] != 1 || kings[1] != 1) return false;
    if (!zRightHolds(g, g.CCKC, 1, 8) || !zRightHolds(g, g.CCQC, 1, 9) || !zRightHolds(g, g.PCKC, -1, 8) ||
        !zRightHolds(g, g.PCQC, -1, 9))
        return false;
    return zPlyValid(g.iply) && zPlyInRecords(g, g.nply) && g.iply <= g.nply;
}
