/*
 * Offers four Game methods as plain functions that take a pointer; for a null game they do nothing
 * or give 0, ZFINDPLAYS also clearing nPlays.
 */
#include "chessrules.h"

int ZFINDPLAYS(Game* lpgame, Player player, int& nPlays, tagPlay* Plays, int anyplays) {
    if (!lpgame) {
        nPlays = 0;
        return 0;
    }
    return lpgame->zFindPlays(player, nPlays, Plays, anyplays);
}

int ZKINGINCHECK(Game* lpgame, int color) { return lpgame ? lpgame->zKingInCheck(color) : 0; }

void ZDOPLAY(Game* lpgame, tagPlay play, int askprom) {
    if (lpgame) lpgame->zDoPlay(play, askprom);
}

void ZUNDOLASTPLAY(Game* lpgame) {
    if (lpgame) lpgame->zUndoLastPlay();
}
