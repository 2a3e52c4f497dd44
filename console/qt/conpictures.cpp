/*
 * Draws the button pictures and the intro picture with QPainter at the wanted scale, reduces them
 * to sixteen colours and keeps the results. zConLoadBitmap looks in its store first; on a miss it
 * calls zDrawIntro, or finds the name in conPictures and calls zDrawButton, which paints the face
 * and then the row's symbol on top. The store is shared by all calls and has no lock, so calls
 * belong on the GUI thread, where QPixmap is used anyway.
 */
#include "qt/conpictures.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>

namespace {

// The sixteen colours every picture is reduced to.
const QList<QRgb>& zPalette16() {
    static const QList<QRgb> p = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0), qRgb(0, 0, 128),   qRgb(128, 0, 128),
        qRgb(0, 128, 128),   qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return p;
}

// Each pixel takes a near palette colour instead of a dither pattern, so flat areas stay flat and
// the soft edges of text turn into hard ones.
QImage zSixteen(const QImage& img) {
    return img.convertToFormat(QImage::Format_Indexed8, zPalette16(), Qt::ThresholdDither | Qt::AvoidDither);
}

enum class Look { Normal, Pressed, Disabled };

const QColor kFace(192, 192, 192), kShadow(128, 128, 128);

// The raised or sunken face of a 34 by 32 button.
void zFace(QPainter& p, Look look) {
    p.fillRect(0, 0, 34, 32, kFace);
    const bool down = look == Look::Pressed;
    p.setPen(Qt::black);
    // A one-point pen makes drawRect cover one point more than its size, so 33 by 31 outlines the
    // full 34 by 32.
    p.drawRect(0, 0, 33, 31);
    p.setPen(down ? kShadow : Qt::white);
    p.drawLine(1, 1, 32, 1);
    p.drawLine(1, 1, 1, 30);
    // Pressed, the lower and right edges take the face colour and vanish, which leaves only the
    // dark upper left edge and looks sunken. Raised, they are shadow lines, doubled below.
    p.setPen(down ? kFace : kShadow);
    p.drawLine(2, 30, 32, 30);
    p.drawLine(32, 2, 32, 30);
    if (!down) {
        p.drawLine(3, 29, 31, 29);
        p.drawLine(31, 3, 31, 29);
    }
}

// Each symbol is drawn into a 22 by 22 box whose top-left corner is the origin.
void zSymNew(QPainter& p, bool grey) {
    const QPolygon page({QPoint(4, 1), QPoint(14, 1), QPoint(19, 6), QPoint(19, 21), QPoint(4, 21)});
    p.setBrush(grey ? kFace : QColor(Qt::white));
    // The outline uses the pen the caller has set. zDrawButton relies on this to get a white and a
    // grey copy from the same function.
    p.drawPolygon(page);
    p.drawPolyline(QPolygon({QPoint(14, 1), QPoint(14, 6), QPoint(19, 6)}));
    if (!grey) {
        p.setPen(QColor(0, 0, 128));
        // Three lines of writing, at y = 10, 13 and 16; the next step, 19, is past the limit.
        for (int y = 10; y <= 18; y += 3) p.drawLine(7, y, 16, y);
    }
}

void zSymOpen(QPainter& p, bool grey) {
    p.setBrush(grey ? kFace : QColor(128, 128, 0));
    p.drawPolygon(QPolygon({QPoint(1, 5), QPoint(7, 5), QPoint(9, 7), QPoint(17, 7), QPoint(17, 20), QPoint(1, 20)}));
    p.setBrush(grey ? kFace : QColor(255, 255, 0));
    p.drawPolygon(QPolygon({QPoint(1, 20), QPoint(5, 11), QPoint(21, 11), QPoint(17, 20)}));
    if (!grey) {
        p.setPen(QColor(0, 128, 0));
        p.drawLine(15, 1, 20, 1);
        p.drawLine(20, 1, 20, 6);
        p.drawLine(20, 1, 13, 8);
    }
}

void zSymSave(QPainter& p, bool grey) {
    p.setBrush(grey ? kFace : QColor(0, 0, 128));
    p.drawRect(2, 1, 18, 19);
    p.setBrush(grey ? kFace : QColor(Qt::white));
    p.drawRect(5, 1, 12, 8);
    p.setBrush(grey ? kFace : kFace);
    p.drawRect(6, 13, 10, 7);
    if (!grey) p.fillRect(12, 14, 2, 5, QColor(0, 0, 128));
}

void zSymRotate(QPainter& p, bool grey) {
    // A small board turned by two arrows.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool dark = (x + y) % 2;
            // Squares of 2 by 2 make a board of 8 by 8 points, from 7 to 14 both ways, inside the
            // ring of the arcs.
            p.fillRect(7 + 2 * x, 7 + 2 * y, 2, 2, dark ? (grey ? kShadow : QColor(0, 128, 0)) : QColor(Qt::white));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey ? kShadow : QColor(128, 0, 0), 2));
    // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock. This arc
    // runs from 30 to 150 degrees and the next from 210 to 330, which leaves gaps at the sides for
    // the arrow heads.
    p.drawArc(2, 2, 18, 18, 30 * 16, 120 * 16);
    p.drawArc(2, 2, 18, 18, 210 * 16, 120 * 16);
    // Without a pen the heads keep their exact size; the two-point pen of the arcs would thicken
    // them.
    p.setPen(Qt::NoPen);
    p.setBrush(grey ? kShadow : QColor(128, 0, 0));
    p.drawPolygon(QPolygon({QPoint(16, 0), QPoint(21, 5), QPoint(14, 6)}));
    p.drawPolygon(QPolygon({QPoint(6, 22), QPoint(1, 17), QPoint(8, 16)}));
}

