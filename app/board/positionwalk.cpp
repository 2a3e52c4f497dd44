#include "board/positionwalk.h"

#include "chessrules.h"
#include "fen.h"
#include "formats/setupfen.h"
#include "formats/variations.h"
#include "notaconv.h"

namespace {

// The play that move text names on g, as the play-through finds it; 0 where
// the play-through stops. Says nothing.
int zPlayOfText(Game& g, const char* text, tagPlay& play) {
    if (!text || text[0] == '\0') return 0;
    tagMoveMessage why;
    int code = 0;
    return zPlayNamed(g, text, play, why, code);
}

// A play after which the facts of a position can have changed: a capture,
// a pawn's move, or a move of a man that holds a castling right.
bool zChangesFacts(const tagPlay& p) {
    const int man = p.sfrom < 0 ? -p.sfrom : p.sfrom;
    return p.sto != 0 || p.enpassant || p.castle || man == 1 || man == 2 || man == 6;
}

}  // namespace

tagSought zSoughtFrom(Game& game) {
    tagSought s;
    s.placement = ZPLACEMENTKEY(&game);
    s.state = ZSTATEKEY(&game);
    ZREACHFACTS(&game, s.facts);
    return s;
}

int zSoughtFromFen(const std::string& fen, tagSought& sought, std::string& why) {
    Game g;
    if (zSetupFen(&g, fen, why) != 0) return 1;
    sought = zSoughtFrom(g);
    return 0;
}

bool zSoughtAtStart(const tagSought& sought) {
    Game g;
    g.zInit(-1);
    return ZPLACEMENTKEY(&g) == sought.placement && ZSTATEKEY(&g) == sought.state;
}

bool zSoughtReachable(const tagSought& sought) {
    Game g;
    g.zInit(-1);
    return ZMAYSTILLREACH(&g, sought.facts) != 0;
}

int zFirstPlyReaching(const tagSought& sought, const MoveText& moves, int nmoves, int lastcolor) {
    return zFirstPlyReaching(sought, tagStartPos{}, moves, nmoves, lastcolor);
}

int zFirstPlyReaching(const tagSought& sought, const Normal& game, const MoveText& moves) {
    tagStartPos start;
    std::string why;
    if (zGameStart(game, start, why) != FEN_OK) return -1;
    return zFirstPlyReaching(sought, start, moves, game.nmoves, game.lastcolor);
}

int zFirstPlyReaching(const tagSought& sought, const tagStartPos& start, const MoveText& moves, int nmoves,
                      int lastcolor) {
    // One game walked after another: the records' room is made once.
    static Game g;
    if (zSetupStart(g, start) != 0) return -1;
    uint64_t placement = ZPLACEMENTKEY(&g);
    auto here = [&] { return placement == sought.placement && ZSTATEKEY(&g) == sought.state; };
    // Plies counted as the play list counts them: 0 before the standard start.
    Ply ply = g.iply;
    auto index = [&] { return ply.move < 1 ? 0 : 2 * ply.move - (ply.color == 1 ? 1 : 0); };
    if (here()) return index();
    if (!ZMAYSTILLREACH(&g, sought.facts)) return -1;
    // The record holds moves 1 to MAXMOVENO.
    if (nmoves > MAXMOVENO) nmoves = MAXMOVENO;
    const bool blackFirst = zBlackFirst(start);
    auto step = [&](int k, int color) {
        tagPlay play;
        if (!zPlayOfText(g, moves.zMove(k, color), play)) return -1;
        placement = ZPLACEMENTAFTER(placement, play, g.progcolor);
        g.zDoPlay(play, 0);
        ply.zSetNext();
        if (here()) return index();
        if (zChangesFacts(play) && !ZMAYSTILLREACH(&g, sought.facts)) return -1;
        return 0;
    };
    if (blackFirst) {
        if (const int r = step(0, -1)) return r;
    }
    for (int k = 1; k <= nmoves; ++k) {
        for (const int color : {1, -1}) {
            if (color == -1 && k == nmoves && lastcolor == 1) return -1;
            if (const int r = step(k, color)) return r;
        }
    }
    return -1;
}
