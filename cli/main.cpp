// corvane-cli: batch work on game files with the program's own code.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "clicommand.h"

namespace {
std::vector<CliCommand>& zRegistry() {
    static std::vector<CliCommand> commands;
    return commands;
}

void zHelp() {
    std::printf("corvane-cli 2.0: headless tool for chess game files\n\n");
    std::printf("Usage: corvane-cli COMMAND [ARGUMENTS]\n\nCommands:\n");
    for (const CliCommand& c : zCliCommands()) std::printf("  %s %s\n      %s\n", c.name, c.usage, c.summary);
    std::printf("\nOptions:\n  --help       this text\n  --version    print the version\n");
}
}  // namespace

CliRegistrar::CliRegistrar(const CliCommand& c) { zRegistry().push_back(c); }

const std::vector<CliCommand>& zCliCommands() { return zRegistry(); }

int main(int argc, char** argv) {
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        zHelp();
        return argc < 2 ? 2 : 0;
    }
    if (!std::strcmp(argv[1], "--version")) {
        std::printf("corvane-cli 2.0\n");
        return 0;
    }
    for (const CliCommand& c : zCliCommands()) {
        if (std::strcmp(argv[1], c.name) == 0) return c.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "corvane-cli: unknown command '%s' (see --help)\n", argv[1]);
    return 2;
}