void zSymEco(QPainter& p, bool on) {
    // A book: red with its letters when the game has a code, grey without.
    p.setBrush(on ? QColor(128, 0, 0) : kShadow);
    p.drawRect(2, 2, 17, 18);
    p.fillRect(19, 4, 2, 17, Qt::white);
    p.setPen(Qt::black);
    p.drawLine(21, 4, 21, 21);
    p.drawLine(4, 21, 21, 21);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(on ? QColor(255, 255, 0) : kFace);
    p.drawText(QRect(2, 6, 17, 10), Qt::AlignCenter, QStringLiteral("ECO"));
}

// One row ties a name to a symbol function, a face and the function's argument. Look sets only the
// face, the offset and the etching, so a disabled row must also pass true to get the grey symbol.
struct tagConPicture {
    const char* name;
    void (*symbol)(QPainter&, bool);
    Look look;
    bool flag;   // the symbol's argument: grey, or for ECO lit
};
// Names here must be in lower case, because the lookup lowers the requested name and then compares
// exactly.
const tagConPicture conPictures[] = {
    {"new", zSymNew, Look::Normal, false},          {"newhi", zSymNew, Look::Pressed, false},
    {"newdis", zSymNew, Look::Disabled, true},      {"open", zSymOpen, Look::Normal, false},
    {"openhi", zSymOpen, Look::Pressed, false},     {"opendis", zSymOpen, Look::Disabled, true},
    {"save", zSymSave, Look::Normal, false},        {"savehi", zSymSave, Look::Pressed, false},
    {"savedis", zSymSave, Look::Disabled, true},    {"rotate", zSymRotate, Look::Normal, false},
    {"rotatehi", zSymRotate, Look::Pressed, false}, {"ecorefon", zSymEco, Look::Normal, true},
    {"ecorefoff", zSymEco, Look::Normal, false},    {"ecorefhi", zSymEco, Look::Pressed, true},
};

// A picture of w by h points at scale pixels a point: drawn at the screen's
// own pixels, never a small picture blown up.
QImage zCanvas(int w, int h, double scale) {
    // Rounded up so that a fractional scale loses no part of the picture: 34 points at 1.25 are
    // 42.5, so 43 pixels. The pixels start undefined, and both callers fill the picture before
    // they draw on it.
    QImage img(static_cast<int>(std::ceil(w * scale)), static_cast<int>(std::ceil(h * scale)), QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    return img;
}

QImage zDrawButton(const tagConPicture& c, double scale) {
    QImage img = zCanvas(34, 32, scale);
    QPainter p(&img);
    zFace(p, c.look);
    // The 22 by 22 box is centred at (6, 5), from (34 - 22) / 2 and (32 - 22) / 2. Pressed, it
    // moves to (7, 6), one point right and down with the face.
    const int off = c.look == Look::Pressed ? 7 : 6;
    if (c.look == Look::Disabled) {
        // Etched: a white copy below and to the right of the grey one.
        p.setPen(Qt::white);
        p.translate(off + 1, off - 1);
        c.symbol(p, c.flag);
        // Back to the origin, else the next translate would add to this one. The grey copy comes
        // second so that it covers the white one except at the edge.
        p.resetTransform();
        p.setPen(kShadow);
    } else {
        p.setPen(Qt::black);
    }
    p.translate(off, off - 1);
    c.symbol(p, c.flag);
    return img;
}

QImage zDrawIntro(double scale) {
    QImage img = zCanvas(144, 190, scale);
    img.fill(QColor(0, 0, 128));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    // A corner of a board under the knight.
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            p.fillRect(12 + 20 * x, 50 + 20 * y, 20, 20, (x + y) % 2 ? QColor(0, 128, 0) : QColor(192, 192, 192));
        }
    }
    p.setPen(Qt::black);
    // Six squares of 20 starting at 12 end at 131, so a frame from 11 to 132 lies just outside
    // them.
    p.drawRect(11, 49, 121, 121);
    QFont glyph(QStringLiteral("DejaVu Sans"));
    glyph.setPixelSize(84);
    p.setFont(glyph);
    // The glyph is drawn as a path, not as text, so that it can have a white outline around a
    // black fill.
    QPainterPath knight;
    knight.addText(24, 150, glyph, QString(QChar(0x265E)));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::black);
    p.drawPath(knight);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(24);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRect(0, 8, 144, 34), Qt::AlignCenter, QStringLiteral("Corvane"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 172, 144, 16), Qt::AlignCenter, QStringLiteral("chess game files"));
    return img;
}

}  // namespace

QPixmap zConLoadBitmap(const char* name, double scale) {
    // Images, not pixmaps, outlive the application object safely.
    static QHash<QString, QImage> loaded;
    if (!name) return {};
    // A scale of zero or less would give a canvas without pixels, so it counts as 1.
    if (scale <= 0) scale = 1.0;
    const QString lower = QString::fromLatin1(name).toLower();
    const QString key = lower + QLatin1Char('@') + QString::number(scale);
    if (auto it = loaded.constFind(key); it != loaded.constEnd()) return QPixmap::fromImage(*it);
    QImage pm;
    if (lower == QLatin1String("intro")) {
        pm = zSixteen(zDrawIntro(scale));
    } else {
        for (const tagConPicture& c : conPictures) {
            if (lower == QLatin1String(c.name)) pm = zSixteen(zDrawButton(c, scale));
        }
    }
    // An unknown name leaves pm null; it is not stored, so the store grows only by pictures that
    // exist.
    if (pm.isNull()) return {};
    pm.setDevicePixelRatio(scale);
    loaded.insert(key, pm);
    return QPixmap::fromImage(pm);
}
