#pragma once
// Exports of the notation translation library. They read the caller's Game
// (its position and progcolor) and the caller's list of the legal plays of
// the side to move, plays[1..nplays].
#include "game.h"

namespace platform { class CommandTarget; }

// Translates the move text strin (NUL-terminated, any bytes) into the index
// playi of the one play it names: 1. Otherwise shows one message box owned by
// hWmain, naming move nmove of colour color, and returns 0. The promotion of
// the selected play may be rewritten to the piece the text asks for.
int ZTRANSLATEPLAYTOXY(platform::CommandTarget* hWmain, Game* board, int color, int& playi, int nplays,
                       tagPlay* plays, const char* strin, int nmove);

// The play in short algebraic and in descriptive notation, without check
// signs or promotion piece. Each returns its own buffer, valid until its next
// call. board is the position before the play.
const char* ZXYTOALGEBRAIC(const tagPlay& play, int nplays, const tagPlay* plays);
const char* ZXYTODESCRIPTIVE(const Game* board, const tagPlay& move, int nplays, const tagPlay* plays);
