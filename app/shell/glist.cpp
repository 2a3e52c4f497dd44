/*
 * Keeps the state of the game list: the rows in view, the highlighted game and the flags that
 * enable the strip's buttons. Input handlers change that state, then zGlistReDisplay repaints
 * through paint_ and zApply passes the flags on. Scrolling counts rows while selection and edits
 * use game numbers, so zGameOfRow and zRowOfGame translate between them whenever a filter may be
 * on. A selection goes to the main window as a load command, and cuts, moves and undos go to
 * gfile. last and range are derived values: zSetLast must run before they are read, because the
 * file or the filter can change the row count.
 */
#include "shell/glist.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "commands.h"
#include "fixedstr.h"
#include "host.h"
#include "store/gfile.h"
#include "store/gfilter.h"
#include "store/gtextview.h"
#include "shell/progbar.h"
#include "shell/shell.h"

Glist glist;

GlistPaint::~GlistPaint() = default;

namespace {

constexpr unsigned long GREY = RGB(127, 127, 127);
constexpr unsigned long EDITEDBACK = RGB(127, 127, 0);
constexpr unsigned long ADDEDBACK = RGB(0, 127, 0);
constexpr unsigned long PROGRESSBLUE = RGB(0, 0, 127);
constexpr long PROGRESSUNIT = 800;   // bytes per step of the progress bar
constexpr unsigned long LISTBACK = RGB(192, 192, 192);
constexpr unsigned long HIGHLIGHT = RGB(0, 0, 128);
constexpr unsigned long HIGHLIGHTTEXT = RGB(255, 255, 255);
constexpr unsigned long HIGHLIGHTGREY = RGB(160, 160, 160);   // a deleted game on the highlight

}  // namespace

// The line is cleared first, so a caller that ignores the result still gets a blank line with
// drawn 0 for a number outside the index.
int zGlistLine(int gamei, tagGlistLine& line) {
    line = tagGlistLine{};
    if (gamei < 1 || gamei > gfile.ngames) return 0;
    GameResult gr = GRUNK;
    int fg = 0, fe = 0, fa = 0, fd = 0;
    zGetGlistInfo(gamei, gr, line.gline, fg, fe, fa, fd);
    line.drawn = fg ? 0 : 1;
    line.textcolor = fd ? GREY : 0;
    if (fa || fe) {
        line.opaque = 1;
        // A game both added and edited shows the added colour.
        line.numberback = fa ? ADDEDBACK : EDITEDBACK;
    }
    // The field just holds the largest int: ten digits, the point and the terminator make 12
    // bytes.
    std::snprintf(line.number, sizeof line.number, "%4d.", gamei);
    zCopyField(line.result, zResultText(gr));
    return 1;
}

tagGlistColours zGlistColours(const tagGlistLine& line, bool highlighted) {
    tagGlistColours c{LISTBACK, line.textcolor, line.textcolor, line.numberback, line.opaque};
    if (!highlighted) return c;
    // Inverting the line, as it once was, made grey text grey on dark grey.
    c.back = HIGHLIGHT;
    c.text = line.textcolor == GREY ? HIGHLIGHTGREY : HIGHLIGHTTEXT;
    // A number with its own background does not sit on the highlight, so it turns white even for a
    // deleted game, whose other text is light grey.
    c.numbertext = line.opaque ? HIGHLIGHTTEXT : c.text;
    return c;
}

// Sets the state without drawing; the caller redisplays afterwards. lineh is kept at 1 or more
// because heights and mouse positions are divided by it. A height of 200 with fonth 15 gives lines
// of 16 and so 12 of them.
void Glist::zGlistOn(GlistPaint* paint, platform::CommandTarget* main, int height, int fonth) {
    paint_ = paint;
    hWmain = main;
    lineh = std::max(1, fonth + 1);
    maxmoves = std::clamp(height / lineh, 1, GLIST_MAXLINES);
    first = last = 1;
    sel = 0;
    selline = 0;
    selcut = 0;
    zSetGlistView(this);
}

