// bench-links: chessrules
// Move generation and perft through the rules library's exports.
#include <benchmark/benchmark.h>

#include <vector>

#include "chessrules.h"
#include "fen.h"
#include "perft.h"

namespace {

// Measures the rules library on two positions, the one zInit sets up and a FEN full of tactics and
// castling. One group times a single call of the move generator, the other a whole perft tree to
// the depth given as the benchmark's argument. Both set the game up once, before the loop.
const char* const Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";

void zSetup(Game& g, const char* fen) {
    g.zInit(-1);
    std::string why;
    // A null fen keeps the position that zInit(-1) has just made.
    if (fen) zSetupFen(&g, fen, why);
}

void zGenerate(benchmark::State& state, const char* fen, int anyplays) {
    Game g;
    zSetup(g, fen);
    // Allocated once with room for MAXGPLAYS plays, so the timed calls share one buffer and no
    // allocation is measured.
    std::vector<tagPlay> buf(MAXGPLAYS);
    const Player side = zSideToMove(g);
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZFINDPLAYS(&g, side, n, buf.data(), anyplays));
        benchmark::DoNotOptimize(n);
    }
    state.counters["lists/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FindPlaysStart(benchmark::State& state) { zGenerate(state, nullptr, 0); }
void BM_FindPlaysKiwipete(benchmark::State& state) { zGenerate(state, Kiwipete, 0); }
void BM_AnyPlayKiwipete(benchmark::State& state) { zGenerate(state, Kiwipete, 1); }

void zPerftBench(benchmark::State& state, const char* fen) {
    Game g;
    zSetup(g, fen);
    const int depth = static_cast<int>(state.range(0));
    uint64_t nodes = 0;
    // Summed over all iterations, since kIsRate divides the total by the elapsed time.
    for (auto _ : state) nodes += zPerft(&g, depth);
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void BM_PerftStart(benchmark::State& state) { zPerftBench(state, nullptr); }
void BM_PerftKiwipete(benchmark::State& state) { zPerftBench(state, Kiwipete); }

}  // namespace

BENCHMARK(BM_FindPlaysStart);
BENCHMARK(BM_FindPlaysKiwipete);
BENCHMARK(BM_AnyPlayKiwipete);
BENCHMARK(BM_PerftStart)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftKiwipete)->Arg(3)->Unit(benchmark::kMillisecond);
