// corvane-cli verify FILE|- [--game N] [--json]: reads each game of FILE into the
// game text window and verifies it as the program does when a game is selected.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "clistage.h"
#include "eco.h"
#include "ereport.h"
#include "ereptext.h"
#include "fixedstr.h"
#include "json.h"
#include "tagbook.h"

namespace {

// What the two printers need beyond the shared record normal and the error list. It is built
// afresh for each game, so nothing carries over from the game before.
struct Verified {
    int found = 0;   // the window held a recognisable game
    // Zero-filled, so a name the look-up leaves untouched prints as an empty string.
    char eco[3][ECOSTRLEN] = {};
};

// Takes its values from normal and from the current errors and warnings, so it has to run before
// the next game is loaded over them.
void zPrintText(long n, const Verified& v) {
    // Format and result go through bounded look-ups: GFPGN (1) prints as PGN, DRAW (3) as 1/2, and
    // a number outside the tables as UNK.
    std::printf("Game %ld: %s, nmoves %d, lastcolor %d, mstart %d, result %s%s\n", n, zFormatText(normal.format),
                normal.nmoves, normal.lastcolor, normal.mstart, zResultText(normal.gameresult),
                v.found ? "" : " (no recognisable game)");
    std::printf("  White \"%s\", Black \"%s\"\n", normal.white_player, normal.black_player);
    std::printf("  ECO \"%s\": \"%s\", \"%s\", \"%s\"\n", normal.opening_ecocode, v.eco[0], v.eco[1], v.eco[2]);
    if (normal.start_fen[0]) std::printf("  Start \"%s\"\n", normal.start_fen);
    const int nerrors = ZGETERRORCOUNT();
    std::printf("  %d error%s\n", nerrors, nerrors == 1 ? "" : "s");
    for (int i = 1; i <= nerrors; ++i) {
        const tagErrorText t = zErrorText(i);
        // An empty line of the message still prints as a blank line, but without the indent, so no
        // trailing spaces are left.
        for (const std::string* l : {&t.caption, &t.line1, &t.line2, &t.line3}) {
            std::printf("%s%s\n", l->empty() ? "" : "    ", l->c_str());
        }
    }
    // Warnings only where a game has them: what the reader put right.
    const std::vector<tagWarning>& warnings = zShownErrors().warnings;
    const int nwarnings = static_cast<int>(warnings.size());
    if (nwarnings) std::printf("  %d warning%s\n", nwarnings, nwarnings == 1 ? "" : "s");
    for (int i = 1; i <= nwarnings; ++i) {
        // The vector counts from 0 and the message from 1: of two warnings, warnings[0] is shown
        // as number 1 of 2.
        const tagErrorText t = zWarningText(warnings[i - 1], i, nwarnings);
        for (const std::string* l : {&t.caption, &t.line2, &t.line3}) std::printf("    %s\n", l->c_str());
    }
}

// Writes one object on one line for each game, with no array around them, so a reader parses the
// output line by line. The keys start and warnings appear only when there is something to put in
// them, while errors is present even when empty.
void zPrintJson(long n, const Verified& v) {
    std::string out = "{\"n\": " + std::to_string(n);
    out += ", \"format\": " + zJsonString(zFormatText(normal.format));
    out += ", \"found\": " + std::string(v.found ? "true" : "false");
    out += ", \"nmoves\": " + std::to_string(normal.nmoves);
    out += ", \"lastcolor\": " + std::to_string(normal.lastcolor);
    out += ", \"mstart\": " + std::to_string(normal.mstart);
    out += ", \"white\": " + zJsonString(zFieldView(normal.white_player));
    out += ", \"black\": " + zJsonString(zFieldView(normal.black_player));
    out += ", \"result\": " + zJsonString(zResultText(normal.gameresult));
    out += ", \"eco\": " + zJsonString(zFieldView(normal.opening_ecocode));
    out += ", \"eco_names\": [" + zJsonString(v.eco[0]) + ", " + zJsonString(v.eco[1]) + ", " +
           zJsonString(v.eco[2]) + "]";
    if (normal.start_fen[0]) out += ", \"start\": " + zJsonString(zFieldView(normal.start_fen));
    out += ", \"errors\": [";
    for (int i = 1; i <= ZGETERRORCOUNT(); ++i) {
        // The record and the message text are fetched by the same number, counted from 1, so the
        // codes and the wording describe one error.
        const tagError_Record* e = ZGETERRORRECORD(i);
        const tagErrorText t = zErrorText(i);
        if (i > 1) out += ", ";
        out += "{\"origin\": " + std::to_string(e->origin) + ", \"code\": " + std::to_string(e->entry) +
               ", \"line\": " + std::to_string(e->lineno) + ", \"col\": " + std::to_string(e->colno) +
               ", \"caption\": " + zJsonString(t.caption) + ", \"line1\": " + zJsonString(t.line1) +
               ", \"line2\": " + zJsonString(t.line2) + ", \"line3\": " + zJsonString(t.line3) + "}";
    }
    out += "]";
    const std::vector<tagWarning>& warnings = zShownErrors().warnings;
    if (!warnings.empty()) {
        out += ", \"warnings\": [";
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            const tagWarning& w = warnings[i];
            // Here i counts from 0, hence i + 1 for the number shown and the plain test of i for
            // the comma.
            const tagErrorText t = zWarningText(w, static_cast<int>(i + 1), static_cast<int>(warnings.size()));
            if (i) out += ", ";
            out += "{\"origin\": " + std::to_string(w.origin) + ", \"code\": " + std::to_string(w.code) +
                   ", \"line\": " + std::to_string(w.lineno) + ", \"col\": " + std::to_string(w.colno) +
                   ", \"text\": " + zJsonString(w.text) + ", \"caption\": " + zJsonString(t.caption) +
                   ", \"line2\": " + zJsonString(t.line2) + ", \"line3\": " + zJsonString(t.line3) + "}";
        }
        out += "]";
    }
    out += "}";
    std::printf("%s\n", out.c_str());
}