void Glist::zGlistResize(int height) {
    maxmoves = std::clamp(height / lineh, 1, GLIST_MAXLINES);
    // Pulls the top row back so that a taller area stays full: with 100 rows, 20 lines and first
    // at 95, first becomes 81. A list shorter than the area starts at 1.
    first = std::max(1, std::min(first, zRows() - maxmoves + 1));
    zGlistReDisplay();
}

void Glist::zGlistOff() {
    // Withdraws only its own registration, so a view set since then stays in place.
    if (zGlistView() == this) zSetGlistView(nullptr);
    paint_ = nullptr;
}

int Glist::zRows() const { return gfilter.zIsOn() ? gfilter.zRows() : gfile.ngames; }

int Glist::zGameOfRow(int row) const {
    if (gfilter.zIsOn()) return gfilter.zGameAt(row);
    return row >= 1 && row <= gfile.ngames ? row : 0;
}

int Glist::zRowOfGame(int game) const {
    if (gfilter.zIsOn()) return gfilter.zRowOf(game);
    return game >= 1 && game <= gfile.ngames ? game : 0;
}

// range is the top row that puts the final row on the bottom line: 100 rows in 20 lines give 81.
// With 5 rows it is -14, and a value below 1 means there is nothing to scroll. An empty list gives
// last 0, below first, so loops from first to last do nothing.
void Glist::zSetLast() {
    range = zRows() - maxmoves + 1;
    last = std::min(first + maxmoves - 1, zRows());
    if (last < 0) last = 0;
}

void Glist::zApply() {
    // Placing a game among the matches of a filter waits until it ends.
    if (gfilter.zIsOn()) ENBEFORE = ENAFTER = 0;
    if (paint_) paint_->zConApply();
}

void Glist::zRepaint() {
    if (paint_) paint_->zPaintList();
}

// ---- the store's side ----

void Glist::zGlistPbarOn(long fsize) {
    if (paint_) {
        paint_->zPbarOn();
        paint_->zPbarSend(PBM_SETRANGE, 100);
        paint_->zPbarSend(PBM_SETPOS, 0);
        paint_->zPbarSend(PBM_SETCOLOR, PROGRESSBLUE);
        // The range counts steps of PROGRESSUNIT bytes: a file of 80000 bytes gives 100 steps, and
        // a negative size gives 0.
        paint_->zPbarSend(PBM_SETRANGE, static_cast<unsigned long>(std::max(0L, fsize) / PROGRESSUNIT));
    }
    zEraseLastFrame();
    ENCANCEL = 1;
    ENUNDO = ENCUT = ENBEFORE = ENAFTER = 0;
    zApply();
}

// Only Cancel changes here. The edit flags cleared by zGlistPbarOn stay 0 until a selection or a
// renewed index sets them.
void Glist::zGlistPbarOff() {
    if (paint_) paint_->zPbarOff();
    ENCANCEL = 0;
    zApply();
}

void Glist::zGlistPbarPos(long pos) {
    if (paint_) paint_->zPbarSend(PBM_SETPOS, static_cast<unsigned long>(std::max(0L, pos)));
}

void Glist::zGlistSetmsg1(const char* str) {
    // The text is kept even without a window, and the window reads it back to fit the line again
    // when its width changes.
    msg1 = str ? str : "";
    if (paint_) paint_->zSetMsg(1, msg1.c_str());
}

void Glist::zGlistSetmsg2(const char* str) {
    msg2 = str ? str : "";
    if (paint_) paint_->zSetMsg(2, msg2.c_str());
}

// The game cut before is not in the new index (a save dropped it, or the
// index is another file's): Before, After and Undo have nothing to act on.
void Glist::zGlistIndexRenewed() {
    // Another file, or the file saved: the whole list comes back.
    if (gfilter.zIsOn()) {
        // The filter ends before anything is redrawn, so the rows counted below are those of the
        // whole index.
        gfilter.zOff();
        gfile.zUpdateMsg1();
        gfile.zUpdateMsg2();
        zFilterStateChanged();
    }
    selcut = 0;
    ENBEFORE = ENAFTER = ENUNDO = 0;
    const int n = gfile.selgame;
    const bool selected = n >= 1 && n <= gfile.ngames;
    ENCUT = selected && !gfile.zIsDeleted(n) ? 1 : 0;
    sel = selected ? 1 : 0;
    selline = selected ? n : 0;
    zGlistReDisplay();
    zApply();
}

