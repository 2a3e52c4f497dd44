// The board's pictures at squares of 32, 64, 96 and 192 pixels: painting the
// 26 square pictures of a size from the figures' outlines (what a new board
// size or screen scale costs once) and drawing the 64 squares of a board from
// them (what every repaint after it costs).
// bench-links: boardartlib Qt6::Gui
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>

#include "boardart.h"

namespace {

void zApp() {
    static int argc = 1;
    static char name[] = "bench_boardart";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// The 26 pictures of one size, as the board loads them.
std::array<QImage, 26> zPaintSet(int px) {
    std::array<QImage, 26> set;
    int i = 0;
    for (char piece : {'P', 'R', 'N', 'B', 'Q', 'K'}) {
        for (bool white : {true, false}) {
            for (bool dark : {false, true}) set[static_cast<size_t>(i++)] = boardart::zArtSquare(piece, white, dark, px);
        }
    }
    set[24] = boardart::zArtSquare('S', false, false, px);
    set[25] = boardart::zArtSquare('S', false, true, px);
    // The board keeps them in the screen's format, ready to be copied.
    for (QImage& p : set) p = p.convertToFormat(QImage::Format_RGB32);
    return set;
}

void BM_PaintSquarePictures(benchmark::State& state) {
    zApp();
    const int px = static_cast<int>(state.range(0));
    for (auto _ : state) {
        boardart::zArtForget();
        auto set = zPaintSet(px);
        benchmark::DoNotOptimize(set);
    }
}
BENCHMARK(BM_PaintSquarePictures)->Arg(32)->Arg(64)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);

void BM_DrawBoard(benchmark::State& state) {
    zApp();
    const int px = static_cast<int>(state.range(0));
    const auto set = zPaintSet(px);
    QImage board(8 * px, 8 * px, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&board);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) p.drawImage(x * px, y * px, set[static_cast<size_t>((x + y) % 26)]);
        }
        p.end();
        benchmark::DoNotOptimize(board.constBits());
    }
}
BENCHMARK(BM_DrawBoard)->Arg(32)->Arg(64)->Arg(96)->Arg(192)->Unit(benchmark::kMicrosecond);

}  // namespace
