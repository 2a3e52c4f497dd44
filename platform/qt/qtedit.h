#pragma once
// The edit control over a QPlainTextEdit. Lines are the document's blocks;
// positions count a line end as two, as the text with "\r\n" does. Bytes put
// in are shown as UTF-8 or Windows-1252 (whichever they are); the text read
// back is UTF-8, so that no typed character is lost: the file's own encoding
// is the store's business.
#include <QPlainTextEdit>
#include <QPointer>

#include "editcontrol.h"
#include "qt/textcodec.h"

namespace platform {

class QtEdit : public EditControl {
public:
    explicit QtEdit(QPlainTextEdit* edit) : edit_(edit) {}
    QPlainTextEdit* widget() const { return edit_; }

    int lineCount() const override;
    std::string line(int index) const override;
    std::string text() const override;
    int textLength() const override;
    void setText(const std::string& bytes) override;

    bool isModified() const override;
    void setModified(bool modified) override;

    bool canUndo() const override;
    void undo() override;

    void setSelection(int start, int end) override;
    int selectionStart() const override;
    int selectionEnd() const override;
    void replaceSelection(const std::string& bytes) override;
    void cut() override;
    void copy() override;
    void paste() override;

    int lineIndex(int line) const override;
    int lineFromPosition(int pos) const override;
    int firstVisibleLine() const override;
    void scrollToLine(int line) override;
    void setFocus() override;

private:
    QPointer<QPlainTextEdit> edit_;

    int toOurs(int docPos) const;    // document position to ours
    int toDoc(int pos) const;        // ours to document position
};

}  // namespace platform
