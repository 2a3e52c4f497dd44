#pragma once
// Copying into fixed-width text fields. Every copy into a record field goes
// through these helpers: a value longer than the field is cut to the field's
// width minus one and always ends with a NUL.
#include <cstddef>
#include <cstring>
#include <string_view>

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
    return zCopyBounded(dst, N, src);
}

// Length of a field's text, never reading past the field.
template <std::size_t N>
inline std::size_t zFieldLen(const char (&f)[N]) { return strnlen(f, N); }

template <std::size_t N>
inline std::string_view zFieldView(const char (&f)[N]) { return std::string_view(f, strnlen(f, N)); }
