#include "game.h"

#include <algorithm>
#include <cstring>
#include <iterator>

Game::Game() {
    // Records stay empty until a play is filed; black[0] must read as "no play"
    // for the en passant test before the first ply.
    std::fill(std::begin(white), std::end(white), tagPlay{});
    std::fill(std::begin(black), std::end(black), tagPlay{});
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
