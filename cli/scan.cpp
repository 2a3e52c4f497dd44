// corvane-cli scan FILE [--json] [--time]: indexes FILE as the program does.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "clistage.h"
#include "formats/classify.h"
#include "formats/readline.h"
#include "formats/textstream.h"
#include "json.h"

namespace {

// The memory the process holds now, from /proc; 0 where it cannot be read.
long zResidentKb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(f);
    return kb;
}

// The lines of the listing, gathered in a buffer and written in large pieces.
class Lines {
public:
    Lines() : buf_(kSize + kRoom) {}
    ~Lines() { flush(); }
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;

    // "%4d %9ld %5d %-3s %-4s %s\n", without printf's cost for each of a million lines.
    void line(long n, long start, long size, std::string_view result, std::string_view format, std::string_view gline) {
        // A line takes at most kRoom bytes but for its texts.
        if (at_ + kRoom + result.size() + format.size() + gline.size() > buf_.size()) {
            flush();
            buf_.resize(std::max(buf_.size(), kRoom + result.size() + format.size() + gline.size()));
        }
        char* q = buf_.data() + at_;
        q = number(q, n, 4);
        *q++ = ' ';
        q = number(q, start, 9);
        *q++ = ' ';
        q = number(q, size, 5);
        *q++ = ' ';
        q = text(q, result, 3);
        *q++ = ' ';
        q = text(q, format, 4);
        *q++ = ' ';
        q = text(q, gline, 0);
        *q++ = '\n';
        at_ = static_cast<std::size_t>(q - buf_.data());
        // Written as it grows: the lines of a large file are not all held.
        if (at_ >= kSize) flush();
    }
    void flush() {
        std::fwrite(buf_.data(), 1, at_, stdout);
        at_ = 0;
    }

private:
    static constexpr std::size_t kSize = 1 << 20;
    static constexpr std::size_t kRoom = 128;   // three numbers, their blanks and the separators
    std::vector<char> buf_;
    std::size_t at_ = 0;

    // A number right-aligned in width characters, as "%*ld" writes it.
    static char* number(char* q, long v, int width) {
        char digits[24];
        char* const end = digits + sizeof digits;
        char* p = end;
        const bool negative = v < 0;
        unsigned long u = negative ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
        do {
            *--p = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u);
        if (negative) *--p = '-';
        for (int k = static_cast<int>(end - p); k < width; ++k) *q++ = ' ';
        std::memcpy(q, p, static_cast<std::size_t>(end - p));
        return q + (end - p);
    }
    // A text left-aligned in width characters, as "%-*s" writes it.
    static char* text(char* q, std::string_view s, int width) {
        std::memcpy(q, s.data(), s.size());
        q += s.size();
        for (int k = static_cast<int>(s.size()); k < width; ++k) *q++ = ' ';
        return q;
    }
};

int zRunScan(const CliArgs& a) {
    CliStage stage(a);
    const char* fname = a.file.c_str();
    const bool json = a.json;
    const MemoryViews& views = stage.views;

    int result = 0;
    // Each entry's format, as the scan found it (a byte a game: a file of
    // millions of games needs no string for each).
    std::vector<uint8_t> formats;
    gfile.scanFormats = &formats;
    auto t0 = std::chrono::steady_clock::now();
    const int rc = stage.zOpenIndex(fname, FOR_READING, result);
    auto t1 = std::chrono::steady_clock::now();
    gfile.scanFormats = nullptr;
    if (a.time) {
        std::fprintf(stderr, "scan: %.3f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
        // What the index holds, against a scan of a small file (bench/compare.sh).
        std::fprintf(stderr, "resident: %ld kB\n", zResidentKb());
    }
    if (rc) return rc;

    Lines out;
    for (int i = 1; i <= gfile.ngames; ++i) {
        const tagTextGame* e = zInxEntry(i);
        const char* result_text = zResultText(e->gameresult);
        const std::size_t k = static_cast<std::size_t>(i) - 1;
        const std::string_view format =
            zFormatText(k < formats.size() ? static_cast<GameFormat>(formats[k]) : GFUNK);
        if (json) {
            std::printf("{\"n\": %d, \"start\": %ld, \"size\": %d, \"result\": %s, \"format\": %s, \"gline\": %s}\n", i,
                        static_cast<long>(e->startpos), e->size, zJsonString(result_text).c_str(),
                        zJsonString(format).c_str(), zJsonString(e->gline).c_str());
        } else {
            out.line(i, e->startpos, e->size, result_text, format,
                     std::string_view(e->gline, strnlen(e->gline, sizeof e->gline)));
        }
    }
    out.flush();
    if (json) {
        std::printf(
            "{\"summary\": {\"games\": %d, \"readcc\": %d, \"fsize\": %ld, \"readonly\": %d, \"status1\": %s, "
            "\"status2\": %s}}\n",
            gfile.ngames, gfile.readcc, static_cast<long>(gfile.fsize), gfile.readonly,
            zJsonString(views.glist.msg1).c_str(), zJsonString(views.glist.msg2).c_str());
    } else {
        std::printf("%s\n%s\n", views.glist.msg1.c_str(), views.glist.msg2.c_str());
    }
    // The scan stopped before the end of the file: the list holds the first games only.
    return result == 0 ? CLI_OK : CLI_NOTCLEAN;
}

const CliRegistrar registrar({"scan", "FILE [--json] [--time]",
                              "index FILE as the program does: one line per game, then the two status lines",
                              "--json --time", zRunScan});

}  // namespace
