// corvane-cli export FILE --format pgn|nic|ntr|mov [--notation ...] [--lang ...]
// [--columnar] [--game N]: verifies and plays each game as the Play command
// does, writes it in the chosen format as the view commands do, and prints
// the texts one after another with an empty line between games.
#include <cstdio>
#include <string>
#include <vector>

#include "board/boardcore.h"
#include "clicommand.h"
#include "clihost.h"
#include "formats/export.h"
#include "store/gfile.h"
#include "store/memviews.h"
#include "playrun.h"

namespace {

struct Options : tagCliOptions {
    GameFormat format = GFUNK;
    int columnar = 0;
};

int zUsage() {
    std::fprintf(stderr,
                 "usage: corvane-cli export FILE|- --format pgn|nic|ntr|mov [--notation SAN|EDN|XYA|XYN] "
                 "[--lang NAME] [--columnar] [--game N]\n");
    return 2;
}

int zParseArgs(const std::vector<std::string>& args, Options& o) {
    struct tagFormatName {
        const char* name;
        GameFormat format;
    };
    static const tagFormatName formats[] = {{"pgn", GFPGN}, {"nic", GFNIC}, {"ntr", GFNTR}, {"mov", GFMOV}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const int taken = zCliCommonArg("export", args, i, o);
        if (taken < 0) return 0;
        if (taken) continue;
        if (args[i] == "--columnar") {
            o.columnar = 1;
        } else if (args[i] == "--format" && i + 1 < args.size()) {
            const std::string& f = args[++i];
            o.format = GFUNK;
            for (const tagFormatName& n : formats) {
                if (f == n.name) o.format = n.format;
            }
            if (o.format == GFUNK) {
                std::fprintf(stderr, "corvane-cli export: format '%s' is not pgn, nic, ntr or mov\n", f.c_str());
                return 0;
            }
        } else {
            std::fprintf(stderr, "corvane-cli export: unexpected argument '%s'\n", args[i].c_str());
            return 0;
        }
    }
    if (o.fname && o.format == GFUNK) std::fprintf(stderr, "corvane-cli export: --format is required\n");
    return o.fname != nullptr && o.format != GFUNK;
}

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

int zRunExport(const std::vector<std::string>& args) {
    Options o;
    if (!zParseArgs(args, o)) return zUsage();

    CliHost host;
    MemoryViews views;
    zCliPlaySetup(o.config);
    bool whole = true;
    bool first = true;
    const int rc = zCliEachGame("export", o.fname, o.game, [&](long n, GameStream& games) {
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
        zExportGame(*vboard, views.gtext.edit, o.format, o.config, o.columnar);
        if (!first) std::printf("\n");
        first = false;
        zPrintEdit(views.gtext.edit);
    });
    if (rc) return rc;
    return whole ? 0 : 1;
}

const CliRegistrar registrar({"export", "FILE|- --format pgn|nic|ntr|mov [--notation ...] [--lang ...] [--columnar] "
                                        "[--game N]",
                              "verify, play and write each game (or game N) in another format to standard output",
                              zRunExport});

}  // namespace
