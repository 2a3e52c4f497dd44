/*
 * Shows the recorded errors one at a time in a single tool window. ZEREPORTREFRESH opens, reuses
 * or deletes that window and starts it at the first error; Next and Prev then move the current
 * error kept behind the zEreport calls, and zOutErr puts its texts into the labels. The window
 * holds no error position of its own, so the position has to be moved before zOutErr is called.
 */
#include "shell/ereportwindow.h"

#include <QPointer>

#include "command.h"
#include "ereport.h"
#include "ereptext.h"
#include "qt/paneparts.h"
#include "qt/textcodec.h"

namespace {

// Becomes null by itself when the window is deleted, whether by its closing or by its owner.
QPointer<EreportWindow> hWerep;

// The caption bar the window system adds is not part of the placement's height.
constexpr int CAPTIONH = 24;

QString zText(const std::string& s) { return platform::zBytesToQString(s); }

}  // namespace

EreportWindow::EreportWindow(tagGlobalParams* g, const tagWhere& where, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), global_(g) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Diagnostic Report"));
    zUseGrayBackground(this, *g);
    const int w = where.w, h = where.h, hf = g->font12.y;
    // The gap above each of the three buttons, which are 20 high: with h = 200, q is 30 and they
    // stand at 30, 80 and 130.
    const int q = (h - 80) / 4;
    setGeometry(where.x, where.y, w, h - CAPTIONH);

    caption_ = new QLabel(this);
    caption_->setGeometry(8, 4, w - 80, hf);
    caption_->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        lines_[i] = new QLabel(this);
        lines_[i]->setGeometry(6, (i + 1) * hf + 12, w - 84, hf);
        lines_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (QLabel* l : {caption_, lines_[0], lines_[1], lines_[2]}) {
        l->setFont(zLabelFont(*g));
        // Plain text keeps QLabel from reading error texts that contain angle brackets as markup.
        l->setTextFormat(Qt::PlainText);
    }
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(w - 60, q, 46, 20);
    prev_ = new QPushButton(QStringLiteral("Prev"), this);
    prev_->setGeometry(w - 60, 2 * q + 20, 46, 20);
    prev_->setEnabled(false);
    next_ = new QPushButton(QStringLiteral("Next"), this);
    next_->setGeometry(w - 60, 3 * q + 40, 46, 20);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
    connect(next_, &QPushButton::clicked, this, [this] { zNext(); });
    connect(prev_, &QPushButton::clicked, this, [this] { zPrev(); });
}

QPushButton* EreportWindow::button(int id) const {
    switch (id) {
    case 611: return ok_;
    case 612: return next_;
    case 613: return prev_;
    default: return nullptr;
    }
}

void EreportWindow::zOutErr() {
    const tagErrorText t = zErrorText(zEreportIerror());
    caption_->setText(zText(t.caption));
    lines_[0]->setText(zText(t.line1));
    lines_[1]->setText(zText(t.line2));
    lines_[2]->setText(zText(t.line3));
}

// At the last error nothing changes. After a step forward there is an error to go back to, so Prev
// is enabled outright and only Next has to ask; zPrev mirrors this.
void EreportWindow::zNext() {
    if (!zEreportNext(global_->hWmain)) return;
    zOutErr();
    prev_->setEnabled(true);
    next_->setEnabled(zEreportCanNext());
}

void EreportWindow::zPrev() {
    if (!zEreportPrev(global_->hWmain)) return;
    zOutErr();
    next_->setEnabled(true);
    prev_->setEnabled(zEreportCanPrev());
}

void ZEREPORTREFRESH(tagGlobalParams* lpglobal, tagWhere where) {
    // Closing hides the window at once but deletes it later from the event loop. Dropping the
    // pointer here makes a new window open below instead of reusing one about to vanish.
    if (!lpglobal) return;
    // A window closed with OK is on its way out.
    if (hWerep && hWerep->isHidden()) hWerep = nullptr;
    const int nerrors = ZGETERRORCOUNT();
    if (nerrors == 0) {
        delete hWerep.data();
        return;
    }
    if (!hWerep) {
        hWerep = new EreportWindow(lpglobal, where, dynamic_cast<QWidget*>(lpglobal->hWmain));
        hWerep->show();
    }
    hWerep->button(613)->setEnabled(false);
    hWerep->button(612)->setEnabled(nerrors > 1);
    zEreportFirst(lpglobal->hWmain);
    hWerep->zOutErr();
}

EreportWindow* zEreportWindow() { return hWerep && !hWerep->isHidden() ? hWerep.data() : nullptr; }
