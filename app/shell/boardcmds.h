#pragma once
// The board's commands of the main window: caption (575), rotation (600),
// the picture to the clipboard (602), the two board sizes (603, 604) and a
// move made with the mouse (630). What only the window side can do goes
// through BoardPane.
#include <cstdint>

class BoardPane {
public:
    virtual ~BoardPane();
    // The board's picture to the clipboard (8 * SIZE pixels square).
    virtual void zBoardToClip() = 0;
    // The square pictures of size are loaded again (a failure has been
    // reported) and the board window is made again at the board's placement.
    virtual void zRebuildBoard(int size) = 0;
};

// The window side of the board commands (nullptr: none).
void zSetBoardPane(BoardPane* pane);

// 1 for the commands carried out here.
int zBoardCommandKnown(int id);
void zBoardCommand(int id, intptr_t lParam);

// Switches the board to squares of size pixels.
void zChangeBoardSize(int size);
