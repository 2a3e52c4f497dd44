// The two questions the board caption asks of a position.
#include <cstdlib>

#include "chessrules.h"
#include "game.h"

Playresult Game::zGetPlayerStatus() {
    // The side to move is the one that did not make iply.
    const Player side = iply.color == progcolor ? PLAYER : PROGRAM;
    // The check test and the any-play search, in one pass of the rules library.
    int incheck = 0;
    const int any = ZFINDANYPLAY(this, side, incheck);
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
