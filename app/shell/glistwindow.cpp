#include "shell/glistwindow.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <limits>
#include <string>

#include "commands.h"
#include "store/gfile.h"
#include "shell/progbar.h"
#include "shell/progbarwindow.h"
#include "qt/paneparts.h"
#include "shell/qt/statusfit.h"
#include "qt/textcodec.h"
#include "shell/shell.h"
#include "shell/findgames.h"
#include "shell/wintitle.h"
#include "store/gfilter.h"

namespace {

QPointer<GlistWindow> hWglist;

const QColor kLightGrey(192, 192, 192);

// The keys the list handles, by Qt key.
const std::pair<int, int> keymap[] = {
    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_Home, VK_HOME},    {Qt::Key_End, VK_END},
    {Qt::Key_Up, VK_UP},         {Qt::Key_Down, VK_DOWN},
};

// The control strip's controls: text, command (0 for a label), and x, y, w, h
// on a small and on a large screen. x counts from the strip's left edge, from
// its right edge, or from the Cancel button's x; a width of 0 or less is the
// strip's width minus that, a height of 0 the label font's. A control whose
// placement is all 0 is not on that screen.
enum Anchor { LEFT, RIGHT, CANCEL };
struct tagStripControl {
    const char* text;
    int id;
    Anchor anchor;
    int small[4];
    int large[4];
};
constexpr int STRIPH = 50;
constexpr int CANCELX = -58;
const tagStripControl stripControls[] = {
    {"Game List Controls", 0, LEFT, {10, 6, -20, 0}, {10, 6, -20, 0}},
    {"Undo", CMD_GLISTUNDO, LEFT, {10, 24, 48, 18}, {10, 24, 48, 18}},
    {"Cut", CMD_GLISTCUT, LEFT, {60, 24, 48, 18}, {60, 24, 48, 18}},
    {"insert:", 0, LEFT, {0, 0, 0, 0}, {116, 27, 40, 15}},
    {"Before", CMD_GLISTBEFORE, LEFT, {120, 24, 48, 18}, {156, 24, 48, 18}},
    {"After", CMD_GLISTAFTER, LEFT, {170, 24, 48, 18}, {206, 24, 48, 18}},
    {"I/0:", 0, CANCEL, {0, 0, 0, 0}, {-26, 27, 25, 15}},
    {"Cancel", CMD_CANCELIO, RIGHT, {CANCELX, 24, 48, 18}, {CANCELX, 24, 48, 18}},
};

}  // namespace

// ---- list area ----

GlistArea::GlistArea(const tagGlobalParams& g, QWidget* parent) : QWidget(parent), global_(g) {
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kLightGrey);
    setPalette(pal);
    setAutoFillBackground(true);
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->hide();
    connect(bar_, &QScrollBar::actionTriggered, this, [this](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: glist.zGlistScroll(SB_LINEUP); break;
        case QAbstractSlider::SliderSingleStepAdd: glist.zGlistScroll(SB_LINEDOWN); break;
        case QAbstractSlider::SliderPageStepSub: glist.zGlistScroll(SB_PAGEUP); break;
        case QAbstractSlider::SliderPageStepAdd: glist.zGlistScroll(SB_PAGEDOWN); break;
        case QAbstractSlider::SliderMove: glist.zGlistScroll(SB_THUMBTRACK, bar_->sliderPosition()); break;
        default: break;
        }
        // The list decides where it stands.
        bar_->setSliderPosition(glist.first);
    });
}

int GlistArea::lineWidth() const { return bar_->isVisible() ? width() - bar_->width() : width(); }

void GlistArea::resizeEvent(QResizeEvent*) {
    const int bw = bar_->sizeHint().width();
    bar_->setGeometry(width() - bw, 0, bw, height());
}

QString GlistArea::zShownLine(int i) {
    tagGlistLine line;
    return zGlistLine(i, line) ? platform::zBytesToQString(line.gline) : QString();
}

