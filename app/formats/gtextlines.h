#pragma once
// The game text window as the readers see it: its edit control, its status
// texts, and line access to its text. The window implements GtextView; tests
// and corvane-cli use MemoryGtext. The readers read the game in the window
// through its line source, line by line. A physical line longer than a
// reader's line comes as pieces; line numbers here are piece numbers, as the
// readers count them (mstart).
#include "editcontrol.h"
#include "formats/readline.h"

// Source labels of the text in the window.
inline constexpr const char* sources[4] = {"", "From file", "From clipb", "From keybd"};

class GtextView {
public:
    virtual ~GtextView();
    virtual platform::EditControl& zEdit() = 0;
    // Sets and shows the source label (a value of 4 or more is not shown).
    virtual void zGtextSetSource(int s) = 0;
    virtual void zSetStatusModified(int mod) = 0;
    virtual void zSetStatusFormat(const char* format) = 0;
    // Removes the line marker.
    virtual void zClearGameTextFlags() = 0;
};

// The game text window the store and the readers talk to (none at first);
// returns the previous one.
GtextView* zSetGtextView(GtextView* view);
GtextView* zGtextView();

void zSetStatusModified(int mod);
void zSetStatusFormat(const char* format);

// Restarts reading at the first line; returns 1.
int zGtextReset();
// The window's line source, reading where zGtextReset or zGtextGoGetLine left it.
LineSource& zGtextLines();
// Advances to the next line and copies it (at most maxline - 1 characters and
// a NUL) into line; 0 when there is no such line, leaving line untouched.
int zGtextGetLine(char* line, int maxline);
// Makes lineno (1-based) the current line and copies it; 0 when the window
// has no such line.
int zGtextGoGetLine(int lineno, char* line, int maxline);
