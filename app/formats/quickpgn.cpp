#include "formats/quickpgn.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "formats/classify.h"
#include "formats/getstring.h"
#include "formats/headerfields.h"
#include "formats/linepieces.h"
#include "formats/readline.h"
#include "formats/textstream.h"
#include "tagbook.h"

namespace {

// One physical line of the bytes shown: its text without the line end and
// the carriage returns before it, and where the next line begins.
struct Line {
    const char* s = nullptr;
    int len = 0;
    std::size_t next = 0;
};

enum Outcome { NOT_PLAIN, NEED_MORE, READ };

// False when the line at offset at has no line end among the n bytes.
bool zLineAt(const char* p, std::size_t n, std::size_t at, Line& l) {
    const void* nl = at < n ? std::memchr(p + at, '\n', n - at) : nullptr;
    if (!nl) return false;
    const std::size_t k = static_cast<std::size_t>(static_cast<const char*>(nl) - p);
    std::size_t c = k;
    while (c > at && p[c - 1] == '\r') --c;
    l.s = p + at;
    l.len = static_cast<int>(c - at);
    l.next = k + 1;
    return true;
}

bool zAllBlank(const Line& l) {
    for (int i = 0; i < l.len; ++i) {
        if (!zIsBlank(l.s[i])) return false;
    }
    return true;
}

// The bytes that end a run of a value's characters here: the quote that
// closes it, and those that the quick path leaves to the tag-pair reader.
struct tagStops {
    bool is[256];
};
constexpr tagStops ValueStops = [] {
    tagStops t{};
    for (const char c : {'"', '[', ']', '\0', '\n'}) t.is[static_cast<unsigned char>(c)] = true;
    return t;
}();

// Blanks within a line: the line feed ends it.
constexpr bool zIsInlineBlank(char c) { return c != '\n' && zIsBlank(c); }

std::size_t zSkipBlanks(const char* p, std::size_t n, std::size_t j) {
    while (j < n && zIsInlineBlank(p[j])) ++j;
    return j;
}

enum LineKind { TAGS, EMPTY, OTHER, UNSEEN };

// The line at offset at: a line of tag pairs, each "[Name "value"]" with
// blanks between the parts, as the tag-pair reader takes them without an
// error of syntax (the players' values go into hdr as the reader stores
// them); an empty line (blanks only); any other line (a game's first line
// may begin with spaces only); or a line whose end is not shown. next is
// the offset after its line end, len its text's length.
LineKind zTagLine(const char* p, std::size_t n, std::size_t at, bool first, Normal& hdr, std::size_t& next, int& len) {
    std::size_t j = at;
    bool tags = false;
    if (first) {
        while (j < n && p[j] == ' ') ++j;
        if (j < n && p[j] != '[') return OTHER;
    }
    for (;;) {
        j = zSkipBlanks(p, n, j);
        if (j == n) return UNSEEN;
        if (p[j] == '\n') break;
        if (p[j] != '[') return OTHER;
        tags = true;
        j = zSkipBlanks(p, n, j + 1);
        const std::size_t name = j;
        while (j < n && zIsTagNameChar(p[j])) ++j;
        if (j == n) return UNSEEN;
        if (j == name || !zIsInlineBlank(p[j])) return OTHER;
        const tagHeaderField* f = zFieldByTag(std::string_view(p + name, j - name));
        if (!f) {
            // The reader looks for the next "[" from here: plain only when
            // that is the next line's first.
            const void* nl = std::memchr(p + j, '\n', n - j);
            if (!nl) return UNSEEN;
            const std::size_t k = static_cast<std::size_t>(static_cast<const char*>(nl) - p);
            if (std::memchr(p + j, '[', k - j)) return OTHER;
            j = k;
            break;
        }
        j = zSkipBlanks(p, n, j);
        if (j == n) return UNSEEN;
        if (p[j] != '"') return OTHER;
        j = zSkipBlanks(p, n, j + 1);
        const std::size_t value = j;
        while (j < n && !ValueStops.is[static_cast<unsigned char>(p[j])]) ++j;
        if (j == n) return UNSEEN;
        if (p[j] != '"') return OTHER;
        // The reader collects at most STRVALUE_MAX characters and drops the spaces after them.
        std::size_t end = std::min(j, value + STRVALUE_MAX);
        while (end > value && p[end - 1] == ' ') --end;
        j = zSkipBlanks(p, n, j + 1);
        if (j == n) return UNSEEN;
        if (p[j] != ']') return OTHER;
        ++j;
        if (f->read == FR_TEXT && (f->nid == WHITE_PLAYER || f->nid == BLACK_PLAYER)) {
            char text[STRVALUE];
            std::memcpy(text, p + value, end - value);
            text[end - value] = '\0';
            ZNORMALBUILD(&hdr, f->nid, text);
        }
    }
    std::size_t content = j;
    while (content > at && p[content - 1] == '\r') --content;
    // A longer line comes to the readers in pieces.
    if (content - at > static_cast<std::size_t>(MAXPIECE)) return OTHER;
    next = j + 1;
    // The line reader hands a line of blanks over as an empty line.
    len = tags ? static_cast<int>(content - at) : 0;
    return tags ? TAGS : EMPTY;
}

Outcome zQuickRead(const char* p, std::size_t n, Normal& hdr, QuickGame& g) {
    std::size_t at = 0;
    Line l;
    int lines = 0;
    long text = 0;
    // Empty lines before the game.
    for (;;) {
        if (!zLineAt(p, n, at, l)) return NEED_MORE;
        if (l.len > MAXPIECE) return NOT_PLAIN;
        if (!zAllBlank(l)) break;
        ++lines;
        at = l.next;
    }
    g.start = static_cast<long>(at);
    g.emptyBefore = lines;
    hdr.white_player[0] = hdr.black_player[0] = '\0';
    // The tag pairs, up to an empty line.
    for (bool first = true;; first = false) {
        std::size_t next = 0;
        int len = 0;
        const LineKind kind = zTagLine(p, n, at, first, hdr, next, len);
        if (kind == UNSEEN) return NEED_MORE;
        if (kind == OTHER) return NOT_PLAIN;
        text += len;
        ++lines;
        at = next;
        if (kind == EMPTY) break;
    }
    // The move text, up to the first line that ends with a result. Only the
    // last piece of a long line can end the game.
    for (;;) {
        if (!zLineAt(p, n, at, l)) return NEED_MORE;
        ++lines;
        at = l.next;
        if (zAllBlank(l)) {
            if (l.len > MAXPIECE) return NOT_PLAIN;
            continue;
        }
        text += l.len;
        int from = 0;
        while (l.len - from > MAXPIECE) from += zPieceLength(l.s + from, l.len - from, MAXPIECE);
        GameResult r;
        int istop;
        if (zEndsWithResult(l.s + from, l.len - from, r, istop)) {
            g.result = r;
            break;
        }
    }
    // The line reader's buffer ends at a NUL: such a game is theirs (a file
    // with NUL bytes is not opened, but it may change while it is read).
    if (std::memchr(p + g.start, '\0', at - static_cast<std::size_t>(g.start))) return NOT_PLAIN;
    g.end = static_cast<long>(at);
    g.lines = lines;
    g.textBytes = text;
    return READ;
}

}  // namespace

bool zQuickPgnGame(TextStream& ifs, Normal& hdr, QuickGame& g) {
    const char* p = nullptr;
    std::size_t n = 0;
    if (!ifs.view(0, p, n)) return false;
    for (;;) {
        const Outcome o = zQuickRead(p, n, hdr, g);
        if (o == READ) break;
        // A game longer than the stream can show goes to the readers.
        if (o == NOT_PLAIN || ifs.viewsToEnd() || n >= TextStream::viewMost()) return false;
        if (!ifs.view(TextStream::viewMost(), p, n)) return false;
    }
    const long base = ifs.tell();
    ifs.skip(static_cast<std::size_t>(g.end));
    g.start += base;
    g.end += base;
    return true;
}
