/*
 * Cuts text from an open file, an edit control or a string into pieces that fit MAXPIECE, and
 * keeps the line, column and offset counters that go with them. For each source zNextPiece takes
 * the same steps: zPeek shows the rest of the current line without taking it, and zConsume takes
 * the piece and, when told to, the line end. The peek must come first, because the string source
 * measures there the line end that zConsume skips. zAheadLine looks past blank lines and consumes
 * nothing.
 */
#include "formats/readline.h"

#include <algorithm>
#include <cstring>

#include "editcontrol.h"
#include "formats/linepieces.h"
#include "formats/textstream.h"

ScanData scandata;

namespace {

// How far a line of blanks is followed to see whether it holds anything else.
constexpr int BLANKLOOK = 60000;

bool zAllBlank(const char* p, int n) {
    for (int i = 0; i < n; ++i) {
        if (!zIsBlank(p[i])) return false;
    }
    return true;
}

// Among the n bytes at p, from a line start: the first line that is not
// blank, without its line end and carriage returns. 1 found; 0 when the
// bytes end first, -1 when the text does (toEnd: they are all of it).
int zFirstTextLine(const char* p, std::size_t n, bool toEnd, const char*& s, int& len) {
    std::size_t at = 0;
    while (at < n) {
        const void* nl = std::memchr(p + at, '\n', n - at);
        // The line may go on beyond the bytes shown, so even visible text gives no answer until
        // its end is seen.
        if (!nl && !toEnd) return 0;
        const std::size_t end = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - p) : n;
        std::size_t content = end;
        while (content > at && p[content - 1] == '\r') --content;
        if (!zAllBlank(p + at, static_cast<int>(content - at))) {
            s = p + at;
            len = static_cast<int>(std::min<std::size_t>(content - at, MAXPIECE + 1));
            return 1;
        }
        at = end + 1;
    }
    return toEnd ? -1 : 0;
}

}  // namespace

LineSource::~LineSource() = default;

void LineSource::zRestartCount() {
    physline = 0;
    pieceCol = 0;
    // Makes the next piece count as the start of a new line, so the first one gets physline 1 and
    // column 0.
    endsLine = true;
    lastpos = 0;
    lastLen_ = 0;
}

int LineSource::zNextPiece(char* line, int& len) {
    const char* p = nullptr;
    int n = 0;
    bool whole = false;
    // One byte more than a piece holds tells a line of exactly MAXPIECE bytes from a longer one.
    if (!zPeek(MAXPIECE + 1, p, n, whole)) {
        line[0] = '\0';
        len = 0;
        return 0;
    }
    if (endsLine) {
        ++physline;
        pieceCol = 0;
    } else {
        // After pieces of 200 and 150 bytes, the third piece of the line starts at column 350.
        pieceCol += lastLen_;
    }
    lastpos = zTell();
    if (pieceCol == 0 && zAllBlank(p, n)) {
        // A blank start may still have text after it. A run of blanks whose end is not found
        // within BLANKLOOK is cut into pieces like text.
        if (!whole) zPeek(BLANKLOOK, p, n, whole);
        if (whole && zAllBlank(p, n)) {
            // A line of blanks is empty, between games and inside them alike.
            zConsume(n, true);
            endsLine = true;
            lastLen_ = 0;
            line[0] = '\0';
            len = 0;
            if (follow_) comments_.zTake(line, 0, true);
            return 1;
        }
    }
    const int piece = (whole && n <= MAXPIECE) ? n : zPieceLength(p, n, MAXPIECE);
    // The edit control and the string report whole even for a line longer than a piece, so the
    // piece must also reach the end of what was shown.
    endsLine = whole && piece == n;
    std::memcpy(line, p, static_cast<std::size_t>(piece));
    line[piece] = '\0';
    zConsume(piece, endsLine);
    lastLen_ = piece;
    len = piece;
    if (follow_) comments_.zTake(line, piece, pieceCol == 0);
    return 1;
}

void LineSource::zSkipRestOfLine(char* line, int& len) {
    while (!endsLine && zReadLine(*this, line, len)) {
    }
}

void LineSource::zCountLinesRead(int lines) {
    physline += lines;
    pieceCol = 0;
    endsLine = true;
    lastLen_ = 0;
}

void LineSource::zFollowComments(bool on, const char* readLast, int len) {
    follow_ = on;
    comments_ = tagCommentScan{};
    // The piece already read is scanned again, so that a brace opened in it counts.
    if (on && readLast) comments_.zTake(readLast, len, pieceCol == 0);
}

bool LineSource::zOpenBraceMeetsTags() {
    if (!follow_ || comments_.depth == 0 || !endsLine) return false;
    const char* s = nullptr;
    int n = 0;
    return zAheadLine(s, n) && zStartsTagPair(s, n);
}

// ---- the open file ----

