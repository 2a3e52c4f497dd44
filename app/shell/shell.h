#pragma once
// The main window's state, the placements of the panes, the active-pane
// protocol and the command table. The main window (mainwindow.cpp) hands
// every command to zMainCommand and implements ShellFrame for what only a
// window can do.
#include <climits>
#include <cstdint>
#include <string>

#include "chess.h"
#include "config.h"
#include "global.h"
#include "mrumenu.h"

// The panes that take part in the keyboard focus.
enum : int { PANE_GLIST = 1, PANE_PLIST = 2, PANE_GTEXT = 3, NPANES = 3 };

// Screens at least this wide get the large layout (and may have the large board).
constexpr int LARGESCREEN = 800;

extern tagWhere Wboard, Wglist, Wplist, Wgtext, Wcon1, Werep, Wecoref, Wfopen;
extern int BOARDSIZE;
extern int WHOISACTIVE;
extern int BRESET;
extern int GNOTPLAYED;
extern GameFormat VIEW_FORMAT;
extern int COLUMNAR;
extern Config config;
extern char currentdir[PATH_MAX];   // the start directory, ending in "/"
extern char inifilename[PATH_MAX];  // the settings file, in the user's configuration directory

// What the command table needs of the main window itself.
class ShellFrame {
public:
    virtual ~ShellFrame();
    virtual void zClose() = 0;                        // closing as from the system menu
    virtual void zEnableMenuItem(int id, int on) = 0;
    virtual MruMenu* zMruMenu() = 0;
    virtual void zEreportRefresh() = 0;               // the diagnostic report at Werep
    // A filter began or ended: the edits that place games follow it.
    virtual void zShowFilterState(bool on) { (void)on; }
    // Squares of size chosen (Small Board, Large Board): 1 when the window
    // set its splitter for them, 0 when its panes have fixed places.
    virtual int zSquaresChosen(int /*size*/) { return 0; }
};

// Tells the main window whether the game list shows found games only.
void zFilterStateChanged();

// Connects the application record and the main window (nullptr disconnects).
void zShellOn(tagGlobalParams* lpglobal, ShellFrame* frame);
tagGlobalParams* zShellGlobal();
ShellFrame* zShellFrame();

// Opens the file name as a recent file is opened (the user's typed text and
// the file's changes are asked about first) and puts it in the recent files.
// 1 when it was opened.
int zOpenFileNamed(const std::string& name);

// Sets currentdir from the start directory and inifilename to the user's
// settings file (the start directory's "corvane.ini" where the user has no
// configuration directory); 0 when a path does not fit.
int zSetStartDir(const char* dir);
// The file to read the settings from: inifilename, or, while that does not
// exist yet, the start directory's "corvane.ini" of earlier versions (read,
// never written or removed).
std::string zIniToLoad();
// Writes the settings to inifilename. A file that cannot be written is
// reported once in a run; the program goes on.
int zSaveSettings();
// The square size: 48 only when saved so and the screen is large.
int zChooseBoardSize(int crtx, int saved);
// Every placement, for a screen crtx wide and a system-font line height L.
void zConfigureMainWindow(int size, int crtx, int L);
void zConfigureBoard(int size, int crtx);
// The client area the placed panes need: right and bottom edge of the farthest, plus a margin.
tagPOINT zLayoutSize();
// Takes the placements of a window of any size (layout.h): the panes', the
// report's and the ECO window's, and the board's square size.
struct tagPanes;
void zUsePanes(const tagPanes& panes);

// The one board: square size, the main window as its parent, a new game.
void zBoardSetUp(int size);

// The file commands of the menu (zEnableFileIO of the store lands here): New,
// Open and Save As follow on; Save also needs an open file that may be written.
void zApplyFileIO(int on);

// The view the game text window shows (a game written as PGN, NTR, NIC or
// moves only) written anew from the board: after the notation, the language
// or the layout changed. Nothing while the window shows its own text.
void zRenewView();

// Active pane: whether pane p exists; markers and focus.
int zPaneExists(int p);
void zShowActivePane();
void zFocusActivePane();

// 1 when the command table carries out command id (menu items and buttons
// exist only for those).
int zCommandKnown(int id);
// The command table: carries out command id; always 0. Identifiers it does not
// know are ignored.
intptr_t zMainCommand(int id, intptr_t lParam);
