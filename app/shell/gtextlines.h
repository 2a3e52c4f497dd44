#pragma once
// Line access of the game text window: the readers read the game in the
// window through its line source, line by line. A physical line longer than a
// reader's line comes as pieces; line numbers here are piece numbers, as the
// readers count them (mstart).
#include "readline.h"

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
