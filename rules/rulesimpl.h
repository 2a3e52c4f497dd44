#pragma once
// Inside the rules library: the generator's module state, the step and ray
// tables, and the attack test the generator and castling share.
// B is read as one array of 64 codes, square (x, y) at x * 8 + y.
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game.h"

#define CHESSRULES_LOCAL __attribute__((visibility("hidden")))

namespace chessrules {

struct tagDelta {
    int8_t dx, dy;
};

// Steps in the order the generator tries them.
inline constexpr tagDelta KnightSteps[8] = {{-1, -2}, {-1, 2}, {-2, -1}, {-2, 1}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
inline constexpr tagDelta KingSteps[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
// Rays 0..3 are the bishop's, 4..7 the rook's; a queen walks all eight.
inline constexpr tagDelta RayDirs[8] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}};

struct tagTargets {
    int8_t n;
    int8_t sq[8];
};

struct tagRules {
    tagTargets knight[64];
    tagTargets king[64];
    tagTargets ray[64][8];  // squares along each ray up to the edge (at most 7)
    int8_t line[64][64];    // the ray from the first square that passes the second, or -1
    uint64_t raymask[64][8];  // the squares of each ray, as a set
    uint64_t knightmask[64];
    uint64_t kingmask[64];
};

constexpr tagRules zBuildRules() {
    tagRules r{};
    for (int s = 0; s < 64; ++s) {
        const int x = s >> 3, y = s & 7;
        auto onBoard = [](int a, int b) { return a >= 0 && a < 8 && b >= 0 && b < 8; };
        for (const tagDelta& d : KnightSteps)
            if (onBoard(x + d.dx, y + d.dy)) r.knight[s].sq[r.knight[s].n++] = static_cast<int8_t>((x + d.dx) * 8 + y + d.dy);
        for (const tagDelta& d : KingSteps)
            if (onBoard(x + d.dx, y + d.dy)) r.king[s].sq[r.king[s].n++] = static_cast<int8_t>((x + d.dx) * 8 + y + d.dy);
        for (int k = 0; k < 8; ++k) {
            tagTargets& ray = r.ray[s][k];
            for (int i = 1; onBoard(x + i * RayDirs[k].dx, y + i * RayDirs[k].dy); ++i)
                ray.sq[ray.n++] = static_cast<int8_t>((x + i * RayDirs[k].dx) * 8 + y + i * RayDirs[k].dy);
        }
        for (int i = 0; i < r.knight[s].n; ++i) r.knightmask[s] |= uint64_t{1} << r.knight[s].sq[i];
        for (int i = 0; i < r.king[s].n; ++i) r.kingmask[s] |= uint64_t{1} << r.king[s].sq[i];
        for (int k = 0; k < 8; ++k)
            for (int i = 0; i < r.ray[s][k].n; ++i) r.raymask[s][k] |= uint64_t{1} << r.ray[s][k].sq[i];
        for (int t = 0; t < 64; ++t) r.line[s][t] = -1;
        for (int k = 0; k < 8; ++k)
            for (int i = 0; i < r.ray[s][k].n; ++i) r.line[s][r.ray[s][k].sq[i]] = static_cast<int8_t>(k);
    }
    return r;
}

inline constexpr tagRules Rules = zBuildRules();

// Castling geometry: [progcolor is 1][queen side]. Row 7 for the program's
// side, row 0 for the player's.
struct tagCastleGeo {
    int8_t kfrom, kto, rfrom, rto;
    int8_t nempty;
    int8_t empty[3];  // must be empty
    int8_t safe[3];   // must not be attacked, the king's own square included
};

inline constexpr tagCastleGeo CastleGeo[2][2] = {
    {{4, 6, 7, 5, 2, {5, 6, 0}, {4, 5, 6}}, {4, 2, 0, 3, 3, {1, 2, 3}, {2, 3, 4}}},
    {{3, 1, 0, 2, 2, {1, 2, 0}, {1, 2, 3}}, {3, 5, 7, 4, 3, {4, 5, 6}, {3, 4, 5}}},
};

inline const tagCastleGeo& zCastleGeo(int progcolor, int wing) { return CastleGeo[progcolor == 1][wing == 9]; }

// The wing (8 or 9) whose rook starts in column x, else 0.
inline int zRookWing(int progcolor, int x) {
    if (zCastleGeo(progcolor, 8).rfrom == x) return 8;
    if (zCastleGeo(progcolor, 9).rfrom == x) return 9;
    return 0;
}

// Attackers of a square: the program's men when color is the player's colour.
inline int zAttackerSign(const Game& g, int color) { return color == g.playercolor ? 1 : -1; }

// The men of sign a that can attack from afar or a step away, and every
// occupied square, as sets (bit x * 8 + y): one pass over the board.
struct tagAttackers {
    uint64_t occupied, knight, king, diagonal, straight;
    uint64_t code;  // the squares holding the code asked for besides (a king to guard)
};

inline tagAttackers zAttackersOf(const int16_t* b, int a, int code = 0) {
    tagAttackers m{};
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i knight = _mm_set1_epi8(static_cast<char>(3 * a)), bishop = _mm_set1_epi8(static_cast<char>(4 * a));
    const __m128i rook = _mm_set1_epi8(static_cast<char>(2 * a)), queen = _mm_set1_epi8(static_cast<char>(5 * a));
    const __m128i king = _mm_set1_epi8(static_cast<char>(6 * a));
    const __m128i asked = _mm_set1_epi8(static_cast<char>(code));
    auto bits = [](__m128i v) { return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(v)) & 0xFFFFu); };
    for (int i = 0; i < 64; i += 16) {
        // Codes are small: packing them into bytes keeps every one apart.
        const __m128i v = _mm_packs_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 8)));
        const __m128i q = _mm_cmpeq_epi8(v, queen);
        m.occupied |= (~bits(_mm_cmpeq_epi8(v, zero)) & 0xFFFFu) << i;
        m.knight |= bits(_mm_cmpeq_epi8(v, knight)) << i;
        m.king |= bits(_mm_cmpeq_epi8(v, king)) << i;
        m.diagonal |= bits(_mm_or_si128(_mm_cmpeq_epi8(v, bishop), q)) << i;
        m.straight |= bits(_mm_or_si128(_mm_cmpeq_epi8(v, rook), q)) << i;
        if (code) m.code |= bits(_mm_cmpeq_epi8(v, asked)) << i;
    }
