#pragma once
// The commands of corvane-cli. A command file defines one CliCommand and
// registers it with a static CliRegistrar.
#include <string>
#include <vector>

struct CliCommand {
    const char* name;
    const char* usage;    // arguments after the name, for --help
    const char* summary;  // one line for --help
    int (*run)(const std::vector<std::string>& args);  // args after the name; returns the exit code
};

struct CliRegistrar {
    explicit CliRegistrar(const CliCommand& c);
};

const std::vector<CliCommand>& zCliCommands();
