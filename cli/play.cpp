// corvane-cli play FILE|- [--game N] [--notation SAN|EDN|XYA|XYN] [--lang NAME] [--json]:
// verifies and plays each game onto the board as the Play command does, and
// prints its plies as the play list shows them, the board caption and the
// final position.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "board/boardcore.h"
#include "clistage.h"
#include "fixedstr.h"
#include "formats/hrecord.h"
#include "formats/movesection.h"
#include "formats/variations.h"
#include "json.h"
#include "playlist.h"
#include "playrun.h"

namespace {

// The play list's texts of the plies on the board, end to end; ends[i] is
// where the text of ply i stops.
struct PlyTexts {
    std::string bytes;
    std::vector<std::size_t> ends;
    std::size_t size() const { return ends.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t from = i ? ends[i - 1] : 0;
        return std::string_view(bytes).substr(from, ends[i] - from);
    }
};

void zPlyTexts(const Config& config, PlyTexts& texts) {
    texts.bytes.clear();
    texts.ends.clear();
    for (Ply p = vboard->fply; p <= vboard->nply; p.zSetNext()) {
        char strplay[STRPLAYLEN];
        ZGETSTRPLAY(GFPGN, config.notation, p.move, p.color, strplay);
        texts.bytes += strplay;
        texts.ends.push_back(texts.bytes.size());
    }
}

// A game's output is gathered and written at once.
void zWrite(const std::string& out) { std::fwrite(out.data(), 1, out.size(), stdout); }

void zPrintText(long n, const tagCliPlayed& r, const PlyTexts& texts, std::string& out) {
    char head[128];
    if (!r.read) {
        std::snprintf(head, sizeof head, "Game %ld: no recognisable game\n", n);
        out += head;
        return;
    }
    if (!r.moves) {
        std::snprintf(head, sizeof head, "Game %ld: No moves found\n", n);
        out += head;
        return;
    }
    std::snprintf(head, sizeof head, "Game %ld: %s, %d plies, %s\n", n,
                  r.ok ? "played" : r.nostart ? "not played" : "stopped", zPliesMade(*vboard),
                  zPlayresultName(vboard->zGetPlayerStatus()));
    out += head;
    // Lines of at most 79 characters, each ply with its move number before White's.
    std::size_t line = out.size();
    out += ' ';
    // Plies from the first one made: (1, 1) unless the game was set up.
    const Ply first = vboard->fply;
    Ply ply = first;
    for (std::size_t i = 0; i < texts.size(); ++i, ply.zSetNext()) {
        // " 12. " before White's ply, " " before Black's, " 34... " before a
        // set-up position's first ply when Black makes it.
        char number[24];
        char* const end = number + sizeof number;
        char* p = end;
        if (ply.color == 1 || ply == first) {
            *--p = ' ';
            *--p = '.';
            if (ply.color == -1) {
                *--p = '.';
                *--p = '.';
            }
            for (int m = ply.move; m > 0; m /= 10) *--p = static_cast<char>('0' + m % 10);
        }
        *--p = ' ';
        const std::size_t prefix = static_cast<std::size_t>(end - p);
        const std::string_view text = texts[i];
        if (out.size() - line + prefix + text.size() > 79) {
            out += "\n ";
            line = out.size() - 1;
        }
        out.append(p, prefix);
        out += text;
    }
    if (out.size() - line > 1) {
        out += '\n';
    } else {
        out.resize(line);
    }
    if (normal.start_fen[0]) {
        out += "  Start: ";
        out += zFieldView(normal.start_fen);
        out += '\n';
    }
    out += "  Caption: ";
    out += zBoardCaption();
    out += "\n  FEN: ";
    out += zBoardToFen(*vboard);
    out += '\n';
    if (!r.ok) {
        out += "  Error: ";
        out += r.caption;
        out += ": ";
        out += zOneLine(r.text);
        out += '\n';
    }
}

// The notes of a line as JSON members: "comments" (ply -> text), "nags"
// (ply -> numbers) and, when played is given, "variations"; with always
// false only those the line has.
void zJsonNotes(const MoveLine& line, const std::vector<tagPlayedLine>* played, bool always, std::string& out);

// A variation as played: the plies it replaces, its moves in SAN (those after
// a move that names no play as written), its own notes.
void zJsonVariation(const tagPlayedLine& v, std::string& out) {
    out += "{\"ply\": " + std::to_string(v.ply) + ", \"moves\": [";
    const std::size_t n = v.line ? v.line->moves.size() : 0;
    Ply p = v.first;
    for (std::size_t i = 0; i < n; ++i) {
        if (i) out += ", ";
        const bool made = static_cast<int>(i) < v.made;
        out += zJsonString(made && v.texts ? v.texts->zGetStrplay(GFPGN, "SAN", p.move, p.color, nullptr)
                                           : v.line->moves[i]);
        p.zSetNext();
    }
    out += "]";
    if (v.line) zJsonNotes(*v.line, &v.variations, true, out);
    out += "}";
}

void zJsonNotes(const MoveLine& line, const std::vector<tagPlayedLine>* played, bool always, std::string& out) {
    if (always || !line.comments.empty()) {
        out += ", \"comments\": {";
        bool first = true;
        for (const auto& [ply, text] : line.comments) {
            out += (first ? "\"" : ", \"") + std::to_string(ply) + "\": " + zJsonString(text);
            first = false;
        }
        out += "}";
    }
    if (always || !line.nags.empty()) {
        out += ", \"nags\": {";
        bool first = true;
        for (const auto& [ply, nags] : line.nags) {
            out += (first ? "\"" : ", \"") + std::to_string(ply) + "\": [";
            for (std::size_t i = 0; i < nags.size(); ++i) out += (i ? ", " : "") + std::to_string(nags[i]);
            out += "]";
            first = false;
        }
        out += "}";
    }
    if (played && (always || !played->empty())) {
        out += ", \"variations\": [";
        for (std::size_t i = 0; i < played->size(); ++i) {
            if (i) out += ", ";
            zJsonVariation((*played)[i], out);
        }
        out += "]";
    }
}

void zPrintJson(long n, const tagCliPlayed& r, const PlyTexts& texts, std::string& out) {
    out += "{\"n\": " + std::to_string(n);
    out += ", \"ok\": " + std::string(r.read && r.moves && r.ok ? "true" : "false");
    out += ", \"plies\": " + std::to_string(zPliesMade(*vboard));
    out += ", \"moves\": [";
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + zJsonString(texts[i]);
    out += "], \"status\": " + zJsonString(zPlayresultName(vboard->zGetPlayerStatus()));
    out += ", \"caption\": " + zJsonString(zBoardCaption());
    out += ", \"fen\": " + zJsonString(zBoardToFen(*vboard));
    if (normal.start_fen[0]) out += ", \"start\": " + zJsonString(zFieldView(normal.start_fen));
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
    if (r.read && !movetext.notes.zEmpty()) {
        const std::vector<tagPlayedLine> played =
            zPlayVariations(zVariationStart(normal), movetext, normal.nmoves, normal.lastcolor, WRITE_ALGEBRAIC);
        zJsonNotes(movetext.notes, &played, false, out);
    }
    out += "}\n";
}

int zRunPlay(const CliArgs& a) {
    // Written to a file or a pipe, the output goes out in large blocks.
    static char outbuf[1 << 16];
    if (!isatty(fileno(stdout))) std::setvbuf(stdout, outbuf, _IOFBF, sizeof outbuf);

    CliStage stage(a, true);
    // Only the text of the notation shown is written; coordinates need none.
    const std::string notation = stage.config.notation;
    zSetPlayTexts(notation == "SAN" ? WRITEALGEBRAIC : notation == "EDN" ? WRITEDESCRIPTIVE : 0);
    bool allPlayed = true;
    PlyTexts texts;
    std::string out;
    const int rc = stage.zEachGame("play", a.file, a.game, [&](long n, GameStream& games) {
        const tagCliPlayed r = zCliPlayGame(games);
        // The plies on the board: a stopped game shows those made before the stop.
        texts.bytes.clear();
        texts.ends.clear();
        if (r.moves) zPlyTexts(stage.config, texts);
        out.clear();
        if (a.json) {
            zPrintJson(n, r, texts, out);
        } else {
            zPrintText(n, r, texts, out);
        }
        zWrite(out);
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
