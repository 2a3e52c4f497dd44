#pragma once
// The console toolbar's rules: its five buttons with their pictures and
// commands, their places, and the enable and ECO states the main window sets.
// The window (consolewindow.cpp) shows them through ConsoleView.
#include "global.h"

// Control ids of the buttons.
enum : int { CON_ROTATE = 604, CON_NEW = 605, CON_OPEN = 606, CON_ECO = 609, CON_SAVE = 612 };
constexpr int NCONBUTTONS = 5;

// The states a button is drawn in (the notification codes of a user button).
enum : int { BN_PAINT = 1, BN_HILITE = 2, BN_UNHILITE = 3, BN_DISABLE = 4 };

struct tagConButton {
    int id;
    const char* text;      // never shown: the pictures draw the button
    const char* normal;    // nullptr for ECO: its normal picture follows ECOREFON
    const char* pressed;
    const char* disabled;  // nullptr: the normal picture
    int command;           // sent to the main window when clicked
    const char* tip;       // what the button does, for the pointer and screen readers
};
extern const tagConButton conButtons[NCONBUTTONS];

// Placement of button id inside a console on a screen `width` pixels wide.
tagWhere zConButtonWhere(int id, int width);
// The picture a button shows for a notification code (BN_*), or nullptr for none.
const char* zConPicture(int id, int bcase);
// The button's command, 0 for an unknown id.
int zConCommand(int id);

// What the rules reach of the window.
class ConsoleView {
public:
    virtual ~ConsoleView();
    virtual void zEnableButton(int id, int on) = 0;
    // Redraw the ECO button's normal picture (ECOREFON changed).
    virtual void zRedrawEco() = 0;
};

// The window registers itself while it exists (nullptr when it goes); a new
// console starts with New and Open enabled and Save disabled.
void zConsoleSetView(ConsoleView* view);
ConsoleView* zConsoleView();

// Exports: enable (1) or disable (0) a button; nothing happens when the state
// is unchanged or there is no console.
void ZCONENABLENEW(int enable);
void ZCONENABLEOPEN(int enable);
void ZCONENABLESAVE(int enable);
// The game shown has an ECO code (1) or not (0): the ECO button's picture.
void ZCONSETECOREF(int on);
int zConEcoRefOn();
// The enable state last applied to button id (1 for Rotate and ECO).
int zConEnabled(int id);
