// corvane-cli: batch work on game files with the program's own code.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "clicommand.h"
#include "corvaneversion.h"

namespace {
// The command list comes from the registry, so a newly registered command appears by itself; the
// exit codes are fixed text and must be kept in step with what the commands return.
void zHelp() {
    std::printf("corvane-cli " CORVANE_VERSION ": headless tool for chess game files\n\n");
    std::printf("Usage: corvane-cli COMMAND [ARGUMENTS]\n\nCommands:\n");
    for (const CliCommand& c : zCliCommands()) std::printf("  %s %s\n      %s\n", c.name, c.usage, c.summary);
    std::printf("\nOptions:\n  --help       this text\n  --version    print the version\n");
    std::printf("\nExit codes:\n"
                "  0  done\n"
                "  1  done, but not everything was clean: a game with errors or none (verify), a game\n"
                "     stopped or left out (play, export), a scan stopped because memory ran out (scan)\n"
                "  2  not done: bad arguments, a file that cannot be read, no game N, an edit refused\n"
                "  find: 0 games found, 1 none, 2 as above\n"
                "  edit: 0 saved, 2 as above or no games to save, 3 nothing to save or no name,\n"
                "     4 the save failed, 5 FILE is read-only (save it under another name)\n");
}
}  // namespace

int main(int argc, char** argv) {
    // argc is tested first because argv[1] is null when no argument was given.
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        zHelp();
        // The same help is a failure when no command was named, a success when asked for.
        return argc < 2 ? CLI_FAILED : CLI_OK;
    }
    if (!std::strcmp(argv[1], "--version")) {
        std::printf("corvane-cli " CORVANE_VERSION "\n");
        return CLI_OK;
    }
    for (const CliCommand& c : zCliCommands()) {
        if (std::strcmp(argv[1], c.name) != 0) continue;
        CliArgs args;
        // argc is at least 2 here, so a bare command gives an empty vector. A nonzero result from
        // zCliParse becomes the exit code and the command does not run.
        if (const int rc = zCliParse(c, std::vector<std::string>(argv + 2, argv + argc), args)) return rc;
        return c.run(args);
    }
    std::fprintf(stderr, "corvane-cli: unknown command '%s' (see --help)\n", argv[1]);
    return CLI_FAILED;
}
