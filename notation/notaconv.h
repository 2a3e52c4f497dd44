#pragma once
// Exports of the notation translation library. They read the caller's Game
// (its position and progcolor) and the caller's list of the legal plays of
// the side to move, plays[1..nplays].
#include <string>

#include "game.h"

namespace platform { class CommandTarget; }

// Why a move text names no play: the message and its caption, the move with
// its number ("12 Nf3  ...").
struct tagMoveMessage {
    std::string text;
    std::string caption;
};

// Translates the move text strin (NUL-terminated, any bytes) into the index
// playi of the one play it names: 1. Otherwise says why in one message,
// naming move nmove of colour color, and returns 0: into said when it is
// given, else in a message box owned by hWmain. The promotion of the
// selected play may be rewritten to the piece the text asks for.
int ZTRANSLATEPLAYTOXY(platform::CommandTarget* hWmain, Game* board, int color, int& playi, int nplays,
                       tagPlay* plays, const char* strin, int nmove, tagMoveMessage* said = nullptr);

// Where ZTRANSLATEMOVE gets plays: the legal plays of the side to move whose
// from-square is in `from` and whose to-square is in `to` (sets of squares,
// bit x * 8 + y), with the records and in the order of the full list, into
// plays from index 1. Returns their count.
using PlaySource = int (*)(void* context, uint64_t from, uint64_t to, tagPlay* plays);

// ZTRANSLATEPLAYTOXY without the full list: each reader asks source only for
// the plays its text can name, so a move costs the plays of one kind of man.
// 1 with play set (promotion included) when the text names exactly the play
// ZTRANSLATEPLAYTOXY would give; 0 otherwise, with no message: the caller
// then translates against the whole list, which shows why.
int ZTRANSLATEMOVE(Game* board, int color, tagPlay& play, PlaySource source, void* context, const char* strin);

// The play in short algebraic and in descriptive notation, without check
// signs or promotion piece. Each returns its own buffer, valid until its next
// call. board is the position before the play.
const char* ZXYTOALGEBRAIC(const tagPlay& play, int nplays, const tagPlay* plays);
const char* ZXYTODESCRIPTIVE(const Game* board, const tagPlay& move, int nplays, const tagPlay* plays);
