// corvane-cli generate N [--seed S]: writes N random legal games in PGN to
// standard output, the same games for the same seed.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/boardcore.h"
#include "clicommand.h"
#include "clihost.h"
#include "store/memviews.h"
#include "playrun.h"
#include "board/randomgame.h"

namespace {

int zUsage() {
    std::fprintf(stderr, "usage: corvane-cli generate N [--seed S]\n");
    return 2;
}

bool zNumber(const std::string& s, unsigned long& n) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 9) return false;
    n = std::strtoul(s.c_str(), nullptr, 10);
    return true;
}

int zRunGenerate(const std::vector<std::string>& args) {
    unsigned long count = 0, seed = 5000;
    bool haveCount = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seed" && i + 1 < args.size()) {
            if (!zNumber(args[++i], seed)) return zUsage();
        } else if (!haveCount && zNumber(args[i], count)) {
            haveCount = true;
        } else {
            return zUsage();
        }
    }
    if (!haveCount) return zUsage();

    CliHost host;
    MemoryViews views;
    Config config;
    zCliPlaySetup(config);
    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
    for (unsigned long g = 1; g <= count; ++g) {
        const std::string text = zRandomGame(rng, static_cast<long>(g));
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
    return 0;
}

const CliRegistrar registrar({"generate", "N [--seed S]",
                              "write N random legal games in PGN (the same games for the same seed)", zRunGenerate});

}  // namespace
