#include "shell/textguard.h"

#include <algorithm>
#include <string>

#include "commands.h"
#include "store/gfile.h"
#include "shell/glist.h"
#include "shell/gtext.h"
#include "host.h"
#include "shell/shell.h"

namespace {

bool zBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The selected game, when there is one the text can go back to.
int zSelected() {
    if (gfile.state == CLOSED || gfile.selgame < 1 || gfile.selgame > gfile.ngames) return 0;
    return gfile.selgame;
}

}  // namespace

int zGtextToList(int id) {
    GtextPane* g = zGtextPane();
    if (!g) return 0;
    int ok = 0;
    if (id == CMD_ADDGAME) {
        ok = gfile.zAddGame(&g->zEdit());
        if (ok) glist.zGlistGoEnd();
    } else {
        ok = gfile.zReplaceGame(&g->zEdit());
        glist.zGlistReDisplay();
    }
    // The first game added makes a new file that can be saved.
    zApplyFileIO(1);
    if (ok) {
        g->zEdit().setModified(false);
        g->zSetStatusModified(0);
    }
    return ok;
}

int zGtextKeepChanges() {
    GtextPane* g = zGtextPane();
    if (!g || !g->zEdit().isModified() || zBlank(g->zEdit().text())) return 1;
    const int n = zSelected();
    const std::string question =
        n ? "The text of game " + std::to_string(n) +
                " has been changed.\r\n\r\nYes: put the changes into the game list.\r\nNo: discard them.\r\n"
                "Cancel: go back to the text."
          : std::string("The game text has not been put into the game list.\r\n\r\nYes: add it to the list as a "
                        "new game.\r\nNo: discard it.\r\nCancel: go back to the text.");
    const int answer = platform::host().messageBox(question, zAppName(),
                                                   platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
    if (answer == platform::IDNO) return 1;
    if (answer != platform::IDYES) return 0;
    // A refused edit (a scan running, the list full) keeps the text where it is.
    return zGtextToList(n ? CMD_SAVEGAME : CMD_ADDGAME);
}

void zGtextFromElsewhere() {
    gfile.selgame = -1;
    glist.zGlistBackTo(-1);
}
