#pragma once
// Helpers of the rules tests: positions drawn as diagrams, play lists by name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chessrules.h"

namespace rulestest {

// Sets g up (progcolor -1) from a diagram, rank 8 first, '.' for an empty
// square, upper case White. The side to move is told through iply; no castling
// rights unless given, no double step before.
inline void zPlace(Game& g, const std::vector<std::string>& rows, bool whiteToMove, const char* rights = "") {
    g.zInit(-1);
    std::memset(g.B, 0, sizeof g.B);
    for (int r = 0; r < 8; ++r) {
        for (int x = 0; x < 8; ++x) {
            const char c = rows.at(r).at(x);
            const char* p = std::strchr(" PRNBQK", c >= 'a' ? c - 'a' + 'A' : c);
            const int code = c == '.' || !p ? 0 : static_cast<int>(p - " PRNBQK");
            g.B[x][7 - r] = static_cast<int16_t>(c >= 'a' ? code : -code);
        }
    }
    g.PCKC = std::strchr(rights, 'K') != nullptr;
    g.PCQC = std::strchr(rights, 'Q') != nullptr;
    g.CCKC = std::strchr(rights, 'k') != nullptr;
    g.CCQC = std::strchr(rights, 'q') != nullptr;
    g.iply.zSet(1, whiteToMove ? -1 : 1);
    g.nply = g.iply;
    g.white[1] = tagPlay{};
    g.black[1] = tagPlay{};
}

inline Player zToMove(const Game& g) { return -g.iply.color == g.progcolor ? PROGRAM : PLAYER; }

inline std::vector<tagPlay> zList(Game& g, Player side) {
    std::vector<tagPlay> buf(MAXGPLAYS);
    int n = -1;
    ZFINDPLAYS(&g, side, n, buf.data(), 0);
    return {buf.begin() + 1, buf.begin() + 1 + n};
}

inline std::vector<tagPlay> zList(Game& g) { return zList(g, zToMove(g)); }

inline std::string zName(const tagPlay& p) {
    return {static_cast<char>('a' + p.fx), static_cast<char>('1' + p.fy), static_cast<char>('a' + p.tx),
            static_cast<char>('1' + p.ty)};
}

// The list as "e2e4 d2d4 ...", in list order.
inline std::string zNames(const std::vector<tagPlay>& plays) {
    std::string s;
    for (const tagPlay& p : plays) s += (s.empty() ? "" : " ") + zName(p);
    return s;
}

// Makes the play of the list for the side to move with these squares; fails
// the test when there is none.
inline tagPlay zPlay(Game& g, const std::string& name) {
    for (const tagPlay& p : zList(g)) {
        if (zName(p) == name) {
            ZDOPLAY(&g, p, 0);
            return p;
        }
    }
    ADD_FAILURE() << "no play " << name;
    return {};
}

inline void zPlays(Game& g, const std::vector<std::string>& names) {
    for (const std::string& n : names) zPlay(g, n);
}

inline bool zSameBoard(const Game& a, const Game& b) { return std::memcmp(a.B, b.B, sizeof a.B) == 0; }

inline bool zSamePlay(const tagPlay& a, const tagPlay& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace rulestest
