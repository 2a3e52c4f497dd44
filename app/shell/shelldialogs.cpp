#include "shell/shelldialogs.h"

#include "command.h"
#include "commands.h"
#include "store/gfile.h"
#include "shell/shell.h"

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
    // The PGN view after OK needs the moves on the board.
    if (GNOTPLAYED && normal.nmoves > 0) {
        tagGlobalParams* g = zShellGlobal();
        platform::zSendCommand(g ? g->hWmain : nullptr, CMD_PLAY, 0);
    }
    if (dialogs) dialogs->zDoPGNdataDlg();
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