// ---- showing the list ----

void Glist::zGlistReDisplay() {
    // The highlight follows gfile.selgame, not selline: any redisplay, scrolling included, moves
    // it back to the store's selected game. With none selected, sel and selline stay as they are.
    if (!paint_) return;
    zSetLast();
    paint_->zSetScrollBar(range, first);
    if (gfile.selgame > 0) {
        zFrameLine(gfile.selgame);
    } else {
        zRepaint();
    }
}

void Glist::zGlistGoTop() {
    first = 1;
    zGlistReDisplay();
}

void Glist::zGlistRenewView() {
    zSetLast();
    // Fewer rows can leave first beyond the end, so it is clamped to the range just computed; the
    // redisplay then works out last again.
    first = std::clamp(first, 1, std::max(1, range));
    zGlistReDisplay();
    zApply();
}

void Glist::zGlistShowRow(int row) {
    if (row < 1) return;
    zSetLast();
    if (row < first) {
        first = row;
    } else if (row > last) {
        // A row below the view lands on the bottom line: row 50 in 20 lines makes first 31.
        first = std::max(1, row - maxmoves + 1);
    }
    zGlistReDisplay();
}

void Glist::zGlistGoEnd() {
    first = std::max(1, zRows() - maxmoves + 1);
    zGlistReDisplay();
}

void Glist::zGlistRenew() {
    if (zRows() - first + 1 < maxmoves) first = std::max(1, zRows() - maxmoves + 1);
    // Must precede the redisplay, which would otherwise highlight the old selection again.
    // Clearing selcut below also means that a cut game cannot be placed after a renewal.
    gfile.selgame = -1;
    zEraseLastFrame();
    zGlistReDisplay();
    selcut = 0;
    ENCUT = 0;
    zApply();
}

void Glist::zFrameLine(int entryi) {
    sel = 1;
    selline = entryi;
    zRepaint();
}

void Glist::zEraseLastFrame() {
    sel = 0;
    selline = 0;
    zRepaint();
}

// Row lookups that give 0 end at the range check. Highlight and buttons are set before the load
// command goes out, so that a refused load can put them back through zGlistBackTo. Before and
// After are left alone, which lets the user cut one game and then select the place for it.
void Glist::zGlistNewSelection(int n) {
    if (n < 1 || n > gfile.ngames) return;
    zFrameLine(n);
    const int deleted = gfile.zIsDeleted(n) ? 1 : 0;
    ENCUT = !deleted;
    ENUNDO = deleted;
    zApply();
    platform::zSendCommand(hWmain, CMD_LOADGAME, n);
}

void Glist::zGlistBackTo(int n) {
    if (n >= 1 && n <= gfile.ngames) {
        zFrameLine(n);
        ENCUT = gfile.zIsDeleted(n) ? 0 : 1;
        ENUNDO = 1 - ENCUT;
    } else {
        zEraseLastFrame();
        ENCUT = ENUNDO = 0;
    }
    zApply();
}

void Glist::zGlistSetFocus() {
    if (paint_) paint_->zFocusList();
}

void Glist::zGlistSetActive(int on) {
    FOCUSON = on ? 1 : 0;
    if (paint_) paint_->zShowFocus();
}

// ---- input ----

void Glist::zGlistLButtonDown(int y) {
    if (paint_) paint_->zFocusList();
    platform::zPostCommand(hWmain, CMD_ACTIVE, 1);
    zSetLast();
    // With lines of 16 and first at 11, a click at y 50 is on row 14. A position above the area
    // counts as the top line.
    const int line = (y < 0 ? 0 : y / lineh) + first;
    if (zRows() >= 1 && line <= last) {
        goodhit = 1;
        zGlistNewSelection(zGameOfRow(line));
    } else {
        // A click below the last row keeps the selection, but a double click there must not play
        // it.
        goodhit = 0;
    }
}

