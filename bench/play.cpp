// Verifying and playing through 5000 generated PGN games of legal moves (20 to
// 100 moves each), as selecting a game and the Play command do.
// bench-links: corvanecore
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "board/boardcore.h"
#include "chessrules.h"
#include "store/gfile.h"
#include "memory/memoryhost.h"
#include "store/memviews.h"
#include "playlist.h"
#include "board/randomgame.h"

namespace {

// Times a full pass over a file of generated games: each one is read by number, the play list is
// reset, and its moves go to the shared board. The file is written once per program and read into
// gfile before timing starts, so the loop covers only the per-game work. State passes between the
// calls through the globals gfile, normal and vboard.
constexpr int NGAMES = 5000;

struct PlayFile {
    std::filesystem::path dir;
    std::string path;
    long plies = 0;

    PlayFile() {
        dir = std::filesystem::temp_directory_path() / ("corvane-bench-play-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / "games5000.pgn").string();
        std::mt19937 rng(5000);
        std::ofstream out(path, std::ios::binary);
        for (int g = 0; g < NGAMES; ++g) {
            out << zRandomGame(rng, g + 1);
            // Taken right after zRandomGame, before the next game changes vboard: move 20 with
            // color 1 adds 39 plies, with another color 40.
            plies += 2 * vboard->iply.move - (vboard->iply.color == 1 ? 1 : 0);
        }
    }
    ~PlayFile() { std::filesystem::remove_all(dir); }
};

void BM_VerifyAndPlay5000(benchmark::State& state) {
    platform::MemoryHost host;
    platform::Host* old = platform::setHost(&host);
    MemoryViews views;
    static PlayFile file;
    zAllocGameIndex();
    gfile.zReadFile(file.path.c_str());
    int played = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter shows one pass and not the sum.
        played = 0;
        for (int n = 1; n <= gfile.ngames; ++n) {
            gfile.zReadGame(n);
            ZPLISTRESET();
            played += zGameToBoard(vboard, normal.nmoves, normal.lastcolor, normal.gameresult);
        }
        host.events.clear();
    }
    state.counters["games"] = gfile.ngames;
    state.counters["played"] = played;
    state.counters["plies"] = static_cast<double>(file.plies);
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(gfile.ngames), benchmark::Counter::kIsIterationInvariantRate);
    // The host is a local, so the pointer to it must not outlive this call.
    platform::setHost(old);
}
BENCHMARK(BM_VerifyAndPlay5000)->Unit(benchmark::kMillisecond);

}  // namespace
