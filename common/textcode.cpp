/*
 * Checks whether bytes are well-formed UTF-8 and converts text between UTF-8 and Windows-1252 one
 * character at a time. zUtf8At decides whether a sequence is valid; the whole-text check and the
 * conversion to Windows-1252 step forward by the length it returns. zDecode tests nothing itself,
 * so it may run only once the length and the continuation bytes are known to be good. Windows-1252
 * differs from the code points only in 0x80 to 0x9F, and one table serves that range in both
 * directions.
 */
#include "textcode.h"

#include <cstdint>
#include <cstring>

namespace {

// Windows-1252 from 0x80 to 0x9F.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The character of the valid sequence of n bytes at p.
char32_t zDecode(const unsigned char* p, int n) {
    // The mask below would cut a bit from ASCII: 0x41 & (0x7F >> 1) is 0x01.
    if (n == 1) return p[0];
    // The lead byte gives its 7 - n low bits and each later byte six: E2 82 AC builds up 0x2,
    // 0x82, then 0x20AC.
    char32_t c = p[0] & (0x7F >> n);
    for (int i = 1; i < n; ++i) c = (c << 6) | (p[i] & 0x3F);
    return c;
}

}  // namespace

int zUtf8At(std::string_view s) {
    if (s.empty()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const int n = zUtf8Length(p[0]);
    // A sequence cut off by the end of s stops here, before the loop could read past it.
    if (n == 0 || static_cast<std::size_t>(n) > s.size()) return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
    }
    const char32_t c = zDecode(p, n);
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // These pass the byte tests above and fail only by value: E0 80 80 decodes to 0, below
    // kMin[3], ED A0 80 to 0xD800, and F4 90 80 80 to 0x110000.
    if (c < kMin[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
    return n;
}

void zPutUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// C0 and C1 could start only overlong forms, and F5 and up only values past 0x10FFFF.
int zUtf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool zIsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        // Runs of ASCII, the most of any game file, 32 and then eight bytes at a time.
        std::uint64_t word;
        while (i + 4 * sizeof word <= bytes.size()) {
            std::uint64_t w[4];
            std::memcpy(w, bytes.data() + i, sizeof w);
            // A top bit set in any byte survives the OR, so one test covers all 32 bytes, whatever
            // the byte order.
            if ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ULL) break;
            i += sizeof w;
        }
        while (i + sizeof word <= bytes.size()) {
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if (word & 0x8080808080808080ULL) break;
            i += sizeof word;
        }
        // The loops above can stop exactly at the end, where bytes[i] would be out of range.
        if (i >= bytes.size()) break;
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const int n = zUtf8At(bytes.substr(i));
        if (n == 0) return false;
        i += static_cast<std::size_t>(n);
    }
    return true;
}

char32_t zCp1252Char(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b; }

int zCp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    // 0x81 is found in the table as itself, but 0x80 is not in it and gives -1.
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c) return 0x80 + i;
    }
    return -1;
}

std::string zCp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char b : bytes) zPutUtf8(out, zCp1252Char(b));
    return out;
}

std::string zToUtf8(std::string_view bytes, TextEncoding enc) {
    return enc == TextEncoding::Utf8 ? std::string(bytes) : zCp1252ToUtf8(bytes);
}

// utf8 must not view out, which is emptied before the text is read.
bool zFromUtf8(std::string_view utf8, TextEncoding enc, std::string& out, std::string* bad) {
    out.clear();
    if (enc == TextEncoding::Utf8) {
        out.assign(utf8);
        return true;
    }
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        int n = zUtf8At(utf8.substr(i));
        // A byte that is no UTF-8 stands for itself, as it did when it was read.
        const char32_t c = n ? zDecode(reinterpret_cast<const unsigned char*>(utf8.data() + i), n)
                             : static_cast<unsigned char>(utf8[i]);
        if (n == 0) n = 1;
        // Only a stray byte has n 1 with c at 0x80 or more. It goes out unchanged; zCp1252Byte
        // would take a stray 0x93 for U+0093 and return -1.
        const int b = n == 1 && c >= 0x80 ? static_cast<int>(c) : zCp1252Byte(c);
        if (b < 0) {
            if (bad) bad->assign(utf8.substr(i, static_cast<std::size_t>(n)));
            return false;
        }
        out += static_cast<char>(b);
        i += static_cast<std::size_t>(n);
    }
    return true;
}
