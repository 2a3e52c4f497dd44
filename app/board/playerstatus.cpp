// The two questions the board caption asks of a position.
#include <cstdlib>

#include "chessrules.h"
#include "game.h"

Playresult Game::zGetPlayerStatus() {
    // The side to move is the one that did not make iply.
    const Player side = iply.color == progcolor ? PLAYER : PROGRAM;
    const int color = iply.zNext().color;
    const int incheck = ZKINGINCHECK(this, color);
    int nplays = 0;
    const int any = ZFINDPLAYS(this, side, nplays, nullptr, 1);  // any-play mode fills no buffer
    if (!any) return incheck ? CHECKMATE : STALEMATE;
    return incheck ? CHECK : NORMAL;
}

int Game::zGetScore() const {
    int score = 0;
    for (const auto& file : B) {
        for (const int16_t code : file) {
            const int m = std::abs(code);
            if (m > 6) continue;
            score += code > 0 ? Value[m] : -Value[m];
        }
    }
    return score;
}