void Glist::zGlistLDoubleClick() {
    if (goodhit) platform::zSendCommand(hWmain, CMD_PLAY, 0);
}

void Glist::zGlistRButtonDown() {
    if (paint_ && paint_->zConIsOn()) {
        zGlistConOff();
    } else {
        zGlistConOn();
    }
    if (paint_) paint_->zFocusList();
    platform::zPostCommand(hWmain, CMD_ACTIVE, 1);
}

void Glist::zGlistKey(int vk) {
    if (zRows() < 1) return;
    zSetLast();
    switch (vk) {
    case VK_RETURN:
        if (sel) {
            // The load may be refused ("go back to the text"): then nothing is played.
            goodhit = 1;
            // goodhit is set before the call and tested after it, so a refused load can clear it
            // in between.
            zGlistNewSelection(selline);
            if (goodhit) platform::zSendCommand(hWmain, CMD_PLAY, 0);
        }
        break;
    case VK_PRIOR: zGlistScroll(SB_PAGEUP); break;
    case VK_NEXT: zGlistScroll(SB_PAGEDOWN); break;
    case VK_HOME: zGlistGoTop(); break;
    case VK_END: zGlistGoEnd(); break;
    case VK_UP: {
        if (!sel) {
            zGlistNewSelection(zGameOfRow(last));
            break;
        }
        // Taken before any scrolling, because the redisplay may move selline to the store's
        // selected game.
        int n = zRowOfGame(selline);
        if (n == first) {
            if (first <= 1) break;
            zGlistScroll(SB_LINEUP);
        }
        // A selection out of view is not scrolled to; the key enters the view from the bottom.
        // With rows 21 to 40 shown and row 5 selected, n becomes 41 and row 40 is selected.
        if (n < first || n > last) n = last + 1;
        zGlistNewSelection(zGameOfRow(n - 1));
        break;
    }
    case VK_DOWN: {
        if (!sel) {
            zGlistNewSelection(zGameOfRow(first));
            break;
        }
        int n = zRowOfGame(selline);
        if (n == last) {
            if (first >= range) break;
            zGlistScroll(SB_LINEDOWN);
        }
        // The mirror case enters from the top: with rows 21 to 40 shown and row 5 selected, n
        // becomes 20 and row 21 is selected.
        if (n < first || n > last) n = first - 1;
        zGlistNewSelection(zGameOfRow(n + 1));
        break;
    }
    default: break;
    }
}

void Glist::zGlistScroll(int code, int pos) {
    if (zRows() < 1) return;
    zSetLast();
    int f = first;
    switch (code) {
    case SB_LINEUP: f = std::max(1, first - 1); break;
    case SB_LINEDOWN:
        // When all rows fit, range can be below 1 and would pull first under the first row.
        if (range >= 1) f = std::min(range, first + 1);
        break;
    case SB_PAGEUP: f = std::max(1, first - maxmoves); break;
    case SB_PAGEDOWN:
        if (range >= 1) f = std::min(range, first + maxmoves);
        break;
    case SB_THUMBTRACK: f = std::clamp(pos, 1, std::max(1, range)); break;
    default: break;   // the final thumb position repeats the last track
    }
    if (f != first) {
        first = f;
        zGlistReDisplay();
    }
}

