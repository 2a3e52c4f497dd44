/*
 * Stands in for a window system by keeping its state in plain members and logging calls as events.
 * Box, beep, cursor, clipboard-setting and flash calls pass through record, which stores the event
 * and then tells onEvent. Posted functions wait in a queue until pumpEvents or runPosted is
 * called, so a caller decides when they run.
 */
#include "memory/memoryhost.h"

#include <algorithm>

namespace platform {

void MemoryHost::record(HostEvent e) {
    events.push_back(e);
    if (onEvent) onEvent(events.back());
}

int MemoryHost::messageBox(const std::string& text, const std::string& caption, unsigned flags) {
    HostEvent e{HostEvent::MessageBox, text, caption, flags};
    // Queued answers are used up one per box and are not checked against the buttons that flags
    // asks for.
    if (!answers.empty()) {
        e.answer = answers.front();
        answers.pop_front();
    } else {
        e.answer = zDefaultButton(flags);
        e.defaulted = true;
    }
    record(e);
    return e.answer;
}

void MemoryHost::beep() { record(HostEvent{HostEvent::Beep}); }

bool MemoryHost::clipboardHasText() { return clipboard.has_value(); }

std::optional<std::string> MemoryHost::clipboardText() { return clipboard; }

bool MemoryHost::setClipboardText(const std::string& bytes) {
    clipboard = bytes;
    HostEvent e{HostEvent::Clipboard, bytes};
    record(e);
    return true;
}

bool MemoryHost::setClipboardPicture(const Picture& picture) {
    // A picture replaces the text, so clipboardHasText is false afterwards.
    clipboard.reset();
    clipboardPicture = picture;
    record(HostEvent{HostEvent::Clipboard});
    return true;
}

void MemoryHost::pumpEvents() {
    if (onPump) onPump();
    runPosted();
}

void MemoryHost::post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

void MemoryHost::runPosted() {
    while (!posted_.empty()) {
        // Each function leaves the queue before it is called, so it can post more without
        // disturbing the loop.
        auto fn = std::move(posted_.front());
        posted_.pop_front();
        fn();
    }
}

void MemoryHost::setCursor(CursorShape shape) {
    cursor = shape;
    HostEvent e{HostEvent::Cursor};
    e.cursor = shape;
    record(e);
}

bool MemoryHost::isMainMinimized() { return minimized; }

void MemoryHost::flashMain(int times) {
    HostEvent e{HostEvent::Flash};
    // The number of flashes travels in the event's answer field.
    e.answer = times;
    record(e);
}

std::vector<HostEvent> MemoryHost::eventsOf(HostEvent::Kind kind) const {
    std::vector<HostEvent> out;
    std::copy_if(events.begin(), events.end(), std::back_inserter(out),
                 [kind](const HostEvent& e) { return e.kind == kind; });
    return out;
}

int MemoryHost::beepCount() const {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [](const HostEvent& e) { return e.kind == HostEvent::Beep; }));
}

void MemoryHost::clear() {
    events.clear();
    answers.clear();
}

}  // namespace platform