void GlistArea::paintEvent(QPaintEvent*) {
    if (gfile.ngames < 1) return;
    QPainter p(this);
    p.setFont(zLabelFont(global_));
    const int h = glist.lineh;
    const int cx = global_.font12.x;
    const int w = lineWidth();
    // Numbers of more than four digits push the result and the players right,
    // by the width of the digits they add: a shorter list keeps its layout.
    const int digits = static_cast<int>(std::to_string(gfile.ngames).size());
    const int dx = digits > 4 ? (digits - 4) * p.fontMetrics().horizontalAdvance(QLatin1Char('0')) : 0;
    for (int row = glist.first; row <= glist.last; ++row) {
        const int i = glist.zGameOfRow(row);
        const int y = (row - glist.first) * h;
        const bool highlighted = glist.sel && glist.selline == i;
        tagGlistLine line;
        const bool drawn = zGlistLine(i, line) && line.drawn;
        const tagGlistColours c = zGlistColours(line, highlighted);
        if (highlighted) p.fillRect(QRect(1, y, w - 2, h), zColor(c.back));
        if (!drawn) continue;
        p.setPen(zColor(c.text));
        p.drawText(QRect(12 * cx + dx, y, w - 12 * cx - dx, h), Qt::AlignLeft | Qt::AlignTop, zShownLine(i));
        p.drawText(QRect(7 * cx + dx, y, 5 * cx, h), Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(line.result));
        const QString number = QString::fromLatin1(line.number);
        const QRect nrect(0, y, 7 * cx + dx, h);
        if (c.numberopaque) {
            QRect br = p.boundingRect(nrect, Qt::AlignLeft | Qt::AlignTop, number);
            p.fillRect(br, zColor(c.numberback));
        }
        p.setPen(zColor(c.numbertext));
        p.drawText(nrect, Qt::AlignLeft | Qt::AlignTop, number);
    }
}

void GlistArea::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        glist.zGlistLButtonDown(e->position().toPoint().y());
    } else if (e->button() == Qt::RightButton) {
        glist.zGlistRButtonDown();
    }
}

void GlistArea::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) glist.zGlistLDoubleClick();
}

void GlistArea::keyPressEvent(QKeyEvent* e) {
    for (const auto& [qtkey, vk] : keymap) {
        if (e->key() == qtkey) {
            glist.zGlistKey(vk);
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void GlistArea::wheelEvent(QWheelEvent* e) {
    // Three lines a notch, as the scroll bar's arrows would.
    wheel_ += e->angleDelta().y();
    while (wheel_ >= 120) {
        wheel_ -= 120;
        for (int i = 0; i < 3; ++i) glist.zGlistScroll(SB_LINEUP);
    }
    while (wheel_ <= -120) {
        wheel_ += 120;
        for (int i = 0; i < 3; ++i) glist.zGlistScroll(SB_LINEDOWN);
    }
    bar_->setSliderPosition(glist.first);
}

// ---- list frame ----

GlistWindow::GlistWindow(const tagGlobalParams& g, const tagWhere& where, QWidget* parent)
    : QWidget(parent), global_(g), Wmain_(where), focuson_(zPicture("focuson")), focusoff_(zPicture("focusoff")),
      rbutton_(zPicture("rbutton")) {
    zUseGrayBackground(this, g);
    area_ = new GlistArea(g, this);
    msg1_ = new QLabel(this);
    msg2_ = new QLabel(this);
    for (QLabel* l : {msg1_, msg2_}) {
        l->setFont(zLabelFont(g));
        l->setAlignment(Qt::AlignCenter);
        l->setTextFormat(Qt::PlainText);
    }
    zPlace();
}

void GlistWindow::zPlace() {
    const tagWhere& where = Wmain_;
    setGeometry(zRect(where));
    const int F = global_.font12.y;
    area_->setGeometry(8, 8, where.w - 16, where.h - 53);
    const int y1 = where.h - 11 - 2 * F;
    msg1_->setGeometry(8, y1, area_->width(), F);
    msg2_->setGeometry(8, y1 + F + 2, area_->width() - 48, F);
}

void GlistWindow::zMoveTo(const tagWhere& where) {
    if (where.x == Wmain_.x && where.y == Wmain_.y && where.w == Wmain_.w && where.h == Wmain_.h) return;
    Wmain_ = where;
    zPlace();
    glist.zGlistResize(area_->height());
    // The status lines are fitted to the new width.
    zSetMsg(1, glist.msg1.c_str());
    zSetMsg(2, glist.msg2.c_str());
    // An open control strip hangs from the new bottom edge.
    if (zConIsOn()) {
        zConOff();
        zConOn();
        zConApply();
    }
    update();
}

GlistWindow::~GlistWindow() {
    glist.zGlistOff();
    delete strip_.data();
}

void GlistWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    zDrawRaised(p, rect());
    for (QWidget* w : std::initializer_list<QWidget*>{area_, msg1_, msg2_})
        zDrawSunken(p, w->geometry().adjusted(-1, -1, 1, 1));
    p.drawPixmap(Wmain_.w - 24, Wmain_.h - 24, glist.FOCUSON ? focuson_ : focusoff_);
    p.drawPixmap(Wmain_.w - 40, Wmain_.h - 24, rbutton_);
}

void GlistWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) glist.zGlistRButtonDown();
}

