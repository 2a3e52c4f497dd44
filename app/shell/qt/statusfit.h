#pragma once
// Status texts that do not fit their field are never cut blindly: a path
// loses the middle of its directory, so that the file's name stays; other
// texts get a smaller font, and are elided only when that is not enough. The
// whole text is then the field's tool tip.
#include <QFont>
#include <QFontMetrics>
#include <QString>

class QLabel;

// "Current file:  /some/where/games.pgn": a prefix ending in two blanks, then a path.
void zFitPathText(QLabel* label, const QString& text);
void zFitText(QLabel* label, const QString& text, const QFont& font);
// The text a label shows when text is fitted to width in the label's font.
QString zElidePath(const QString& text, const QFontMetrics& fm, int width);
