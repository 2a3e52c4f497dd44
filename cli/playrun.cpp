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
#include "formats/parse.h"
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

void zCliPlaySetup(Config& config) {
    scoresheet::zKeepParams(&cliglobal, &config);
    zSetBoardConfig(&config);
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

bool zHasSetup(const Normal& hdr) {
    return zFieldView(hdr.start_fen).find_first_not_of(" \t") != std::string_view::npos;
}

int zPlyCount(Ply ply) { return ply.move < 1 ? 0 : 2 * ply.move - (ply.color == 1 ? 1 : 0); }

int zPliesMade(const Game& board) {
    const int made = zPlyCount(board.iply) - zPlyCount(board.fply.zPrev());
    return made > 0 ? made : 0;
}

tagCliPlayed zCliPlayGame(GameStream& games) {
    tagCliPlayed r;
    // A text that holds no game leaves the record as it was: start it empty.
    normal.zErase();
    normal.mstart = 0;
    ZPLISTRESET();
    vboard->zBoardReset(-1);
    vboard->zUpdateCaption();
    // Errors of the text are not shown here, and the variations are played
    // where they are written (play --json, export): the verification leaves
    // them to that.
    zSetVerifyVariations(false);
    const LoadResult loaded = games.zLoadGame();
    zSetVerifyVariations(true);
    if (loaded != LOAD_DONE || (normal.format == GFUNK && normal.mstart <= 0)) return r;
    r.read = 1;
    // A set-up position without moves is a whole game: a position with its
    // notes, shown and played as far as it goes.
    if (!zHasMovesToPlay(normal, movetext) && !zHasSetup(normal)) {
        vboard->zUpdateCaption();
        return r;
    }
    r.moves = 1;

    ZPLISTRESET();
    const tagPlayStop stop = zGameToBoard(vboard, normal, movetext);
    // The message goes to standard error as the program's box would show it.
    zShowPlayStop(stop);
    r.ok = stop.code == PLAY_MADE;
    r.nostart = stop.code == PLAY_NOSTART;
    vboard->zUpdateCaption();
    if (r.ok) return r;

    r.stop = stop.ply;
    r.move = stop.move;
    r.text = stop.text;
    r.caption = stop.caption;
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
