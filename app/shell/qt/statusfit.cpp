/*
 * Fits a status text to its label by measuring it against the label's width less 4 pixels. Both
 * label functions set the text first and then the tool tip, which stays empty when the whole text
 * is shown.
 */
#include "shell/qt/statusfit.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

constexpr int MINPIXELS = 8;   // smaller than this is not worth reading

int zRoom(const QLabel* label) { return label->width() - 4; }

void zTip(QLabel* label, const QString& shown, const QString& text) {
    label->setToolTip(shown == text ? QString() : text);
}

}  // namespace

QString zElidePath(const QString& text, const QFontMetrics& fm, int width) {
    if (fm.horizontalAdvance(text) <= width) return text;
    // For "Current file:  /a/b/x.pgn" the prefix runs through the two blanks, dir is "/a/b/" and
    // base is "x.pgn". Without a double blank the prefix is empty.
    const qsizetype sep = text.indexOf(QLatin1String("  "));
    const QString prefix = sep < 0 ? QString() : text.left(sep + 2);
    const QString path = text.mid(prefix.size());
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString dir = path.left(slash + 1);
    const QString base = path.mid(slash + 1);
    const int room = width - fm.horizontalAdvance(prefix) - fm.horizontalAdvance(base);
    if (!dir.isEmpty() && room >= fm.horizontalAdvance(QStringLiteral("\u2026/"))) {
        const QString d = fm.elidedText(dir, Qt::ElideMiddle, room);
        if (!d.isEmpty()) return prefix + d + base;
    }
    // Not even the name fits beside the prefix: the name, cut in its middle.
    return fm.elidedText(prefix.isEmpty() || fm.horizontalAdvance(base) > width ? base : prefix + base,
                         Qt::ElideMiddle, width);
}

void zFitPathText(QLabel* label, const QString& text) {
    const QString shown = zElidePath(text, label->fontMetrics(), zRoom(label));
    label->setText(shown);
    zTip(label, shown, text);
}

void zFitText(QLabel* label, const QString& text, const QFont& font) {
    QFont f = font;
    const int start = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
    // A font sized in points reports a pixel size of -1, so the loop ends after one pass and the
    // text is elided at its given size.
    for (int px = start; px >= MINPIXELS; --px) {
        if (f.pixelSize() > 0) f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(text) <= zRoom(label) || f.pixelSize() <= 0) break;
    }
    label->setFont(f);
    const QString shown = QFontMetrics(f).elidedText(text, Qt::ElideRight, zRoom(label));
    label->setText(shown);
    zTip(label, shown, text);
}
