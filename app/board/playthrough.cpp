// Playing a verified game onto the board, making a play given with the mouse,
// and stepping the board through the recorded plays.
#include "board/boardcore.h"

#include <cassert>
#include <cstring>

#include "chessrules.h"
#include "fixedstr.h"
#include "host.h"
#include "fen.h"
#include "formats/hrecord.h"
#include "formats/movesection.h"
#include "formats/setupfen.h"
#include "notaconv.h"
#include "playlist.h"

namespace {

// The legal plays of the move text being translated, from index 1.
tagPlay strplays[MAXGPLAYS];

// Which texts zAddStrplay writes for the play list.
int WRITETEXTS = WRITEALGEBRAIC | WRITEDESCRIPTIVE;

// The translator's source of plays: part of the list of one side. It keeps
// the part it gave last, which the writers often want next.
struct tagSideSource {
    Game* game;
    Player side;
    uint64_t from = 0, to = 0;
    int nplays = -1;
    const tagPlay* plays = nullptr;
};

int zSomePlays(void* context, uint64_t from, uint64_t to, tagPlay* plays) {
    auto* s = static_cast<tagSideSource*>(context);
    int n = 0;
    ZFINDSOMEPLAYS(s->game, s->side, from, to, n, plays);
    *s = tagSideSource{s->game, s->side, from, to, n, plays};
    return n;
}

// Whether the ply after iply has a move number: the rules library makes no
// play beyond MAXMOVENO.
bool zHasSlotForNext(const Game& g) { return g.iply.color == 1 || g.iply.move < MAXMOVENO; }

bool zOnBoard(const tagPOINT& p) { return p.x >= 0 && p.x < 8 && p.y >= 0 && p.y < 8; }

// While a game is played through, a play that gives check is marked CHECK at
// once and the search that would tell mate waits: the next play the side makes
// shows it had one. Only when none comes is the side searched.
struct tagPendingMark {
    int active = 0;   // a game is being played through
    int pending = 0;  // the last play made is marked CHECK without the search
    int move = 0, color = 0, promotion = 0;
    Player side = PROGRAM;
} MARK;

// Settles a pending mark: a play of the side is known (hasPlay), or searched for.
void zSettleMark(Game& g, bool hasPlay) {
    if (!MARK.pending) return;
    MARK.pending = 0;
    if (hasPlay) return;
    const Playresult status = ZPLAYMARK(&g, MARK.side);
    if (status != CHECK) ZANNOTATE(MARK.promotion, status, MARK.move, MARK.color);
}

// Marks a game being played through for its whole run.
struct tagPlayingThrough {
    Game& g;
    explicit tagPlayingThrough(Game& game) : g(game) {
        MARK = tagPendingMark{};
        MARK.active = 1;
    }
    ~tagPlayingThrough() {
        zSettleMark(g, false);
        MARK.active = 0;
    }
};

}  // namespace

int zGameToBoard(Board* board, int nmoves, int lastcolor, GameResult result) {
    Normal hdr = normal;
    hdr.nmoves = static_cast<int16_t>(nmoves);
    hdr.lastcolor = static_cast<int16_t>(lastcolor);
    hdr.gameresult = result;
    const tagPlayStop stop = zGameToBoard(board, hdr, movetext);
    zShowPlayStop(stop);
    return stop.code == PLAY_MADE;
}

void zShowPlayStop(const tagPlayStop& stop) {
    if (!stop.text.empty()) platform::host().messageBox(stop.text, stop.caption, platform::MB_OK);
}

bool zHasMovesToPlay(const Normal& hdr, const MoveText& moves) {
    return hdr.nmoves >= 1 || (hdr.start_fen[0] != '\0' && moves.black[0][0] != '\0');
}

tagPlayStop zGameToBoard(Board* board, const Normal& hdr, const MoveText& moves) {
    tagStartPos start;
    std::string why;
    if (zGameStart(hdr, start, why) == FEN_OK)
        return zGameToBoard(board, start, moves, hdr.nmoves, hdr.lastcolor, hdr.gameresult);
    tagPlayStop stop;
    stop.code = PLAY_NOSTART;
    stop.ply = Ply(1, 1);
    stop.text = "The FEN does not give a legal position: " + why + ".\nThe game is not played.";
    stop.caption = "Set-up position";
    if (board) board->zBoardReset(-1);
    return stop;
}

