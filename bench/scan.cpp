// Scanning a game file of 5000 PGN games, about 5 MB, generated into a temporary folder.
// bench-links: corvanecore
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "store/gfile.h"
#include "memory/memoryhost.h"
#include "store/memviews.h"

namespace {

// Times reading one PGN file from disk into gfile, again and again. The text is put together from
// these tables by game number alone, with no random generator, so each run scans the same bytes.
// The file is built on the first call and kept until the program ends, while the host and the
// views are set up anew on each call.
const char* const kPlayers[] = {"Anderssen, Adolf", "Morphy, Paul",      "Steinitz, Wilhelm", "Lasker, Emanuel",
                                "Capablanca, Jose",  "Alekhine, Alexander", "Tal, Mikhail",     "Fischer, Robert"};
const char* const kMoves[] = {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6", "O-O", "Be7", "Re1", "b5",
                              "Bb3", "d6", "c3", "O-O", "h3", "Nb8", "d4", "Nbd7", "Nbd2", "Bb7", "Bc2", "Re8"};
const char* const kResults[] = {"1-0", "0-1", "1/2-1/2", "*"};

// The file lives as long as the benchmark program.
struct ScanFile {
    std::filesystem::path dir;
    std::string path;
    long bytes = 0;

    ScanFile() {
        dir = std::filesystem::temp_directory_path() / ("corvane-bench-scan-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / "games5000.pgn").string();
        std::ofstream out(path, std::ios::binary);
        for (int g = 0; g < 5000; ++g) {
            const char* result = kResults[g % 4];
            std::string text = "[Event \"Generated match\"]\n[Site \"Corvane\"]\n[Date \"1999.01." +
                               std::to_string(10 + g % 20) + "\"]\n[Round \"" + std::to_string(g + 1) +
                               "\"]\n[White \"" + kPlayers[g % 8] + "\"]\n[Black \"" + kPlayers[(g + 3) % 8] +
                               "\"]\n[Result \"" + result + "\"]\n[ECO \"C9" + std::to_string(g % 10) + "\"]\n\n";
            std::string line;
            for (int m = 1; m <= 70; ++m) {
                // Each move takes two neighbouring entries and the next move goes on from there,
                // wrapping at 24: g = 0 starts "1. Nf3 Nc6 2. Bb5 a6". These are not legal games,
                // only text to scan.
                std::string piece = std::to_string(m) + ". " + kMoves[(g + 2 * m) % 24] + " " +
                                    kMoves[(g + 2 * m + 1) % 24] + " ";
                // Breaks before the piece that would pass 79 characters, its trailing space
                // counted: 70 + 12 starts a new line.
                if (line.size() + piece.size() > 79) {
                    text += line + "\n";
                    line.clear();
                }
                line += piece;
            }
            text += line + result + "\n\n";
            out << text;
        }
        // Closed first, as text still in the stream's buffer would be missing from file_size.
        out.close();
        bytes = static_cast<long>(std::filesystem::file_size(path));
    }
    ~ScanFile() { std::filesystem::remove_all(dir); }
};

void BM_ScanPgn5000(benchmark::State& state) {
    static ScanFile file;
    platform::MemoryHost host;
    platform::Host* old = platform::setHost(&host);
    MemoryViews views;
    zAllocGameIndex();
    int result = 0;
    for (auto _ : state) {
        result = gfile.zReadFile(file.path.c_str());
        benchmark::DoNotOptimize(result);
        // Empties the recorded events after each scan, so they don't pile up over the iterations.
        host.events.clear();
    }
    state.counters["games"] = gfile.ngames;
    state.counters["MB"] = static_cast<double>(file.bytes) / 1e6;
    state.counters["result"] = result;
    // The whole file is read once per iteration, so the total is iterations times its size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * file.bytes);
    platform::setHost(old);
}
BENCHMARK(BM_ScanPgn5000)->Unit(benchmark::kMillisecond);

}  // namespace
