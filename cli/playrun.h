#pragma once
// What corvane-cli play and export share: the notation and language options,
// and one game read, verified and played onto the board as the program's Play
// command does.
#include <functional>
#include <string>
#include <vector>

#include "config.h"
#include "store/gamestream.h"
#include "ply.h"

struct tagCliOptions {
    const char* fname = nullptr;  // "-": standard input
    long game = 0;                // 0: every game
    Config config;
};

// A game number of --game: 1 or more, any size; 0 when the text is none.
long zCliGameNumber(const std::string& text);

// Takes args[i] (with its value, advancing i) when it is the file name,
// --game N, --notation or --lang: 1 when taken, 0 when it is none of them,
// -1 for a bad value (said on standard error under the command's name).
int zCliCommonArg(const char* command, const std::vector<std::string>& args, std::size_t& i, tagCliOptions& o);

// "SAN", "EDN", "XYA" or "XYN" (any case) into config.notation; 0 when unknown.
int zCliSetNotation(const std::string& name, Config& config);
// A language of the piece-letter table by name (any case) into config.lang;
// 0 when unknown.
int zCliSetLanguage(const std::string& name, Config& config);
// The names the two options accept, for messages.
std::string zCliLanguageNames();

struct tagCliPlayed {
    int read = 0;       // the game's text could be read and holds a game
    int moves = 0;      // the header record counts moves (nmoves >= 1)
    int ok = 0;         // every stored move was played
    Ply stop;           // the ply that failed (when !ok)
    std::string move;   // its move text
    std::string text;   // why it failed: the move-error message, or ours
    std::string caption;// the move-error caption: the move with its number
};

// Hands config to the play list and the board for the run.
void zCliPlaySetup(Config& config);

// Runs each(n, games) for every game of fname (standard input for "-"), or
// only for game number `game` when it is not 0; each reads the game into the
// game text window when it is ready for it (games.zLoadGame()). The games are
// read one at a time, so an input of any size takes the same memory. 0 when
// done, else the exit code (2: the input cannot be read, or it has no game
// `game`), said on standard error under the command's name. The CLI host must
// stand; its record of message boxes is emptied before each game.
int zCliEachGame(const char* command, const char* fname, long game,
                 const std::function<void(long n, GameStream& games)>& each);

// Reads the game found last into the game text window (which verifies it)
// and plays it onto vboard as command 543 does; the board caption is brought
// up to date. Message boxes of the run are recorded by the CLI host, which
// must be current.
tagCliPlayed zCliPlayGame(GameStream& games);

// A message text on one line: its line breaks become " / ".
std::string zOneLine(const std::string& text);

// Plies made on the board: 2m - 1 for White's ply of move m, 2m for Black's.
int zPlyCount(Ply ply);
