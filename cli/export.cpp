// corvane-cli export FILE --format pgn|nic|ntr|mov [--notation ...] [--lang ...]
// [--columnar] [--game N]: verifies and plays each game as the Play command
// does, writes it in the chosen format as the view commands do, and prints
// the texts one after another with an empty line between games.
#include <cstdio>
#include <string>
#include <vector>

#include "board/boardcore.h"
#include "clistage.h"
#include "formats/export.h"
#include "playrun.h"

namespace {

// The window's text with the line ends of this system.
void zPrintEdit(const platform::EditControl& edit) {
    std::string text = edit.text();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    if (!out.empty() && out.back() != '\n') out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
}

int zRunExport(const CliArgs& a) {
    if (a.format == GFUNK) return zCliUsage("export", "--format is required");
    CliStage stage(a, true);
    bool whole = true;
    bool first = true;
    const int rc = stage.zEachGame("export", a.file, a.game, [&](long n, GameStream& games) {
        const tagCliPlayed r = zCliPlayGame(games);
        if (!r.read) {
            std::fprintf(stderr, "corvane-cli export: game %ld: no recognisable game; left out\n", n);
            whole = false;
            return;
        }
        if (!r.moves) {
            std::fprintf(stderr, "corvane-cli export: game %ld: No moves found; exported without moves\n", n);
        } else if (!r.ok) {
            std::fprintf(stderr, "corvane-cli export: game %ld stops at %s: %s; exported up to that move\n", n,
                         r.caption.c_str(), zOneLine(r.text).c_str());
            whole = false;
        }
        zExportGame(*vboard, stage.views.gtext.edit, a.format, stage.config, a.columnar);
        if (!first) std::printf("\n");
        first = false;
        zPrintEdit(stage.views.gtext.edit);
    });
    if (rc) return rc;
    return whole ? CLI_OK : CLI_NOTCLEAN;
}

const CliRegistrar registrar({"export", "FILE|- --format pgn|nic|ntr|mov [--notation ...] [--lang ...] [--columnar] "
                                        "[--game N]",
                              "verify, play and write each game (or game N) in another format to standard output",
                              "--format --notation --lang --columnar --game", zRunExport});

}  // namespace
