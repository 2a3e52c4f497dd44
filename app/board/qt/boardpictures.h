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

// Opens the picture file once for the run (again when its path changes).
// 0, after a beep and a message box, when it cannot be opened.
int zOpenBoardArt();

// Loads the 26 pictures of squares of size pixels on a screen of scale
// pixels per point; style is always 2 (wood for the dark squares). The 32
// and 48 pixel squares at scale 1 come from the picture file: 0, after a beep
// and a message box, when it cannot be opened; a picture missing from it stays
// unloaded without a word. Every other size is painted by the board art
// library at the screen's own pixel size (a few sizes are kept).
int zGetBoardBitmaps(int size, int style, double scale = 1.0);
void zFreeBoardBitmaps();
// Picture index of the loaded size, or nullptr. Its pixels are the screen's:
// zBoardPictureScale() times the square size.
const QImage* zSquareImage(int index);
// The square size and scale of the pictures loaded.
int zBoardPictureSize();
double zBoardPictureScale();
// Device pixels of a square of size at scale: the pictures are painted this large.
int zDevicePixels(int size, double scale);

// The twelve piece cursors: 1 when all are there, else a message box and 0.
int zLoadCursors();
void zDeleteCursors();
// The cursors for squares of size at scale: the built-in 32 pixel ones up to
// 48 pixel squares at scale 1, else painted at the screen's pixels and two
// thirds of a square.
void zCursorsFor(int size, double scale);
// The picture of the cursor of displayed code 1..6 (white) or -1..-6 (black),
// or nullptr. Its device pixel ratio is the screen's.
const QImage* zCursorImage(int code);
