#pragma once
// The host of the program: Qt message boxes, beeps, clipboard and cursor.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include "host.h"

namespace platform {

class QtHost : public Host {
public:
    // The window that owns message boxes; may be set once it exists.
    void setMainWindow(QWidget* w) { main_ = w; }
    QWidget* mainWindow() const { return main_; }

    int messageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void beep() override;
    bool clipboardHasText() override;
    std::optional<std::string> clipboardText() override;
    bool setClipboardText(const std::string& bytes) override;
    bool setClipboardPicture(const Picture& picture) override;
    void pumpEvents() override;
    void post(std::function<void()> fn) override;
    void setCursor(CursorShape shape) override;
    bool isMainMinimized() override;
    void flashMain(int times) override;

private:
    QPointer<QWidget> main_;
    QElapsedTimer pumped_;   // since events were last processed
    bool waitShown_ = false;
};

}  // namespace platform