bool FileLineSource::zPeek(int want, const char*& p, int& n, bool& whole) {
    std::size_t got = 0;
    if (!ifs_.peekLine(static_cast<std::size_t>(want), p, got, whole)) return false;
    n = static_cast<int>(got);
    return true;
}

void FileLineSource::zConsume(int n, bool lineEnd) { ifs_.consumeLine(static_cast<std::size_t>(n), lineEnd); }

long FileLineSource::zTell() const { return ifs_.tell(); }

bool FileLineSource::zAheadLine(const char*& s, int& n) {
    // A little first: asking for the whole window moves what it holds.
    for (const std::size_t want : {std::size_t{4 * MAXLINE}, TextStream::viewMost()}) {
        const char* p = nullptr;
        std::size_t got = 0;
        if (!ifs_.view(want, p, got)) return false;
        const int found = zFirstTextLine(p, got, ifs_.viewsToEnd(), s, n);
        if (found != 0) return found > 0;
    }
    return false;
}

// ---- an edit control ----

void EditLineSource::zRestart(const platform::EditControl* edit) {
    edit_ = edit;
    index_ = 0;
    offset_ = 0;
    loaded_ = false;
    zRestartCount();
}

// Pieces count from 1 and are found by reading again from the top: for piece 3, two are read and
// the third is left as the next.
int EditLineSource::zGoToPiece(int piece) {
    zRestart(edit_);
    char scratch[MAXLINE];
    int len = 0;
    for (int k = 1; k < piece; ++k) {
        if (!zNextPiece(scratch, len)) return 0;
    }
    const char* p;
    int n;
    bool whole;
    return piece >= 1 && zPeek(1, p, n, whole) ? 1 : 0;
}

bool EditLineSource::zPeek(int, const char*& p, int& n, bool& whole) {
    if (!edit_ || index_ >= edit_->lineCount()) return false;
    if (!loaded_) {
        cur_ = edit_->line(index_);
        // The control keeps its own line ends; a stray carriage return at a line's end is no text.
        while (!cur_.empty() && cur_.back() == '\r') cur_.pop_back();
        loaded_ = true;
    }
    p = cur_.data() + offset_;
    n = static_cast<int>(cur_.size()) - offset_;
    whole = true;
    return true;
}

bool EditLineSource::zAheadLine(const char*& s, int& n) {
    if (!edit_) return false;
    for (int k = index_; k < edit_->lineCount(); ++k) {
        // A buffer apart from cur_ keeps the pointer given by zPeek usable.
        ahead_ = edit_->line(k);
        while (!ahead_.empty() && ahead_.back() == '\r') ahead_.pop_back();
        if (!zAllBlank(ahead_.data(), static_cast<int>(ahead_.size()))) {
            s = ahead_.data();
            n = static_cast<int>(std::min<std::size_t>(ahead_.size(), MAXPIECE + 1));
            return true;
        }
    }
    return false;
}

void EditLineSource::zConsume(int n, bool lineEnd) {
    offset_ += n;
    if (lineEnd) {
        ++index_;
        offset_ = 0;
        loaded_ = false;
    }
}

// ---- a text in memory ----

bool TextLineSource::zPeek(int, const char*& p, int& n, bool& whole) {
    lineEnd_ = 0;
    if (end_) return false;
    p = text_.data() + pos_;
    const std::size_t nl = text_.find('\n', pos_);
    std::size_t content = (nl == std::string::npos ? text_.size() : nl) - pos_;
    if (nl != std::string::npos) {
        while (content > 0 && p[content - 1] == '\r') --content;
        // Carriage returns count with the line feed: for "abc\r\n" the content is 3 and the line
        // end 2. It stays 0 when no line feed follows.
        lineEnd_ = nl + 1 - pos_ - content;
    }
    n = static_cast<int>(content);
    whole = true;
    return true;
}

bool TextLineSource::zAheadLine(const char*& s, int& n) {
    if (end_) return false;
    return zFirstTextLine(text_.data() + pos_, text_.size() - pos_, true, s, n) > 0;
}

void TextLineSource::zConsume(int n, bool lineEnd) {
    pos_ += static_cast<std::size_t>(n);
    if (!lineEnd) return;
    // No line feed means this was the last line. A text ending in a line feed therefore gives one
    // more, empty line, and an empty text gives one.
    if (lineEnd_ == 0) {
        end_ = true;
    } else {
        pos_ += lineEnd_;
    }
}

// ---- the line reader ----

int zReadLine(LineSource& src, char* line, int& len) {
    if (!src.zNextPiece(line, len)) return 0;
    // Counts pieces, where physline counts physical lines.
    ++src.nglines;
    if (src.readfrom == FROMFILE) scandata.done += len;
    return 1;
}

int zEndsWithResultAtEol(const LineSource& src, const char* line, GameResult& result, int& istop) {
    // A result at a cut within a long line does not count, since the line goes on.
    return src.endsLine && !src.zInComment() && zEndsWithResult(line, result, istop);
}
