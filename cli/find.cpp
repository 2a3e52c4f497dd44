// corvane-cli find FILE|- [--white S] [--black S] [--player S] [--event S]
// [--site S] [--round S] [--date FROM..TO] [--result R] [--eco FROM..TO]
// [--fen FEN] [--json] [--games]: the games that meet every criterion given,
// as the program's Find takes them, from a file of any size or standard input.
#include <cstdio>
#include <string>

#include <unistd.h>

#include "board/positionwalk.h"
#include "clistage.h"
#include "fixedstr.h"
#include "json.h"
#include "store/findcriteria.h"

namespace {

const char* const Name = "find";

// The options' values into criteria; "" when all were taken, else why not.
std::string zTakeCriteria(const CliArgs& a, FindCriteria& f) {
    for (const auto& [option, value] : a.criteria) {
        std::string why;
        if (option == "--white") f.zSetText(f.white, value);
        if (option == "--black") f.zSetText(f.black, value);
        if (option == "--player") f.zSetText(f.player, value);
        if (option == "--event") f.zSetText(f.event, value);
        if (option == "--site") f.zSetText(f.site, value);
        if (option == "--round") f.zSetText(f.round, value);
        if (option == "--date") why = f.zSetDates(value);
        if (option == "--eco") why = f.zSetEcos(value);
        if (option == "--result") why = f.zSetResult(value);
        if (!why.empty()) return why;
    }
    return f.zCheckRanges();
}

void zWrite(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

void zLine(const Normal& hdr, long n, int ply, bool json, std::string& out) {
    out.clear();
    if (json) {
        out += "{\"n\": " + std::to_string(n);
        out += ", \"white\": " + zJsonString(zFieldView(hdr.white_player));
        out += ", \"black\": " + zJsonString(zFieldView(hdr.black_player));
        out += ", \"event\": " + zJsonString(zFieldView(hdr.event_name));
        out += ", \"site\": " + zJsonString(zFieldView(hdr.event_site));
        out += ", \"round\": " + zJsonString(zFieldView(hdr.round));
        out += ", \"date\": " + zJsonString(zFindDateText(hdr));
        out += ", \"result\": " + zJsonString(zResultText(hdr.gameresult));
        out += ", \"eco\": " + zJsonString(zFieldView(hdr.opening_ecocode));
        if (ply >= 0) out += ", \"ply\": " + std::to_string(ply);
        out += "}\n";
    } else {
        out += "Game " + std::to_string(n) + ": ";
        out += zFieldView(hdr.white_player);
        out += " - ";
        out += zFieldView(hdr.black_player);
        out += ", ";
        out += zResultText(hdr.gameresult);
        out += '\n';
    }
}

int zRunFind(const CliArgs& a) {
    FindCriteria criteria;
    if (const std::string why = zTakeCriteria(a, criteria); !why.empty()) return zCliUsage(Name, why);
    if (a.json && a.games) return zCliUsage(Name, "--json and --games cannot be given together");
    tagSought sought;
    const bool byPosition = a.fen.has_value();
    if (byPosition) {
        std::string why;
        if (zSoughtFromFen(*a.fen, sought, why)) return zCliUsage(Name, "--fen '" + *a.fen + "': " + why);
    }
    // What every game without a set-up position shares: it starts at the
    // standard start.
    const bool atStart = byPosition && zSoughtAtStart(sought);
    const bool reachable = !byPosition || zSoughtReachable(sought);

    static char outbuf[1 << 16];
    if (!isatty(fileno(stdout))) std::setvbuf(stdout, outbuf, _IOFBF, sizeof outbuf);

    CliStage stage(a);
    long found = 0;
    bool oweGap = false;  // the game written last is followed by its file's empty lines
    std::string out;
    Normal game;      // a game read for its moves
    MoveText moves;
    const int rc = stage.zEachGame(
        Name, a.file, 0,
        [&](long n, GameStream& games) {
            if (oweGap) zWrite(games.zGap());
            oweGap = false;
            // The scan's pass over the game has filled its header record.
            const Normal& hdr = games.zHeader();
            if (!criteria.zMatches(hdr)) return;
            int ply = -1;
            if (byPosition) {
                // A text that holds no game reaches no position.
                if (hdr.format == GFUNK) return;
                const bool setup = hdr.start_fen[0] != '\0';
                if (!setup && !reachable) return;
                if (!setup && atStart) {
                    ply = 0;
                } else {
                    if (games.zReadGame(game, moves) != 0) return;
                    ply = zFirstPlyReaching(sought, game, moves);
                    if (ply < 0) return;
                }
            }
            ++found;
            if (a.games) {
                zWrite(games.zText());
                oweGap = true;
            } else {
                zLine(games.zHeader(), n, ply, a.json, out);
                zWrite(out);
            }
        },
        [&](GameStream& games) {
            if (oweGap) zWrite(games.zGap());
        });
    if (rc) return rc;
    return found ? CLI_OK : CLI_NOTCLEAN;
}

const CliRegistrar registrar({"find",
                              "FILE|- [--white S] [--black S] [--player S] [--event S] [--site S] [--round S] "
                              "[--date FROM..TO] [--result R] [--eco FROM..TO] [--fen FEN] [--json] [--games]",
                              "the games that meet every criterion: names, event, site and round anywhere in the "
                              "field ignoring case and accents, date and ECO ranges, result, a position reached",
                              "--white --black --player --event --site --round --date --result --eco --fen --json "
                              "--games",
                              zRunFind});

}  // namespace
