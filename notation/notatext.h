#pragma once
// A writer's text in its own fixed buffer: characters beyond the buffer are
// dropped, and the text always ends with a NUL.
#include <cstddef>

namespace notaconv {

struct tagTextOut {
    char* buf;
    std::size_t size;
    std::size_t len = 0;
    template <std::size_t N>
    explicit tagTextOut(char (&b)[N]) : buf(b), size(N) { buf[0] = '\0'; }
    void zAdd(char c) {
        if (len + 1 < size) {
            buf[len++] = c;
            buf[len] = '\0';
        }
    }
    void zAdd(const char* s) {
        while (*s) zAdd(*s++);
    }
};

constexpr std::size_t WRITERTEXTLEN = 40;

inline bool zOnBoard(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }

// The castling texts by castlecode: nullptr for any code that is not castling.
inline const char* zCastleText(int castlecode) {
    if (castlecode == 8 || castlecode == -8) return "O-O";
    if (castlecode == 9 || castlecode == -9) return "O-O-O";
    return nullptr;
}

}  // namespace notaconv
