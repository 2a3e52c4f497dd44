#pragma once
// The edit control in memory: a string with "\r\n" line ends, one level of
// undo (undoing twice restores the change, as the old control did), and a
// selection that cut, copy and paste move through the host's clipboard.
#include <string>
#include <vector>

#include "editcontrol.h"

namespace platform {

class MemoryEdit : public EditControl {
public:
    MemoryEdit() { reindex(); }
    explicit MemoryEdit(const std::string& bytes) { setText(bytes); }

    int lineCount() const override;
    std::string line(int index) const override;
    std::string text() const override { return text_; }
    int textLength() const override { return static_cast<int>(text_.size()); }
    void setText(const std::string& bytes) override;

    bool isModified() const override { return modified_; }
    void setModified(bool modified) override { modified_ = modified; }

    bool canUndo() const override { return hasUndo_; }
    void undo() override;

    void setSelection(int start, int end) override;
    int selectionStart() const override { return selStart_; }
    int selectionEnd() const override { return selEnd_; }
    void replaceSelection(const std::string& bytes) override;
    void cut() override;
    void copy() override;
    void paste() override;

    int lineIndex(int line) const override;
    int lineFromPosition(int pos) const override;
    int firstVisibleLine() const override { return firstVisible_; }
    void scrollToLine(int line) override;
    void setFocus() override { focused = true; }

    bool focused = false;

private:
    std::string text_;
    std::vector<int> starts_;   // position of each line's start
    bool modified_ = false;
    bool hasUndo_ = false;
    std::string undoText_;
    int undoSelStart_ = 0, undoSelEnd_ = 0;
    int selStart_ = 0, selEnd_ = 0;
    int firstVisible_ = 0;

    void reindex();
    void change(std::string next, int caret);
};

// Line ends as the control keeps them: every "\n" or lone "\r" becomes "\r\n".
std::string zToCrLf(const std::string& bytes);

}  // namespace platform
