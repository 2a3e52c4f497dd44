#include "shell/plistcmds.h"

#include "board/boardcore.h"
#include "command.h"
#include "commands.h"
#include "fixedstr.h"
#include "shell/gtext.h"
#include "playlist.h"
#include "shell/shell.h"

namespace {

Ply xply;  // the ply a forward step of the board reached last

Ply zPlyOf(intptr_t lParam) { return Ply(HIWORD(lParam), LOWORD(lParam) == 1 ? 1 : -1); }

}  // namespace

void zCmdPlistStep(int id, intptr_t lParam) {
    vboard->toply = zPlyOf(lParam);
    switch (id) {
    case CMD_BACK: vboard->zPlayBackwardView(vboard->toply); break;
    case CMD_BEGIN: vboard->zPlayBackBeginView(vboard->toply); break;
    default: vboard->zPlayForwardView(vboard->toply, xply); break;
    }
    const Ply reached = vboard->iply;
    ZPLISTNOTIFY(reached.move, reached.color);
    if (id == CMD_BEGIN) {
        vboard->zUpdateCaption();
        vboard->zDisplayBoard();
        return;
    }
    // The comment of the ply the board shows, which is the target unless
    // the board stopped short of it.
    zCmdPlistComment(CMD_COMMENT, MAKELONG(reached.color, reached.move));
}

void zCmdPlistComment(int, intptr_t lParam) {
    const Ply ply = zPlyOf(lParam);
    if (const int line = ZPLISTISCOMMENT(ply.move, ply.color)) zScrollToLine(line, MARK_COMMENT);
}

void zCmdPlistAnimate(int, intptr_t) { vboard->STEP = 1; }

void zCmdPlistLayout(int id, intptr_t) { COLUMNAR = id == CMD_COL ? 1 : 0; }

void zCmdPlistSave(int, intptr_t) {
    if (vboard->nply.move >= 1) zMainCommand(CMD_VIEW, 1);
}

void zChangeToNotation(const char* notn) {
    zCopyField(config.notation, notn);
    ZREDISPLAYLIST();
    vboard->zUpdateCaption();
}

void zCmdPlistNotation(int id, intptr_t) {
    zChangeToNotation(scoresheet::notationIds[id - CMD_NOTATION]);
}

void zCmdPlistLang(int, intptr_t) {
    vboard->zUpdateCaption();
    ZREDISPLAYLIST();
}

void zCmdPlistCaption(int, intptr_t lParam) { ZLISTSETCAPTION(reinterpret_cast<const char*>(lParam)); }
