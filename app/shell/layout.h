#pragma once
// The panes in a main window of any size. The window opens at the placements
// of the large screen; the user may resize or maximise it and move two
// splitters: one between the board and the panes at its right, one between
// the upper panes and the game text window. The board takes the room the
// other panes leave it and stays square; the console keeps to the right edge.
#include "global.h"

// The splitters as the user left them: the width the board may take and the
// height of the game text window, in pixels; 0 while not moved.
struct tagSplit {
    int boardw = 0;
    int texth = 0;
};

struct tagPanes {
    tagWhere board, glist, plist, gtext, con;
    tagWhere vsplit, hsplit;  // the two splitters' handles
    int size = 0;             // the board's square size
};

// Smallest squares of the board.
constexpr int MINSQUARE = 24;

// The client area of the large screen's placements (line height L of the
// game text font) and the smallest that still holds every pane whole.
tagPOINT zDefaultClient(int L);
tagPOINT zMinimumClient(int L);

// Every placement in a client area w by h (at least the minimum). At the
// default client size with the splitters unmoved these are the large
// screen's placements with the large board.
tagPanes zLayoutPanes(int w, int h, int L, const tagSplit& split);

// The splitter positions that give squares of size pixels in a client area w
// by h, as Options > Small Board and Large Board set them.
tagSplit zSplitForSquares(int size, int w, int h, int L, const tagSplit& split);
