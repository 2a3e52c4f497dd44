#pragma once
// Exports of the chess rules library. They work in place on the caller's Game.
// A buffer that receives plays must hold MAXGPLAYS entries; it is used from
// index 1.
#include "game.h"

int ZFINDPLAYS(Game* lpgame, Player player, int& nPlays, tagPlay* Plays, int anyplays);
int ZKINGINCHECK(Game* lpgame, int color);
void ZDOPLAY(Game* lpgame, tagPlay play, int askprom);
void ZUNDOLASTPLAY(Game* lpgame);
