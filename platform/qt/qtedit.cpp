#include "qt/qtedit.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "host.h"

namespace platform {

// One extra unit is added for each line end before the position. In the lines "ab" and "cd" the
// "c" is at 3 in the document and at 4 here.
int QtEdit::toOurs(int docPos) const {
    QTextBlock b = edit_->document()->findBlock(docPos);
    return docPos + (b.isValid() ? b.blockNumber() : 0);
}

int QtEdit::toDoc(int pos) const {
    int n = lineCount();
    int line = lineFromPosition(pos);
    QTextBlock b = edit_->document()->findBlockByNumber(std::clamp(line, 0, n - 1));
    int ours = lineIndex(line);
    // A block's length includes its separator, hence the 1 taken off. Position 3 in "ab\r\ncd"
    // lies between the two line end characters and is pulled back to column 2, the end of "ab".
    int col = std::clamp(pos - ours, 0, b.length() - 1);
    return b.position() + col;
}

int QtEdit::lineCount() const { return edit_->document()->blockCount(); }

std::string QtEdit::line(int index) const {
    QTextBlock b = edit_->document()->findBlockByNumber(index);
    return b.isValid() ? zEncodeText(b.text(), TextEncoding::Utf8) : std::string();
}

std::string QtEdit::text() const {
    std::string out;
    for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next()) {
        if (b != edit_->document()->begin()) out += "\r\n";
        out += zEncodeText(b.text(), TextEncoding::Utf8);
    }
    return out;
}

int QtEdit::textLength() const {
    QTextDocument* d = edit_->document();
    // Qt counts a closing separator that is not text, so 1 comes off; each line end then adds one.
    // For "ab" and "cd" that is 6 - 1 + 1 = 6.
    return d->characterCount() - 1 + (d->blockCount() - 1);
}

void QtEdit::setText(const std::string& bytes) {
    // Carriage returns before a line feed are one line end with it ("\r\r\n" too).
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::size_t j = i;
        while (j < bytes.size() && bytes[j] == '\r') ++j;
        // Jumping to the line feed drops the carriage returns before it. With no line feed after
        // them, i stays and they are kept.
        if (j > i && j < bytes.size() && bytes[j] == '\n') i = j;
        text += bytes[i];
    }
    edit_->setPlainText(zBytesToQString(text));
    // Loading a text is not an edit by the user.
    edit_->document()->setModified(false);
}

bool QtEdit::isModified() const { return edit_->document()->isModified(); }

void QtEdit::setModified(bool modified) { edit_->document()->setModified(modified); }

bool QtEdit::canUndo() const { return edit_->document()->isUndoAvailable(); }

void QtEdit::undo() { edit_->undo(); }

void QtEdit::setSelection(int start, int end) {
    int len = textLength();
    QTextCursor c = edit_->textCursor();
    if (start < 0) {
        c.setPosition(toDoc(std::clamp(end, 0, len)));
    } else {
        if (end < 0) end = len;
        // The first call sets anchor and caret, the second moves only the caret. An end before the
        // start therefore selects backwards, yet selectionStart still gives the smaller position.
        c.setPosition(toDoc(std::clamp(start, 0, len)));
        c.setPosition(toDoc(std::clamp(end, 0, len)), QTextCursor::KeepAnchor);
    }
    edit_->setTextCursor(c);
}

int QtEdit::selectionStart() const { return toOurs(edit_->textCursor().selectionStart()); }

int QtEdit::selectionEnd() const { return toOurs(edit_->textCursor().selectionEnd()); }

void QtEdit::replaceSelection(const std::string& bytes) {
    edit_->textCursor().insertText(zDecodeBytes(bytes, zDetectEncoding(bytes)));
}

void QtEdit::cut() {
    if (selectionStart() == selectionEnd()) return;
    copy();
    edit_->textCursor().removeSelectedText();
}

void QtEdit::copy() {
    QTextCursor c = edit_->textCursor();
    if (!c.hasSelection()) return;
    QString s = c.selectedText();
    // Qt's selectedText marks line ends with the paragraph separator character, which other
    // programs would not take as a line end.
    s.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    host().setClipboardText(zEncodeText(s, TextEncoding::Utf8));
}

void QtEdit::paste() {
    auto clip = host().clipboardText();
    // The host hands over UTF-8, so no encoding is guessed here as replaceSelection does.
    if (clip) edit_->textCursor().insertText(QString::fromUtf8(clip->data(), static_cast<qsizetype>(clip->size())));
}

int QtEdit::lineIndex(int line) const {
    QTextBlock b = edit_->document()->findBlockByNumber(line);
    return b.isValid() ? b.position() + line : -1;
}

int QtEdit::lineFromPosition(int pos) const {
    // Block k starts at document position p_k, ours p_k + k.
    int lo = 0, hi = lineCount() - 1;
    while (lo < hi) {
        // Rounding up is needed for the search to end: with lo 0 and hi 1, rounding down would
        // give mid 0 and lo would never move.
        int mid = (lo + hi + 1) / 2;
        if (lineIndex(mid) <= pos) lo = mid; else hi = mid - 1;
    }
    return lo;
}

// QPlainTextEdit's vertical scroll bar counts lines, not pixels, so its value serves as a line
// number as long as no line is wrapped.
int QtEdit::firstVisibleLine() const { return edit_->verticalScrollBar()->value(); }

void QtEdit::scrollToLine(int line) { edit_->verticalScrollBar()->setValue(std::max(0, line)); }

void QtEdit::setFocus() { edit_->setFocus(); }

}  // namespace platform
