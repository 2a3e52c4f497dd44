/*
 * Supplies the drawing helpers that windows have in common. The font and brush lookups take the
 * object the application record points to and fall back on one made here when that pointer is
 * null. The border functions draw lines inside the given rectangle, and the rest convert old
 * colour, placement and metric values to and from Qt's types.
 */
#include "qt/paneparts.h"

#include <QFontMetrics>
#include <algorithm>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace {
const QColor kGrey(127, 127, 127);
}

const QFont& zLabelFont(const tagGlobalParams& g) {
    // Made once, on the first call, so the returned reference stays valid when the record holds no
    // font.
    static const QFont fallback = zMakeLabelFont();
    return g.hFont12 ? *static_cast<const QFont*>(g.hFont12) : fallback;
}

QBrush zGrayBrush(const tagGlobalParams& g) {
    if (g.hBrushGRAY2) return *static_cast<const QBrush*>(g.hBrushGRAY2);
    return QBrush(QPixmap(QStringLiteral(":/brushgray2.xpm")));
}

void zUseGrayBackground(QWidget* w, const tagGlobalParams& g) {
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Window, zGrayBrush(g));
    w->setPalette(pal);
    // Without this Qt would not paint the palette's window brush behind the widget.
    w->setAutoFillBackground(true);
}

// Red is in the lowest byte, then green, then blue: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor zColor(unsigned long rgb) {
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

QRect zRect(const tagWhere& w) { return QRect(w.x, w.y, w.w, w.h); }

// QRect's right() and bottom() are the last pixels inside. For a 10 by 10 rectangle at 0,0 the
// black edge lies on row and column 9, the grey one on 8.
void zDrawRaised(QPainter& p, const QRect& r) {
    p.setPen(Qt::white);
    p.drawLine(r.left(), r.bottom() - 1, r.left(), r.top());
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.setPen(kGrey);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.bottom() - 1, r.right() - 1, r.top() + 1);
    p.setPen(Qt::black);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.bottom(), r.right(), r.top());
}

void zDrawSunken(QPainter& p, const QRect& r) {
    p.setPen(kGrey);
    p.drawLine(r.left(), r.bottom(), r.left(), r.top());
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.setPen(Qt::white);
    // Starting one pixel in leaves the bottom left corner grey; the right edge spares the top
    // right corner likewise.
    p.drawLine(r.left() + 1, r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.bottom(), r.right(), r.top() + 1);
}

QPixmap zPicture(const char* name) { return QPixmap(QStringLiteral(":/%1.xpm").arg(QLatin1String(name))); }

QFont zMakeLabelFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    f.setBold(true);
    return f;
}

QFont zMakeFixedFont() {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(13);
    return f;
}

tagPOINT zGetMetrics(const QFont& font) {
    QFontMetrics fm(font);
    // A font may report negative leading, which must not make the line lower than its height.
    return tagPOINT{fm.averageCharWidth(), fm.height() + std::max(0, fm.leading())};
}
