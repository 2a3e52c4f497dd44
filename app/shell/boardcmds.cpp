/*
 * Carries out the board commands. One table pairs command ids with handlers, and both the test for
 * a known id and the dispatch search it, so the two cannot disagree. The handlers work on the
 * shared vboard and, where a window is needed, on the registered pane.
 */
#include "shell/boardcmds.h"

#include "board/boardcore.h"
#include "board/lineview.h"
#include "commands.h"
#include "playlist.h"
#include "shell/shell.h"

BoardPane::~BoardPane() = default;

namespace {

// Not owned, and null while no pane is registered: each use tests it first.
BoardPane* pane = nullptr;

void zCmdCaption(int, intptr_t) { vboard->zUpdateCaption(); }

void zCmdRotate(int, intptr_t) {
    vboard->ROTATE = vboard->ROTATE ? 0 : 1;
    vboard->zDisplayBoard();
}

void zCmdClip(int, intptr_t) {
    if (pane) pane->zBoardToClip();
}

void zCmdSize(int id, intptr_t) {
    const int size = id == CMD_LARGEBOARD ? 48 : 32;
    if (BOARDSIZE != size) zChangeBoardSize(size);
}

void zCmdMousePlay(int, intptr_t) {
    // A move by hand starts another game from the position shown: the
    // variations of the old one no longer belong to it.
    const Ply shown = vboard->iply;
    if (vboard->zMakeMousePlay() != 0) return;
    // zLine is asked before boardlines.zReset below, and shown was copied before the move, so both
    // still describe the position the move was made from.
    if (boardlines.zLine() != 0) ZPLISTADOPTLINE(shown.move, shown.color);
    if (!scoresheet::playlist.lines.empty()) ZPLISTSETLINES({});
    boardlines.zReset();
    vboard->zUpdateCaption();
    BRESET = 0;
    GNOTPLAYED = 0;
    ZPLISTFROMBOARD(vboard->iply.move, vboard->iply.color);
}

struct tagBoardCommand {
    int id;
    void (*action)(int id, intptr_t lParam);
};
const tagBoardCommand commands[] = {
    {CMD_CAPTION, zCmdCaption},   {CMD_ROTATE, zCmdRotate},     {CMD_BOARDCLIP, zCmdClip},
    {CMD_LARGEBOARD, zCmdSize},   {CMD_SMALLBOARD, zCmdSize},   {CMD_BOARDPLAY, zCmdMousePlay},
};

}  // namespace

void zSetBoardPane(BoardPane* p) { pane = p; }

int zBoardCommandKnown(int id) {
    for (const tagBoardCommand& c : commands) {
        if (c.id == id) return 1;
    }
    return 0;
}

void zBoardCommand(int id, intptr_t lParam) {
    for (const tagBoardCommand& c : commands) {
        if (c.id == id) {
            c.action(id, lParam);
            return;
        }
    }
}

// The choice goes into config first, so it is kept also when the frame takes the change over and
// this returns early. Otherwise the sizes and the layout are set before the pane rebuilds the
// board.
void zChangeBoardSize(int size) {
    config.boardsize = static_cast<int16_t>(size);
    // A window of any size moves its splitter to give the board those squares.
    if (ShellFrame* f = zShellFrame(); f && f->zSquaresChosen(size)) return;
    BOARDSIZE = size;
    vboard->SIZE = static_cast<int16_t>(size);
    zConfigureBoard(size, zShellGlobal() ? zShellGlobal()->crt.x : LARGESCREEN);
    if (pane) pane->zRebuildBoard(size);
}
