/*
 * Runs an in-memory host and edit control through the calls a program makes, and checks what they
 * record. Each host test installs a MemoryHost behind the global host(), so calls made through
 * host() land in an object whose answers, events and clipboard the test can set and read.
 * MemoryEdit shares that clipboard for cut, copy and paste. The last test covers the packing of
 * two signed words into one command parameter.
 */
#include <gtest/gtest.h>

#include "command.h"
#include "host.h"
#include "memory/memoryedit.h"
#include "memory/memoryhost.h"

using namespace platform;

namespace {

// Restoring in the destructor matters because a failed ASSERT returns from the test early. The
// destructor body runs before h is destroyed, so the global host does not keep pointing at a dead
// object.
struct HostScope {
    MemoryHost h;
    Host* old;
    HostScope() { old = setHost(&h); }
    ~HostScope() { setHost(old); }
};

TEST(MemoryHost, AnswersFromTheQueueThenWithTheDefaultButton) {
    HostScope s;
    s.h.answers = {IDNO, IDCANCEL};
    EXPECT_EQ(host().messageBox("Save changes?", "Corvane", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(host().messageBox("Again?", "Corvane", MB_YESNOCANCEL), IDCANCEL);

    struct Case {
        unsigned flags;
        int expected;
    } defaults[] = {
        {MB_OK | MB_ICONEXCLAMATION, IDOK},
        {MB_YESNOCANCEL, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_OKCANCEL | MB_DEFBUTTON3, IDOK},  // no third button: the first
    };
    for (const Case& c : defaults) EXPECT_EQ(host().messageBox("t", "c", c.flags), c.expected) << c.flags;

    auto boxes = s.h.eventsOf(HostEvent::MessageBox);
    // Two queued answers plus six defaults make eight boxes; the test stops here on a mismatch
    // because the indexes below depend on it.
    ASSERT_EQ(boxes.size(), 8u);
    EXPECT_EQ(boxes[0].text, "Save changes?");
    EXPECT_EQ(boxes[0].caption, "Corvane");
    EXPECT_EQ(boxes[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_FALSE(boxes[1].defaulted);
    EXPECT_TRUE(boxes[2].defaulted);
}

TEST(MemoryHost, RecordsEverythingInOrder) {
    HostScope s;
    host().beep();
    host().setCursor(CursorShape::Wait);
    host().messageBox("game too big", "Corvane", MB_OK);
    host().setClipboardText("1. e4 e5");
    host().setCursor(CursorShape::Arrow);
    // Comparing the kinds as one list checks the order across different calls, and that the second
    // Cursor event is kept.
    std::vector<HostEvent::Kind> kinds;
    for (const auto& e : s.h.events) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<HostEvent::Kind>{HostEvent::Beep, HostEvent::Cursor, HostEvent::MessageBox,
                                                   HostEvent::Clipboard, HostEvent::Cursor}));
    EXPECT_EQ(s.h.events[1].cursor, CursorShape::Wait);
    EXPECT_EQ(s.h.beepCount(), 1);
    ASSERT_TRUE(host().clipboardHasText());
    EXPECT_EQ(*host().clipboardText(), "1. e4 e5");
}

TEST(MemoryHost, PostedCommandsRunWhenEventsArePumped) {
    HostScope s;
    struct Target : CommandTarget {
        std::vector<std::pair<int, intptr_t>> got;
        intptr_t zCommand(int id, intptr_t l) override {
            got.emplace_back(id, l);
            return 0;
        }
    } t;
    // A posted command waits for pumpEvents while a sent one runs at once, so 503 arrives before
    // 576 although it is issued second.
    zPostCommand(&t, 576, MAKELONG(-1, 12));
    zSendCommand(&t, 503, 3);
    ASSERT_EQ(t.got.size(), 1u);
    host().pumpEvents();
    ASSERT_EQ(t.got.size(), 2u);
    EXPECT_EQ(t.got[1].first, 576);
    EXPECT_EQ(HIWORD(t.got[1].second), 12);
    EXPECT_EQ(LOWORD(t.got[1].second), -1);
}

TEST(MemoryEdit, LinesAndWholeTextUseCrLf) {
    MemoryEdit e("[Event \"x\"]\n\n1. e4 e5\r\n2. Nf3 1-0");
    EXPECT_EQ(e.lineCount(), 4);
    EXPECT_EQ(e.line(0), "[Event \"x\"]");
    EXPECT_EQ(e.line(1), "");
    EXPECT_EQ(e.line(3), "2. Nf3 1-0");
    EXPECT_EQ(e.line(4), "");
    EXPECT_EQ(e.text(), "[Event \"x\"]\r\n\r\n1. e4 e5\r\n2. Nf3 1-0");
    EXPECT_EQ(e.lineIndex(2), 15);
    EXPECT_EQ(e.lineFromPosition(16), 2);
    EXPECT_FALSE(e.isModified());

    MemoryEdit empty;
    EXPECT_EQ(empty.lineCount(), 1);
    EXPECT_EQ(empty.text(), "");
    MemoryEdit trailing("a\r\n");
    EXPECT_EQ(trailing.lineCount(), 2);

    // Every line end becomes CRLF: carriage returns before a line feed join it.
    const struct {
        const char* in;
        const char* text;
        int lines;
    } ends[] = {
        {"a\rb", "a\r\nb", 2},         {"a\r\r\nb", "a\r\nb", 2},     {"a\r\rb", "a\r\n\r\nb", 3},
        {"a\n\rb", "a\r\n\r\nb", 3}, {"x\r", "x\r\n", 2},           {"\r\r\r\n\n", "\r\n\r\n", 3},
    };
    // In the last row the three carriage returns join the first line feed as one end and the
    // second line feed makes another, giving three lines.
    for (const auto& c : ends) {
        const MemoryEdit m(c.in);
        EXPECT_EQ(m.text(), c.text) << c.in;
        EXPECT_EQ(m.lineCount(), c.lines) << c.in;
    }
}

TEST(MemoryEdit, CutCopyPasteGoThroughTheClipboardAndUndoTakesBackTheLastChange) {
    HostScope s;
    MemoryEdit e("1. e4 e5\r\n2. Nf3");
    e.setSelection(3, 5);
    e.copy();
    EXPECT_EQ(*s.h.clipboard, "e4");
    EXPECT_FALSE(e.isModified());

    // Eight characters and the CRLF make ten, so the cut removes the whole first line with its
    // end.
    e.setSelection(0, 10);
    e.cut();
    EXPECT_EQ(*s.h.clipboard, "1. e4 e5\r\n");
    EXPECT_EQ(e.text(), "2. Nf3");
    EXPECT_TRUE(e.isModified());
    EXPECT_EQ(e.lineCount(), 1);

    e.setSelection(e.textLength(), e.textLength());
    e.paste();
    EXPECT_EQ(e.text(), "2. Nf31. e4 e5\r\n");
    ASSERT_TRUE(e.canUndo());
    e.undo();
    EXPECT_EQ(e.text(), "2. Nf3");
    e.undo();  // undoing the undo brings the change back, as the control does
    EXPECT_EQ(e.text(), "2. Nf31. e4 e5\r\n");

    e.setText("new");
    EXPECT_FALSE(e.canUndo());
    EXPECT_FALSE(e.isModified());
}

TEST(MemoryEdit, SelectionIsClampedToTheText) {
    MemoryEdit e("abc");
    // A negative start collapses the selection onto its end.
    e.setSelection(-5, 2);
    EXPECT_EQ(e.selectionStart(), 2);
    EXPECT_EQ(e.selectionEnd(), 2);
    e.setSelection(2, 99);
    EXPECT_EQ(e.selectionEnd(), 3);
    // An end of -1 means the end of the text, so the replacement below overwrites all of it.
    e.setSelection(0, -1);
    EXPECT_EQ(e.selectionEnd(), 3);
    e.replaceSelection("x\ny");
    EXPECT_EQ(e.text(), "x\r\ny");
}

TEST(Command, PlyPackingKeepsSignedWords) {
    intptr_t l = MAKELONG(-1, 129);
    // Both halves come back signed: a low word of -1 reads as -1, not 65535, and does not disturb
    // the high word.
    EXPECT_EQ(HIWORD(l), 129);
    EXPECT_EQ(LOWORD(l), -1);
    EXPECT_EQ(LOWORD(MAKELONG(1, 0)), 1);
    EXPECT_EQ(HIWORD(MAKELONG(1, 0)), 0);
}

}  // namespace