void GlistWindow::zPaintList() { area_->update(); }

void GlistWindow::zSetScrollBar(int range, int pos) {
    QScrollBar* bar = area_->bar();
    const QSignalBlocker block(bar);
    if (range < 1) {
        bar->hide();
    } else {
        bar->setRange(1, range);
        bar->setPageStep(glist.maxmoves);
        bar->setValue(pos);
        bar->show();
    }
}

void GlistWindow::zSetMsg(int n, const char* str) {
    // File names are bytes; show them as UTF-8 where they are.
    const QString text = platform::zBytesToQString(str ? str : "");
    if (n == 1) {
        zFitPathText(msg1_, text);
        // Line 1 follows the open file, and so does the main window's title.
        if (QWidget* top = window(); top && top != this) top->setWindowTitle(QString::fromUtf8(zMainTitle().c_str()));
    } else {
        zFitText(msg2_, text, zLabelFont(global_));
    }
}

void GlistWindow::zShowFocus() { update(Wmain_.w - 24, Wmain_.h - 24, 16, 16); }

void GlistWindow::zFocusList() { area_->setFocus(Qt::OtherFocusReason); }

void GlistWindow::zPbarOn() {
    // The frame keeps the focus while its list is hidden, or it would pass to the next pane.
    if (area_->hasFocus()) setFocus(Qt::OtherFocusReason);
    area_->hide();
    const QRect a = area_->geometry();
    zProgressBarOn(global_, this, a.x() + (a.width() - 200) / 2, a.y() + (a.height() - 20) / 2 + 2, 200, 20);
}

void GlistWindow::zPbarOff() {
    zProgressBarOff();
    area_->show();
    if (hasFocus()) area_->setFocus(Qt::OtherFocusReason);
}

void GlistWindow::zPbarSend(int msg, unsigned long value) {
    if (ProgressBarWindow* bar = zProgressBar()) bar->zSend(msg, value);
}

void GlistWindow::zConOn() {
    if (zConIsOn()) return;
    strip_ = new GlistConWindow(global_, Wmain_, parentWidget());
    strip_->show();
    strip_->raise();
}

void GlistWindow::zConOff() {
    // A right click on the strip closes it from within its own handler.
    if (!strip_) return;
    strip_->hide();
    strip_->deleteLater();
    strip_ = nullptr;
}

bool GlistWindow::zConIsOn() { return !strip_.isNull(); }

