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

#include "boardcore.h"
#include "chessrules.h"
#include "gfile.h"
#include "memory/memoryhost.h"
#include "memviews.h"
#include "playlist.h"

namespace {

constexpr int NGAMES = 5000;

// A random legal game written by the program's own play list, in SAN.
std::string zRandomGame(std::mt19937& rng, int g) {
    Board& b = *vboard;
    b.zBoardReset(-1);
    ZPLISTRESET();
    std::vector<tagPlay> plays(MAXGPLAYS);
    const int length = 20 + static_cast<int>(rng() % 81);
    while (b.iply.zNext().move <= length) {
        const int color = b.iply.zNext().color;
        int n = 0;
        ZFINDPLAYS(&b, color == b.progcolor ? PROGRAM : PLAYER, n, plays.data(), 0);
        if (n == 0) break;
        b.zMakeAPlay(plays[1 + rng() % n], n, plays.data(), 0);
    }
    std::string text = "[Event \"Generated\"]\n[Site \"Corvane\"]\n[Date \"2001.02.03\"]\n[Round \"" +
                       std::to_string(g + 1) + "\"]\n[White \"Player, White\"]\n[Black \"Player, Black\"]\n" +
                       "[Result \"*\"]\n\n";
    std::string line;
    for (Ply p(1, 1); p <= b.iply; p.zSetNext()) {
        char strplay[STRPLAYLEN];
        ZGETSTRPLAY(GFPGN, "SAN", p.move, p.color, strplay);
        const std::string piece = (p.color == 1 ? std::to_string(p.move) + ". " : "") + strplay + " ";
        if (line.size() + piece.size() > 79) {
            text += line + "\n";
            line.clear();
        }
        line += piece;
    }
    return text + line + "*\n\n";
}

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
            out << zRandomGame(rng, g);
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
    platform::setHost(old);
}
BENCHMARK(BM_VerifyAndPlay5000)->Unit(benchmark::kMillisecond);

}  // namespace
