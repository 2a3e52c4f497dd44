#pragma once
// The skeleton of every corvane-cli command: the exit codes, the arguments as
// the one option table takes them (cliargs.cpp), and the registry. A command
// file defines one CliCommand and registers it with a static CliRegistrar.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chess.h"
#include "config.h"

// Exit codes: the same failure exits with the same code from every command.
enum CliExit : int {
    CLI_OK = 0,
    // Done, but not everything was clean: a game with errors or none (verify),
    // a game stopped or left out (play, export), a file longer than the index
    // holds (scan).
    CLI_NOTCLEAN = 1,
    // Not done: bad arguments, a file that cannot be read, no game N, an edit
    // the list refused.
    CLI_FAILED = 2,
};

// One operation of corvane-cli edit, in the order given.
struct CliEditOp {
    enum Kind { Delete, Undo, Move, Add, Replace } kind;
    int a = 0, b = 0, after = 0;
    std::string textfile;
    std::string shown;   // as given, for messages
};

// What the arguments of a command said; an option a command does not take
// is refused before it runs, so each reads only its own.
struct CliArgs {
    std::string file;        // the one positional argument: FILE ("-": standard input), DEPTH or N
    bool haveFile = false;
    long game = 0;           // --game N; 0: every game
    bool json = false;       // --json
    bool time = false;       // --time
    Config config;           // --notation, --lang
    GameFormat format = GFUNK;   // --format
    int columnar = 0;        // --columnar
    unsigned long seed = 5000;   // --seed
    int shortGames = 0;          // --short (generate)
    int variations = 0;          // --variations (generate)
    std::optional<std::string> fen;   // --fen
    bool divide = false;     // --divide
    bool save = false;       // --save
    std::optional<std::string> saveAs;   // --save-as
    std::vector<CliEditOp> ops;          // --delete, --undo, --move, --add, --replace
    // find's criteria (--white ... --eco), each option with its value, in order.
    std::vector<std::pair<std::string, std::string>> criteria;
    bool games = false;      // --games
};

struct CliCommand {
    const char* name;
    const char* usage;    // arguments after the name, for --help and usage lines
    const char* summary;  // one line for --help
    const char* options;  // the options it takes, blank-separated ("--game --json")
    int (*run)(const CliArgs& args);  // returns the exit code
};

struct CliRegistrar {
    explicit CliRegistrar(const CliCommand& c);
};

// The commands, in the order --help lists them.
std::vector<CliCommand> zCliCommands();

// Takes args (those after the command's name) by the option table into a;
// CLI_OK, or CLI_FAILED after saying why with the command's usage.
int zCliParse(const CliCommand& c, const std::vector<std::string>& args, CliArgs& a);
// "corvane-cli NAME: why" and the usage line on standard error; CLI_FAILED.
int zCliUsage(const char* name, const std::string& why);
// A game number of --game: 1 or more, any size; 0 when the text is none.
long zCliGameNumber(const std::string& text);
