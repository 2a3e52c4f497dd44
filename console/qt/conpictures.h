#pragma once
// The console library's pictures, drawn when first asked for: the five
// buttons in their states (34 by 32) and the about box's "intro" (144 by 190),
// all in the sixteen colours of the program's other pictures.
#include <QPixmap>

// The picture of that name (compared without regard to case), drawn for a
// screen of scale pixels a point; a null pixmap for a name the library does
// not have.
QPixmap zConLoadBitmap(const char* name, double scale = 1.0);
