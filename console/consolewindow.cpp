#include "consolewindow.h"

#include <QMainWindow>
#include <QPainter>
#include <QPointer>

#include "command.h"
#include "commands.h"
#include "qt/conpictures.h"

namespace {

QPointer<ConsoleWindow> hWnd1;

}  // namespace

// ---- buttons ----

ConButton::ConButton(const tagConButton& b, QWidget* parent) : QAbstractButton(parent), id_(b.id) {
    setText(QString::fromLatin1(b.text));
    setToolTip(QString::fromLatin1(b.tip));
    setAccessibleName(toolTip());
    // A click leaves the keyboard where it was; the console decides.
    setFocusPolicy(Qt::NoFocus);
    zReload();
}

void ConButton::zReload() {
    // At the screen's own pixels.
    const double scale = devicePixelRatioF();
    normal_ = zConLoadBitmap(zConPicture(id_, BN_PAINT), scale);
    pressed_ = zConLoadBitmap(zConPicture(id_, BN_HILITE), scale);
    disabled_ = zConLoadBitmap(zConPicture(id_, BN_DISABLE), scale);
    update();
}

int ConButton::zState() const {
    if (!isEnabled()) return BN_DISABLE;
    return isDown() ? BN_HILITE : BN_PAINT;
}

void ConButton::paintEvent(QPaintEvent*) {
    const int s = zState();
    const QPixmap& pm = s == BN_DISABLE ? disabled_ : s == BN_HILITE ? pressed_ : normal_;
    if (pm.isNull()) return;   // a picture that failed to load is not drawn
    QPainter p(this);
    p.drawPixmap(0, 0, pm);
}

// ---- the console ----

ConsoleWindow::ConsoleWindow(tagGlobalParams* g, const tagWhere& where, int width, QWidget* parent)
    : QWidget(parent), global_(g) {
    setGeometry(where.x, where.y, where.w, where.h);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    // A click on a button must not move the focus by itself: only the
    // buttons that say so hand it on (through focusInEvent, command 500).
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < NCONBUTTONS; ++i) {
        const tagConButton& b = conButtons[i];
        auto* button = new ConButton(b, this);
        const tagWhere w = zConButtonWhere(b.id, width);
        button->setGeometry(w.x, w.y, w.w, w.h);
        const int id = b.id;
        connect(button, &QAbstractButton::clicked, this, [this, id] { zClicked(id); });
        buttons_[i] = button;
    }
    zConsoleSetView(this);
}

ConsoleWindow::~ConsoleWindow() {
    if (zConsoleView() == this) zConsoleSetView(nullptr);
}

ConButton* ConsoleWindow::button(int id) const {
    for (ConButton* b : buttons_) {
        if (b && b->id() == id) return b;
    }
    return nullptr;
}

void ConsoleWindow::zEnableButton(int id, int on) {
    if (ConButton* b = button(id)) b->setEnabled(on != 0);
}

void ConsoleWindow::zRedrawEco() {
    if (ConButton* b = button(CON_ECO)) {
        b->setDown(false);
        b->zReload();
    }
}

void ConsoleWindow::zClicked(int id) {
    // The button may be gone when the command returns (the main window closes).
    QPointer<ConsoleWindow> self(this);
    platform::zSendCommand(global_ ? global_->hWmain : nullptr, zConCommand(id), 0);
    if (self && id != CON_ECO) setFocus(Qt::OtherFocusReason);
}

void ConsoleWindow::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    platform::zSendCommand(global_ ? global_->hWmain : nullptr, CMD_FOCUS, 0);
}

void ConsoleWindow::paintEvent(QPaintEvent*) {
    // A raised bevel around the client rectangle.
    QPainter p(this);
    const int l = 0, t = 0, r = width(), b = height();
    const QColor grey(127, 127, 127);
    p.setPen(grey);
    p.drawLine(r - 1, t, r - 1, b - 1);
    p.drawLine(r - 1, b - 1, l, b - 1);
    p.setPen(Qt::white);
    p.drawLine(l, b - 1, l, t);
    p.drawLine(l, t, r - 1, t);
    p.drawLine(r - 2, t + 1, r - 2, b - 2);
    p.drawLine(r - 2, b - 2, l + 1, b - 2);
    p.setPen(grey);
    p.drawLine(l + 1, b - 2, l + 1, t + 1);
    p.drawLine(l + 1, t + 1, r - 2, t + 1);
}

void ZCONSOLEON(tagGlobalParams* global, tagWhere where, int width) {
    if (hWnd1 || !global) return;
    QWidget* main = dynamic_cast<QWidget*>(global->hWmain);
    // The panes live in the main window's client area.
    if (auto* mw = qobject_cast<QMainWindow*>(main); mw && mw->centralWidget()) main = mw->centralWidget();
    if (!main) return;
    hWnd1 = new ConsoleWindow(global, where, width, main);
    hWnd1->show();
}

ConsoleWindow* zConsoleWindow() { return hWnd1.data(); }
