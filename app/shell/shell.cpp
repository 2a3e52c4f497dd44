/*
 * Carries out the main window's commands and holds the state they share: the pane placements, the
 * active pane, the view shown and the settings file's name. zMainCommand finds an id's handler in
 * the commands table, and the handler works on the store, the game list, the text window, the play
 * list and the board. zShellOn comes first, since the handlers reach the main window and its frame
 * through the pointers it sets. BRESET, GNOTPLAYED and VIEW_FORMAT carry results from one command
 * to a later one.
 */
#include "shell/shell.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "commands.h"
#include "shell/boardcmds.h"
#include "board/boardcore.h"
#include "command.h"
#include "console.h"
#include "ereport.h"
#include "formats/export.h"
#include "fixedstr.h"
#include "store/gfile.h"
#include "store/gfilter.h"
#include "shell/findgames.h"
#include "shell/glist.h"
#include "shell/gtext.h"
#include "shell/layout.h"
#include "host.h"
#include "iniprofile.h"
#include "panelkit.h"
#include "formats/parse.h"
#include "store/openreason.h"
#include "playlist.h"
#include "shell/plistcmds.h"
#include "shell/shelldialogs.h"
#include "store/shellview.h"
#include "tagbook.h"
#include "store/textbuf.h"
#include "shell/textguard.h"

tagWhere Wboard, Wglist, Wplist, Wgtext, Wcon1, Werep, Wecoref, Wfopen;
int BOARDSIZE = 32;
int WHOISACTIVE = PANE_GLIST;
int BRESET = 0;
int GNOTPLAYED = 0;
GameFormat VIEW_FORMAT = GFUNK;
int COLUMNAR = 0;
Config config;
char currentdir[PATH_MAX] = "";
char inifilename[PATH_MAX] = "";

ShellFrame::~ShellFrame() = default;

