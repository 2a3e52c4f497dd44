/*
 * Shows one of two bundled Markdown texts in a single reusable window. zShowHelp creates or reuses
 * the window held in hWhelp, loads the chosen text and brings it to the front; the other free
 * functions look up or close that same window.
 */
#include "shell/helpwindow.h"

#include <QGuiApplication>
#include <algorithm>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "aboutdialog.h"

namespace {

// Becomes null by itself when the window is destroyed, whether by closing or along with its owner.
QPointer<HelpWindow> hWhelp;

struct tagHelpText {
    const char* title;
    const char* source;
};
constexpr tagHelpText helpTexts[] = {
    {"Corvane Help: Readme", "qrc:/help/readme.md"},
    {"Corvane Help: Guide", "qrc:/help/guide.md"},
};

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    // Links to the web go to the desktop's browser; links between the texts stay here.
    browser_->setOpenExternalLinks(true);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(close, 0, Qt::AlignRight);
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize crt = s ? s->availableSize() : QSize(1024, 768);
    // On the 1024 by 768 fallback this gives 760 by 708.
    resize(std::min(760, crt.width() - 40), std::min(820, crt.height() - 60));
    UICenterDialog(this);
}

void HelpWindow::zShow(int index) {
    // Any index but 1 shows the readme, so the table is never overrun.
    const tagHelpText& t = helpTexts[index == 1 ? 1 : 0];
    setWindowTitle(QString::fromLatin1(t.title));
    browser_->setSource(QUrl(QString::fromLatin1(t.source)), QTextDocument::MarkdownResource);
}

void zShowHelp(int index, QWidget* owner) {
    // Closing hides the window at once but deletes it later from the event loop; a hidden one is
    // therefore replaced, not shown again.
    if (!hWhelp || hWhelp->isHidden()) {
        if (hWhelp) hWhelp->deleteLater();
        hWhelp = new HelpWindow(owner);
    }
    hWhelp->zShow(index);
    hWhelp->show();
    hWhelp->raise();
    hWhelp->activateWindow();
}

HelpWindow* zHelpWindow() { return hWhelp && !hWhelp->isHidden() ? hWhelp.data() : nullptr; }

void zHelpOff() {
    if (hWhelp) hWhelp->close();
}
