// Making and unmaking plays, with the castling rights and the move records.
#include <utility>

#include "chessrules.h"
#include "rulesimpl.h"

using namespace chessrules;

namespace {

// A play whose squares lie off the board is no play of any position.
inline bool zOnBoard(const tagPlay& p) { return ((p.fx | p.fy | p.tx | p.ty) & ~7) == 0; }

// Clears the right of the wing whose rook starts on column x, for the
// program's side (sign 1) or the player's.
void zClearRookRight(Game& g, int sign, int x) {
    const int wing = zRookWing(g.progcolor, x);
    if (wing == 8) (sign > 0 ? g.CCKC : g.PCKC) = 0;
    if (wing == 9) (sign > 0 ? g.CCQC : g.PCQC) = 0;
}

}  // namespace

void Game::zDoPlay(const tagPlay& play, int askprom) {
    // Move numbers run to MAXMOVENO; a play beyond it is not made.
    const int nextmove = iply.color == 1 ? iply.move : iply.move + 1;
    if (nextmove < 1 || nextmove > MAXMOVENO || !zOnBoard(play)) return;
    const Ply next = iply.zNext();
    const int sign = play.sfrom > 0 ? 1 : -1;
    const int color = sign > 0 ? progcolor : playercolor;
    if (!play.castle) {
        B[play.tx][play.ty] = play.sfrom;
        B[play.fx][play.fy] = 0;
        if (play.enpassant) B[play.tx][play.fy] = 0;
        if ((play.sfrom == 1 || play.sfrom == -1) && play.promotion != 0)
            B[play.tx][play.ty] = static_cast<int16_t>(askprom ? 5 * sign : play.promotion);
        if (play.sfrom == 6) CCKC = CCQC = 0;
        if (play.sfrom == -6) PCKC = PCQC = 0;
        if (play.sfrom == 2 && play.fy == 7) zClearRookRight(*this, 1, play.fx);
        if (play.sfrom == -2 && play.fy == 0) zClearRookRight(*this, -1, play.fx);
        // A rook taken on its corner can no longer castle; without this a
        // later castling would bring a rook from nowhere.
        if (play.sto == 2 && play.ty == 7) zClearRookRight(*this, 1, play.tx);
        if (play.sto == -2 && play.ty == 0) zClearRookRight(*this, -1, play.tx);
    } else {
        zCastle(play.castlecode);
        if (play.castlecode > 0) CCKC = CCQC = 0;
        if (play.castlecode < 0) PCKC = PCQC = 0;
    }
    iply = next;
    (color == 1 ? white : black).zPut(iply.move, play);
    if (iply > nply) nply = iply;
}

void Game::zUndoLastPlay() {
    if (iply.move < 1) return;
    const tagPlay& play = iply.color == 1 ? std::as_const(white)[iply.move] : std::as_const(black)[iply.move];
    if (!zOnBoard(play)) return;
    if (play.castle) {
        zUndoCastle(play.castlecode);
    } else {
        B[play.fx][play.fy] = play.sfrom;
        B[play.tx][play.ty] = play.sto;
        if (play.enpassant) {
            B[play.tx][play.ty] = 0;
            B[play.tx][play.fy] = static_cast<int16_t>(-play.sfrom);
        }
    }
    CCKC = play.saveCKC;
    CCQC = play.saveCQC;
    PCKC = play.savePKC;
    PCQC = play.savePQC;
    iply.zSetPrev();
}

void ZDOPLAY(Game* lpgame, tagPlay play, int askprom) {
    if (lpgame) lpgame->zDoPlay(play, askprom);
}

void ZUNDOLASTPLAY(Game* lpgame) {
    if (lpgame) lpgame->zUndoLastPlay();
}
