#pragma once
// What corvane-cli play and export share: the notation and language options,
// and one game read, verified and played onto the board as the program's Play
// command does.
#include <string>

#include "config.h"
#include "store/gamestream.h"
#include "normal.h"
#include "ply.h"

// "SAN", "EDN", "XYA" or "XYN" (any case) into config.notation; 0 when unknown.
int zCliSetNotation(const std::string& name, Config& config);
// A language of the piece-letter table by name (any case) into config.lang;
// 0 when unknown.
int zCliSetLanguage(const std::string& name, Config& config);
// The names the two options accept, for messages.
std::string zCliLanguageNames();

struct tagCliPlayed {
    int read = 0;       // the game's text could be read and holds a game
    int moves = 0;      // the header record counts moves (nmoves >= 1), or gives a set-up position
    int ok = 0;         // every stored move was played
    Ply stop;           // the ply that failed (when !ok)
    std::string move;   // its move text
    std::string text;   // why it failed: the move-error message, or ours
    std::string caption;// the move-error caption: the move with its number
    int nostart = 0;    // the set-up position is no legal one: nothing was played
};

// Hands config to the play list and the board for the run.
void zCliPlaySetup(Config& config);

// Reads the game found last into the game text window (which verifies it)
// and plays it onto vboard as command 543 does; the board caption is brought
// up to date. The move-error message goes to the current host as a box.
tagCliPlayed zCliPlayGame(GameStream& games);

// Whether hdr gives a set-up position (a FEN that is not blank).
bool zHasSetup(const Normal& hdr);

// A message text on one line: its line breaks become " / ".
std::string zOneLine(const std::string& text);

// Plies made on the board: 2m - 1 for White's ply of move m, 2m for Black's.
int zPlyCount(Ply ply);
// Plies made on board since its start (standard or set up).
int zPliesMade(const Game& board);
