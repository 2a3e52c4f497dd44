#include "shell/textguard.h"

#include <algorithm>
#include <string>

#include "commands.h"
#include "store/gfile.h"
#include "shell/glist.h"
#include "shell/gtext.h"
#include "host.h"
#include "playlist.h"
#include "store/memviews.h"
#include "shell/shell.h"

namespace {

bool zBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

std::string kept;          // the own text while a view is shown
bool keptModified = false; // and whether it holds unsaved changes
std::string played;        // the own text the board was played from
bool playedValid = false;
bool showing = false;      // a view is being put into the window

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
    // Never the view: the list gets the game's own text, which the store
    // reads again for the list line through the text window's lines.
    MemoryGtext own;
    GtextView* shown = nullptr;
    if (VIEW_FORMAT != GFUNK) {
        own.edit.setText(zOwnText());
        shown = zSetGtextView(&own);
    }
    platform::EditControl* from = &zGtextView()->zEdit();
    if (id == CMD_ADDGAME) {
        ok = gfile.zAddGame(from);
    } else {
        ok = gfile.zReplaceGame(from);
    }
    if (shown) zSetGtextView(shown);
    if (id == CMD_ADDGAME) {
        if (ok) glist.zGlistGoEnd();
    } else {
        glist.zGlistReDisplay();
    }
    // The first game added makes a new file that can be saved.
    zApplyFileIO(1);
    if (ok) {
        keptModified = false;
        g->zEdit().setModified(false);
        g->zSetStatusModified(0);
    }
    return ok;
}

namespace {

// The question about typed text: Yes puts it into the list, No goes on
// without it (the no line says what becomes of it), Cancel stays.
int zAskAboutTyped(const std::string& changedNo, const std::string& newNo) {
    GtextPane* g = zGtextPane();
    if (!g || !zOwnTextModified() || zBlank(zOwnText())) return 1;
    const int n = zSelected();
    const std::string what = n ? "The text of game " + std::to_string(n) + " has been changed."
                               : std::string("The game text has not been put into the game list.");
    const std::string yes = n ? "put the changes into the game list." : "add it to the list as a new game.";
    const std::string question = what + "\r\n\r\nYes: " + yes + "\r\nNo: " + (n ? changedNo : newNo) +
                                 "\r\nCancel: go back to the text.";
    const int answer = platform::host().messageBox(question, zAppName(),
                                                   platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
    if (answer == platform::IDNO) return 1;
    if (answer != platform::IDYES) return 0;
    // A refused edit (a scan running, the list full) keeps the text where it is.
    return zGtextToList(n ? CMD_SAVEGAME : CMD_ADDGAME);
}

}  // namespace

int zGtextKeepChanges() { return zAskAboutTyped("discard them.", "discard it."); }

int zGtextKeepChangesBeforeSave() {
    // The text stays in the window whatever the answer: only the file is written.
    return zAskAboutTyped("save the file without them; they stay in the text window.",
                          "save the file without it; it stays in the text window.");
}

void zGtextFromElsewhere() {
    gfile.selgame = -1;
    glist.zGlistBackTo(-1);
}

std::string zOwnText() {
    if (VIEW_FORMAT != GFUNK) return kept;
    GtextPane* g = zGtextPane();
    return g ? g->zEdit().text() : std::string();
}

bool zOwnTextModified() {
    if (VIEW_FORMAT != GFUNK) return keptModified;
    GtextPane* g = zGtextPane();
    return g && g->zEdit().isModified();
}

void zSetOwnText(const std::string& bytes) {
    GtextPane* g = zGtextPane();
    if (VIEW_FORMAT != GFUNK) {
        kept = bytes;
        keptModified = true;
    } else if (g) {
        g->zEdit().setText(bytes);
        g->zEdit().setModified(true);
    }
    if (g) g->zSetStatusModified(1);
}

int zViewBegin() {
    GtextPane* g = zGtextPane();
    if (!g) return 0;
    if (VIEW_FORMAT == GFUNK) {
        kept = g->zEdit().text();
        keptModified = g->zEdit().isModified();
    }
    showing = true;
    return 1;
}

void zViewShown(GameFormat format) {
    showing = false;
    VIEW_FORMAT = format;
    GtextPane* g = zGtextPane();
    if (!g) return;
    // The view shows the own text's mark: its changes are still not in the list.
    g->zEdit().setModified(keptModified);
    g->zSetStatusModified(keptModified ? 1 : 0);
    g->zGtextSetViewOnly(1);
}

void zViewEnded() {
    if (showing || VIEW_FORMAT == GFUNK) return;
    VIEW_FORMAT = GFUNK;
    kept.clear();
    keptModified = false;
    if (GtextPane* g = zGtextPane()) g->zGtextSetViewOnly(0);
    // The strip's format list says "Input" again.
    ZPLCONSHOWFORMAT(0);
}

void zOwnTextPlayed() {
    played = zOwnText();
    playedValid = true;
}

int zBoardHoldsOwnText() { return playedValid && !GNOTPLAYED && !BRESET && played == zOwnText() ? 1 : 0; }
