/*
 * Carries out the host's services with Qt. Old flags and button ids are translated to Qt's values
 * on the way into a message box, and the button pressed is translated back. waitShown_ links
 * setCursor and messageBox: it tells whether this host has a wait cursor on Qt's override stack,
 * so that pushes and pops stay paired. The main window is held by a QPointer, which turns null
 * when the window is destroyed, and the calls that look into it test for that.
 */
#include "qt/qthost.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include "qt/textcodec.h"

namespace platform {

namespace {

QMessageBox::StandardButton zQtButton(int id) {
    switch (id) {
    case IDOK: return QMessageBox::Ok;
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

QMessageBox::Icon zQtIcon(unsigned flags) {
    // The mask takes out the button and default bits: 0x124 leaves 0x20, the question icon. Hand
    // and stop share one value, as do asterisk and information, so one case serves both names.
    switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int QtHost::messageBox(const std::string& text, const std::string& caption, unsigned flags) {
    // The box starts without buttons; those that zBoxButtons lists are added one by one.
    QMessageBox box(zQtIcon(flags), zBytesToQString(caption), zBytesToQString(text), QMessageBox::NoButton, main_);
    std::vector<int> ids = zBoxButtons(flags);
    for (int id : ids) box.addButton(zQtButton(id));
    int def = zDefaultButton(flags);
    box.setDefaultButton(zQtButton(def));
    // Escape answers Cancel where there is one, else the default.
    bool hasCancel = std::find(ids.begin(), ids.end(), IDCANCEL) != ids.end();
    box.setEscapeButton(zQtButton(hasCancel ? IDCANCEL : def));
    // A wait cursor must not hide that the program waits for an answer.
    bool wait = waitShown_;
    if (wait) QApplication::restoreOverrideCursor();
    int r = box.exec();
    if (wait) QApplication::setOverrideCursor(Qt::WaitCursor);
    // exec returns Qt's button value, so the ids shown are searched for the one that maps to it.
    for (int id : ids) {
        if (zQtButton(id) == r) return id;
    }
    // Reached when the result matches no button shown; the answer is then the same as for Escape.
    return hasCancel ? IDCANCEL : def;
}

void QtHost::beep() { QApplication::beep(); }

bool QtHost::clipboardHasText() {
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasText();
}

std::optional<std::string> QtHost::clipboardText() {
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    if (!m || !m->hasText()) return std::nullopt;
    // Text leaves the program as UTF-8; what comes in is taken the same way.
    return QGuiApplication::clipboard()->text().toUtf8().toStdString();
}

bool QtHost::setClipboardText(const std::string& bytes) {
    QGuiApplication::clipboard()->setText(zBytesToQString(bytes));
    return true;
}

bool QtHost::setClipboardPicture(const Picture& picture) {
    // The copy below reads width times height pixels, so a 3 by 2 picture must bring exactly 6.
    // The casts come before the multiplication to keep the product out of int range limits.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return false;
    QImage img(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are copied one at a time through scanLine, which gives the start of each row in
        // Qt's own buffer.
        auto* row = reinterpret_cast<uint32_t*>(img.scanLine(y));
        std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width, picture.width, row);
    }
    QGuiApplication::clipboard()->setImage(img);
    return true;
}

void QtHost::pumpEvents() {
    // The scan and the save ask once a game: a million games must not mean a
    // million passes through the event loop. Every 20 ms keeps the progress
    // bar moving and Cancel answering.
    if (pumped_.isValid() && pumped_.elapsed() < 20) return;
    QApplication::processEvents();
    // Started after the events have run, so that the time spent handling them does not count
    // towards the 20 ms.
    pumped_.start();
}

// A zero timer fires from the event loop, so fn does not run inside the call to post.
void QtHost::post(std::function<void()> fn) { QTimer::singleShot(0, qApp, std::move(fn)); }

void QtHost::setCursor(CursorShape shape) {
    // Override cursors stack up in Qt. Asking for Wait twice pushes only one, and a single Arrow
    // takes it off again.
    if (shape == CursorShape::Wait && !waitShown_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitShown_ = true;
    } else if (shape == CursorShape::Arrow && waitShown_) {
        QApplication::restoreOverrideCursor();
        waitShown_ = false;
    }
}

bool QtHost::isMainMinimized() { return main_ && main_->isMinimized(); }

// The count is not used: Qt's alert takes a duration, not a number of flashes.
void QtHost::flashMain(int) {
    if (main_) QApplication::alert(main_);
}

}  // namespace platform
