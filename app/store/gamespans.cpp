#include "store/gamespans.h"

#include "formats/classify.h"
#include "fixedstr.h"
#include "formats/parse.h"
#include "formats/readline.h"

namespace {

// A text source whose reading position can be asked for, as the file's can.
class SpanSource : public TextLineSource {
public:
    using TextLineSource::TextLineSource;
    long tell() const { return zTell(); }
};

}  // namespace

std::vector<tagTextGame> zScanSpans(const std::string& text) {
    std::vector<tagTextGame> games;
    SpanSource src(text);
    Normal hdr;
    tagErrorSink errs;   // the shown game's errors are not this text's
    char line[MAXLINE];
    int len = 0;
    // The same steps as the scan of a file: empty lines belong to no game,
    // any other line starts one that its reader ends.
    while (zReadLine(src, line, len)) {
        if (len == 0) continue;
        const long start = src.lastpos;
        GameFormat format;
        zIsStartOfGame(line, format);
        zParseGame(src, hdr, errs, line, len, 0, format);
        long span = src.tell() - start;
        tagTextGame g;
        if (span > kMostIndexed) {
            span = kMostIndexed;
            g.status = GAME_CUT;
        } else if (span > MAXGAMETEXT) {
            g.status = GAME_HUGE;
        }
        g.startpos = start;
        g.size = static_cast<int32_t>(span);
        g.gameresult = hdr.gameresult;
        zCopyText(g.gline, sizeof g.gline, std::string(hdr.white_player) + " - " + hdr.black_player);
        games.push_back(g);
    }
    return games;
}

std::vector<tagTextGame> zSpansOfWritten(std::string& own, const std::string& sep, bool more,
                                         const std::string& eol, bool& runsOn, const std::string& nextFirst) {
    // Any line would do as the next game: what ends a game never depends on
    // it, but for a broken tag section, which reads on to any "[", and a
    // brace left open, which ends at the next game's tags.
    static const std::string standIn = "[Event \"\"]\n";
    const std::string next = nextFirst.empty() ? standIn : nextFirst + "\n";
    auto scan = [&](const std::string& text) {
        std::vector<tagTextGame> all = zScanSpans(text + sep + (more ? next : ""));
        const auto mine = static_cast<long>(text.size());
        std::erase_if(all, [mine](const tagTextGame& g) { return g.startpos >= mine; });
        return all;
    };
    const auto ranOn = [&](const std::vector<tagTextGame>& games, const std::string& text) {
        if (!more || games.empty()) return false;
        const tagTextGame& g = games.back();
        return g.startpos + static_cast<long>(g.size) > static_cast<long>(text.size() + sep.size());
    };
    runsOn = false;
    std::vector<tagTextGame> games = scan(own);
    if (!ranOn(games, own)) return games;
    const std::string ended = own + "*" + eol;
    std::vector<tagTextGame> again = scan(ended);
    if (ranOn(again, ended)) {
        runsOn = true;
        return games;
    }
    own = ended;
    return again;
}

bool zReadsInto(const std::string& own, const std::string& sep, const std::string& next) {
    const long apart = static_cast<long>(own.size() + sep.size());
    for (const tagTextGame& g : zScanSpans(own + sep + next)) {
        const long start = g.startpos;
        if (start < apart && start + static_cast<long>(g.size) > apart) return true;
    }
    return false;
}
