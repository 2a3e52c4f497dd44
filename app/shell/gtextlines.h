#pragma once
// Line access of the game text window: the readers read the game in the
// window line by line. A physical line longer than a reader's line comes as
// pieces (linepieces.h); line numbers here are piece numbers.
#include "editcontrol.h"

// Restarts reading at the first line; returns 1.
int zGtextReset();
// Advances to the next line and copies it (at most maxline - 1 characters and
// a NUL) into line; 0 when there is no such line, leaving line untouched.
int zGtextGetLine(char* line, int maxline);
// Makes lineno (1-based) the current line and copies it; 0 when the window
// has no such line (the cursor is set all the same).
int zGtextGoGetLine(int lineno, char* line, int maxline);

// Where piece number piece (1-based) of the edit control's text begins: its
// physical line (0-based) and offset in that line; 0 when there is no such piece.
int zGtextPieceToLine(const platform::EditControl& edit, int piece, int& physline, int& offset);
