#pragma once
// The board's window side in the main window: pictures and cursors, the board
// window at its placement, and the clipboard picture.
#include "global.h"

class QWidget;

// Loads the piece cursors and the square pictures of BOARDSIZE and opens the
// board window in client. 0 after "Make sure all components are in the same
// directory" when either cannot be loaded: the program cannot go on.
int zBoardPaneOn(tagGlobalParams& global, QWidget* client);
// Closes the board window and frees the pictures and cursors.
void zBoardPaneOff();
