#pragma once
// The services a window system gave the program: message boxes, beeps, the
// clipboard, the cursor, the message queue. platform::host() is the current
// host: the Qt host in the program, a MemoryHost in tests and corvane-cli.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Message box buttons, icons and default button, as the old flags.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_TYPEMASK = 0xF,
    MB_ICONHAND = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
    MB_DEFBUTTON1 = 0x000,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_DEFMASK = 0xF00,
};

// Answers of a message box.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// The buttons a box of these flags shows, in order, and the one it answers
// when the user just presses Enter.
std::vector<int> zBoxButtons(unsigned flags);
int zDefaultButton(unsigned flags);

enum class CursorShape { Arrow, Wait };

// A picture in 32-bit ARGB, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

class Host {
public:
    virtual ~Host();
    // Shows a modal box owned by the main window and returns the button chosen.
    virtual int messageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
    // The default beep (MessageBeep(0)); the error beep is the same sound here.
    virtual void beep() = 0;
    virtual bool clipboardHasText() = 0;
    // The clipboard's text as bytes, or nothing when it holds no text.
    virtual std::optional<std::string> clipboardText() = 0;
    virtual bool setClipboardText(const std::string& bytes) = 0;
    virtual bool setClipboardPicture(const Picture& picture) = 0;
    // Runs pending events once (the scan and save loops call this per game or line).
    virtual void pumpEvents() = 0;
    // Runs fn after the current event has been handled (PostMessage).
    virtual void post(std::function<void()> fn) = 0;
    virtual void setCursor(CursorShape shape) = 0;
    virtual bool isMainMinimized() = 0;
    virtual void flashMain(int times) = 0;
};

Host& host();
// Makes h the current host and returns the previous one. h must outlive its use.
Host* setHost(Host* h);

}  // namespace platform
