/*
 * Puts the play list on screen with Qt widgets and hands input to the shared playlist object,
 * which keeps the rules and the state. Clicks, keys, wheel turns and scroll requests go in through
 * its z-calls, and it answers through the PlistView methods that PlistWindow overrides. Placements
 * also come from playlist, so its layout has to run before geometry is read. The control strip is
 * a sibling window, made on demand and tracked by a QPointer. ZPLISTON builds and connects the one
 * window, and ZPLISTOFF destroys it.
 */
#include "plistwindow.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "playlist.h"
#include "qt/paneparts.h"
#include "qt/textcodec.h"

using namespace scoresheet;
using scoresheet::playlist;

namespace {

// A QPointer turns null by itself when the window is destroyed, also when its parent deletes it,
// so ZPLISTON can then build a new one.
QPointer<PlistWindow> hWnd;

// The keys the move list handles, by Qt key.
const std::pair<int, int> keymap[] = {
    {Qt::Key_Left, VK_LEFT}, {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Home, VK_HOME},     {Qt::Key_End, VK_END},
    {Qt::Key_Up, VK_UP},     {Qt::Key_Down, VK_DOWN},   {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
};

// The step buttons and Save: id, text.
const std::pair<int, const char*> stepButtons[] = {
    {ID_FREWIND, "<<"}, {ID_REWIND, "<"}, {ID_FORWARD, ">"}, {ID_FFORWARD, ">>"}, {ID_SAVE, "Save"},
};

// A scroll bar's action as the request the list's rules take; -1 for none.
int zScrollCode(int action) {
    // The jumps to either end fall to the default: the slots below then make no request and just
    // put the thumb back.
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return -1;
    }
}

// The cast cuts the fraction off: 12.7 becomes 12.
tagPOINT zPoint(const QPointF& p) { return tagPOINT{static_cast<int>(p.x()), static_cast<int>(p.y())}; }

// The move list drawn with a painter.
class QtPlistPaint : public PlistPaint {
public:
    explicit QtPlistPaint(QPainter& p) : p_(p) {}
    void zTextOut(int x, int y, const std::string& text, uint32_t rgb) override {
        p_.setPen(zColor(rgb));
        // A rectangle is used because y is the top of the row; drawText with a bare point would
        // take y as the baseline. Each byte of text becomes one Latin-1 character.
        p_.drawText(QRect(x, y, 2000, playlist.font.y), Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(text));
    }
    void zFrameRect(const tagRECT& r, uint32_t rgb) override {
        QPen pen(zColor(rgb), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        // The 2-pixel pen straddles the outline, hence the inset by 1. With left 0 and right 10 it
        // fills columns 0, 1, 9 and 10, so the frame stays within r, both edges included.
        p_.drawRect(QRect(QPoint(r.left + 1, r.top + 1), QPoint(r.right - 1, r.bottom - 1)));
    }

private:
    QPainter& p_;
};

}  // namespace

// ---- move list ----

PlistList::PlistList(const QFont& font, QWidget* parent) : QWidget(parent), font_(font) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, and the hand cursor
    // would not follow the pointer.
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, zColor(LISTBACK));
    setPalette(pal);
    setAutoFillBackground(true);
    bar_ = new QScrollBar(Qt::Vertical, this);
    // Its own menu ("Scroll here") would move the thumb and neither the rows nor the board.
    bar_->setContextMenuPolicy(Qt::NoContextMenu);
    // A click on the bar leaves the keyboard focus where it was, so the arrow keys keep working in
    // the list.
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setRange(0, 0);
    // Qt emits actionTriggered after moving the slider position but before taking it over as the
    // value, so the position set in this slot is the one that counts.
    connect(bar_, &QScrollBar::actionTriggered, this, [this](int action) {
        if (const int code = zScrollCode(action); code >= 0) playlist.zVScroll(code, bar_->sliderPosition());
        // The list decides where it stands.
        bar_->setSliderPosition(playlist.vscroll);
    });
}

