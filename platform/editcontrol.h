#pragma once
// The multi-line edit control: text with "\r\n" line ends, lines numbered from
// 0, positions counted in that text (a line end counts 2). A QPlainTextEdit is
// behind it in the program, a string in memory elsewhere.
#include <string>

namespace platform {

class EditControl {
public:
    virtual ~EditControl();

    virtual int lineCount() const = 0;                 // at least 1, as the control counts
    virtual std::string line(int index) const = 0;     // without its line end; "" past the end
    virtual std::string text() const = 0;              // whole text, lines joined by "\r\n"
    virtual int textLength() const = 0;
    virtual void setText(const std::string& bytes) = 0;  // replaces all; clears undo and modified

    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;

    virtual bool canUndo() const = 0;
    virtual void undo() = 0;                           // takes back the last change

    virtual void setSelection(int start, int end) = 0;
    virtual int selectionStart() const = 0;
    virtual int selectionEnd() const = 0;
    virtual void replaceSelection(const std::string& bytes) = 0;
    virtual void cut() = 0;                            // through the host's clipboard
    virtual void copy() = 0;
    virtual void paste() = 0;

    virtual int lineIndex(int line) const = 0;         // position of the line's start, -1 past the end
    virtual int lineFromPosition(int pos) const = 0;
    virtual int firstVisibleLine() const = 0;
    virtual void scrollToLine(int line) = 0;           // make line the first visible one
    virtual void setFocus() = 0;
};

}  // namespace platform
