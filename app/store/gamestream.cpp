#include "store/gamestream.h"

#include "formats/classify.h"
#include "store/gfile.h"
#include "store/gtextview.h"
#include "host.h"
#include "formats/movesection.h"
#include "formats/parse.h"
#include "store/textbuf.h"

bool GameStream::zOpen(const char* fname) {
    number_ = 0;
    text_.clear();
    const bool stdin_ = fname && fname[0] == '-' && fname[1] == '\0';
    if (!(stdin_ ? in_.openStream(stdin) : in_.open(fname))) return false;
    in_.skipBom();
    return true;
}

bool GameStream::zNextGame() {
    char* line = line_;
    int& len = len_;
    LineSource& src = src_;
    // The bytes of the game are kept as they are read (the input may be a
    // pipe): at most the span the scan records, and the line before it.
    constexpr std::size_t keep = static_cast<std::size_t>(kMostIndexed) + 2 * MAXLINE;
    gap_.clear();
    text_.clear();
    while (!in_.eof()) {
        zKeepGap(text_);
        text_.clear();
        textStart_ = in_.tell();
        in_.record(&text_, keep);
        // The source hands a line of blanks over as an empty line.
        if (!zReadLine(src, line, len) || len == 0) continue;
        const long start = src.lastpos;
        GameFormat format;
        zIsStartOfGame(line, format);
        errs_.zReset();
        zParseGame(src, hdr_, errs_, line, len, 0, format);
        in_.record(nullptr, 0);
        long span = in_.tell() - start;
        // A game longer than the program shows is read whole all the same;
        // only one past what an entry records is cut, and said so.
        cut_ = span > kMostIndexed;
        if (cut_) {
            platform::host().beep();
            platform::host().messageBox("game too big", zAppName(), platform::MB_OK);
            span = kMostIndexed;
        }
        const std::size_t from = static_cast<std::size_t>(start - textStart_);
        zKeepGap(std::string_view(text_).substr(0, from));
        text_ = from < text_.size() ? text_.substr(from, static_cast<std::size_t>(span)) : std::string();
        ++number_;
        return true;
    }
    in_.record(nullptr, 0);
    zKeepGap(text_);
    text_.clear();
    return false;
}

void GameStream::zKeepGap(std::string_view bytes) {
    // Only empty lines lie between games; a run of them longer than this is
    // not kept whole, so that memory stays flat.
    constexpr std::size_t most = 1 << 20;
    if (gap_.size() < most) gap_.append(bytes.substr(0, most - gap_.size()));
}

LoadResult GameStream::zLoadGame() {
    zGtextClear();
    if (text_.size() < static_cast<std::size_t>(MAXBUFFER)) {
        if (!zBytesToBuffer(text_.data(), static_cast<int>(text_.size()))) return LOAD_REFUSED;
        zGtextShowBuffer(1);
    } else {
        // Longer than the program's buffer takes: the batch commands' window
        // holds it, and the game is read whole.
        GtextView* view = zGtextView();
        if (!view) return LOAD_REFUSED;
        view->zEdit().setText(text_.substr(0, text_.find('\0')));
        view->zGtextSetSource(1);
    }
    zVerifyGameSyntax(1);
    zSetStatusModified(0);
    return LOAD_DONE;
}

int GameStream::zReadGame(Normal& hdr, MoveText& moves, tagErrorSink& errs) const {
    return zReadGameText(text_, hdr, &moves, errs);
}

int GameStream::zReadGame(Normal& hdr, MoveText& moves) const {
    tagErrorSink errs;
    return zReadGame(hdr, moves, errs);
}

int zReadGameText(const std::string& text, Normal& hdr, MoveText* moves, tagErrorSink& errs) {
    errs.zReset();
    if (moves) moves->zClear();
    hdr.zErase();
    hdr.mstart = 0;
    TextLineSource src(text);
    char line[MAXLINE];
    int len = 0;
    GameFormat format;
    if (!zReadLine(src, line, len) || !zIsStartOfGame(line, format)) return 1;
    zParseGame(src, hdr, errs, line, len, 0, format);
    if (!moves || hdr.mstart <= 0) return 0;
    // The move section starts at piece mstart of the game's text.
    TextLineSource from(text);
    while (from.nglines < hdr.mstart && zReadLine(from, line, len)) {
    }
    if (from.nglines < hdr.mstart) line[0] = '\0';
    zReadMoveSection(from, hdr, *moves, errs, line, 0);
    return 0;
}
