// Position keys and the facts that tell a position can no longer be reached.
#include "poskey.h"

#include <initializer_list>
#include <utility>

#include "chessrules.h"
#include "rulesimpl.h"

using namespace chessrules;

namespace {

// The numbers of the keys: drawn once from a fixed seed, so that a key means
// the same in every run and every build.
struct tagZobrist {
    uint64_t man[13][64];  // by code + 6, square x * 8 + y
    uint64_t blackToMove;
    uint64_t rights[4];    // PCKC, PCQC, CCKC, CCQC
    uint64_t enpassant[8]; // by file
};

// Advances state through the reference, so each call yields the next number of the sequence.
constexpr uint64_t zSplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr tagZobrist zBuildZobrist() {
    tagZobrist z{};
    uint64_t state = 0x436F7276616E65ull;
    // The order of the draws decides every number, so reordering these loops changes all keys. The
    // empty-square row is drawn first and zeroed afterwards, which still uses up its 64 draws.
    for (auto& code : z.man)
        for (uint64_t& sq : code) sq = zSplitMix(state);
    // An empty square adds nothing.
    for (uint64_t& sq : z.man[6]) sq = 0;
    z.blackToMove = zSplitMix(state);
    for (uint64_t& r : z.rights) r = zSplitMix(state);
    for (uint64_t& f : z.enpassant) f = zSplitMix(state);
    return z;
}

constexpr tagZobrist Zobrist = zBuildZobrist();

inline uint64_t zMan(int code, int x, int y) { return Zobrist.man[code + 6][x * 8 + y]; }

// The colour whose turn it is: the one that did not make the ply at iply.
inline int zColorToMove(const Game& g) { return -g.iply.color; }

void zCount(const Game& g, int8_t (&count)[13]) {
    for (int8_t& c : count) c = 0;
    const int16_t* b = &g.B[0][0];
    // Codes run from -6 to 6; empty squares land in index 6, which the comparisons never read.
    for (int s = 0; s < 64; ++s) ++count[b[s] + 6];
}

uint64_t zHomePawns(const Game& g) {
    const int white = g.progcolor == 1 ? 1 : -1;
    uint64_t home = 0;
    for (int x = 0; x < 8; ++x) {
        if (g.B[x][1] == white) home |= zSquareBit(x, 1);
        if (g.B[x][6] == -white) home |= zSquareBit(x, 6);
    }
    return home;
}

}  // namespace

uint64_t ZPLACEMENTKEY(const Game* lpgame) {
    if (!lpgame) return 0;
    uint64_t key = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) key ^= zMan(lpgame->B[x][y], x, y);
    return key;
}

// XOR undoes itself, so the same number takes a man off a square or puts one on. For a pawn going
// from (4, 1) to (4, 3), its number at the first square cancels out and the one at the second
// enters; sto is 0 there and adds nothing.
uint64_t ZPLACEMENTAFTER(uint64_t key, const tagPlay& play, int progcolor) {
    // One test for all four coordinates: a value outside 0..7, negative ones included, sets a bit
    // above the low three.
    if (((play.fx | play.fy | play.tx | play.ty) & ~7) != 0) return key;
    if (play.castle) {
        const int wing = play.castlecode < 0 ? -play.castlecode : play.castlecode;
        if (wing != 8 && wing != 9) return key;
        const int sign = play.castlecode > 0 ? 1 : -1;
        const int row = sign > 0 ? 7 : 0;
        const tagCastleGeo& geo = zCastleGeo(progcolor, wing);
        // King and rook each leave one square and enter another. With progcolor other than 1 and
        // wing 8, the king goes from column 4 to 6 and the rook from 7 to 5.
        return key ^ zMan(6 * sign, geo.kfrom, row) ^ zMan(6 * sign, geo.kto, row) ^ zMan(2 * sign, geo.rfrom, row) ^
               zMan(2 * sign, geo.rto, row);
    }
    const bool pawn = play.sfrom == 1 || play.sfrom == -1;
    const int placed = pawn && play.promotion != 0 ? play.promotion : play.sfrom;
    key ^= zMan(play.sfrom, play.fx, play.fy) ^ zMan(placed, play.tx, play.ty) ^ zMan(play.sto, play.tx, play.ty);
    // The pawn taken stands beside the start square, in the target column but on the row the taker
    // left, so sto does not cover it.
    if (play.enpassant) key ^= zMan(-play.sfrom, play.tx, play.fy);
    return key;
}

