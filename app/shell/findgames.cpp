#include "shell/findgames.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "board/boardcore.h"
#include "commands.h"
#include "formats/classify.h"
#include "formats/movesection.h"
#include "formats/parse.h"
#include "formats/readline.h"
#include "host.h"
#include "shell/glist.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "store/gfile.h"
#include "store/gamestream.h"
#include "store/gfilter.h"
#include "store/glistview.h"
#include "store/memblock.h"
#include "store/shellview.h"

namespace {

const char* const FieldLabels[tagFindRequest::NFIELDS] = {"White", "Black",   "Either player", "Event",    "Site",
                                                          "Round", "Date from", "Date to",     "ECO from", "ECO to"};

// The bytes of game gamei as the file (read through in) or its memory block
// holds them: a view of them, valid until the next call, which bytes holds
// where the view cannot be had without a copy.
bool zGameBytes(BlockReader& in, int gamei, std::string& bytes, std::string_view& text) {
    const tagTextGame* e = zInxEntry(gamei);
    if (!e) return false;
    if (e->hBlock) {
        const char* held = zBlockText(e->hBlock);
        if (!held) return false;
        text = held;
        return true;
    }
    const long n = std::max<long>(e->size, 0);
    if (const char* at = in.view(e->startpos, n)) {
        text = std::string_view(at, static_cast<std::size_t>(n));
        return true;
    }
    if (in.read(e->startpos, n, bytes) < 0) return false;
    text = bytes;
    return true;
}

// Reads a game's text into hdr as the scan's pass does: every text the list
// holds gets the header the scan gave it, an unidentified one too. Its errors
// go to errs, not to the shown game's list.
void zScanHeader(std::string_view bytes, Normal& hdr, tagErrorSink& errs) {
    TextLineSource src{std::string(bytes)};
    char line[MAXLINE];
    int len = 0;
    int got;
    do {
        got = zReadLine(src, line, len);
    } while (got && len == 0);
    errs.zReset();
    hdr.zErase();
    hdr.mstart = 0;
    if (!got) return;
    GameFormat format;
    zIsStartOfGame(line, format);
    zParseGame(src, hdr, errs, line, len, 0, format);
}

// Reads the move section of the game whose header zScanHeader read into hdr,
// as zReadGameText reads it after reading the header once more: the header
// is read once for the criteria and the position alike. 0, or 1 for a text
// that holds no game.
int zScanMoves(std::string_view bytes, Normal& hdr, MoveText& moves, tagErrorSink& errs) {
    moves.zClear();
    if (hdr.format == GFUNK) return 1;
    if (hdr.mstart <= 0) return 0;
    TextLineSource from{std::string(bytes)};
    char line[MAXLINE];
    int len = 0;
    while (from.nglines < hdr.mstart && zReadLine(from, line, len)) {
    }
    if (from.nglines < hdr.mstart) line[0] = '\0';
    zReadMoveSection(from, hdr, moves, errs, line, 0);
    return 0;
}

}  // namespace

const std::vector<std::string>& zFindResultNames() {
    static const std::vector<std::string> names{"any", "1-0", "0-1", "1/2-1/2", "unknown"};
    return names;
}

const char* zFindFieldLabel(int field) {
    return field >= 0 && field < tagFindRequest::NFIELDS ? FieldLabels[field] : "";
}

std::string zFindCriteria(const tagFindRequest& r, FindCriteria& f, int& field) {
    f = FindCriteria{};
    using R = tagFindRequest;
    std::string* texts[] = {&f.white, &f.black, &f.player, &f.event, &f.site, &f.round};
    for (int i = R::WHITE; i <= R::ROUND; ++i) f.zSetText(*texts[i], r.text[i]);
    const struct {
        int field;
        std::string (FindCriteria::*set)(std::string_view);
    } ends[] = {{R::DATEFROM, &FindCriteria::zSetDateFrom},
                {R::DATETO, &FindCriteria::zSetDateTo},
                {R::ECOFROM, &FindCriteria::zSetEcoFrom},
                {R::ECOTO, &FindCriteria::zSetEcoTo}};
    for (const auto& e : ends) {
        field = e.field;
        if (std::string why = (f.*e.set)(r.text[e.field]); !why.empty()) return why;
    }
    const std::string why = f.zCheckRanges();
    field = why.empty() ? -1 : why.find("date") != std::string::npos ? R::DATEFROM : R::ECOFROM;
    if (!why.empty()) return why;
    const std::vector<std::string>& results = zFindResultNames();
    if (r.result > 0 && r.result < static_cast<int>(results.size())) f.zSetResult(results[static_cast<std::size_t>(r.result)]);
    return "";
}

