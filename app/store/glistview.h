#pragma once
// What the file store needs of the game list window: progress mode, the
// progress position, the two status lines, showing the list from the top and
// removing the highlight.
// The window implements it; tests and corvane-cli use MemoryGlist.

class GlistView {
public:
    virtual ~GlistView();
    virtual void zGlistPbarOn(long fsize) = 0;
    virtual void zGlistPbarOff() = 0;
    // Position of the progress bar, in units of 800 bytes.
    virtual void zGlistPbarPos(long pos) = 0;
    virtual void zGlistGoTop() = 0;
    // Removes the highlight of the selected line.
    virtual void zEraseLastFrame() = 0;
    virtual void zGlistSetmsg1(const char* str) = 0;
    virtual void zGlistSetmsg2(const char* str) = 0;
    // The index was made anew (a file opened, started, closed or saved): the
    // cut game is gone from it, and the highlight follows gfile.selgame.
    virtual void zGlistIndexRenewed() {}
};

// The game list the store talks to (none at first); returns the previous one.
GlistView* zSetGlistView(GlistView* view);
GlistView* zGlistView();

// Calls on the current game list; nothing happens without one.
void zGlistPbarOn(long fsize);
void zGlistPbarOff();
void zGlistPbarPos(long pos);
void zGlistGoTop();
void zEraseLastFrame();
void zGlistSetmsg1(const char* str);
void zGlistSetmsg2(const char* str);
void zGlistIndexRenewed();
