#pragma once
// The square pictures, from boardart.rcc next to the program, and the piece
// cursors built into the program.
#include <QImage>
#include <string>

class Board;

// The picture file: boardart.rcc in the program's directory, else in
// share/corvane beside the program's bin/ (installed), unless set (tests
// point it elsewhere; an empty path restores the default).
void zSetBoardArtPath(const std::string& path);
std::string zBoardArtPath();

// Loads the 26 pictures of size (32 or 48); style is always 2 (wood for the
// dark squares). 0, after a beep and a message box, when the file cannot be
// opened; a picture missing from it stays unloaded without a word.
int zGetBoardBitmaps(int size, int style);
void zFreeBoardBitmaps();
// Picture index of the loaded size, or nullptr.
const QImage* zSquareImage(int index);

// The twelve piece cursors: 1 when all are there, else a message box and 0.
int zLoadCursors();
void zDeleteCursors();
// The picture of the cursor of displayed code 1..6 (white) or -1..-6 (black), or nullptr.
const QImage* zCursorImage(int code);