tagPlayStop zGameToBoard(Board* board, const tagStartPos& start, const MoveText& moves, int nmoves, int lastcolor,
                         GameResult result) {
    tagPlayStop stop;
    const bool blackFirst = zBlackFirst(start);
    // Without a move the standard start changes nothing; a set-up position
    // is still shown.
    const bool nothing = nmoves < 1 && !(blackFirst && moves.black[0][0] != '\0');
    if (nothing && start.standard) return stop;
    stop.ply = start.fply;
    if (!board) {
        stop.code = PLAY_EMPTY;
        return stop;
    }
    const tagPlayingThrough through(*board);
    // The move tables hold moves 1 to MAXMOVENO.
    if (nmoves > MAXMOVENO) nmoves = MAXMOVENO;
    board->zBoardReset(-1);
    if (zSetupStart(*board, start) != 0) {
        stop.code = PLAY_EMPTY;
        stop.text = "Move " + std::to_string(start.fply.move) +
                    " of the set-up position is past the last move the board can record.";
        stop.caption = "Set-up position";
        return stop;
    }
    if (!start.standard) ZPLISTSTART(start.fply.move, start.fply.color);
    assert(ZGAMEISOK(board));
    board->gameresult = result;
    if (nothing) {
        stop.ply = Ply();
        return stop;
    }
    tagMoveMessage said;
    const int shift = zSlotShift(start);
    auto play = [&](int k, int color) {
        const Ply ply(k + shift, color);
        const char* text = moves.zMove(k, color);
        const MakePlayResult code = board->zMakeStrPlay(ply.move, color, text, &said);
        board->nply = board->iply;
        if (code == PLAY_MADE) return true;
        stop.code = code;
        stop.ply = ply;
        stop.move = text;
        stop.text = std::move(said.text);
        stop.caption = std::move(said.caption);
        if (blackFirst && k == 0 && text[0] == '\0' && stop.text.empty()) {
            stop.text = "Black is to move in the set-up position, and the move text begins with White's move.";
            stop.caption = "Set-up position";
        }
        return false;
    };
    if (blackFirst && !play(0, -1)) return stop;
    for (int k = 1; k <= nmoves; ++k) {
        for (const int color : {1, -1}) {
            if (color == -1 && k == nmoves && lastcolor == 1) break;
            if (!play(k, color)) return stop;
        }
    }
    stop.ply = Ply();
    return stop;
}

MakePlayResult Board::zMakeStrPlay(int nmove, int color, const char* strplay, tagMoveMessage* said) {
    const Player side = color == progcolor ? PROGRAM : PLAYER;
    int nplays = 0;
    tagSideSource source{this, side};
    tagPlay play;
    // A text that names a play shows that the side has one; only a text that
    // names none needs the whole list, for the message that says why.
    if (!strplay || strplay[0] == '\0' || !zHasSlotForNext(*this) ||
        !ZTRANSLATEMOVE(this, color, play, zSomePlays, &source, strplay)) {
        ZFINDPLAYS(this, side, nplays, strplays, 0);
        zSettleMark(*this, nplays > 0);
        if (nplays == 0) return ZKINGINCHECK(this, color) ? PLAY_NONE_CHECK : PLAY_NONE;
        if (!strplay || strplay[0] == '\0') return PLAY_EMPTY;
        // A play past the last move number would not be made; stop as at an empty text.
        if (!zHasSlotForNext(*this)) return PLAY_EMPTY;
        int playi = 0;
        if (!ZTRANSLATEPLAYTOXY(hWparent, this, color, playi, nplays, strplays, strplay, nmove, said))
            return PLAY_UNREADABLE;
        if (playi < 1 || playi > nplays) return PLAY_UNREADABLE;
        play = strplays[playi];
    } else {
        zSettleMark(*this, true);
    }
    // The writers compare the play with the other plays of the same kind of
    // man: the descriptive one with all of them, the algebraic one with
    // those onto the same square.
    nplays = 0;
    tagPlay* plays = strplays;
    if (!play.castle && (WRITETEXTS & (WRITEALGEBRAIC | WRITEDESCRIPTIVE))) {
        const uint64_t from = zSquaresOf(*this, play.sfrom);
        const uint64_t to = (WRITETEXTS & WRITEDESCRIPTIVE) ? ALLSQUARES : zSquareBit(play.tx, play.ty);
        if (source.nplays >= 0 && source.from == from && source.to == to) {
            // The part the algebraic reader asked for: the same plays.
            nplays = source.nplays;
            plays = const_cast<tagPlay*>(source.plays);
        } else {
            ZFINDSOMEPLAYS(this, side, from, to, nplays, strplays);
        }
    }
    zMakeAPlay(play, nplays, plays, 0);
    return PLAY_MADE;
}

