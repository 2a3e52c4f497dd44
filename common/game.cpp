#include "game.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>

const tagPlay PlayTable::NOPLAY{};

void PlayTable::zGrow(int move) {
    assert(move >= 0 && move <= MAXMOVENO);
    // Room for a typical game at once, then doubling: the records past the
    // last one filed are empty, as records not filed read.
    const auto need = static_cast<std::size_t>(move) + 1;
    // From a copy: one pass over the new records rather than a call for each.
    plays_.resize(std::max<std::size_t>({need, 2 * plays_.size(), 128}), tagPlay{});
    n_ = static_cast<int>(plays_.size());
}

void PlayTable::zPutGrowing(int move, tagPlay play) {
    zGrow(move);
    plays_[static_cast<std::size_t>(move)] = play;
}

Game::Game() {
    zInit(1);
    INBOOK = 0;
    gameresult = GRUNK;
}

void Game::zInit(int color) {
    progcolor = static_cast<int16_t>(color);
    playercolor = color == 1 ? -1 : 1;
    iply.zSet(0, -1);
    nply.zSet(0, -1);
    fply.zSet(1, 1);
    PCQC = PCKC = CCQC = CCKC = 1;
    zSetup();
}

void Game::zSetup() {
    std::memcpy(B, IB, sizeof B);
    if (progcolor == 1) {
        B[3][0] = -6;
        B[4][0] = -5;
        B[3][7] = 6;
        B[4][7] = 5;
    }
}
