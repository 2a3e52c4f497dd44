// corvane-cli perft: counts leaf positions through the rules library's exports,
// to check the generator against known counts and to time it.
#include <chrono>
#include <cstdio>
#include <string>

#include "clicommand.h"
#include "fen.h"
#include "perft.h"

namespace {

std::string zCoordinates(const tagPlay& p) {
    // Games are set up with Black as the program's side: x is the file, y the rank minus one.
    return {static_cast<char>('a' + p.fx), static_cast<char>('1' + p.fy), static_cast<char>('a' + p.tx),
            static_cast<char>('1' + p.ty)};
}

int zRunPerft(const CliArgs& a) {
    if (a.file.empty() || a.file.size() > 3 || a.file.find_first_not_of("0123456789") != std::string::npos) {
        return zCliUsage("perft", "unexpected argument '" + a.file + "'");
    }
    const int depth = std::stoi(a.file);

    Game game;
    game.zInit(-1);
    if (a.fen) {
        std::string why;
        if (zSetupFen(&game, *a.fen, why)) {
            std::fprintf(stderr, "corvane-cli perft: cannot read the FEN \"%s\": %s\n", a.fen->c_str(), why.c_str());
            return CLI_FAILED;
        }
    }
    if (depth > zPerftMaxDepth(game)) return zCliUsage("perft", "DEPTH is deeper than a game's records reach");

    const auto start = std::chrono::steady_clock::now();
    uint64_t nodes = 0;
    if (a.divide && depth > 0) {
        for (const tagPerftLine& line : zPerftDivide(&game, depth)) {
            std::printf("%s: %llu\n", zCoordinates(line.play).c_str(), static_cast<unsigned long long>(line.count));
            nodes += line.count;
        }
    } else {
        nodes = zPerft(&game, depth);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("perft %d: %llu\n", depth, static_cast<unsigned long long>(nodes));
    if (a.time) {
        const double rate = seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0;
        std::printf("time: %.3f s, %.0f nodes/s\n", seconds, rate);
    }
    return CLI_OK;
}

const CliRegistrar registrar({"perft", "DEPTH [--fen FEN] [--divide] [--time]",
                              "count the positions DEPTH plies deep (from the start or from FEN)",
                              "--fen --divide --time", zRunPerft});

}  // namespace
