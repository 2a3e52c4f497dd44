#pragma once
// A host without windows: records every call in order and answers message
// boxes from a queue that the caller fills. A box with no queued answer gets
// its default button and is recorded as such.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host.h"

namespace platform {

struct HostEvent {
    enum Kind { MessageBox, Beep, Cursor, Clipboard, Flash };
    explicit HostEvent(Kind k, std::string t = {}, std::string c = {}, unsigned f = 0)
        : kind(k), text(std::move(t)), caption(std::move(c)), flags(f) {}
    Kind kind;
    std::string text;       // box text, clipboard text
    std::string caption;    // box caption
    unsigned flags = 0;     // box flags
    int answer = 0;         // box answer
    bool defaulted = false; // the box took its default button
    CursorShape cursor = CursorShape::Arrow;
};

class MemoryHost : public Host {
public:
    std::vector<HostEvent> events;
    std::deque<int> answers;          // answers for the coming message boxes, in order
    std::optional<std::string> clipboard;
    Picture clipboardPicture;
    CursorShape cursor = CursorShape::Arrow;
    bool minimized = false;
    // Called for every event as it is recorded (corvane-cli prints boxes with it).
    std::function<void(const HostEvent&)> onEvent;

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

    // Runs the posted calls, also those they post, until none is left.
    void runPosted();
    // Called by pumpEvents, before the posted calls run (tests set the cancel flag here).
    std::function<void()> onPump;

    // The recorded message boxes, beeps, ... alone.
    std::vector<HostEvent> eventsOf(HostEvent::Kind kind) const;
    int beepCount() const;
    void clear();

private:
    std::deque<std::function<void()>> posted_;
    void record(HostEvent e);
};

}  // namespace platform
