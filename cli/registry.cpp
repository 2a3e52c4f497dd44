/*
 * Gathers commands from CliRegistrar constructors into one list and hands out copies sorted by
 * name.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "clicommand.h"

namespace {
std::vector<CliCommand>& zRegistry() {
    // Built on first use, since registrars in other files may run before this file's own statics.
    static std::vector<CliCommand> commands;
    return commands;
}
}  // namespace

CliRegistrar::CliRegistrar(const CliCommand& c) { zRegistry().push_back(c); }

std::vector<CliCommand> zCliCommands() {
    // By name, whatever order the command files were linked in.
    std::vector<CliCommand> commands = zRegistry();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return std::strcmp(a.name, b.name) < 0; });
    return commands;
}
