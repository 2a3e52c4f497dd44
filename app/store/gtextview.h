#pragma once
// What the file store and the readers need of the game text window: its edit
// control, the source, modified and format status texts, and the line marker.
// The window implements it; tests and corvane-cli use MemoryGtext. The rules
// of clearing, showing the buffer and reading lines are core (here and in
// gtextlines.h), on top of these.
#include "editcontrol.h"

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

// The game text window the store talks to (none at first); returns the previous one.
GtextView* zSetGtextView(GtextView* view);
GtextView* zGtextView();

// Empties the game text buffer and the window: text, modified and format
// status, line marker; the source becomes 0.
void zGtextClear();
// Copies the game text buffer into the window and sets the source s.
void zGtextShowBuffer(int s);
void zSetStatusModified(int mod);
void zSetStatusFormat(const char* format);
