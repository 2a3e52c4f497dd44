#pragma once
// What the program's windows share: the label font and the brushes of the
// application record, colours as the old 32-bit values, the borders, the
// program's pictures and placements.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>

#include "global.h"

class QPainter;
class QWidget;

// The label font and the gray pattern brush that the main window keeps in the record.
const QFont& zLabelFont(const tagGlobalParams& g);
QBrush zGrayBrush(const tagGlobalParams& g);
// Gives a window the gray pattern background.
void zUseGrayBackground(QWidget* w, const tagGlobalParams& g);

QColor zColor(unsigned long rgb);
QRect zRect(const tagWhere& w);

// A three-dimensional border on the rectangle r: raised (white above and to
// the left, grey and black below and to the right) or sunken (the reverse).
void zDrawRaised(QPainter& p, const QRect& r);
void zDrawSunken(QPainter& p, const QRect& r);

// The program's pictures by resource name ("focuson", "focusoff", "rbutton", "tofile", "corvane").
QPixmap zPicture(const char* name);

// Fonts: the label font ("MS Sans Serif", bold, 12 pixels high) and the
// fixed-pitch font of the game text.
QFont zMakeLabelFont();
QFont zMakeFixedFont();
// Average character width and line height of a font.
tagPOINT zGetMetrics(const QFont& font);
