#include "formats/quickpgn.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The first byte from j on (j < n) that ValueStops holds; n when there is none.
std::size_t zValueEnd(const char* p, std::size_t n, std::size_t j) {
#if defined(__SSE2__)
    // Values are short: sixteen bytes at a time find most ends in one step.
    const __m128i quote = _mm_set1_epi8('"'), open = _mm_set1_epi8('['), close = _mm_set1_epi8(']');
    const __m128i nul = _mm_setzero_si128(), lf = _mm_set1_epi8('\n');
    for (; j + 16 <= n; j += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + j));
        const __m128i hit = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, open)),
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, close), _mm_cmpeq_epi8(v, nul)), _mm_cmpeq_epi8(v, lf)));
        if (const int mask = _mm_movemask_epi8(hit)) return j + static_cast<std::size_t>(__builtin_ctz(mask));
    }
#endif
    while (j < n && !ValueStops.is[static_cast<unsigned char>(p[j])]) ++j;
    return j;
}

// The header field of a tag name. The names of a file's games repeat, game
// after game: the answers are kept, by the name's length and three of its
// letters, and a kept name is compared in full before its answer is used.
class FieldMemo {
public:
    const tagHeaderField* find(const char* name, std::size_t len) {
        if (len > kLongest) return zFieldByTag(std::string_view(name, len));
        const auto at = [&](std::size_t k) { return static_cast<std::size_t>(static_cast<unsigned char>(name[k])); };
        // The seven tags every game has fall into slots of their own.
        Slot& s = slots_[(len + at(0) * 7 + at(len > 1 ? 1 : 0) * 3 + at(len - 1)) % kSlots];
        if (s.len != len || std::memcmp(s.name, name, len) != 0) {
            s.len = len;
            std::memcpy(s.name, name, len);
            s.field = zFieldByTag(std::string_view(name, len));
        }
        return s.field;
    }

private:
    static constexpr std::size_t kLongest = 24;
    static constexpr std::size_t kSlots = 128;
    struct Slot {
        std::size_t len = 0;   // 0: empty (a name has at least one letter)
        char name[kLongest];
        const tagHeaderField* field = nullptr;
    };
    Slot slots_[kSlots];
};

constexpr tagStops TagNameChars = [] {
    tagStops t{};
    for (int c = 0; c < 256; ++c) t.is[c] = zIsTagNameChar(static_cast<char>(c));
    return t;
}();

// Blanks within a line: the line feed ends it.
constexpr tagStops InlineBlanks = [] {
    tagStops t{};
    for (int c = 0; c < 256; ++c) t.is[c] = c != '\n' && zIsBlank(static_cast<char>(c));
    return t;
}();
inline bool zIsInlineBlank(char c) { return InlineBlanks.is[static_cast<unsigned char>(c)]; }

std::size_t zSkipBlanks(const char* p, std::size_t n, std::size_t j) {
    while (j < n && zIsInlineBlank(p[j])) ++j;
    return j;
}

// The bytes of a move text that its reading stops at: line ends and NUL
// bytes, and the braces and semicolons of its comments. Found 64 bytes at a
// time, in order, among the bytes shown from a point on.
class MoveTextStops {
public:
    MoveTextStops(const char* p, std::size_t n, std::size_t from) : p_(p), n_(n), base_(from) {
        mask_ = zMaskAt(base_);
    }
    // The offset of the next such byte; false when the bytes shown hold no more.
    bool next(std::size_t& k) {
        while (mask_ == 0) {
            base_ += 64;
            if (base_ >= n_) return false;
            mask_ = zMaskAt(base_);
        }
        k = base_ + static_cast<std::size_t>(__builtin_ctzll(mask_));
        mask_ &= mask_ - 1;
        return true;
    }

private:
    const char* p_;
    std::size_t n_;
    std::size_t base_;
    std::uint64_t mask_ = 0;

    static bool zIsStop(char c) { return c == '\n' || c == '\0' || c == '{' || c == '}' || c == ';'; }

    std::uint64_t zMaskAt(std::size_t b) const {
        std::uint64_t m = 0;
#if defined(__SSE2__)
        if (b + 64 <= n_) {
            const __m128i lf = _mm_set1_epi8('\n'), nul = _mm_setzero_si128();
            const __m128i open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}'), semi = _mm_set1_epi8(';');
            for (int q = 0; q < 4; ++q) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_ + b + 16 * q));
                const __m128i hit = _mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, nul)),
                    _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, open), _mm_cmpeq_epi8(v, close)),
                                 _mm_cmpeq_epi8(v, semi)));
                const auto bits = static_cast<unsigned>(_mm_movemask_epi8(hit));
                m |= static_cast<std::uint64_t>(bits) << (16 * q);
            }
            return m;
        }
