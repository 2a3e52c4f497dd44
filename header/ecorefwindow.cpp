/*
 * Builds the small ECO look-up window and opens or closes it on the same command. The constructor
 * registers the window as the look-up's view, so that ZUPDATEECO can fill it through zSetCodeText
 * and zSetLines, while Enter in the field runs zLookUp. Closing hides the window and withdraws it
 * from the look-up at once, but the object itself is deleted later, so the code must allow for a
 * closed window that still exists.
 */
#include "ecorefwindow.h"

#include <QCloseEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "command.h"
#include "commands.h"
#include "fixedstr.h"

namespace {

// Becomes null by itself when the window is deleted, so it never dangles after the delete on
// close.
QPointer<EcoRefWindow> hWecoref;

constexpr int ECOREFW = 280;
// The caption bar the window system adds is not part of the placement's height.
constexpr int CAPTIONH = 24;
constexpr int CODEMAX = 4;

// Lines step inwards so that opening, variation and sub-variation read as an outline.
struct tagEcoLine {
    int x, y, w, h;
};
constexpr tagEcoLine ecoLines[3] = {{10, 40, 260, 15}, {20, 55, 250, 15}, {30, 70, 240, 15}};

}  // namespace

EcoRefWindow::EcoRefWindow(tagGlobalParams* g, const tagWhere& where, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ECO Code Reference"));
    // At least 90 high, because the third line ends at 70 + 15 = 85: a placement of 120 gives 96,
    // one of 100 gives 90 instead of 76.
    setGeometry(where.x, where.y, ECOREFW, std::max(where.h - CAPTIONH, 90));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    if (g && g->hBrushGRAY2) pal.setBrush(QPalette::Window, *static_cast<const QBrush*>(g->hBrushGRAY2));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    code_ = new QLineEdit(this);
    code_->setGeometry(64, 10, 46, 24);
    code_->setMaxLength(CODEMAX);
    // The field holds upper case only, whatever is typed or put into it.
    connect(code_, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString up = t.toUpper();
        if (up != t) {
            const int at = code_->cursorPosition();
            // setText emits textChanged again; that second pass finds the text already in upper
            // case and stops. It also moves the cursor to the end, hence the saved position.
            code_->setText(up);
            code_->setCursorPosition(at);
        }
    });
    connect(code_, &QLineEdit::returnPressed, this, [this] { zLookUp(); });

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(174, 10, 40, 24);
    ok_->setFocusPolicy(Qt::TabFocus);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    for (int i = 0; i < 3; ++i) {
        lines_[i] = new QLabel(this);
        lines_[i]->setGeometry(ecoLines[i].x, ecoLines[i].y, ecoLines[i].w, ecoLines[i].h);
        lines_[i]->setTextFormat(Qt::PlainText);
        if (g && g->hFont12) lines_[i]->setFont(*static_cast<const QFont*>(g->hFont12));
    }
    zEcoRefSetView(this);
}

EcoRefWindow::~EcoRefWindow() {
    // A new window may have registered between this one's close and its deferred delete; the test
    // keeps that newer registration alive.
    if (zEcoRefView() == this) zEcoRefSetView(nullptr);
}

void EcoRefWindow::zSetCodeText(const char* code) { code_->setText(QString::fromLatin1(code ? code : "")); }

void EcoRefWindow::zSetLines(const char* line1, const char* line2, const char* line3) {
    const char* texts[3] = {line1, line2, line3};
    for (int i = 0; i < 3; ++i) lines_[i]->setText(QString::fromLatin1(texts[i] ? texts[i] : ""));
}

void EcoRefWindow::zLookUp() {
    const std::string code = code_->text().toLatin1().toStdString();
    char l1[ECOSTRLEN], l2[ECOSTRLEN], l3[ECOSTRLEN];
    zEcoLookupLines(code.c_str(), l1, l2, l3);
    zSetLines(l1, l2, l3);
}

void EcoRefWindow::closeEvent(QCloseEvent* e) {
    // Gone from the look-up at once, before the deferred delete.
    if (zEcoRefView() == this) zEcoRefSetView(nullptr);
    QWidget::closeEvent(e);
}

void EcoRefWindow::paintEvent(QPaintEvent*) {}   // the children show everything

void ZECOREFON(tagGlobalParams* lpglobal, Normal* lpnormal, tagWhere where) {
    if (EcoRefWindow* w = zEcoRefWindow()) {
        w->close();
        platform::zSendCommand(lpglobal ? lpglobal->hWmain : nullptr, CMD_FOCUS, 0);
        return;
    }
    QWidget* owner = lpglobal ? dynamic_cast<QWidget*>(lpglobal->hWmain) : nullptr;
    hWecoref = new EcoRefWindow(lpglobal, where, owner);
    hWecoref->show();
    hWecoref->codeField()->setFocus();
    const std::string code(lpnormal ? zFieldView(lpnormal->opening_ecocode) : std::string_view());
    // Setting the text does not look it up, so zLookUp must follow to fill the lines.
    hWecoref->zSetCodeText(code.c_str());
    hWecoref->zLookUp();
}

void ZECOREFOFF() {
    if (EcoRefWindow* w = zEcoRefWindow()) w->close();
}

// A hidden window counts as closed, so a call that comes after close but before the deferred
// delete opens a new one.
EcoRefWindow* zEcoRefWindow() { return hWecoref && !hWecoref->isHidden() ? hWecoref.data() : nullptr; }