tagFindOutcome zFindInIndex(const FindCriteria& f, const tagSought* sought) {
    tagFindOutcome out;
    if (gfile.state == READING || gfile.state == WRITING || gfile.ngames < 1 || gfile.zCheckFile() == FILE_CHANGED) {
        platform::host().beep();
        out.refused = true;
        return out;
    }
    const bool atStart = sought && zSoughtAtStart(*sought);
    const bool reachable = !sought || zSoughtReachable(*sought);
    // Every other operation on the index waits, as during a scan.
    const FileState state = gfile.state;
    gfile.state = READING;
    gfile.CANCELIO = 0;
    zGlistPbarOn(gfile.fsize);
    platform::host().setCursor(platform::CursorShape::Wait);
    std::string bytes;
    std::string_view text;
    BlockReader in(gfile.zOpenFile());
    Normal hdr;
    MoveText moves;
    tagErrorSink errs;
    // The bar moves every 40 ms at most: set every few games it was painted
    // again each time it moved a pixel, hundreds of paints a search, which
    // took more time than the search on some displays. The events (Cancel)
    // are looked after as often as before, at the host's own pace.
    using Clock = std::chrono::steady_clock;
    Clock::time_point shown{};
    for (int i = 1; i <= gfile.ngames; ++i) {
        if (i % 16 == 1) {
            if (const Clock::time_point now = Clock::now(); now - shown >= std::chrono::milliseconds(40)) {
                shown = now;
                if (const tagTextGame* e = zInxEntry(i); e && e->startpos >= 0) zGlistPbarPos(e->startpos / 800);
            }
            platform::host().pumpEvents();
            if (gfile.CANCELIO) break;
        }
        if (gfile.zIsGone(i) || !zGameBytes(in, i, bytes, text)) continue;
        zScanHeader(text, hdr, errs);
        if (!f.zMatches(hdr)) continue;
        if (sought && hdr.format == GFUNK) continue;
        // A game from a set-up position is walked from it; the others share the standard start.
        const bool setup = hdr.start_fen[0] != '\0';
        if (sought && !setup && !reachable) continue;
        if (sought && (setup || !atStart)) {
            if (zScanMoves(text, hdr, moves, errs) != 0 || zFirstPlyReaching(*sought, hdr, moves) < 0) continue;
        }
        out.games.push_back(i);
    }
    out.cancelled = gfile.CANCELIO != 0;
    gfile.CANCELIO = 0;
    gfile.state = state;
    platform::host().setCursor(platform::CursorShape::Arrow);
    zGlistPbarOff();
    return out;
}

const char* const FINDPLACINGOFF = "Not while the list shows found games: GameList > Show all games (Ctrl+Shift+F) first";

namespace {

// The list after the filter began or ended: from the top, the shown game
// highlighted where it is listed, the status lines and the title anew.
void zShowFilterChange() {
    glist.first = 1;
    if (const int row = glist.zRowOfGame(gfile.selgame); row > glist.maxmoves) glist.first = row;
    glist.zGlistRenewView();
    gfile.zUpdateMsg1();
    gfile.zUpdateMsg2();
    zFilterStateChanged();
}

}  // namespace

void zCmdFind(int, intptr_t) {
    ShellDialogs* dialogs = zShellDialogs();
    if (gfile.state == READING || gfile.state == WRITING || gfile.ngames < 1 || !dialogs) {
        platform::host().beep();
        return;
    }
    static tagFindRequest last;
    tagFindRequest request = last;
    if (!dialogs->zDoFindDlg(request)) return;
    last = request;
    FindCriteria f;
    int field = -1;
    if (!zFindCriteria(request, f, field).empty()) return;   // the dialog lets no such request through
    // The board as it stands: a game played to some ply, or men moved by hand.
    tagSought sought;
    if (request.position) sought = zSoughtFrom(*vboard);
    tagFindOutcome found;
    {
        const FileIOOff off;
        found = zFindInIndex(f, request.position ? &sought : nullptr);
    }
    if (found.refused) return;
    gfilter.zSet(std::move(found.games));
    zShowFilterChange();
    // The matches are stepped through from the list.
    WHOISACTIVE = PANE_GLIST;
    zFocusActivePane();
    if (found.cancelled) {
        platform::host().messageBox("The search was cancelled: the list shows the " + std::to_string(gfilter.zRows()) +
                                        " games found before.",
                                    zAppName(), platform::MB_OK | platform::MB_ICONINFORMATION);
    }
}

void zCmdShowAll(int, intptr_t) {
    if (!gfilter.zIsOn() || gfile.state == READING || gfile.state == WRITING) {
        platform::host().beep();
        return;
    }
    gfilter.zOff();
    zShowFilterChange();
}

void zCmdFindStep(int id, intptr_t) {
    const int from = gfile.selgame > 0 ? gfile.selgame : 0;
    const int game = !gfilter.zIsOn() ? 0 : id == CMD_FINDNEXT ? gfilter.zNextMatch(from) : gfilter.zPrevMatch(from);
    if (game < 1 || gfile.state == READING || gfile.state == WRITING) {
        platform::host().beep();
        return;
    }
    glist.zGlistShowRow(glist.zRowOfGame(game));
    glist.zGlistNewSelection(game);
}
