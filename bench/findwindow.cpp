// The program's GameList > Find as the window runs it: the main window shown
// with its file open, the Qt host that pumps the events and paints the
// progress bar while the search runs, and the search itself (the path of
// Find... after the dialog's OK). bench_find times the search alone, on a
// host in memory; this one puts the window's share beside it.
//
// The file is $CORVANE_BENCH_FILE (bench/findwindow.sh sets it and times
// corvane-cli find on the same file, alternating), else 40,000 short games of
// real collections' headers made into a temporary folder. The window goes to
// the display Qt is given (QT_QPA_PLATFORM, DISPLAY: Xvfb will do).
// bench-links: corvaneshell
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "board/positionwalk.h"
#include "board/randomgame.h"
#include "qt/qthost.h"
#include "shell/findgames.h"
#include "shell/mainwindow.h"
#include "store/gfile.h"
#include "store/shellview.h"

namespace {

struct Window {
    int argc = 1;
    char name[32] = "bench_findwindow";
    char* argv[2] = {name, nullptr};
    std::filesystem::path dir;
    std::string path;
    std::unique_ptr<QApplication> app;
    platform::QtHost host;
    tagGlobalParams global;
    std::unique_ptr<MainWindow> w;

    Window() {
        dir = std::filesystem::temp_directory_path() / ("corvane-bench-findwindow-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "config");
        // The settings of a configuration directory of its own, never the user's.
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        if (const char* given = std::getenv("CORVANE_BENCH_FILE"); given && *given) {
            path = given;
        } else {
            path = (dir / "games40000.pgn").string();
            std::ofstream out(path, std::ios::binary);
            std::mt19937 rng(40000);
            for (long g = 1; g <= 40000; ++g) out << zRandomGame(rng, g, true);
        }
        app = std::make_unique<QApplication>(argc, argv);
        platform::setHost(&host);
        global.hInst = app.get();
        global.mode = INIT;
        if (QScreen* s = QGuiApplication::primaryScreen()) global.crt = {s->size().width(), s->size().height()};
        w = std::make_unique<MainWindow>(global);
        host.setMainWindow(w.get());
        w->show();
        w->zStartUp(dir.string(), path);
        // The list shown, as the user sees it before Find.
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
    }
    ~Window() {
        host.setMainWindow(nullptr);
        w.reset();
        platform::setHost(nullptr);
        app.reset();
        std::filesystem::remove_all(dir);
    }
};

Window& zWindow() {
    static Window window;
    return window;
}

void zRun(benchmark::State& state, const FindCriteria& f, const char* fen) {
    Window& window = zWindow();
    tagSought sought;
    std::string why;
    if (fen && zSoughtFromFen(fen, sought, why) != 0) {
        state.SkipWithError(why.c_str());
        return;
    }
    std::size_t found = 0;
    for (auto _ : state) {
        tagFindOutcome o;
        {
            // As Find... runs it: the file commands off meanwhile.
            const FileIOOff off;
            o = zFindInIndex(f, fen ? &sought : nullptr);
        }
        found = o.games.size();
        benchmark::DoNotOptimize(found);
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["games"] = gfile.ngames;
    state.counters["found"] = static_cast<double>(found);
    (void)window;
}

// As corvane-cli find FILE --fen (after 1. e4).
void BM_WindowFindPositionReached(benchmark::State& state) {
    zRun(state, FindCriteria{}, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -");
}
BENCHMARK(BM_WindowFindPositionReached)->Unit(benchmark::kMillisecond);

// The Ruy Lopez after 3...a6.
void BM_WindowFindPositionNotReached(benchmark::State& state) {
    zRun(state, FindCriteria{}, "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq -");
}
BENCHMARK(BM_WindowFindPositionNotReached)->Unit(benchmark::kMillisecond);

// As corvane-cli find FILE --player black --date 2000..
void BM_WindowFindPlayerYears(benchmark::State& state) {
    FindCriteria f;
    f.zSetText(f.player, "black");
    f.zSetDates("2000..");
    zRun(state, f, nullptr);
}
BENCHMARK(BM_WindowFindPlayerYears)->Unit(benchmark::kMillisecond);

}  // namespace
