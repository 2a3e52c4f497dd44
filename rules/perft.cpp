/*
 * Walks the tree of legal plays depth first on one Game, changing it in place: each play is made,
 * the plies below it counted, and the play undone before the next. Both entry points check the
 * depth, allocate the buffers and hand over to zCount, whose root list zPerftDivide makes itself.
 */
#include "perft.h"

#include <cstddef>

#include "chessrules.h"
#include "rulesimpl.h"

namespace {

// One play buffer per level, allocated once per count.
uint64_t zCount(Game* g, Player side, int depth, tagPlay* buffers) {
    if (depth == 0) return 1;
    // The last ply's positions are its legal plays: counted, not made.
    if (depth == 1) return static_cast<uint64_t>(chessrules::zCountPlays(*g, side));
    // Each depth has its own slice, so the list being looped over here survives the recursion,
    // which writes only to lower slices.
    tagPlay* plays = buffers + static_cast<std::size_t>(depth - 1) * MAXGPLAYS;
    int n = 0;
    ZFINDPLAYS(g, side, n, plays, 0);
    const Player other = side == PROGRAM ? PLAYER : PROGRAM;
    uint64_t total = 0;
    for (int i = 1; i <= n; ++i) {
        ZDOPLAY(g, plays[i], 0);
        total += zCount(g, other, depth - 1, buffers);
        ZUNDOLASTPLAY(g);
    }
    return total;
}

}  // namespace

Player zSideToMove(const Game& game) {
    const int color = -game.iply.color;
    return color == game.progcolor ? PROGRAM : PLAYER;
}

int zPerftMaxDepth(const Game& game) {
    // Plies left before the move numbers run out (MAXMOVENO is the last).
    const int made = game.iply.move * 2 + (game.iply.color == 1 ? 0 : 1) - 1;
    // With iply at move 1, White has made 1 ply and Black 2; the rest of MAXMOVENO * 2 is free.
    const int room = MAXMOVENO * 2 - made;
    return room > 0 ? room : 0;
}

std::vector<tagPerftLine> zPerftDivide(Game* lpgame, int depth) {
    std::vector<tagPerftLine> lines;
    if (!lpgame || depth < 1 || depth > zPerftMaxDepth(*lpgame)) return lines;
    std::vector<tagPlay> buffers(static_cast<std::size_t>(depth) * MAXGPLAYS);
    // The top slice: zCount, entered at depth - 1, stays below it.
    tagPlay* first = buffers.data() + static_cast<std::size_t>(depth - 1) * MAXGPLAYS;
    const Player side = zSideToMove(*lpgame);
    const Player other = side == PROGRAM ? PLAYER : PROGRAM;
    int n = 0;
    ZFINDPLAYS(lpgame, side, n, first, 0);
    for (int i = 1; i <= n; ++i) {
        ZDOPLAY(lpgame, first[i], 0);
        lines.push_back({first[i], zCount(lpgame, other, depth - 1, buffers.data())});
        ZUNDOLASTPLAY(lpgame);
    }
    return lines;
}

uint64_t zPerft(Game* lpgame, int depth) {
    if (!lpgame || depth < 0 || depth > zPerftMaxDepth(*lpgame)) return 0;
    std::vector<tagPlay> buffers(static_cast<std::size_t>(depth > 0 ? depth : 1) * MAXGPLAYS);
    return zCount(lpgame, zSideToMove(*lpgame), depth, buffers.data());
}
