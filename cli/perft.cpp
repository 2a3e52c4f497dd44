// corvane-cli perft: counts leaf positions through the rules library's exports,
// to check the generator against known counts and to time it.
#include <chrono>
#include <cstdio>
#include <string>

#include "clicommand.h"
#include "fen.h"
#include "perft.h"

namespace {

int zUsage(const std::string& text) {
    std::fprintf(stderr, "corvane-cli perft: %s\nUsage: corvane-cli perft DEPTH [--fen FEN] [--divide] [--time]\n",
                 text.c_str());
    return 2;
}

std::string zCoordinates(const tagPlay& p) {
    // Games are set up with Black as the program's side: x is the file, y the rank minus one.
    return {static_cast<char>('a' + p.fx), static_cast<char>('1' + p.fy), static_cast<char>('a' + p.tx),
            static_cast<char>('1' + p.ty)};
}

int zRunPerft(const std::vector<std::string>& args) {
    int depth = -1;
    bool divide = false, timed = false;
    std::string fen;
    bool haveFen = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--divide") {
            divide = true;
        } else if (a == "--time") {
            timed = true;
        } else if (a == "--fen") {
            if (i + 1 >= args.size()) return zUsage("--fen needs a FEN in one argument (quote it)");
            fen = args[++i];
            haveFen = true;
        } else if (depth < 0 && !a.empty() && a.find_first_not_of("0123456789") == std::string::npos && a.size() <= 3) {
            depth = std::stoi(a);
        } else {
            return zUsage("unexpected argument '" + a + "'");
        }
    }
    if (depth < 0) return zUsage("DEPTH is missing");

    Game game;
    game.zInit(-1);
    if (haveFen) {
        std::string why;
        if (zSetupFen(&game, fen, why)) {
            std::fprintf(stderr, "corvane-cli perft: cannot read the FEN \"%s\": %s\n", fen.c_str(), why.c_str());
            return 2;
        }
    }
    if (depth > zPerftMaxDepth(game)) return zUsage("DEPTH is deeper than a game's records reach");

    const auto start = std::chrono::steady_clock::now();
    uint64_t nodes = 0;
    if (divide && depth > 0) {
        for (const tagPerftLine& line : zPerftDivide(&game, depth)) {
            std::printf("%s: %llu\n", zCoordinates(line.play).c_str(), static_cast<unsigned long long>(line.count));
            nodes += line.count;
        }
    } else {
        nodes = zPerft(&game, depth);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("perft %d: %llu\n", depth, static_cast<unsigned long long>(nodes));
    if (timed) {
        const double rate = seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0;
        std::printf("time: %.3f s, %.0f nodes/s\n", seconds, rate);
    }
    return 0;
}

const CliRegistrar registrar({"perft", "DEPTH [--fen FEN] [--divide] [--time]",
                              "count the positions DEPTH plies deep (from the start or from FEN)", zRunPerft});

}  // namespace
