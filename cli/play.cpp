// corvane-cli play FILE|- [--game N] [--notation SAN|EDN|XYA|XYN] [--lang NAME] [--json]:
// verifies and plays each game onto the board as the Play command does, and
// prints its plies as the play list shows them, the board caption and the
// final position.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/boardcore.h"
#include "clistage.h"
#include "json.h"
#include "playlist.h"
#include "playrun.h"

namespace {

// The play list's texts of the plies on the board.
std::vector<std::string> zPlyTexts(const Config& config) {
    std::vector<std::string> texts;
    for (Ply p(1, 1); p <= vboard->nply; p.zSetNext()) {
        char strplay[STRPLAYLEN];
        ZGETSTRPLAY(GFPGN, config.notation, p.move, p.color, strplay);
        texts.emplace_back(strplay);
    }
    return texts;
}

void zPrintText(long n, const tagCliPlayed& r, const std::vector<std::string>& texts) {
    if (!r.read) {
        std::printf("Game %ld: no recognisable game\n", n);
        return;
    }
    if (!r.moves) {
        std::printf("Game %ld: No moves found\n", n);
        return;
    }
    std::printf("Game %ld: %s, %d plies, %s\n", n, r.ok ? "played" : "stopped", zPlyCount(vboard->iply),
                zPlayresultName(vboard->zGetPlayerStatus()));
    std::string line = " ";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string piece = " ";
        if (i % 2 == 0) {
            piece += std::to_string(i / 2 + 1);
            piece += ". ";
        }
        piece += texts[i];
        if (line.size() + piece.size() > 79) {
            std::printf("%s\n", line.c_str());
            line.assign(1, ' ');
        }
        line += piece;
    }
    if (line.size() > 1) std::printf("%s\n", line.c_str());
    std::printf("  Caption: %s\n", zBoardCaption());
    std::printf("  FEN: %s\n", zBoardToFen(*vboard).c_str());
    if (!r.ok) std::printf("  Error: %s: %s\n", r.caption.c_str(), zOneLine(r.text).c_str());
}

void zPrintJson(long n, const tagCliPlayed& r, const std::vector<std::string>& texts) {
    std::string out = "{\"n\": " + std::to_string(n);
    out += ", \"ok\": " + std::string(r.read && r.moves && r.ok ? "true" : "false");
    out += ", \"plies\": " + std::to_string(zPlyCount(vboard->iply));
    out += ", \"moves\": [";
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + zJsonString(texts[i]);
    out += "], \"status\": " + zJsonString(zPlayresultName(vboard->zGetPlayerStatus()));
    out += ", \"caption\": " + zJsonString(zBoardCaption());
    out += ", \"fen\": " + zJsonString(zBoardToFen(*vboard));
    out += ", \"error\": ";
    if (!r.read) {
        out += "{\"text\": \"no recognisable game\", \"caption\": \"\"}";
    } else if (!r.moves) {
        out += "{\"text\": \"No moves found\", \"caption\": \"\"}";
    } else if (!r.ok) {
        out += "{\"text\": " + zJsonString(r.text) + ", \"caption\": " + zJsonString(r.caption) + "}";
    } else {
        out += "null";
    }
    out += "}";
    std::printf("%s\n", out.c_str());
}

int zRunPlay(const CliArgs& a) {
    CliStage stage(a, true);
    // Only the text of the notation shown is written; coordinates need none.
    const std::string notation = stage.config.notation;
    zSetPlayTexts(notation == "SAN" ? WRITEALGEBRAIC : notation == "EDN" ? WRITEDESCRIPTIVE : 0);
    bool allPlayed = true;
    const int rc = stage.zEachGame("play", a.file, a.game, [&](long n, GameStream& games) {
        const tagCliPlayed r = zCliPlayGame(games);
        // The plies on the board: a stopped game shows those made before the stop.
        const std::vector<std::string> texts = r.moves ? zPlyTexts(stage.config) : std::vector<std::string>();
        if (a.json) {
            zPrintJson(n, r, texts);
        } else {
            zPrintText(n, r, texts);
        }
        if (!(r.read && r.moves && r.ok)) allPlayed = false;
    });
    if (rc) return rc;
    return allPlayed ? CLI_OK : CLI_NOTCLEAN;
}

const CliRegistrar registrar({"play", "FILE|- [--game N] [--notation SAN|EDN|XYA|XYN] [--lang NAME] [--json]",
                              "verify and play each game (or game N) onto the board; print its plies, caption "
                              "and final position",
                              "--game --notation --lang --json", zRunPlay});

}  // namespace
