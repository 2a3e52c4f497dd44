#pragma once
// The game text window's rules: its buttons, what a change or a scroll of
// the text does to the status and the line marker, and scrolling to a line.
// The window (gtextwindow.cpp) implements GtextPane.
#include <string>

#include "command.h"
#include "store/gtextview.h"
#include "store/textbuf.h"

constexpr int GTEXT_MAXTEXT = MAXGAMETEXT;   // characters the edit control takes at most
constexpr int NMARKERS = 3;            // marker rows beside the first visible lines

// Colours of the line marker.
constexpr unsigned long MARK_ERROR = 127;       // dark red: a diagnostic error
constexpr unsigned long MARK_COMMENT = 32512;   // dark green: a comment after a ply

class GtextPane : public GtextView {
public:
    virtual int zGetSource() = 0;
    // Shows ">" in marker row `row` beside physical line `line` (0-based) of
    // the edit control, on the colour given.
    virtual void zShowMarker(int row, int line, unsigned long colour) = 0;
    virtual void zGtextSetActive(int on) = 0;
    virtual void zGtextSetFocus() = 0;
    // The verification status: the text of zVerifiedText, "" to clear it.
    virtual void zSetStatusVerified(const char* text) = 0;
    // 1 while a view is shown: the text refuses typing and the source status says "read-only".
    virtual void zGtextSetViewOnly(int on) = 0;
};

// The game text window (nullptr when there is none); it is also the store's GtextView.
void zSetGtextPane(GtextPane* pane);
GtextPane* zGtextPane();

// The window's buttons and the main window's commands 530-534 passed on:
// 530-533 undo, cut, copy, paste of the edit control, 534 erase; 540-546 go to
// the main window with the source as lParam. The caret goes back to the text.
void zGtextCommand(int id, platform::CommandTarget* main);
// The edit control's text changed (typing, cut, paste, undo).
void zGtextChanged();
// The edit control scrolled.
void zGtextScrolled();
// The edit control got a whole new text (a game, an import, a view, Erase).
void zGtextReplaced();
// A verification found nerrors errors in the text shown: the status says so
// ("no errors", "1 error", "5 errors") until the text changes.
void zGtextVerified(int nerrors);
std::string zVerifiedText(int nerrors);
// A paste or a typed text of `adding` characters replacing the selection
// would exceed the limit: 1 when it fits. Shows "EN_MAXTEXT" when not.
int zGtextRoomFor(int adding);

// Scrolls the edit control so that physical line k (1-based, as the report
// and the comment marks name lines) is the third visible line, or as near as
// the top allows, and marks it in colour.
void zScrollToLine(int k, unsigned long colour);
