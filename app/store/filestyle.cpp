#include "store/filestyle.h"

#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <vector>

#include "store/gfile.h"
#include "host.h"

tagFileStyle filestyle;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// How much of s ends with whole UTF-8 sequences: a sequence cut at the end of
// a piece is judged with the next piece.
std::size_t zWholeSequences(std::string_view s) {
    for (std::size_t back = 1; back <= 3 && back <= s.size(); ++back) {
        const auto c = static_cast<unsigned char>(s[s.size() - back]);
        if ((c & 0xC0) == 0x80) continue;
        return zUtf8Length(c) > static_cast<int>(back) ? s.size() - back : s.size();
    }
    return s.size();
}

}  // namespace

void ByteCheck::see(const char* p, std::size_t n) {
    // A file with a NUL byte is not opened: the rest does not matter.
    if (nul_ || n == 0) return;
    if (std::memchr(p, '\0', n)) {
        nul_ = true;
        return;
    }
    if (!utf8_) return;
    if (carryLen_) {
        const auto need = static_cast<std::size_t>(zUtf8Length(carry_[0]));
        const std::size_t take = std::min(need - carryLen_, n);
        std::memcpy(carry_ + carryLen_, p, take);
        carryLen_ += take;
        p += take;
        n -= take;
        if (carryLen_ < need) return;
        carryLen_ = 0;
        if (!zIsUtf8(std::string_view(reinterpret_cast<const char*>(carry_), need))) {
            utf8_ = false;
            return;
        }
    }
    const std::size_t whole = zWholeSequences(std::string_view(p, n));
    if (!zIsUtf8(std::string_view(p, whole))) {
        utf8_ = false;
        return;
    }
    carryLen_ = n - whole;
    std::memcpy(carry_, p + whole, carryLen_);
}

void ByteCheck::finish() {
    if (carryLen_) utf8_ = false;
    carryLen_ = 0;
}

int zExamineRest(int fd, long at, ByteCheck& check) {
    // Pieces of 1 MiB: few reads, and each piece is still in the cache for the second look.
    constexpr std::size_t kPiece = 1 << 20;
    std::vector<char> buf(kPiece);
    while (!check.nul()) {
        const ssize_t n = ::pread(fd, buf.data(), kPiece, at);
        if (n < 0) return errno;
        if (n == 0) break;
        at += n;
        check.see(buf.data(), static_cast<std::size_t>(n));
    }
    check.finish();
    return 0;
}

int zExamineBytes(int fd, bool& nul, bool& utf8) {
    ByteCheck check;
    const int err = zExamineRest(fd, 0, check);
    nul = check.nul();
    utf8 = check.utf8();
    return err;
}

bool zIsUtf8File(int fd, long from) {
    constexpr std::size_t kPiece = 65536;
    std::vector<char> buf(kPiece + 4);
    std::size_t carry = 0;   // the start of a sequence that the last piece cut
    off_t at = from;
    for (;;) {
        const ssize_t n = ::pread(fd, buf.data() + carry, kPiece, at);
        if (n <= 0) break;
        at += n;
        const std::size_t len = carry + static_cast<std::size_t>(n);
        const std::size_t whole = zWholeSequences(std::string_view(buf.data(), len));
        if (!zIsUtf8(std::string_view(buf.data(), whole))) return false;
        carry = len - whole;
        std::memmove(buf.data(), buf.data() + whole, carry);
    }
    // A sequence cut by the end of the file is no UTF-8.
    return carry == 0;
}

void zExamineStyle(int fd) {
    zExamineStyle(fd, zIsUtf8File(fd, 0));
}

void zExamineStyle(int fd, bool utf8) {
    filestyle = tagFileStyle{};
    char head[65536];
    const ssize_t n = fd >= 0 ? ::pread(fd, head, sizeof head, 0) : -1;
    if (n <= 0) return;
    std::string_view body(head, static_cast<std::size_t>(n));
    filestyle.bom = body.substr(0, 3) == kBom;
    const std::size_t lf = body.find('\n');
    if (lf != std::string_view::npos) filestyle.crlf = lf > 0 && body[lf - 1] == '\r';
    // The mark is valid UTF-8 itself: the file's bytes decide with or without it.
    filestyle.encoding = filestyle.source = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

void zNewFileStyle() { filestyle = tagFileStyle{}; }

std::string zGameToWindow(std::string_view bytes, TextEncoding from) {
    // One encoding a file: Windows-1252 bytes that happen to form UTF-8
    // ("ß’" is DF 92) are still Windows-1252 characters.
    return zToUtf8(bytes, from);
}

StyleResult zWindowToGame(std::string_view text, std::string& out) {
    std::string utf8(zIsUtf8(text) ? std::string(text) : zCp1252ToUtf8(text));
    // A mark at the start of a pasted or read text is no character of the game.
    if (std::string_view(utf8).substr(0, 3) == kBom) utf8.erase(0, 3);
    std::string_view body(utf8);
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.remove_suffix(1);
    const char* eol = filestyle.lineEnd();
    std::string lines;
    lines.reserve(body.size() + body.size() / 16);
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\r') {
            // "\r\n", and a lone "\r", are one line end.
            if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
            lines += eol;
        } else if (body[i] == '\n') {
            lines += eol;
        } else {
            lines += body[i];
        }
    }
    std::string bad;
    if (zFromUtf8(lines, filestyle.encoding, out, &bad)) return StyleResult::Done;
    const std::string question = "The game text holds \"" + bad +
                                 "\", a character that this file's encoding, Windows-1252, cannot hold.\r\n\r\n"
                                 "Yes: convert the file to UTF-8 (all its games, when it is next saved).\r\n"
                                 "No: go back to the text.";
    const int answer =
        platform::host().messageBox(question, zAppName(), platform::MB_YESNO | platform::MB_ICONQUESTION);
    if (answer != platform::IDYES) {
        out.clear();
        return StyleResult::Refused;
    }
    filestyle.encoding = TextEncoding::Utf8;
    out = lines;
    return StyleResult::Converted;
}
