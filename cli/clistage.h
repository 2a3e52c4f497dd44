#pragma once
// What every corvane-cli command on game files stands on: the CLI host (its
// message boxes go to standard error), the windows in memory, the store's
// records and the run's settings, and the one way each kind of command opens
// its file: scanned into the index (scan, edit) or read one game at a time
// (verify, play, export). A file that cannot be opened is said and exits
// CLI_FAILED, the same from every command.
#include <functional>
#include <string>

#include "clicommand.h"
#include "clihost.h"
#include "global.h"
#include "store/gamestream.h"
#include "store/gfile.h"
#include "store/memviews.h"

class CliStage {
public:
    // play: the play list and the board take the run's settings too.
    explicit CliStage(const CliArgs& a, bool play = false);
    ~CliStage();
    CliStage(const CliStage&) = delete;
    CliStage& operator=(const CliStage&) = delete;

    CliHost host;
    MemoryViews views;
    tagGlobalParams global;
    Config config;

    // Scans fname into the index as File Open does; CLI_OK, with zReadFile's
    // result in result, or CLI_FAILED when it cannot be opened.
    int zOpenIndex(const std::string& fname, OpenFor why, int& result);

    // Runs each(n, games) for every game of fname (standard input for "-"),
    // or only for game number `game` when it is not 0; each reads the game
    // into the game text window when it is ready for it (games.zLoadGame()).
    // The games are read one at a time, so an input of any size takes the
    // same memory. CLI_OK when done, else CLI_FAILED (the input cannot be
    // read, or it has no game `game`), said under the command's name. The
    // host's record of message boxes is emptied before each game.
    // done, when given, runs once the input holds no further game (what
    // follows the last game is then in games.zGap()).
    int zEachGame(const char* command, const std::string& fname, long game,
                  const std::function<void(long n, GameStream& games)>& each,
                  const std::function<void(GameStream& games)>& done = {});
};