void Glist::zGlistGoTo(int n) {
    if (gfile.ngames < 1 || gfile.state == READING || gfile.state == WRITING) {
        platform::host().beep();
        return;
    }
    // Without a window nobody can be asked, so n stays 0 and the call ends quietly, as it does
    // when the dialog is cancelled.
    if (n == 0 && paint_) n = paint_->zAskGameNumber(gfile.ngames, std::max(1, gfile.selgame));
    if (n == 0) return;
    if (n < 1 || n > gfile.ngames) {
        const std::string games = std::to_string(gfile.ngames);
        const std::string has = gfile.ngames == 1 ? "1 game." : games + " games (1 to " + games + ").";
        platform::host().messageBox("There is no game " + std::to_string(n) + ": the file has " + has, zAppName(),
                                    platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    // While a filter is on, the list shows only the games found: a game it
    // hides is reached after Show all games, which the user is offered.
    if (zRowOfGame(n) < 1 && gfilter.zIsOn()) {
        const std::string question = "Game " + std::to_string(n) +
                                     " is not among the found games the list shows.\r\n\r\n"
                                     "Show all games and go to game " + std::to_string(n) + "?";
        if (platform::host().messageBox(question, zAppName(), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES)
            return;
        platform::zSendCommand(hWmain, CMD_SHOWALL, 0);
    }
    // Looked up only after the filter may have ended, since that renumbers the rows. A game still
    // without a row gets a beep.
    const int row = zRowOfGame(n);
    if (row < 1) {
        platform::host().beep();
        return;
    }
    zSetLast();
    // Into view, in the middle of the list when it was out of it.
    if (row < first || row > last) {
        // Row 50 in 20 lines makes first 40. Near the end the clamp keeps the list full: row 95 of
        // 100 gives 85, cut to 81.
        first = std::clamp(row - maxmoves / 2, 1, std::max(1, range));
        zGlistReDisplay();
    }
    zGlistNewSelection(n);
}

// ---- the control strip ----

void Glist::zGlistConOn() {
    if (!paint_ || paint_->zConIsOn()) return;
    paint_->zConOn();
    ENCUT = sel;
    // Taken from the store's state, so a strip opened in the middle of a read or write has Cancel
    // enabled.
    ENCANCEL = (gfile.state == READING || gfile.state == WRITING) ? 1 : 0;
    zApply();
}

void Glist::zGlistConOff() {
    if (paint_) paint_->zConOff();
}

void Glist::zGlistConUndo() {
    if (gfile.selgame < 1) return;
    if (!gfile.zUndoGame(gfile.selgame)) return;
    ENBEFORE = ENAFTER = ENUNDO = 0;
    zApply();
    zGlistRenew();
}

void Glist::zGlistConCut() {
    if (gfile.selgame < 1) return;
    // The game is remembered here for a later Before or After, which moves it next to whatever
    // game is selected by then.
    selcut = gfile.selgame;
    if (gfile.zDeleteGame(selcut)) {
        ENCUT = 0;
        ENBEFORE = ENAFTER = ENUNDO = 1;
        zApply();
        zGlistReDisplay();
        zGtextClear();
    } else {
        ENBEFORE = ENAFTER = 0;
        zApply();
    }
}

void Glist::zGlistConInsert(unsigned wParam) {
    // Only a game cut before can be inserted, and not among the matches of a filter.
    if (gfile.selgame < 1 || selcut < 1) return;
    if (gfilter.zIsOn()) {
        platform::host().beep();
        return;
    }
    // The last argument is 0 for Before and the distance between the two command ids for After.
    // The renewal that follows clears selcut, so one cut is placed at most once.
    gfile.zMoveGame(selcut, gfile.selgame, static_cast<int>(wParam) - CMD_GLISTBEFORE);
    zGlistRenew();
    zGtextClear();
    ENBEFORE = ENAFTER = 0;
    zApply();
}

// Only raises a flag; nothing is stopped here.
void Glist::zGlistConCancel() { gfile.CANCELIO = 1; }

// The button flags are not consulted, so undo, cut and insert each check for a selected game
// themselves.
void Glist::zGlistConCommand(int id) {
    switch (id) {
    case CMD_GLISTUNDO: zGlistConUndo(); break;
    case CMD_GLISTCUT: zGlistConCut(); break;
    case CMD_GLISTBEFORE:
    case CMD_GLISTAFTER: zGlistConInsert(static_cast<unsigned>(id)); break;
    case CMD_CANCELIO: zGlistConCancel(); break;
    default: break;
    }
}
