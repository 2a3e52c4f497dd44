#pragma once
// Exports of the chess rules library. They work in place on the caller's Game.
// A buffer that receives plays must hold MAXGPLAYS entries; it is used from
// index 1.
#include <cstdint>

#include "game.h"

// The legal plays of player into Plays[1..nPlays], in generation order; with
// anyplays non-zero it may stop at the first. Returns nPlays.
int ZFINDPLAYS(Game* lpgame, Player player, int& nPlays, tagPlay* Plays, int anyplays);

// Whether the game holds together: one king a side, each castling right only
// while its king and rook stand on their first squares, iply not past nply and
// both within the move records, progcolor and playercolor opposite. What a
// set-up, a reset and every play must leave; Debug builds assert it there.
bool ZGAMEISOK(const Game* lpgame);
// 1 when the king of colour color is attacked, else 0.
int ZKINGINCHECK(Game* lpgame, int color);
// Makes play and records it as the next ply; askprom makes a promotion a queen.
void ZDOPLAY(Game* lpgame, tagPlay play, int askprom);
// Takes back the last ply made, castling rights included.
void ZUNDOLASTPLAY(Game* lpgame);

// The part of ZFINDPLAYS's list whose from-square is in `from` and whose
// to-square is in `to` (bit x * 8 + y of each mask): the same records in the
// same order, found without trying any other play. Returns nPlays.
int ZFINDSOMEPLAYS(Game* lpgame, Player player, uint64_t from, uint64_t to, int& nPlays, tagPlay* Plays);

// The any-play form of ZFINDPLAYS for player, and in incheck what
// ZKINGINCHECK says of player's colour: both questions of the status of the
// side to move, answered with one look for the king.
int ZFINDANYPLAY(Game* lpgame, Player player, int& incheck);

// The mark the play list gives the play that left player to move: CHECKMATE,
// CHECK or NORMAL. A side out of check is not searched for a play (the list
// marks no stalemate), so this costs one look at the king most of the time.
// With mate 0 a side in check is CHECK without the search: for a caller that
// learns otherwise whether the side has a play. made: the play just made, when
// the caller knows that player's king stood out of check before it (every
// position of a game played from the start); only what it changed is looked at.
Playresult ZPLAYMARK(Game* lpgame, Player player, int mate = 1, const tagPlay* made = nullptr);
