#include "playrun.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/boardcore.h"
#include "clihost.h"
#include "fixedstr.h"
#include "store/gfile.h"
#include "formats/movesection.h"
#include "notation.h"
#include "playlist.h"

namespace {

std::string zUpper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

tagGlobalParams cliglobal;

}  // namespace

int zCliSetNotation(const std::string& name, Config& config) {
    const std::string n = zUpper(name);
    for (const char* id : {"SAN", "EDN", "XYA", "XYN"}) {
        if (n == id) {
            zCopyField(config.notation, id);
            return 1;
        }
    }
    return 0;
}

int zCliSetLanguage(const std::string& name, Config& config) {
    const std::string n = zUpper(name);
    for (const char* entry : langs) {
        // Six letters, a blank, the name.
        if (zUpper(entry + 7) == n) {
            zCopyField(config.lang, std::string_view(entry, 6));
            return 1;
        }
    }
    return 0;
}

std::string zCliLanguageNames() {
    std::string names;
    for (const char* entry : langs) names += std::string(names.empty() ? "" : ", ") + (entry + 7);
    return names;
}

int zCliCommonArg(const char* command, const std::vector<std::string>& args, std::size_t& i, tagCliOptions& o) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--game" && hasValue) {
        o.game = zCliGameNumber(args[++i]);
        if (!o.game) {
            std::fprintf(stderr, "corvane-cli %s: bad game number '%s'\n", command, args[i].c_str());
            return -1;
        }
    } else if (a == "--notation" && hasValue) {
        if (!zCliSetNotation(args[++i], o.config)) {
            std::fprintf(stderr, "corvane-cli %s: notation '%s' is not SAN, EDN, XYA or XYN\n", command,
                         args[i].c_str());
            return -1;
        }
    } else if (a == "--lang" && hasValue) {
        if (!zCliSetLanguage(args[++i], o.config)) {
            std::fprintf(stderr, "corvane-cli %s: language '%s' is not one of %s\n", command, args[i].c_str(),
                         zCliLanguageNames().c_str());
            return -1;
        }
    } else if (!o.fname && !a.empty() && (a[0] != '-' || a == "-")) {
        o.fname = a.c_str();
    } else {
        return 0;
    }
    return 1;
}

void zCliPlaySetup(Config& config) {
    scoresheet::zKeepParams(&cliglobal, &config);
    zSetBoardConfig(&config);
}

long zCliGameNumber(const std::string& text) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::strtol(text.c_str(), nullptr, 10);
}

int zCliEachGame(const char* command, const char* fname, long game,
                 const std::function<void(long n, GameStream& games)>& each) {
    GameStream games;
    if (!games.zOpen(fname)) {
        platform::host().messageBox(fname ? fname : "", "unable to open file", platform::MB_OK);
        return 2;
    }
    auto* host = dynamic_cast<platform::MemoryHost*>(&platform::host());
    while (games.zNextGame()) {
        if (game && games.zNumber() < game) continue;
        // What the host recorded of the games before is of no more use.
        if (host) host->events.clear();
        each(games.zNumber(), games);
        if (game) return 0;
    }
    if (game) {
        std::fprintf(stderr, "corvane-cli %s: %s has %ld games, no game %ld\n", command, fname, games.zNumber(), game);
        return 2;
    }
    return 0;
}

std::string zOneLine(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += " / ";
        } else {
            out += text[i];
        }
    }
    return out;
}

int zPlyCount(Ply ply) { return ply.move < 1 ? 0 : 2 * ply.move - (ply.color == 1 ? 1 : 0); }

tagCliPlayed zCliPlayGame(GameStream& games) {
    tagCliPlayed r;
    // A text that holds no game leaves the record as it was: start it empty.
    normal.zErase();
    normal.mstart = 0;
    ZPLISTRESET();
    vboard->zBoardReset(-1);
    vboard->zUpdateCaption();
    if (games.zLoadGame() != 0 || (normal.format == GFUNK && normal.mstart <= 0)) return r;
    r.read = 1;
    if (normal.nmoves < 1) return r;
    r.moves = 1;

    auto* host = dynamic_cast<platform::MemoryHost*>(&platform::host());
    const std::size_t before = host ? host->events.size() : 0;
    ZPLISTRESET();
    r.ok = zGameToBoard(vboard, normal.nmoves, normal.lastcolor, normal.gameresult);
    vboard->zUpdateCaption();
    if (r.ok) return r;

    // The board stands at the ply before the move that failed.
    r.stop = vboard->iply.zNext();
    if (r.stop.move >= 0 && r.stop.move < MAXVMOVES) r.move = (r.stop.color == 1 ? nwhite : nblack)[r.stop.move];
    if (host) {
        for (std::size_t i = before; i < host->events.size(); ++i) {
            const platform::HostEvent& e = host->events[i];
            if (e.kind == platform::HostEvent::MessageBox) {
                r.text = e.text;
                r.caption = e.caption;
            }
        }
    }
    if (r.text.empty()) {
        // Stopped without a message: the side had no play, or the text is empty.
        const Playresult status = vboard->zGetPlayerStatus();
        r.text = status == CHECKMATE   ? "No legal play: checkmate"
                 : status == STALEMATE ? "No legal play: stalemate"
                                       : "Empty move";
        r.caption = zMakeAMoveString(r.stop.move, r.stop.color, r.move);
    }
    return r;
}