int GlistWindow::zAskGameNumber(int most, int current) {
    // Any number of digits is taken as typed (a box that stopped at the
    // last game would cut 50000 to 5000 in a file of 40,000): the list says
    // when the number is out of range.
    bool ok = false;
    const int n = QInputDialog::getInt(this, QStringLiteral("Go to game"),
                                       QStringLiteral("Game number (1 to %1):").arg(most), current, 1,
                                       std::numeric_limits<int>::max(), 1, &ok);
    return ok ? n : 0;
}

void GlistWindow::zConApply() {
    if (strip_) strip_->zApply(glist);
}

// ---- control strip ----

GlistConWindow::GlistConWindow(const tagGlobalParams& g, const tagWhere& Wmain, QWidget* parent) : QWidget(parent) {
    // It hangs from the list's bottom edge, over whatever lies below.
    setGeometry(Wmain.x, Wmain.y + Wmain.h - 6, Wmain.w, STRIPH);
    zUseGrayBackground(this, g);
    const bool large = g.crt.x >= 800;
    const int cancelx = width() + CANCELX;
    for (const tagStripControl& c : stripControls) {
        const int* r = large ? c.large : c.small;
        if (!r[0] && !r[1] && !r[2] && !r[3]) continue;
        const int x = r[0] + (c.anchor == RIGHT ? width() : c.anchor == CANCEL ? cancelx : 0);
        const int w = r[2] > 0 ? r[2] : width() + r[2];
        const int h = r[3] > 0 ? r[3] : g.font12.y;
        // A button exists only where its command is carried out.
        if (c.id && !zCommandKnown(c.id)) continue;
        QWidget* control;
        if (c.id) {
            auto* b = new QPushButton(QString::fromLatin1(c.text), this);
            const int id = c.id;
            connect(b, &QPushButton::clicked, this, [id] { glist.zGlistConCommand(id); });
            b->setFocusPolicy(Qt::NoFocus);
            buttons_[c.id] = b;
            control = b;
        } else {
            auto* l = new QLabel(QString::fromLatin1(c.text), this);
            l->setAlignment(Qt::AlignCenter);
            control = l;
        }
        control->setFont(zLabelFont(g));
        control->setGeometry(x, r[1], w, h);
    }
}

QPushButton* GlistConWindow::button(int id) const {
    auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

void GlistConWindow::zApply(const Glist& list) {
    const std::pair<int, int> flags[] = {{CMD_GLISTUNDO, list.ENUNDO},     {CMD_GLISTCUT, list.ENCUT},
                                         {CMD_GLISTBEFORE, list.ENBEFORE}, {CMD_GLISTAFTER, list.ENAFTER},
                                         {CMD_CANCELIO, list.ENCANCEL}};
    for (const auto& [id, on] : flags) {
        if (QPushButton* b = button(id)) b->setEnabled(on != 0);
    }
    // Placing a game waits while the list shows found games; the buttons say why.
    const QString why = gfilter.zIsOn() ? QString::fromLatin1(FINDPLACINGOFF) : QString();
    for (int id : {CMD_GLISTBEFORE, CMD_GLISTAFTER}) {
        if (QPushButton* b = button(id)) b->setToolTip(why);
    }
}

void GlistConWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    zDrawRaised(p, rect());
}

void GlistConWindow::mousePressEvent(QMouseEvent* e) {
    // A right click on the strip closes it, as on the list.
    if (e->button() == Qt::RightButton) glist.zGlistRButtonDown();
}

// ---- opening ----

int zGlistOn(const tagGlobalParams& g, const tagWhere& where, QWidget* client) {
    if (hWglist) return 1;
    hWglist = new GlistWindow(g, where, client);
    hWglist->show();
    glist.zGlistOn(hWglist, g.hWmain, hWglist->area()->height(), g.font12.y);
    glist.zGlistReDisplay();
    return 1;
}

GlistWindow* zGlistWindow() { return hWglist.data(); }