#else
    for (int s = 0; s < 64; ++s) {
        const int v = b[s];
        const uint64_t bit = uint64_t{1} << s;
        if (v != 0) m.occupied |= bit;
        if (v == 3 * a) m.knight |= bit;
        if (v == 6 * a) m.king |= bit;
        if (v == 4 * a || v == 5 * a) m.diagonal |= bit;
        if (v == 2 * a || v == 5 * a) m.straight |= bit;
        if (code && v == code) m.code |= bit;
    }
#endif
    return m;
}

// The first man from s along ray k among the squares of men (which the ray
// meets): rays 2, 3, 5 and 6 go up the bit order, the others down.
inline int zFirstOnRay(int k, uint64_t men) {
    return (0x6C >> k) & 1 ? __builtin_ctzll(men) : 63 - __builtin_clzll(men);
}

// Is square s attacked by men of sign a, whose sets are m? Only the first
// man on a ray counts.
inline int zAttackedBy(const int16_t* b, int s, int a, const tagAttackers& m) {
    const int x = s >> 3, y = s & 7;
    if (a > 0) {
        if (y < 6 && ((x > 0 && b[s - 7] == 1) || (x < 7 && b[s + 9] == 1))) return 1;
    } else {
        if (y > 1 && ((x > 0 && b[s - 9] == -1) || (x < 7 && b[s + 7] == -1))) return 1;
    }
    if ((Rules.knightmask[s] & m.knight) || (Rules.kingmask[s] & m.king)) return 1;
    for (int k = 0; k < 8; ++k) {
        const uint64_t sliders = k < 4 ? m.diagonal : m.straight;
        const uint64_t ray = Rules.raymask[s][k];
        if (!(ray & sliders)) continue;
        if ((sliders >> zFirstOnRay(k, ray & m.occupied)) & 1) return 1;
    }
    return 0;
}

// Is square s attacked by men of sign a?
inline int zAttackedSq(const int16_t* b, int s, int a) { return zAttackedBy(b, s, a, zAttackersOf(b, a)); }

// How the legality filter finds the mover's king. Outside a generation, and
// when a side has more than one king, it scans the board for the first one as
// zKingInCheck does; during a generation with exactly one king it knows the
// square (and whether that king already stands in check); with no king every
// play passes.
enum KingMode { KSCAN, KNONE, KONE };

// Module state of the generator, set by every zFindPlays.
CHESSRULES_LOCAL extern int ANYPLAYS;
CHESSRULES_LOCAL extern int FOUNDAPLAY;
CHESSRULES_LOCAL extern int x;
CHESSRULES_LOCAL extern int y;
// Only plays onto these squares (bit x * 8 + y) are tried; all of them but
// while a sub-list is asked for.
CHESSRULES_LOCAL extern uint64_t TOMASK;
// Nonzero while plays are only counted (perft's last ply): nPlays grows,
// nothing is stored.
CHESSRULES_LOCAL extern int COUNTONLY;

// Counts the legal plays of player without filing them.
CHESSRULES_LOCAL int zCountPlays(Game& g, Player player);


// Files a generated play; nullptr when none is filed (any-play mode, or a
// full buffer).
inline tagPlay* zStore(Game& g, int x1, int y1, int x2, int y2, int sfrom, int sto, int enpassant, int& nPlays,
                   tagPlay* Plays) {
    if (ANYPLAYS) {
        FOUNDAPLAY = 1;
        return nullptr;
    }
    if (COUNTONLY) {
        ++nPlays;
        return nullptr;
    }
    // Only a position no game can reach has this many plays; never write past the buffer.
    if (nPlays >= MAXGPLAYS - 1) return nullptr;
    tagPlay& p = Plays[++nPlays];
    p.fx = static_cast<int16_t>(x1);
    p.fy = static_cast<int16_t>(y1);
    p.tx = static_cast<int16_t>(x2);
    p.ty = static_cast<int16_t>(y2);
    p.sfrom = static_cast<int16_t>(sfrom);
    p.sto = static_cast<int16_t>(sto);
    p.saveCKC = g.CCKC;
    p.saveCQC = g.CCQC;
    p.savePKC = g.PCKC;
    p.savePQC = g.PCQC;
    p.castle = 0;
    p.castlecode = 0;
    p.promotion = static_cast<int16_t>(enpassant ? 0 : sfrom == 1 && y2 == 0 ? 5 : sfrom == -1 && y2 == 7 ? -5 : 0);
    p.enpassant = static_cast<int16_t>(enpassant);
    return &p;
}

}  // namespace chessrules
