// icongen: draws the program's icon for the desktop, the picture of the
// window icon (a black pawn on a corner of the board) as vector shapes, and
// writes it as corvane.svg and as corvane-N.png for each size N given.
//
//   icongen OUTDIR SIZE...
//
// One drawing serves both: the shapes are written out as SVG paths and
// painted into the PNGs, so the two cannot drift apart.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int UNITS = 256;   // the drawing's coordinates run from 0 to UNITS

struct Shape {
    QPainterPath path;
    QColor fill;
};

// The colours of the window icon: frame, light and dark squares, the piece.
std::vector<Shape> zIcon() {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(8, 8, 240, 240), 24, 24);

    QPainterPath light, dark;
    light.addRect(QRectF(24, 24, 104, 104));
    light.addRect(QRectF(128, 128, 104, 104));
    dark.addRect(QRectF(128, 24, 104, 104));
    dark.addRect(QRectF(24, 128, 104, 104));

    QPainterPath head, collar, body, base;
    head.addEllipse(QPointF(128, 66), 30, 30);
    collar.addRoundedRect(QRectF(90, 98, 76, 18), 9, 9);
    body.moveTo(106, 112);
    body.cubicTo(106, 148, 92, 176, 74, 196);
    body.lineTo(182, 196);
    body.cubicTo(164, 176, 150, 148, 150, 112);
    body.closeSubpath();
    base.addRoundedRect(QRectF(58, 190, 140, 30), 10, 10);
    const QPainterPath pawn = head.united(collar).united(body).united(base).simplified();

    // A light rim keeps the black piece apart from the dark squares at any size.
    QPainterPathStroker rim;
    rim.setWidth(10);
    rim.setJoinStyle(Qt::RoundJoin);
    const QPainterPath outline = rim.createStroke(pawn).united(pawn).simplified();

    return {{frame, QColor(0x4A, 0x2A, 0x10)}, {light, QColor(0xE8, 0xD0, 0xA0)},
            {dark, QColor(0xA0, 0x6A, 0x3A)},  {outline, QColor(0xE8, 0xD0, 0xA0)},
            {pawn, QColor(0x10, 0x10, 0x10)}};
}

// Six significant digits are finer than any pixel of the largest picture.
QString zNum(qreal v) { return QString::number(v, 'g', 6); }

// The path as SVG path data: moves, lines and cubic curves.
QString zSvgPath(const QPainterPath& p) {
    QString d;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        if (!d.isEmpty()) d += u' ';
        if (e.isMoveTo()) {
            d += QStringLiteral("M%1 %2").arg(zNum(e.x), zNum(e.y));
        } else if (e.isLineTo()) {
            d += QStringLiteral("L%1 %2").arg(zNum(e.x), zNum(e.y));
        } else if (e.isCurveTo() && i + 2 < p.elementCount()) {
            const QPainterPath::Element c2 = p.elementAt(i + 1), to = p.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(zNum(e.x), zNum(e.y), zNum(c2.x), zNum(c2.y), zNum(to.x), zNum(to.y));
            i += 2;
        }
    }
    return d;
}

bool zWriteSvg(const QString& file, const std::vector<Shape>& shapes) {
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                      .arg(UNITS);
    for (const Shape& s : shapes) {
        svg += QStringLiteral("  <path fill=\"%1\" fill-rule=\"%2\" d=\"%3\"/>\n")
                   .arg(s.fill.name(), s.path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero")
                                                                           : QStringLiteral("evenodd"),
                        zSvgPath(s.path));
    }
    svg += QStringLiteral("</svg>\n");
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(svg.toUtf8()) > 0;
}

QImage zPaint(const std::vector<Shape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(static_cast<qreal>(size) / UNITS, static_cast<qreal>(size) / UNITS);
    p.setPen(Qt::NoPen);
    for (const Shape& s : shapes) {
        p.setBrush(s.fill);
        p.drawPath(s.path);
    }
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icongen OUTDIR SIZE...\n");
        return 2;
    }
    const QString out = QFile::decodeName(argv[1]);
    const std::vector<Shape> shapes = zIcon();
    if (!zWriteSvg(out + QStringLiteral("/corvane.svg"), shapes)) {
        std::fprintf(stderr, "icongen: cannot write %s/corvane.svg\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString file = out + QStringLiteral("/corvane-%1.png").arg(size);
        if (size < 1 || size > 1024 || !zPaint(shapes, size).save(file, "PNG")) {
            std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
