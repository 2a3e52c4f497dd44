#include "shell/findgames.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "formats/classify.h"
#include "formats/hrecord.h"
#include "formats/movesection.h"
#include "formats/parse.h"
#include "formats/readline.h"
#include "host.h"
#include "playlist.h"
#include "store/gfile.h"
#include "store/glistview.h"
#include "store/memblock.h"

namespace {

const char* const FieldLabels[tagFindRequest::NFIELDS] = {"White", "Black",   "Either player", "Event",    "Site",
                                                          "Round", "Date from", "Date to",     "ECO from", "ECO to"};

// The readers fill the records of the game shown; a search reads other
// games through them. This keeps the shown game's records and puts them back
// before anything else can look at them.
class ShownGameKeeper {
public:
    ShownGameKeeper() : normal_(normal), scan_(scandata) {
        std::memcpy(white_, nwhite, sizeof white_);
        std::memcpy(black_, nblack, sizeof black_);
        for (int m = 0; m < MAXVMOVES; ++m) comments_[m] = {ZPLISTISCOMMENT(m, 1), ZPLISTISCOMMENT(m, -1)};
    }
    ~ShownGameKeeper() { zPutBack(); }
    ShownGameKeeper(const ShownGameKeeper&) = delete;
    ShownGameKeeper& operator=(const ShownGameKeeper&) = delete;

    void zPutBack() {
        normal = normal_;
        scandata = scan_;
        std::memcpy(nwhite, white_, sizeof white_);
        std::memcpy(nblack, black_, sizeof black_);
        if (!movesRead) return;
        ZPLISTCLEARCOMMENTS();
        for (int m = 0; m < MAXVMOVES; ++m) {
            if (comments_[m][0]) ZPLISTADDCOMMENT(m, 1, comments_[m][0]);
            if (comments_[m][1]) ZPLISTADDCOMMENT(m, -1, comments_[m][1]);
        }
        movesRead = false;
    }

    bool movesRead = false;  // the comment marks have been overwritten

private:
    Normal normal_;
    ScanData scan_;
    char white_[MAXVMOVES][MOVESLOT];
    char black_[MAXVMOVES][MOVESLOT];
    std::array<int, 2> comments_[MAXVMOVES];
};

// The bytes of game gamei as the file or its memory block holds them.
bool zGameBytes(int gamei, std::string& bytes) {
    const tagTextGame* e = zInxEntry(gamei);
    if (!e) return false;
    if (e->hBlock) {
        const char* held = zBlockText(e->hBlock);
        if (!held) return false;
        bytes.assign(held);
        return true;
    }
    bytes.resize(static_cast<std::size_t>(std::max<int>(e->size, 0)));
    const long got = gfile.zReadAt(e->startpos, bytes.data(), static_cast<long>(bytes.size()));
    if (got < 0) return false;
    bytes.resize(static_cast<std::size_t>(got));
    return true;
}

// Reads a game's text into the header record as the scan does, and with
// moves its move section into the move tables as the verifier does; false
// when the text holds no recognisable game.
bool zReadGameText(const std::string& bytes, bool moves) {
    TextLineSource src(bytes);
    char* line = scandata.line;
    int& len = scandata.len;
    int got;
    do {
        got = zReadLine(src, line, len);
    } while (got && len == 0);
    if (!got) return false;
    GameFormat format;
    const bool game = zIsStartOfGame(line, format);
    zParseGame(src, 0, format);
    if (!moves) return true;
    if (!game || normal.mstart <= 0) return false;
    TextLineSource section(bytes);
    char mline[MAXLINE] = "";
    int mlen = 0;
    for (int k = 0; k < normal.mstart; ++k) {
        if (!section.zNextPiece(mline, mlen)) return false;
    }
    zReadMoveSection(section, mline, 0);
    return true;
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
    {
        ShownGameKeeper keeper;
        std::string bytes;
        for (int i = 1; i <= gfile.ngames; ++i) {
            if (i % 16 == 1) {
                // What runs while the search waits sees the shown game's records.
                keeper.zPutBack();
                if (const tagTextGame* e = zInxEntry(i); e && e->startpos >= 0) zGlistPbarPos(e->startpos / 800);
                platform::host().pumpEvents();
                if (gfile.CANCELIO) break;
            }
            if (gfile.zIsGone(i) || !reachable || !zGameBytes(i, bytes)) continue;
            const bool walk = sought && !atStart;
            if (!zReadGameText(bytes, false) || !f.zMatches(normal)) continue;
            if (sought && normal.format == GFUNK) continue;
            if (walk) {
                keeper.movesRead = true;
                if (!zReadGameText(bytes, true) || zFirstPlyReaching(*sought, normal.nmoves, normal.lastcolor) < 0)
                    continue;
            }
            out.games.push_back(i);
        }
    }
    out.cancelled = gfile.CANCELIO != 0;
    gfile.CANCELIO = 0;
    gfile.state = state;
    platform::host().setCursor(platform::CursorShape::Arrow);
    zGlistPbarOff();
    return out;
}
