#pragma once
// The game list: which games its lines show, the highlighted line, scrolling
// by bar, keys and mouse, progress mode, and the commands of its control
// strip. The window (glistwindow.cpp) paints this state and feeds it the
// user's input; the file store reaches it as its GlistView.
#include <string>

#include "chess.h"
#include "command.h"
#include "store/glistview.h"

// Keys the list area handles (the old virtual-key codes).
enum : int { VK_RETURN = 0x0D, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_UP = 0x26,
             VK_DOWN = 0x28 };
// Scroll requests, as a scroll bar makes them.
enum : int { SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4,
             SB_THUMBTRACK = 5 };

constexpr int GLIST_MAXLINES = 500;  // lines shown at most: a window of several screens

// What one line of the list shows.
struct tagGlistLine {
    int drawn = 0;                // 0 for a game that is gone: its line stays blank
    unsigned long textcolor = 0;  // grey for a deleted game, black otherwise
    int opaque = 0;               // the number has a coloured background
    unsigned long numberback = 0; // dark yellow: edited; dark green: added (wins)
    char number[12] = {};         // "%4d."
    char result[4] = {};
    char gline[40] = {};
};
// Fills line for game gamei; 0 when there is no such game.
int zGlistLine(int gamei, tagGlistLine& line);

// How a line is painted: on the list's light grey, or highlighted. Every
// state (deleted, edited, added) stays readable on the highlight.
struct tagGlistColours {
    unsigned long back;        // the line's background
    unsigned long text;        // display line and result
    unsigned long numbertext;
    unsigned long numberback;  // behind the number, when numberopaque
    int numberopaque;
};
tagGlistColours zGlistColours(const tagGlistLine& line, bool highlighted);

// What the list's core needs of its window.
class GlistPaint {
public:
    virtual ~GlistPaint();
    virtual void zPaintList() = 0;                      // repaint the list area, highlight included
    virtual void zSetScrollBar(int range, int pos) = 0; // range < 1 hides the bar
    virtual void zSetMsg(int n, const char* str) = 0;   // status line 1 or 2
    virtual void zShowFocus() = 0;                      // redraw the focus marker
    virtual void zFocusList() = 0;                      // keyboard focus to the list area
    virtual void zPbarOn() = 0;                         // hide the list area, show the progress bar
    virtual void zPbarOff() = 0;
    virtual void zPbarSend(int msg, unsigned long value) = 0;
    virtual void zConOn() = 0;                          // create the control strip
    virtual void zConOff() = 0;
    virtual bool zConIsOn() = 0;
    virtual void zConApply() = 0;                       // enable the strip's buttons from the flags
    // Asks for a game number from 1 to most, current offered; 0 when cancelled.
    virtual int zAskGameNumber(int /*most*/, int /*current*/) { return 0; }
};

class Glist : public GlistView {
public:
    int first = 1;      // game on the top line
    int last = 1;       // game on the bottom line
    int maxmoves = 0;   // lines that fit
    int range = 0;      // the largest useful first
    int lineh = 1;      // height of a line: label font height + 1
    int sel = 0;        // 1 while a line is highlighted
    int selline = 0;    // the highlighted game
    int selcut = 0;     // the game cut last
    int goodhit = 0;    // the last left click hit a listed game
    int FOCUSON = 0;
    int ENUNDO = 0, ENCUT = 0, ENBEFORE = 0, ENAFTER = 0, ENCANCEL = 0;
    std::string msg1, msg2;
    platform::CommandTarget* hWmain = nullptr;

    // Connects the window (nullptr disconnects it) and sizes the list to an
    // area of height pixels with lines of fonth + 1.
    void zGlistOn(GlistPaint* paint, platform::CommandTarget* main, int height, int fonth);
    // The list area is now height pixels high: the lines that fit, and the
    // first line kept where the list stays full.
    void zGlistResize(int height);
    void zGlistOff();
    bool zGlistExists() const { return paint_ != nullptr; }

    // The store's side.
    void zGlistPbarOn(long fsize) override;
    void zGlistPbarOff() override;
    void zGlistPbarPos(long pos) override;
    void zGlistGoTop() override;
    void zGlistSetmsg1(const char* str) override;
    void zGlistSetmsg2(const char* str) override;
    void zGlistIndexRenewed() override;

    // The list's rows: every game, or while a filter is on only its matches,
    // each shown with its own game number. first, last and range count rows;
    // selline is a game.
    int zRows() const;
    int zGameOfRow(int row) const;
    int zRowOfGame(int game) const;

    // The rows changed (a filter began or ended): the list shown anew.
    void zGlistRenewView();
    // Scrolls so that row is in view.
    void zGlistShowRow(int row);

    void zGlistGoEnd();
    void zGlistRenew();
    void zGlistReDisplay();
    void zFrameLine(int entryi);
    void zEraseLastFrame() override;
    void zGlistNewSelection(int n);
    // Highlights game n again (none when n < 1) without loading it: the
    // selection the user was kept at, or one that was given up.
    void zGlistBackTo(int n);
    void zGlistSetFocus();
    void zGlistSetActive(int on);

    // Input on the list area.
    void zGlistLButtonDown(int y);
    void zGlistLDoubleClick();
    void zGlistRButtonDown();
    void zGlistKey(int vk);
    void zGlistScroll(int code, int pos = 0);
    // Go to game: selects game n (asked for when 0), scrolled into view.
    void zGlistGoTo(int n);

    // The control strip.
    void zGlistConOn();
    void zGlistConOff();
    int zGlistIsUndo() const { return ENUNDO; }
    int zGlistIsCut() const { return ENCUT; }
    int zGlistIsBefore() const { return ENBEFORE; }
    int zGlistIsAfter() const { return ENAFTER; }
    int zGlistIsCancel() const { return ENCANCEL; }
    void zGlistConUndo();
    void zGlistConCut();
    void zGlistConInsert(unsigned wParam);
    void zGlistConCancel();
    // A button of the strip or the main window's command 560-564.
    void zGlistConCommand(int id);

private:
    GlistPaint* paint_ = nullptr;
    void zSetLast();
    void zApply();
    void zRepaint();
};

// The one game list.
extern Glist glist;