// Cheap tests come first: the last ply must be a pawn's double step with an enemy pawn next to it.
// Only then is the generator asked, since such a capture may still be illegal, as when it would
// expose the king.
int ZENPASSANTFILE(Game* lpgame) {
    if (!lpgame) return -1;
    Game& g = *lpgame;
    if (g.iply.move < 0) return -1;
    const tagPlay& last = g.iply.color == 1 ? std::as_const(g.white)[g.iply.move] : std::as_const(g.black)[g.iply.move];
    const bool pawn2 = (last.sfrom == 1 && last.fy - last.ty == 2) || (last.sfrom == -1 && last.ty - last.fy == 2);
    if (!pawn2 || ((last.tx | last.ty) & ~7) != 0) return -1;
    // The men that could take: the other side's pawns beside the one that moved.
    const int taker = -last.sfrom;
    uint64_t from = 0;
    if (last.tx > 0 && g.B[last.tx - 1][last.ty] == taker) from |= zSquareBit(last.tx - 1, last.ty);
    if (last.tx < 7 && g.B[last.tx + 1][last.ty] == taker) from |= zSquareBit(last.tx + 1, last.ty);
    if (!from) return -1;
    const Player side = zColorToMove(g) == g.progcolor ? PROGRAM : PLAYER;
    tagPlay plays[MAXGPLAYS];
    int n = 0;
    // The target is the square passed over: a step from row 1 to row 3 gives (1 + 3) / 2 = 2.
    ZFINDSOMEPLAYS(&g, side, from, zSquareBit(last.tx, (last.fy + last.ty) / 2), n, plays);
    for (int i = 1; i <= n; ++i)
        if (plays[i].enpassant) return last.tx;
    return -1;
}

uint64_t ZSTATEKEY(Game* lpgame) {
    if (!lpgame) return 0;
    const Game& g = *lpgame;
    uint64_t key = zColorToMove(g) == -1 ? Zobrist.blackToMove : 0;
    // Same order as Zobrist.rights and tagReachFacts::rights; the index ties them together.
    const int16_t rights[4] = {g.PCKC, g.PCQC, g.CCKC, g.CCQC};
    for (int i = 0; i < 4; ++i)
        if (rights[i]) key ^= Zobrist.rights[i];
    const int file = ZENPASSANTFILE(lpgame);
    if (file >= 0) key ^= Zobrist.enpassant[file];
    return key;
}

uint64_t ZPOSITIONKEY(Game* lpgame) { return lpgame ? ZPLACEMENTKEY(lpgame) ^ ZSTATEKEY(lpgame) : 0; }

void ZREACHFACTS(const Game* lpgame, tagReachFacts& facts) {
    // Cleared before the null check, so a null game leaves empty facts and not those of an earlier
    // call.
    facts = tagReachFacts{};
    if (!lpgame) return;
    zCount(*lpgame, facts.count);
    facts.homePawns = zHomePawns(*lpgame);
    facts.rights[0] = lpgame->PCKC != 0;
    facts.rights[1] = lpgame->PCQC != 0;
    facts.rights[2] = lpgame->CCKC != 0;
    facts.rights[3] = lpgame->CCQC != 0;
}

// The tests are necessary conditions only: 0 rules the position out, while 1 does not promise that
// it can be reached.
int ZMAYSTILLREACH(const Game* lpgame, const tagReachFacts& sought) {
    if (!lpgame) return 0;
    const Game& g = *lpgame;
    const int16_t rights[4] = {g.PCKC, g.PCQC, g.CCKC, g.CCQC};
    for (int i = 0; i < 4; ++i)
        if (sought.rights[i] && !rights[i]) return 0;
    if (sought.homePawns & ~zHomePawns(g)) return 0;
    int8_t count[13];
    zCount(g, count);
    for (int sign : {1, -1}) {
        // Every man the position sought has beyond ours must come from a
        // pawn that promotes, and pawns never come back.
        const int spare = count[6 + sign] - sought.count[6 + sign];
        if (spare < 0) return 0;
        int missing = 0;
        for (int k = 2; k <= 5; ++k) {
            const int more = sought.count[6 + sign * k] - count[6 + sign * k];
            // Only shortfalls add up, because a surplus rook cannot stand in for a queen. With 8
            // pawns and 1 queen against a sought 7 and 2, spare and missing are both 1 and the
            // test passes; with 8 pawns sought, spare is 0 and it fails.
            if (more > 0) missing += more;
        }
        if (missing > spare) return 0;
    }
    return 1;
}
