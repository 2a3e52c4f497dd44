#pragma once
// What the file store needs of the main window besides its commands: the file
// commands (New, Open, Save, Save As) are turned off while a save runs. The
// main window implements it; without one nothing happens.

class ShellView {
public:
    virtual ~ShellView();
    virtual void zEnableFileIO(int on) = 0;
};

// The main window the store talks to (none at first); returns the previous one.
ShellView* zSetShellView(ShellView* view);
void zEnableFileIO(int on);

// Turns the file commands off for its life. Nested ones count: the outermost
// turns them on again, on every way out of the scope.
class FileIOOff {
public:
    FileIOOff();
    ~FileIOOff();
    FileIOOff(const FileIOOff&) = delete;
    FileIOOff& operator=(const FileIOOff&) = delete;
};
