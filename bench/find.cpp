// The program's GameList > Find over an opened file: by header (a player and
// a range of years) and by position (one some games reach, one none does).
// The file is $CORVANE_BENCH_FILE when set (bench/compare.sh sets it, to put
// the figures beside corvane-cli find on the same file), else 40,000 random
// games with real collections' headers made into a temporary folder.
// bench-links: corvanecore
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "board/positionwalk.h"
#include "board/randomgame.h"
#include "memory/memoryhost.h"
#include "shell/findgames.h"
#include "store/gfile.h"
#include "store/memviews.h"

namespace {

// The file searched, opened once for the whole program as the window holds it.
struct FindFile {
    std::filesystem::path dir;
    std::string path;
    platform::MemoryHost host;
    MemoryViews views;

    FindFile() {
        platform::setHost(&host);
        if (const char* given = std::getenv("CORVANE_BENCH_FILE"); given && *given) {
            path = given;
        } else {
            dir = std::filesystem::temp_directory_path() / ("corvane-bench-find-" + std::to_string(::getpid()));
            std::filesystem::create_directories(dir);
            path = (dir / "games40000.pgn").string();
            std::ofstream out(path, std::ios::binary);
            std::mt19937 rng(40000);
            for (long g = 1; g <= 40000; ++g) out << zRandomGame(rng, g, true);
        }
        zAllocGameIndex();
        gfile.zReadFile(path.c_str());
        host.events.clear();
    }
    ~FindFile() {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
};

FindFile& zFile() {
    static FindFile file;
    return file;
}

void zRun(benchmark::State& state, const FindCriteria& f, const char* fen) {
    FindFile& file = zFile();
    tagSought sought;
    std::string why;
    if (fen && zSoughtFromFen(fen, sought, why) != 0) {
        state.SkipWithError(why.c_str());
        return;
    }
    std::size_t found = 0;
    for (auto _ : state) {
        const tagFindOutcome o = zFindInIndex(f, fen ? &sought : nullptr);
        found = o.games.size();
        benchmark::DoNotOptimize(found);
        file.host.events.clear();
    }
    state.counters["games"] = gfile.ngames;
    state.counters["found"] = static_cast<double>(found);
}

// As corvane-cli find FILE --player black --date 2000..
void BM_FindPlayerYears(benchmark::State& state) {
    FindCriteria f;
    f.zSetText(f.player, "black");
    f.zSetDates("2000..");
    zRun(state, f, nullptr);
}
BENCHMARK(BM_FindPlayerYears)->Unit(benchmark::kMillisecond);

// As corvane-cli find FILE --fen (after 1. e4, which about one game in
// twenty of random games begins with).
void BM_FindPositionReached(benchmark::State& state) {
    zRun(state, FindCriteria{}, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -");
}
BENCHMARK(BM_FindPositionReached)->Unit(benchmark::kMillisecond);

// The Ruy Lopez after 3...a6, which random games do not reach.
void BM_FindPositionNotReached(benchmark::State& state) {
    zRun(state, FindCriteria{}, "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq -");
}
BENCHMARK(BM_FindPositionNotReached)->Unit(benchmark::kMillisecond);

}  // namespace