namespace {

tagGlobalParams* global = nullptr;
ShellFrame* frame = nullptr;
bool settingsreported = false;   // a settings file that could not be written, said once a run

// The store turns the file commands off and on through this.
class FileIO : public ShellView {
public:
    void zEnableFileIO(int on) override { zApplyFileIO(on); }
} fileio;

// Falls back to the program's name while zShellOn has given no parameters, so a message box has a
// caption even then.
const char* zCaption() { return global ? global->szappname : zAppName(); }

platform::CommandTarget* zMain() { return global ? global->hWmain : nullptr; }

// ---- placements ----

// One row per pane: x, y, w of each screen class. Heights and the rest depend
// on the font and the board and are set in zConfigureMainWindow.
struct tagPlacement {
    tagWhere* where;
    tagWhere small;
    tagWhere large;
};
// A height of 0 is a gap that zConfigureMainWindow fills: Wgtext in both classes, Wcon1 in the
// large one only.
const tagPlacement placements[] = {
    {&Wglist, {268, 4, 318, 124}, {400, 4, 346, 194}},
    {&Wplist, {268, 128, 318, 144}, {400, 199, 346, 192}},
    {&Wgtext, {2, 274, 636, 0}, {6, 394, 788, 0}},
    {&Wcon1, {590, 4, 42, 267}, {752, 6, 42, 0}},
    {&Wfopen, {120, 80, 100, 100}, {200, 130, 100, 100}},
};

// Narrows without a range check, so the value must fit in 16 bits.
int16_t zS(int v) { return static_cast<int16_t>(v); }

// ---- the active pane ----

void zSetPaneActive(int p, int on) {
    switch (p) {
    case PANE_GLIST: glist.zGlistSetActive(on); break;
    case PANE_GTEXT:
        if (GtextPane* g = zGtextPane()) g->zGtextSetActive(on);
        break;
    case PANE_PLIST: ZPLISTSETACTIVE(on); break;
    default: break;
    }
}

// ---- the commands ----

void zReset() {
    // BRESET is 1 once the board and the play list are cleared, so opening or loading several
    // games in a row clears them once. zCmdPlay and zShellOn set it back to 0.
    if (BRESET) return;
    ZPLISTRESET();
    vboard->zBoardReset(-1);
    BRESET = 1;
}

void zCmdFocus(int, intptr_t) { zFocusActivePane(); }

void zCmdCycle(int id, intptr_t) {
    // Panes without a window are stepped over.
    int p = WHOISACTIVE;
    for (int i = 0; i < NPANES; ++i) {
        // Panes are numbered from 1. If NPANES is 3, next takes 3 to 3 % 3 + 1 = 1, and previous
        // takes 1 to (1 + 1) % 3 + 1 = 3. After NPANES steps p is back where it began, so with no
        // pane open the active one stays.
        p = id == CMD_NEXTPANE ? p % NPANES + 1 : (p + NPANES - 2) % NPANES + 1;
        if (zPaneExists(p)) break;
    }
    WHOISACTIVE = p;
    zFocusActivePane();
}

void zCmdActive(int, intptr_t lParam) {
    if (lParam < PANE_GLIST || lParam > NPANES) return;
    WHOISACTIVE = static_cast<int>(lParam);
    // Calls zShowActivePane and not zFocusActivePane: the panes are told which one is active, but
    // no focus is set from here.
    zShowActivePane();
}

void zCmdNew(int, intptr_t) {
    // The typed text is settled before the store is asked, and nothing below is cleared unless
    // both agree.
    if (!zGtextKeepChanges() || !gfile.zNewFileRequested()) return;
    zGtextClear();
    ZNORMALERASE(&normal);
    zReset();
    if (GtextPane* g = zGtextPane()) g->zGtextSetFocus();
    platform::zSendCommand(zMain(), CMD_ACTIVE, PANE_GTEXT);
}

void zCmdAddRecent(int, intptr_t) {
    ZADDFILETOMRULIST(&config, gfile.filename, frame ? frame->zMruMenu() : nullptr);
}

void zCmdOpen(int, intptr_t) {
    if (!zGtextKeepChanges()) return;
    int opened = 0;
    {
        // The block ends the life of off before the reset and the recent-file command run.
        FileIOOff off;
        opened = gfile.zOpenFileRequested();
    }
    if (!opened) return;
    zReset();
    platform::zSendCommand(zMain(), CMD_ADDMRU, 0);
}

void zCmdSave(int id, intptr_t) {
    // Typed text not yet in the list is asked about first, as Exit asks: the
    // save writes the list, never the text window.
    if (!zGtextKeepChangesBeforeSave()) return;
    // The store renews the list after a save: the selection follows its game.
    FileIOOff off;
    // The table also sends CMD_SAVEAS here. Either call returns 0 on success, and only then is the
    // size shown.
    const int r = id == CMD_SAVE ? gfile.zSaveFileRequested() : gfile.zSaveAsRequested();
    if (r == 0) zShowSizeWritten();
}

void zCmdOpenRecent(int id, intptr_t) {
    // The list changes when the file opens: take the name first.
    zOpenFileNamed(std::string(zFieldView(config.mrulist[id - CMD_MRUFIRST])));
}

void zCmdExit(int, intptr_t) {
    if (frame) frame->zClose();
}

void zCmdEdit(int id, intptr_t) { zGtextCommand(id, zMain()); }

void zCmdImport(int, intptr_t) {
    GtextPane* g = zGtextPane();
    if (!g) return;
    // With no text on the clipboard nothing will be replaced, so the question about changes is
    // skipped and the message below explains.
    if (platform::host().clipboardHasText() && !zGtextKeepChanges()) return;
    const int r = zClipToBuffer();
    if (r != 0) platform::host().beep();
    switch (r) {
    case 0:
        zBufferToEdit(g->zEdit());
        zVerifyGameSyntax(1);
        g->zGtextSetSource(2);
        g->zSetStatusModified(0);
        zViewEnded();
        zGtextFromElsewhere();
        break;
    case 1:
        platform::host().messageBox("Clipboard does not contain text", zCaption(),
                                    platform::MB_OK | platform::MB_ICONEXCLAMATION);
        break;
    case 2:
        platform::host().messageBox("Clipboard contains too much text", zCaption(),
                                    platform::MB_OK | platform::MB_ICONEXCLAMATION);
        break;
    default: break;   // the transfer said why itself
    }
}

void zCmdExport(int, intptr_t) {
    if (GtextPane* g = zGtextPane()) zEditToClip(g->zEdit());
}

void zCmdVerify(int, intptr_t) {
    // The check has to run first: the report's refresh and the error count that follow both depend
    // on its outcome.
    zVerifyGameSyntax(1);
    if (frame) frame->zEreportRefresh();
    zGtextVerified(ZGETERRORCOUNT());
}

void zCmdToList(int id, intptr_t) {
    // A game added would not be among the matches the list shows.
    if (id == CMD_ADDGAME && gfilter.zIsOn()) {
        // Only CMD_ADDGAME is refused while the filter is on; the other ids of this range go on to
        // zGtextToList.
        platform::host().beep();
        return;
    }
    zGtextToList(id);
}

void zCmdErrorLine(int, intptr_t lParam) { zScrollToLine(static_cast<int>(lParam), MARK_ERROR); }

void zCmdStrip(int id, intptr_t) { glist.zGlistConCommand(id); }

void zCmdGoTo(int, intptr_t lParam) { glist.zGlistGoTo(static_cast<int>(lParam)); }

void zCmdLoadGame(int, intptr_t lParam) {
    GtextPane* g = zGtextPane();
    const int n = static_cast<int>(lParam);
    // Asking for the selected game again does nothing unless its text was edited. Without a text
    // window there is no edit to lose, so the same game returns here too.
    if (n == gfile.selgame && !(g && g->zEdit().isModified())) return;
    if (!zGtextKeepChanges()) {
        // The user stays with the text: the list shows its game again, and
        // the Enter or double click that asked plays nothing.
        glist.zGlistBackTo(gfile.selgame);
        glist.goodhit = 0;
        return;
    }
    gfile.zReadGame(n);
    // Changes put into the list on the way have redrawn it.
    glist.zGlistBackTo(gfile.selgame);
    zViewEnded();
    zReset();
    ZPLCONBUTTONSENABLE(0);
    // The game's text is loaded but its moves are not yet on the board; zCmdPlay sets this back to
    // 0.
    GNOTPLAYED = 1;
    ZCONSETECOREF(normal.opening_ecocode[0] != '\0');
}

void zCmdPlay(int, intptr_t) {
    // The check runs before normal and movetext are read. Play stops only when there are neither
    // moves nor a start position, and the board is then left as it was.
    zVerifyGameSyntax(1);
    // A set-up position without moves is still shown.
    if (!zHasMovesToPlay(normal, movetext) && !normal.start_fen[0]) {
        platform::host().messageBox("No moves found", zCaption(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    platform::host().setCursor(platform::CursorShape::Wait);
    if (global) global->mode = GAME;
    ZPLISTRESET();
    zGameToBoard(vboard, normal.nmoves, normal.lastcolor, normal.gameresult);
    glist.zGlistConOff();
    ZPLISTNOTIFY(vboard->iply.move, vboard->iply.color);
    zShowGameLines();
    vboard->zUpdateCaption();
    vboard->zDisplayBoard();
    platform::host().setCursor(platform::CursorShape::Arrow);
    GNOTPLAYED = 0;
    // Lets the next zReset clear the board again. If this stayed 1, loading another game would
    // leave this one's moves standing.
    BRESET = 0;
    zOwnTextPlayed();
}

void zCmdMovement(int id, intptr_t) { zCopyField(config.movement, id == CMD_SLIDE ? "slide" : "flash"); }

// Sets the edit control's flag and the status field together, so that the two cannot disagree.
void zKeepModified(GtextPane& g, bool modified) {
    g.zEdit().setModified(modified);
    g.zSetStatusModified(modified ? 1 : 0);
}

// The formats of views 1 to 4 (USCF is never chosen).
constexpr GameFormat viewFormats[] = {GFUNK, GFPGN, GFNTR, GFNIC, GFMOV};

// The view of a format: its entry in viewFormats, 0 for none.
int zViewIndex(GameFormat format) {
    // Entry 0 is GFUNK, the own text, so the search starts at 1: GFNTR gives 2, while GFUNK or a
    // format not in the list gives 0.
    for (int i = 1; i <= 4; ++i) {
        if (viewFormats[i] == format) return i;
    }
    return 0;
}

// View lParam (0 the own text) in the game text window.
void zShowView(intptr_t lParam) {
    GtextPane* g = zGtextPane();
    // Keeps lParam between 0 and 4, the valid indexes of viewFormats, which is read with it below.
    if (!g || lParam < 0 || lParam > 4) return;
    if (lParam == 0) {
        // Shown already: nothing to bring back, and what was typed stays.
        if (VIEW_FORMAT == GFUNK) return;
        // The text and its modified flag are both fetched before the view ends and the window is
        // refilled, then put back, so a trip through a view does not change whether the text
        // counts as edited.
        const std::string own = zOwnText();
        const bool modified = zOwnTextModified();
        zViewEnded();
        g->zEdit().setText(own);
        zKeepModified(*g, modified);
        return;
    }
    // These checks run only on leaving the own text. On going from one view to another the window
    // holds an export, whose size and moves say nothing about the own text.
    if (VIEW_FORMAT == GFUNK) {
        // Bytes, not the characters the window counts: text in another script takes more.
        const std::size_t n = g->zEdit().text().size();
        if (n > static_cast<std::size_t>(MAXBUFFER - 1)) {
            platform::host().beep();
            const std::string msg = "This game text has " + std::to_string(n) + " bytes, more than the " +
                                    std::to_string(MAXBUFFER - 1) +
                                    " that can be kept while the game is shown in another format.\r\n"
                                    "The game text stays as it is.";
            platform::host().messageBox(msg, zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
            return;
        }
        // A view pictures this text's game: play it unless the board holds it
        // (a text without moves leaves the board, which may hold moves played by hand).
        if (!zBoardHoldsOwnText()) {
            zVerifyGameSyntax(1);
            if (zHasMovesToPlay(normal, movetext)) zCmdPlay(CMD_PLAY, 0);
        }
    }
    if (!zViewBegin()) return;
    // The export is written from the board's main line.
    zLeaveVariation();
    zExportGame(*vboard, g->zEdit(), viewFormats[lParam], config, COLUMNAR);
    zViewShown(viewFormats[lParam]);
}

void zCmdView(int, intptr_t lParam) {
    zShowView(lParam);
    // The strip's format list shows the view that is shown, which a view
    // refused leaves as it was.
    ZPLCONSHOWFORMAT(zViewIndex(VIEW_FORMAT));
}

// One handler serves the ids from first to last, both included. It is given the id so that it can
// tell them apart, as zCmdSave does.
struct tagCommand {
    int first, last;
    void (*action)(int id, intptr_t lParam);
};
// The search stops at the first range that holds the id, so a new range must not overlap an
// earlier one, or the shared ids never reach its handler. Ids lying between the two named ends
// belong to the range as well.
const tagCommand commands[] = {
    {CMD_FOCUS, CMD_FOCUS, zCmdFocus},
    {CMD_NEXTPANE, CMD_PREVPANE, zCmdCycle},
    {CMD_ACTIVE, CMD_ACTIVE, zCmdActive},
    {CMD_NEW, CMD_NEW, zCmdNew},
    {CMD_OPEN, CMD_OPEN, zCmdOpen},
    {CMD_SAVE, CMD_SAVEAS, zCmdSave},
    {CMD_MRUFIRST, CMD_MRUFIRST + NMRU - 1, zCmdOpenRecent},
    {CMD_ADDMRU, CMD_ADDMRU, zCmdAddRecent},
    {CMD_EXIT, CMD_EXIT, zCmdExit},
    {CMD_UNDO, CMD_ERASE, zCmdEdit},
    {CMD_IMPORT, CMD_IMPORT, zCmdImport},
    {CMD_EXPORT, CMD_EXPORT, zCmdExport},
    {CMD_VERIFY, CMD_VERIFY, zCmdVerify},
    {CMD_ADDGAME, CMD_SAVEGAME, zCmdToList},
    {CMD_PLAY, CMD_PLAY, zCmdPlay},
    {CMD_ERRORLINE, CMD_ERRORLINE, zCmdErrorLine},
    {CMD_GLISTUNDO, CMD_CANCELIO, zCmdStrip},
    {CMD_GOTOGAME, CMD_GOTOGAME, zCmdGoTo},
    {CMD_FIND, CMD_FIND, zCmdFind},
    {CMD_SHOWALL, CMD_SHOWALL, zCmdShowAll},
    {CMD_FINDNEXT, CMD_FINDPREV, zCmdFindStep},
    {CMD_LOADGAME, CMD_LOADGAME, zCmdLoadGame},
    {CMD_CAPTION, CMD_CAPTION, zBoardCommand},
    {CMD_COMMENT, CMD_COMMENT, zCmdPlistComment},
    {CMD_BACK, CMD_FORWARD, zCmdPlistStep},
    {CMD_LINEPLY, CMD_LINEPLY, zCmdLinePly},
    {CMD_ANIMATE, CMD_ANIMATE, zCmdPlistAnimate},
    {CMD_HORZ, CMD_COL, zCmdPlistLayout},
    {CMD_PLISTSAVE, CMD_PLISTSAVE, zCmdPlistSave},
    {CMD_NOTATION, CMD_NOTATION + 3, zCmdPlistNotation},
    {CMD_SLIDE, CMD_FLASH, zCmdMovement},
    {CMD_LANG, CMD_LANG, zCmdPlistLang},
    {CMD_VIEW, CMD_VIEW, zCmdView},
    {CMD_ROTATE, CMD_ROTATE, zBoardCommand},
    {CMD_BOARDCLIP, CMD_SMALLBOARD, zBoardCommand},
    {CMD_BOARDCAPTION, CMD_BOARDCAPTION, zCmdPlistCaption},
    {CMD_BOARDPLAY, CMD_BOARDPLAY, zBoardCommand},
    {CMD_HEADER, CMD_HEADER, zCmdHeader},
    {CMD_ECOREF, CMD_ECOREF, zCmdEcoRef},
    {CMD_README, CMD_README, zCmdHelp},
    {CMD_ABOUT, CMD_ABOUT, zCmdAbout},
    {CMD_GUIDE, CMD_GUIDE, zCmdHelp},
};

}  // namespace

void zShellOn(tagGlobalParams* lpglobal, ShellFrame* f) {
    global = lpglobal;
    frame = f;
    settingsreported = false;
    // With a null frame the store is given a null view and a null config, so it no longer points
    // at either.
    zSetShellView(f ? &fileio : nullptr);
    zSetStoreParams(lpglobal, f ? &config : nullptr);
    // A new main window starts with nothing played and the game list active.
    WHOISACTIVE = PANE_GLIST;
    BRESET = GNOTPLAYED = COLUMNAR = 0;
    zViewEnded();
}

tagGlobalParams* zShellGlobal() { return global; }

void zRenewView() {
    if (VIEW_FORMAT == GFUNK) return;
    // Runs the current view's own command again, which writes a fresh export from the board: GFNIC
    // is sent as view 3. The own text needs no renewal and returned above.
    zCmdView(CMD_VIEW, zViewIndex(VIEW_FORMAT));
}

void zFilterStateChanged() {
    if (frame) frame->zShowFilterState(gfilter.zIsOn());
}

ShellFrame* zShellFrame() { return frame; }

// Returns 1 only when the file was opened. An empty name, a refusal to give up the typed text or a
// failed open gives 0, and neither the reset nor the recent-file list is reached.
int zOpenFileNamed(const std::string& name) {
    if (name.empty() || !zGtextKeepChanges()) return 0;
    int opened = 0;
    {
        FileIOOff off;
        opened = gfile.zOpenMRUFileRequested(name.c_str());
    }
    if (!opened) return 0;
    zReset();
    zCmdAddRecent(CMD_ADDMRU, 0);
    return 1;
}

int zSetStartDir(const char* dir) {
    std::string d = dir ? dir : "";
    // "/games" becomes "/games/", and null or an empty string becomes "/". Other code appends file
    // names directly to currentdir, so the closing slash must be there.
    if (d.empty() || d.back() != '/') d += '/';
    std::string ini = zUserIniFile();
    if (ini.empty()) ini = d + "corvane.ini";
    // Both lengths are tested before either is copied, so a return of 0 leaves the two names as
    // they were. The >= keeps room for the closing zero.
    if (d.size() >= sizeof currentdir || ini.size() >= sizeof inifilename) return 0;
    zCopyField(currentdir, d);
    zCopyField(inifilename, ini);
    return 1;
}

std::string zIniToLoad() {
    const std::string old = std::string(currentdir) + "corvane.ini";
    std::error_code ec;
    // The file in the start directory is read only while the user's own does not exist.
    // zSaveSettings writes to inifilename, so after the first successful save that one is read.
    // With ec passed, a failing test counts as "not there" and does not throw.
    if (!std::filesystem::exists(inifilename, ec) && std::filesystem::is_regular_file(old, ec)) return old;
    return inifilename;
}

int zSaveSettings() {
    if (ZSAVECONFIG(&config, inifilename)) return 1;
    // A second failure returns 0 without a message; zShellOn clears the flag for a new main
    // window.
    if (!settingsreported) {
        settingsreported = true;
        const std::string text = std::string("Cannot save the settings to\r\n") + inifilename;
        platform::host().messageBox(text.c_str(), zCaption(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    }
    return 0;
}

// A saved 48 counts only from LARGESCREEN upwards. On a narrower screen, or with any other saved
// value, the size is 32.
int zChooseBoardSize(int crtx, int saved) { return crtx >= LARGESCREEN && saved == 48 ? 48 : 32; }

void zConfigureBoard(int size, int crtx) {
    if (crtx < LARGESCREEN) {
        Wboard = {6, 8, 260, 260};
    } else if (size == 48) {
        Wboard = {6, 4, 388, 388};
    } else {
        Wboard = {64, 64, 260, 260};
    }
}

namespace {

// The report and the ECO window stand above the game text.
void zPlaceAboveText() {
    // Reads Wgtext, so it must be called after that is set: a text window at y = 394 puts the
    // report at 334 and the ECO window at 322.
    Werep = {Wgtext.x, zS(Wgtext.y - 60), 620, 98};
    Wecoref = {Wgtext.x, zS(Wgtext.y - 72), 220, 110};
}

}  // namespace

void zConfigureMainWindow(int size, int crtx, int L) {
    const bool large = crtx >= LARGESCREEN;
    zConfigureBoard(size, crtx);
    for (const tagPlacement& p : placements) *p.where = large ? p.large : p.small;
    // With L = 20 the height is 8 * 20 + 36 = 196 on a large screen and 9 * 20 + 20 = 200 on a
    // small one.
    Wgtext.h = zS(large ? 8 * L + 36 : 9 * L + 20);
    // From the table's y of 394 this gives 384; starting at y = 6, the strip ends at 390, just
    // above the text.
    if (large) Wcon1.h = zS(Wgtext.y - 10);
    zPlaceAboveText();
    gfile.Wfopen = Wfopen;
}

// Takes a finished layout in place of the placements table. Wfopen is not part of it and keeps its
// value.
void zUsePanes(const tagPanes& panes) {
    Wboard = panes.board;
    Wglist = panes.glist;
    Wplist = panes.plist;
    Wgtext = panes.gtext;
    Wcon1 = panes.con;
    zPlaceAboveText();
    BOARDSIZE = panes.size;
}

tagPOINT zLayoutSize() {
    constexpr int MARGIN = 6;
    int right = 0, bottom = 0;
    // Takes the furthest right and bottom edge of the five panes. With the large placements and L
    // = 20 the text window reaches 794 and 590, so the result is 800 by 596.
    for (const tagWhere* p : {&Wboard, &Wglist, &Wplist, &Wgtext, &Wcon1}) {
        right = std::max(right, p->x + p->w);
        bottom = std::max(bottom, p->y + p->h);
    }
    return {right + MARGIN, bottom + MARGIN};
}

void zBoardSetUp(int size) {
    vboard->SIZE = static_cast<int16_t>(size);
    vboard->hWparent = zMain();
    // The size and the parent are in place before zInit runs; the result is set after it, so that
    // it is GRUNK whatever zInit did.
    vboard->zInit(-1);
    vboard->gameresult = GRUNK;
    zSetBoardConfig(&config);
}

void zApplyFileIO(int on) {
    if (!frame) return;
    for (int id : {CMD_NEW, CMD_OPEN, CMD_SAVEAS}) frame->zEnableMenuItem(id, on);
    // Save needs an open file that may be written, while Save As depends on the switch alone: a
    // read-only file can still be saved under another name. The menu and the console get the same
    // value.
    const int save = on && !gfile.readonly && gfile.state != CLOSED;
    frame->zEnableMenuItem(CMD_SAVE, save);
    ZCONENABLENEW(on);
    ZCONENABLEOPEN(on);
    ZCONENABLESAVE(save);
}

int zPaneExists(int p) {
    switch (p) {
    case PANE_GLIST: return glist.zGlistExists() ? 1 : 0;
    case PANE_PLIST: return ZPLISTEXISTS();
    case PANE_GTEXT: return zGtextPane() ? 1 : 0;
    default: return 0;
    }
}

void zShowActivePane() {
    // Every pane is told, not just the new one, so that the pane active before is switched off.
    for (int p = 1; p <= NPANES; ++p) zSetPaneActive(p, p == WHOISACTIVE);
}

void zFocusActivePane() {
    switch (WHOISACTIVE) {
    case PANE_GLIST: glist.zGlistSetFocus(); break;
    case PANE_PLIST: ZPLISTSETFOCUS(); break;
    case PANE_GTEXT:
        if (GtextPane* g = zGtextPane()) g->zGtextSetFocus();
        break;
    default: break;
    }
    zShowActivePane();
}

int zCommandKnown(int id) {
    // Uses the same range test as zMainCommand, so 1 means that a handler would run for this id.
    for (const tagCommand& c : commands) {
        if (id >= c.first && id <= c.last) return 1;
    }
    return 0;
}

intptr_t zMainCommand(int id, intptr_t lParam) {
    for (const tagCommand& c : commands) {
        if (id >= c.first && id <= c.last) {
            c.action(id, lParam);
            break;
        }
    }
    // The result is 0 whether or not a handler ran; zCommandKnown is the way to tell the two
    // apart.
    return 0;
}
