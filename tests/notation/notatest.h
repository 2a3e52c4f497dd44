#pragma once
// Helpers of the notation tests: a position with the legal plays of the side
// to move, as the play-through hands them to the translator, and plays by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../rules/rulestest.h"
#include "board.h"
#include "erepmove.h"
#include "fen.h"
#include "memory/memoryhost.h"
#include "notaconv.h"
#include "notareaders.h"

namespace notatest {

inline constexpr char START[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

struct tagPos {
    Board board;
    int color = 1;   // the side to move
    int nplays = 0;
    std::vector<tagPlay> plays = std::vector<tagPlay>(MAXGPLAYS);

    // Lists the plays of the side to move in the position on the board.
    void zList() {
        const Player side = rulestest::zToMove(board);
        color = side == PROGRAM ? board.progcolor : board.playercolor;
        nplays = 0;
        ZFINDPLAYS(&board, side, nplays, plays.data(), 0);
    }
};

inline std::unique_ptr<tagPos> zFen(const std::string& fen) {
    auto p = std::make_unique<tagPos>();
    std::string why;
    EXPECT_EQ(zSetupFen(&p->board, fen, why), 0) << fen << ": " << why;
    p->zList();
    return p;
}

// Set up on B directly: positions no game reaches, with many men of a kind.
inline std::unique_ptr<tagPos> zDiagram(const std::vector<std::string>& rows, bool whiteToMove) {
    auto p = std::make_unique<tagPos>();
    rulestest::zPlace(p->board, rows, whiteToMove);
    p->zList();
    return p;
}

// "e2e4", with "=N" for a promotion to a knight; a promotion stored with the
// wrong sign for its mover shows as "=N!".
inline std::string zPlayName(const tagPlay& p) {
    std::string s = rulestest::zName(p);
    if (p.promotion) {
        s += '=';
        s += " PRNBQK"[std::abs(p.promotion) % 7];
        if ((p.promotion < 0) != (p.sfrom < 0)) s += '!';
    }
    return s;
}

// The index of the play with these squares in the position's list, 0 if none.
inline int zIndex(const tagPos& p, const std::string& name) {
    for (int i = 1; i <= p.nplays; ++i)
        if (rulestest::zName(p.plays[i]) == name) return i;
    return 0;
}

using Reader = int (*)(const Game*, int, int&, int, tagPlay*, const char*);

// What a reader makes of text: the play's name, or "error N". The list is
// copied, since a reader may rewrite a promotion in it.
inline std::string zRead(const tagPos& p, Reader reader, const char* text) {
    std::vector<tagPlay> plays = p.plays;
    int playi = 0;
    const int code = reader(&p.board, p.color, playi, p.nplays, plays.data(), text);
    if (code) return "error " + std::to_string(code);
    if (playi < 1 || playi > p.nplays) return "bad index";
    return zPlayName(plays[playi]);
}

// Installs a MemoryHost for the life of the object.
struct tagHostScope {
    platform::MemoryHost host;
    platform::Host* old;
    tagHostScope() { old = platform::setHost(&host); }
    ~tagHostScope() { platform::setHost(old); }
    std::vector<platform::HostEvent> zBoxes() const { return host.eventsOf(platform::HostEvent::MessageBox); }
};

}  // namespace notatest
