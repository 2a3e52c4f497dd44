#include "shell/shelldialogs.h"

#include "board/boardcore.h"
#include "command.h"
#include "commands.h"
#include "store/gfile.h"
#include "shell/shell.h"
#include "shell/pgndata.h"
#include "shell/textguard.h"
#include "formats/parse.h"
#include "formats/classify.h"
#include "host.h"
#include "tagbook.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
ShellDialogs* dialogs = nullptr;
}

ShellDialogs::~ShellDialogs() = default;

int ShellDialogs::zDoFindDlg(tagFindRequest&) { return 0; }

ShellDialogs* zSetShellDialogs(ShellDialogs* d) {
    ShellDialogs* old = dialogs;
    dialogs = d;
    return old;
}

ShellDialogs* zShellDialogs() { return dialogs; }

void zCmdHeader(int, intptr_t) {
    if (!dialogs) return;
    tagGlobalParams* g = zShellGlobal();
    platform::CommandTarget* main = g ? g->hWmain : nullptr;
    // The header of the window's own text, never of a view or of another
    // game on the board: a view goes back to the own text, which is read again.
    if (VIEW_FORMAT != GFUNK) platform::zSendCommand(main, CMD_VIEW, 0);
    zVerifyGameSyntax(1);
    // The PGN view after OK needs this text's moves on the board.
    if (zHasMovesToPlay(normal, movetext) && !zBoardHoldsOwnText()) platform::zSendCommand(main, CMD_PLAY, 0);
    const std::string own = zOwnText();
    const int mstart = normal.mstart;
    const GameFormat format = normal.format;
    const Normal kept = normal;
    std::string before[NPGNFIELDS], after[NPGNFIELDS];
    zPGNdataFill(normal, before);
    dialogs->zDoPGNdataDlg();
    zPGNdataFill(normal, after);
    if (std::equal(before, before + NPGNFIELDS, after)) return;
    // A header edit is a change of the game: it goes into the own text.
    std::vector<std::string> lost;
    const std::string changed = zHeaderIntoText(own, mstart, format, before, normal, lost);
    if (!zAskHeaderLoss(format, lost)) {
        normal = kept;
        return;
    }
    // Only the header changed: the board still holds this game's moves, and
    // the view shows the record as the dialog left it.
    const bool held = zBoardHoldsOwnText();
    zSetOwnText(changed);
    if (held) zOwnTextPlayed();
}

void zCmdEcoRef(int, intptr_t) {
    if (dialogs) dialogs->zEcoRefToggle();
}

void zCmdHelp(int id, intptr_t) {
    if (dialogs) dialogs->zShowHelp(id == CMD_GUIDE ? 1 : 0);
}

void zCmdAbout(int, intptr_t) {
    if (dialogs) dialogs->zDoAboutDlg();
}