#endif
        for (std::size_t i = 0; i < 64 && b + i < n_; ++i) {
            if (zIsStop(p_[b + i])) m |= std::uint64_t{1} << i;
        }
        return m;
    }
};

enum LineKind { TAGS, EMPTY, OTHER, UNSEEN };

// The line at offset at: a line of tag pairs, each "[Name "value"]" with
// blanks between the parts, as the tag-pair reader takes them without an
// error of syntax (the players' values go into hdr as the reader stores
// them); an empty line (blanks only); any other line (a game's first line
// may begin with spaces only); or a line whose end is not shown. next is
// the offset after its line end, len its text's length.
LineKind zTagLine(const char* p, std::size_t n, std::size_t at, bool first, FieldMemo& fields, Normal& hdr,
                  std::size_t& next, int& len) {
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
        while (j < n && TagNameChars.is[static_cast<unsigned char>(p[j])]) ++j;
        if (j == n) return UNSEEN;
        if (j == name || !zIsInlineBlank(p[j])) return OTHER;
        const tagHeaderField* f = fields.find(p + name, j - name);
        if (!f) {
            // The reader looks for the next "[" from here: plain only when
            // that is the next line's first.
            const void* nl = std::memchr(p + j, '\n', n - j);
            if (!nl) return UNSEEN;
            const std::size_t k = static_cast<std::size_t>(static_cast<const char*>(nl) - p);
            if (std::memchr(p + j, '[', k - j) || std::memchr(p + j, '\0', k - j)) return OTHER;
            j = k;
            break;
        }
        j = zSkipBlanks(p, n, j);
        if (j == n) return UNSEEN;
        if (p[j] != '"') return OTHER;
        j = zSkipBlanks(p, n, j + 1);
        const std::size_t value = j;
        j = zValueEnd(p, n, j);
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
    thread_local FieldMemo fieldMemo;
    FieldMemo& fields = fieldMemo;
    for (bool first = true;; first = false) {
        std::size_t next = 0;
        int len = 0;
        const LineKind kind = zTagLine(p, n, at, first, fields, hdr, next, len);
        if (kind == UNSEEN) return NEED_MORE;
        if (kind == OTHER) return NOT_PLAIN;
        text += len;
        ++lines;
        at = next;
        if (kind == EMPTY) break;
    }
    // The move text, up to the first line that ends with a result outside
    // the comments. Only the last piece of a long line can end the game. The
    // line reader's buffer ends at a NUL: such a game is theirs (a file with
    // NUL bytes is not opened, but it may change while it is read); the
    // header's lines hold none, or they would not be plain. So is a game with
    // a "%" escape line in its move text, and one whose brace is still open
    // at a line that begins with a bracket (it may be the next game's tags).
    MoveTextStops stops(p, n, at);
    int depth = 0;       // "{" comments open; they nest, as the readers take them
    bool rest = false;   // a ";" comment runs to the end of the line
    for (bool lineStart = true;;) {
        if (lineStart) {
            if (at >= n) return NEED_MORE;
            if (p[at] == '%') return NOT_PLAIN;
            if (depth > 0) {
                const std::size_t j = zSkipBlanks(p, n, at);
                if (j >= n) return NEED_MORE;
                if (p[j] == '[') return NOT_PLAIN;
            }
            lineStart = false;
        }
        std::size_t k = 0;
        if (!stops.next(k)) return NEED_MORE;
        switch (p[k]) {
        case '{':
            if (!rest) ++depth;
            continue;
        case '}':
            if (!rest && depth > 0) --depth;
            continue;
        case ';':
            if (depth == 0) rest = true;
            continue;
        case '\0': return NOT_PLAIN;
        default: break;
        }
        const std::size_t from = at;
        std::size_t content = k;
        while (content > from && p[content - 1] == '\r') --content;
        const int len = static_cast<int>(content - from);
        std::size_t last = content;
        while (last > from && zIsBlank(p[last - 1])) --last;
        ++lines;
        at = k + 1;
        lineStart = true;
        const bool inComment = depth > 0 || rest;
        rest = false;
        if (last == from) {
            if (len > MAXPIECE) return NOT_PLAIN;
            continue;
        }
        text += len;
        // Most lines end with a byte that no result ends with.
        if (inComment || !ResultLastBytes.is[static_cast<unsigned char>(p[last - 1])]) continue;
        int piece = 0;
        while (len - piece > MAXPIECE) piece += zPieceLength(p + from + piece, len - piece, MAXPIECE);
        GameResult r;
        int istop;
        if (zEndsWithResult(p + from + piece, len - piece, r, istop)) {
            g.result = r;
            break;
        }
    }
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
