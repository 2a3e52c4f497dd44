#include "shell/progbarwindow.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cstring>

#include "shell/progbar.h"
#include "qt/paneparts.h"

namespace {
QPointer<ProgressBarWindow> hprogress;
const QColor kLightGrey(192, 192, 192);
}  // namespace

ProgressBarWindow::ProgressBarWindow(const tagGlobalParams& g, QWidget* parent) : QWidget(parent), global_(g) {
    zUseGrayBackground(this, g);
}

void ProgressBarWindow::zSend(int msg, unsigned long value) {
    switch (msg) {
    case PBM_SETRANGE: range_ = value; break;
    case PBM_SETPOS: {
        // The scan sets it once a game: the bar is painted again only when
        // what it shows moves (a million games are not a million paints).
        const int right = width() - 3;
        const tagProgress was = zProgressSplit(right, pos_, range_);
        pos_ = value;
        const tagProgress now = zProgressSplit(right, pos_, range_);
        if (was.split == now.split && std::strcmp(was.text, now.text) == 0) return;
        break;
    }
    case PBM_SETCOLOR: rgbcolor_ = value; break;
    default: return;
    }
    repaint();
}

void ProgressBarWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The bar: one pixel in from every side and two more off the right and bottom.
    const int left = 1, top = 1, right = width() - 3, bottom = height() - 3;
    if (right <= left || bottom <= top) return;

    p.setPen(QPen(Qt::black, 1));
    p.drawLine(right, top + 4, right, bottom);
    p.drawLine(right, bottom, left + 4, bottom);
    p.setPen(QPen(QColor(127, 127, 127), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(right + 2, top + 5, right + 2, bottom + 2);
    p.drawLine(right + 2, bottom + 2, left + 6, bottom + 2);

    const tagProgress pr = zProgressSplit(right, pos_, range_);
    const QString text = QString::fromLatin1(pr.text);
    p.setFont(zLabelFont(global_));
    QFontMetrics fm(p.font());
    const int tw = fm.horizontalAdvance(QStringLiteral("100%"));
    const QRect textRect(left + (right - left - tw) / 2, top + (bottom - top - fm.height()) / 2, tw, fm.height());
    const QColor bar = zColor(rgbcolor_);
    const int split = std::clamp(pr.split, left, right);

    // The filled part: light text on the bar colour; the rest the other way round.
    const QRect filled(left, top, split - left, bottom - top);
    const QRect empty(split, top, right - split, bottom - top);
    for (int part = 0; part < 2; ++part) {
        const QRect& clip = part == 0 ? filled : empty;
        if (clip.width() <= 0) continue;
        p.save();
        p.setClipRect(clip);
        p.fillRect(clip, part == 0 ? bar : kLightGrey);
        p.setPen(part == 0 ? kLightGrey : bar);
        p.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, text);
        p.restore();
    }
}

void zProgressBarOn(const tagGlobalParams& g, QWidget* parent, int x, int y, int w, int h) {
    if (hprogress) return;
    hprogress = new ProgressBarWindow(g, parent);
    hprogress->setGeometry(x, y, w, h);
    hprogress->show();
}

void zProgressBarOff() { delete hprogress.data(); }

ProgressBarWindow* zProgressBar() { return hprogress.data(); }