void PlistList::resizeEvent(QResizeEvent*) {
    const int bw = bar_->sizeHint().width();
    bar_->setGeometry(width() - bw, 0, bw, height());
}

void PlistList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font_);
    QtPlistPaint paint(p);
    playlist.zDisplayList(&paint);
}

void PlistList::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        playlist.zListLButtonDown(zPoint(e->position()));
    } else if (e->button() == Qt::RightButton) {
        playlist.zListRButtonDown();
    }
}

void PlistList::mouseMoveEvent(QMouseEvent* e) {
    setCursor(playlist.zListMouseMove(zPoint(e->position())) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PlistList::leaveEvent(QEvent*) {
    cur = 0;
    setCursor(Qt::ArrowCursor);
}

void PlistList::keyPressEvent(QKeyEvent* e) {
    for (const auto& [qtkey, vk] : keymap) {
        // Only the key is compared, so modifiers make no difference. A handled key ends here; the
        // others go to the base class, which lets the parent have them.
        if (e->key() == qtkey) {
            playlist.zListKey(vk);
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void PlistList::focusInEvent(QFocusEvent* e) {
    playlist.zListSetFocus();
    QWidget::focusInEvent(e);
}

void PlistList::wheelEvent(QWheelEvent* e) {
    // A row a notch, as the scroll bar's arrows would.
    wheel_ += e->angleDelta().y();
    // A notch is 120 units, and fine devices send less at a time. The rest stays in wheel_: three
    // steps of 50 make 150, which scrolls one row and keeps 30.
    for (; wheel_ >= 120; wheel_ -= 120) playlist.zVScroll(SB_LINEUP);
    for (; wheel_ <= -120; wheel_ += 120) playlist.zVScroll(SB_LINEDOWN);
    bar_->setSliderPosition(playlist.vscroll);
}

// ---- play list main window ----

PlistWindow::PlistWindow(const tagGlobalParams& g, const tagWhere& where, const QFont& font, QWidget* parent)
    : QWidget(parent), global_(g), Wmain_(where), focuson_(zPicture("focuson")), focusoff_(zPicture("focusoff")),
      rbutton_(zPicture("rbutton")) {
    // global_ is a reference that zConOn uses again later, so g must outlive the window.
    setGeometry(zRect(where));
    zUseGrayBackground(this, g);
    list_ = new PlistList(font, this);
    list_->setGeometry(zRect(playlist.Wlist));
    caption_ = new QLabel(this);
    caption_->setGeometry(zRect(playlist.Wcaption));
    caption_->setFont(zLabelFont(g));
    caption_->setAlignment(Qt::AlignCenter);
    // Plain text keeps Qt from reading anything in the players' names as markup.
    caption_->setTextFormat(Qt::PlainText);
    plyscroll_ = new QScrollBar(Qt::Horizontal, this);
    plyscroll_->setGeometry(zRect(playlist.Wplayto));
    plyscroll_->setFocusPolicy(Qt::NoFocus);
    plyscroll_->setContextMenuPolicy(Qt::NoContextMenu);
    plyscroll_->setRange(0, 0);
    // A small thumb: paging is the list's own (eight plies), not the bar's.
    plyscroll_->setPageStep(1);
    connect(plyscroll_, &QScrollBar::actionTriggered, this, [this](int action) {
        if (const int code = zScrollCode(action); code >= 0) playlist.zPlyScroll(code, plyscroll_->sliderPosition());
        // The bar shows the ply the board reached.
        plyscroll_->setSliderPosition(splaypos);
    });
    // Save has no placement in playlist: it sits 20 from the left and 27 above the bottom, so at
    // height 300 its y is 273. zMoveTo holds the same table, and the two must agree. Each id in
    // stepButtons needs an entry, since at() throws for a missing one.
    const std::map<int, tagWhere> places = {
        {ID_FREWIND, playlist.Wfrewind}, {ID_REWIND, playlist.Wrewind}, {ID_FORWARD, playlist.Wforward},
        {ID_FFORWARD, playlist.Wfforward}, {ID_SAVE, {20, static_cast<int16_t>(where.h - 27), 40, 18}},
    };
    for (const auto& [id, text] : stepButtons) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setGeometry(zRect(places.at(id)));
        b->setFocusPolicy(Qt::NoFocus);
        if (id == ID_SAVE) b->setFont(zLabelFont(g));
        // Before C++20 a lambda cannot capture a structured binding, hence the plain copy.
        const int cid = id;
        connect(b, &QPushButton::clicked, this, [cid] { playlist.zMainButton(cid); });
        buttons_[id] = b;
    }
}

void PlistWindow::zMoveTo(const tagWhere& where) {
    // An unchanged place ends here, which spares the forced redisplay and the closing and
    // reopening of the strip.
    if (where.x == Wmain_.x && where.y == Wmain_.y && where.w == Wmain_.w && where.h == Wmain_.h) return;
    // Stored before anything else, because zConOn and the painting work from Wmain_.
    Wmain_ = where;
    playlist.zLayout(where, playlist.font);
    setGeometry(zRect(where));
    list_->setGeometry(zRect(playlist.Wlist));
    caption_->setGeometry(zRect(playlist.Wcaption));
    plyscroll_->setGeometry(zRect(playlist.Wplayto));
    const std::map<int, tagWhere> places = {
        {ID_FREWIND, playlist.Wfrewind}, {ID_REWIND, playlist.Wrewind}, {ID_FORWARD, playlist.Wforward},
        {ID_FFORWARD, playlist.Wfforward}, {ID_SAVE, {20, static_cast<int16_t>(where.h - 27), 40, 18}},
    };
    for (const auto& [id, b] : buttons_) b->setGeometry(zRect(places.at(id)));
    // Rows that now fit all are shown from the first.
    playlist.vscroll = static_cast<int16_t>(std::min(0, std::max<int>(playlist.vscroll, playlist.maxmoves - playlist.zRowCount())));
    FORCE = 1;
    playlist.zReDisplayList();
    // An open control strip stands beside the play list's new place.
    if (zConIsOn()) {
        zConOff();
        zConOn();
    }
    update();
}

PlistWindow::~PlistWindow() {
    // The strip is a child of this window's parent, so Qt would not delete it along with this
    // window. If the parent has already done so, the pointer is null and delete does nothing.
    delete strip_.data();
    // The rules must not keep calling a view that is gone; a different view connected since then
    // is left alone.
    if (playlist.hWnd == this) zPlistConnect(nullptr, {}, {});
}

QPushButton* PlistWindow::button(int id) const {
    auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

void PlistWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    zDrawRaised(p, rect().adjusted(1, 1, 0, 0));
    zDrawSunken(p, list_->geometry().adjusted(-2, -1, 1, 1));
    // QRect::bottom() is the last row inside: a list at y 10 with height 200 ends at 209, and the
    // lower panel starts at 213.
    const int top = list_->geometry().bottom() + 4;
    zDrawSunken(p, QRect(QPoint(6, top), QPoint(width() - 7, height() - 9)));
    // zShowFocus repaints just this 16 by 16 corner, so the two positions must change together.
    p.drawPixmap(Wmain_.w - 24, Wmain_.h - 24, FOCUSON ? focuson_ : focusoff_);
    p.drawPixmap(Wmain_.w - 40, Wmain_.h - 24, rbutton_);
}

void PlistWindow::mousePressEvent(QMouseEvent* e) {
    // A button passes a right click on: it is the button's, not the window's.
    if (qobject_cast<QAbstractButton*>(childAt(e->position().toPoint()))) return;
    if (e->button() == Qt::RightButton) playlist.zListRButtonDown();
}

// repaint() draws before it returns, while the update() in zRepaintRect waits for the event loop
// and may be merged with others.
void PlistWindow::zRepaintList() { list_->repaint(); }

void PlistWindow::zRepaintRect(const tagRECT& r) {
    list_->update(QRect(QPoint(r.left - 1, r.top - 1), QPoint(r.right + 1, r.bottom + 1)));
}

void PlistWindow::zSetListScroll(int min, int max, int pos) {
    QScrollBar* bar = list_->bar();
    // Blocked signals keep these settings from coming back through actionTriggered as scroll
    // requests.
    const QSignalBlocker block(bar);
    // The range goes first, because setValue clips to it: with the opening range of 0 to 0, a
    // position of 12 would end up as 0.
    bar->setRange(min, max);
    bar->setPageStep(std::max<int>(1, playlist.maxmoves));
    bar->setValue(pos);
}

void PlistWindow::zEnableSteps(int back, int forward) {
    // button() gives nullptr for an unknown id; these four exist because the constructor makes
    // them from stepButtons.
    button(ID_FREWIND)->setEnabled(back != 0);
    button(ID_REWIND)->setEnabled(back != 0);
    button(ID_FORWARD)->setEnabled(forward != 0);
    button(ID_FFORWARD)->setEnabled(forward != 0);
}

void PlistWindow::zSetPlyScroll(int max, int pos) {
    const QSignalBlocker block(plyscroll_);
    plyscroll_->setRange(0, max);
    plyscroll_->setValue(pos);
    plyscroll_->setSliderPosition(pos);
}

// The caption carries the players' names: game text, decoded as every window decodes it.
void PlistWindow::zSetCaption(const char* text) { caption_->setText(platform::zBytesToQString(text ? text : "")); }

void PlistWindow::zShow(int on) { setVisible(on != 0); }

void PlistWindow::zFocusList() { list_->setFocus(Qt::OtherFocusReason); }

void PlistWindow::zShowFocus() { update(Wmain_.w - 24, Wmain_.h - 24, 16, 16); }

void PlistWindow::zConOn() {
    if (zConIsOn()) return;
    // Beside the play list, to its left, with its bottom near the list's.
    const tagWhere Wplcon = {static_cast<int16_t>(Wmain_.x - 190), static_cast<int16_t>(Wmain_.y + Wmain_.h - 150),
                             190, 150};
    // The strip shares this window's parent, because Wplcon is in the parent's coordinates and a
    // child would be clipped to the play list. With the list at x 400, y 20 and height 500, the
    // strip stands at 210, 370.
    strip_ = new PlconWindow(global_, Wplcon, lpconfig, parentWidget());
    strip_->show();
    strip_->raise();
}

void PlistWindow::zConOff() {
    // A right click on the strip closes it from within its own handler.
    if (!strip_) return;
    strip_->hide();
    // Deletion waits for the event loop, so a handler of the strip that is still running can
    // finish.
    strip_->deleteLater();
    // Cleared at once, so zConIsOn already says no and zMoveTo can open a new strip in the same
    // call.
    strip_ = nullptr;
}

bool PlistWindow::zConIsOn() { return !strip_.isNull(); }

void PlistWindow::zConSelectFormat(int index) {
    if (!strip_) return;
    QComboBox* formats = strip_->list(ID_FORMAT);
    // A format set by the program must not be reported as a choice made by the user.
    const QSignalBlocker block(formats);
    formats->setCurrentIndex(index);
}

void PlistWindow::zConShowSettings() {
    if (strip_) strip_->zShowSettings(lpconfig);
}

// ---- opening ----

int ZPLISTON(tagGlobalParams* global, const tagWhere& where, Config* config, int show, QWidget* parent) {
    // An open window is left as it is, and the new arguments are ignored.
    if (hWnd) return 1;
    if (!global) return 0;
    zKeepParams(global, config);
    const QFont font = zMakeFixedFont();
    // The layout comes first: the windows are made at its placements.
    playlist.zLayout(where, zGetMetrics(font));
    hWnd = new PlistWindow(*global, where, font, parent);
    // Connected only once its children exist, since the rules call straight into them.
    zPlistConnect(hWnd, where, zGetMetrics(font));
    if (show) hWnd->show();
    return 1;
}

// Deleting null is allowed, so closing twice does no harm. The destructor removes the strip and
// disconnects the rules.
void ZPLISTOFF() { delete hWnd.data(); }

PlistWindow* zPlistWindow() { return hWnd.data(); }
