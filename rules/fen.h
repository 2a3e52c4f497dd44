#pragma once
// Setting a Game up from the first four fields of a FEN (placement, side to
// move, castling rights, en passant square), with progcolor -1. The side to
// move is told through iply and the en passant square through a double-step
// record filed at iply, so the generator sees both as after a real play.
#include <string>

#include "game.h"

// 0 when the FEN was read and the game set up; 1 with the reason in why when
// it cannot be read, and the game is left as it was.
int zSetupFen(Game* lpgame, const std::string& fen, std::string& why);