// Verifies game n, the one the stream found last, and prints it; 1 when it
// was read clean.
int zVerifyOne(long n, GameStream& games, bool json) {
    // A window that holds no game leaves the record as it was: start it empty.
    ZNORMALERASE(&normal);
    // The found test below takes a positive mstart as a game, so a value left by the previous game
    // would make an empty window count as one.
    normal.mstart = 0;
    if (games.zLoadGame() != LOAD_DONE) {
        if (json) {
            std::printf("{\"n\": %ld, \"read\": false}\n", n);
        } else {
            std::printf("Game %ld: could not be read\n", n);
        }
        // An unreadable game counts as not clean, though no error is listed for it.
        return 0;
    }
    // Either sign is enough for found: format GFUNK with mstart 5 is a game, GFUNK with mstart 0
    // is not.
    Verified v;
    // zReadGame verified the window; a text without a recognisable game
    // leaves the record cleared.
    v.found = normal.format != GFUNK || normal.mstart > 0;
    zEcoLookupLines(normal.opening_ecocode, v.eco[0], v.eco[1], v.eco[2]);
    if (json) {
        zPrintJson(n, v);
    } else {
        zPrintText(n, v);
    }
    // Warnings do not count against a game, but a window without a game is not clean even when its
    // error count is 0.
    return v.found && ZGETERRORCOUNT() == 0;
}

int zRunVerify(const CliArgs& a) {
    CliStage stage(a);
    // Only ever lowered: one bad game decides the outcome however many clean ones follow.
    bool clean = true;
    const int rc = stage.zEachGame("verify", a.file, a.game, [&](long n, GameStream& games) {
        if (!zVerifyOne(n, games, a.json)) clean = false;
    });
    // A failure of the walk itself outranks the verdict on the games. If the walk succeeds without
    // handing over a game, clean is still true and the result is CLI_OK.
    if (rc) return rc;
    return clean ? CLI_OK : CLI_NOTCLEAN;
}

// Everything in this file has internal linkage, so zRunVerify is reached only through the pointer
// handed over here. In a static library the linker could drop the whole object file, as no outside
// symbol refers to it.
const CliRegistrar registrar({"verify", "FILE|- [--game N] [--json]",
                              "verify each game (or game N) as the program does: moves, players, ECO, errors",
                              "--game --json", zRunVerify});

}  // namespace
