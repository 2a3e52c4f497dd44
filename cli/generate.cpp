// corvane-cli generate N [--seed S] [--short] [--variations]: writes N random
// legal games in PGN to standard output, the same games for the same seed;
// --short: shorter games with headers as varied as a real collection's;
// --variations: the same main lines, with a commented variation every ten
// plies.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/randomgame.h"
#include "clistage.h"

namespace {

int zRunGenerate(const CliArgs& a) {
    if (a.file.empty() || a.file.size() > 9 || a.file.find_first_not_of("0123456789") != std::string::npos) {
        return zCliUsage("generate", "unexpected argument '" + a.file + "'");
    }
    const unsigned long count = std::strtoul(a.file.c_str(), nullptr, 10);

    CliStage stage(a, true);
    std::mt19937 rng(static_cast<std::mt19937::result_type>(a.seed));
    for (unsigned long g = 1; g <= count; ++g) {
        const std::string text = zRandomGame(rng, static_cast<long>(g), a.shortGames != 0, a.variations != 0);
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
    return CLI_OK;
}

const CliRegistrar registrar({"generate", "N [--seed S] [--short] [--variations]",
                              "write N random legal games in PGN (the same games for the same seed); --short: "
                              "games of 15 to 60 moves with varied events, sites, dates and players' names; "
                              "--variations: the same games with a commented variation every ten plies",
                              "--seed --short --variations",
                              zRunGenerate});

}  // namespace
