#pragma once
// Drawing the board from the square pictures: which picture a square takes,
// the pictures' names, where a square stands, and what a play redraws. Every
// square is one ready-made picture of the square with its man on it.
#include <cstdint>

#include "board.h"

constexpr int NSQPICTURES = 26;  // the pictures of one size
constexpr int SQNAMELEN = 8;

// Name templates of the pictures by index; the size characters (1 and 2) are
// rewritten to the size loaded.
extern const char* const sqnames[NSQPICTURES];

// The name of picture index at size (32 or 48), e.g. "p32g1ww".
void zSquareName(int index, int size, char (&out)[SQNAMELEN]);

// 1 for a dark square: a1 is dark.
inline int zSquareColour(int x, int y) { return (x + y) % 2 == 0 ? 1 : 0; }

// Index of the picture for a displayed code on a light or dark square.
int zPictureIndex(int code, int dark);
// The picture square (x, y) of board shows now (a square held by an
// animation shows what stood there before the play).
int zSquarePicture(const Board& board, int x, int y);
// The picture of square (x, y) in the position itself, whatever a slide shows meanwhile.
int zPositionPicture(const Board& board, int x, int y);

// 1 when the movement setting animates plays ("slide", or "slash").
int zMovementSlides();