int Board::zMakeMousePlay() {
    if (!zOnBoard(from) || !zOnBoard(to)) {
        platform::host().beep();
        return 3;
    }
    const int code = B[from.x][from.y];
    const Player side = code > 0 ? PROGRAM : PLAYER;
    const int color = code > 0 ? -1 : 1;
    // That colour made the last ply: it is not its turn. And a play past
    // the last move number is refused.
    if (iply.color == color || !zHasSlotForNext(*this)) {
        platform::host().beep();
        return 3;
    }
    tagPlay plays[MAXGPLAYS];
    int nplays = 0;
    ZFINDPLAYS(this, side, nplays, plays, 0);
    if (nplays == 0) return ZKINGINCHECK(this, color) ? 1 : 2;
    int found = 0;
    for (int i = 1; i <= nplays && !found; ++i) {
        if (plays[i].fx == from.x && plays[i].fy == from.y && plays[i].tx == to.x && plays[i].ty == to.y) found = i;
    }
    if (!found) {
        platform::host().beep();
        return 3;
    }
    // The recorded continuation after the current ply is given up, and with
    // it the recorded result: this is another game now.
    nply = iply;
    gameresult = GRUNK;
    zMakeAPlay(plays[found], nplays, plays, 0);
    zDisplayPlay(plays[found]);
    return 0;
}

Playresult Board::zMakeAPlay(tagPlay& play, int nplays, tagPlay* plays, int askprom) {
    // The texts are written in the position before the play.
    zAddStrplay(play, nplays, plays);
    // The play by reference: a copy of it passed by value costs more than the play.
    zDoPlay(play, askprom);
    assert(ZGAMEISOK(this));
    // Only check and mate mark a play: a stalemate shows as NORMAL here (the
    // caption asks zGetPlayerStatus, which tells it).
    const Player tomove = iply.color == progcolor ? PLAYER : PROGRAM;
    // A game played through starts from the start position and makes only
    // legal plays: the side to move stood out of check before this one.
    const Playresult status = ZPLAYMARK(this, tomove, !MARK.active, MARK.active ? &play : nullptr);
    if (MARK.active && status == CHECK) MARK = {1, 1, iply.move, iply.color, play.promotion, tomove};
    ZANNOTATE(play.promotion, status, iply.move, iply.color);
    return status;
}

void zSetPlayTexts(int texts) { WRITETEXTS = texts; }

void Board::zAddStrplay(tagPlay& play, int nplays, tagPlay* plays) {
    const Ply ply = iply.zNext();
    char descriptive[DTEXTLEN] = "";
    if (WRITETEXTS & WRITEDESCRIPTIVE) zCopyField(descriptive, ZXYTODESCRIPTIVE(this, play, nplays, plays));
    const char* algebraic = (WRITETEXTS & WRITEALGEBRAIC) ? ZXYTOALGEBRAIC(play, nplays, plays) : "";
    ZPLISTADD(ply.move, ply.color, algebraic, descriptive, play.fx, play.fy, play.tx, play.ty);
}

int Board::zPlayForwardView(Ply toply, Ply& xply) {
    if (toply > nply) toply = nply;
    const Ply start = iply;
    // A target that is not after the current ply leaves the board as it is:
    // the loop below would otherwise make the play after the current one.
    if (toply > start) {
        for (int m = start.move; m <= toply.move; ++m) {
            if (m != start.move) {
                xply.zSet(m, 1);
                ZDOPLAY(this, white[m], 0);
                zDisplayPlay(white[m]);
                if (toply == Ply(m, 1)) break;
            }
            if (!(m == start.move && start.color == -1)) {
                xply.zSet(m, -1);
                ZDOPLAY(this, black[m], 0);
                zDisplayPlay(black[m]);
                if (toply == Ply(m, -1)) break;
            }
        }
    }
    zUpdateCaption();
    return 0;
}

namespace {

// Unmakes the plays after toply; each unmade play is handed to show.
template <typename Show>
void zUnmakeBackTo(Board& b, Ply toply, Show show) {
    // Before the first ply stands the start: the standard one at (0, -1), a
    // set-up one at the ply before its first.
    if (toply < b.fply) toply = b.fply.zPrev();
    const Ply start = b.iply;
    for (int m = start.move; m >= toply.move && m >= 1; --m) {
        if ((m != start.move || start.color == -1) && (m != toply.move || toply.color == 1)) {
            ZUNDOLASTPLAY(&b);
            show(b.black[m]);
        }
        if (m != toply.move) {
            ZUNDOLASTPLAY(&b);
            show(b.white[m]);
        }
    }
}

}  // namespace

void Board::zPlayBackwardView(Ply toply) {
    zUnmakeBackTo(*this, toply, [this](const tagPlay& p) { zDisplayPlay(p); });
    zUpdateCaption();
}

void Board::zPlayBackBeginView(Ply toply) {
    zUnmakeBackTo(*this, toply, [](const tagPlay&) {});
}
