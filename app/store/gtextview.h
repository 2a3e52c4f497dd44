#pragma once
// What the file store does with the game text window (the view itself is in
// formats/gtextlines.h): clearing it and showing the game text buffer in it.
#include "formats/gtextlines.h"

// Empties the game text buffer and the window: text, modified and format
// status, line marker; the source becomes 0.
void zGtextClear();
// Copies the game text buffer into the window and sets the source s.
void zGtextShowBuffer(int s);
