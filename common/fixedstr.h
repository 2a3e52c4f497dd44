#pragma once
// Copying into fixed-width text fields. Every copy into a record field goes
// through these helpers: a value longer than the field is cut to the field's
// width minus one and always ends with a NUL.
#include <cstddef>
#include <cstring>
#include <string_view>

#include "textcode.h"

// Copies src into dst, which holds n bytes; returns the number of characters stored.
inline std::size_t zCopyBounded(char* dst, std::size_t n, std::string_view src) {
    if (n == 0) return 0;
    std::size_t len = src.size() < n - 1 ? src.size() : n - 1;
    if (len) std::memcpy(dst, src.data(), len);
    dst[len] = '\0';
    return len;
}

inline std::size_t zCopyBounded(char* dst, std::size_t n, const char* src) {
    return zCopyBounded(dst, n, src ? std::string_view(src, strnlen(src, n)) : std::string_view());
}

template <std::size_t N>
inline std::size_t zCopyField(char (&dst)[N], std::string_view src) {
    return zCopyBounded(dst, N, src);
}

template <std::size_t N>
inline std::size_t zCopyField(char (&dst)[N], const char* src) {
    if constexpr (N <= 32) {
        // A short field is copied byte by byte: cheaper than measuring first.
        std::size_t i = 0;
        if (src)
            for (; i + 1 < N && src[i] != '\0'; ++i) dst[i] = src[i];
        dst[i] = '\0';
        return i;
    } else {
        return zCopyBounded(dst, N, src);
    }
}

// The length of the longest start of s of at most max bytes that does not
// split a UTF-8 character: text that is shown is cut between characters.
inline std::size_t zTextCut(std::string_view s, std::size_t max) {
    if (s.size() <= max) return s.size();
    auto cont = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::size_t k = max;
    while (k > 0 && max - k < 3 && cont(s[k])) --k;
    if (k == max) return max;
    const auto need = static_cast<std::size_t>(zUtf8Length(static_cast<unsigned char>(s[k])));
    return need > 1 && k + need > max ? k : max;
}

// zCopyBounded for text that is shown: a cut never splits a UTF-8 character.
inline std::size_t zCopyText(char* dst, std::size_t n, std::string_view src) {
    if (n == 0) return 0;
    return zCopyBounded(dst, n, src.substr(0, zTextCut(src, n - 1)));
}

// Length of a field's text, never reading past the field.
template <std::size_t N>
inline std::size_t zFieldLen(const char (&f)[N]) {
    if constexpr (N <= 32) {
        std::size_t i = 0;
        while (i < N && f[i] != '\0') ++i;
        return i;
    } else {
        return strnlen(f, N);
    }
}

template <std::size_t N>
inline std::string_view zFieldView(const char (&f)[N]) { return std::string_view(f, zFieldLen(f)); }
