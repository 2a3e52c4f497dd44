/*
 * Keeps an edited text as one string with "\r\n" line ends and a table of line starts, and edits
 * it without a window. Text comes in through setText, which starts afresh without undo, or
 * replaceSelection, which goes through change() and can be undone; both normalise line ends with
 * zToCrLf. Cut and paste end in replaceSelection too. Positions are byte offsets into the string,
 * and reindex must run after each alteration of it, before lines or positions are looked up.
 */
#include "memory/memoryedit.h"

#include <algorithm>
#include <cstring>

#include "host.h"

namespace platform {

// "a\r\r\nb\rc" becomes "a\r\nb\r\nc": the first two carriage returns join the line feed, the lone
// one is a line end of its own.
std::string zToCrLf(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 32);
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        // The run up to the next line end is copied as it is.
        const char* q = p;
        while (q < end && *q != '\r' && *q != '\n') ++q;
        out.append(p, static_cast<std::size_t>(q - p));
        if (q == end) break;
        out += "\r\n";
        if (*q == '\r') {
            // Carriage returns before a line feed are one line end with it ("\r\r\n" too).
            const char* j = q;
            while (j < end && *j == '\r') ++j;
            q = j < end && *j == '\n' ? j : q;
        }
        p = q + 1;
    }
    return out;
}

void MemoryEdit::reindex() {
    starts_.assign(1, 0);
    const char* const base = text_.data();
    const char* const last = base + text_.size();
    for (const char* p = base; p + 1 < last;) {
        const void* r = std::memchr(p, '\r', static_cast<std::size_t>(last - 1 - p));
        if (!r) break;
        const char* q = static_cast<const char*>(r);
        if (q[1] == '\n') starts_.push_back(static_cast<int>(q - base + 2));
        p = q + 1;
    }
}

int MemoryEdit::lineCount() const { return static_cast<int>(starts_.size()); }

std::string MemoryEdit::line(int index) const {
    if (index < 0 || index >= lineCount()) return {};
    int begin = starts_[index];
    // The 2 taken off is the "\r\n" before the next line's start; the last line has none.
    int end = index + 1 < lineCount() ? starts_[index + 1] - 2 : textLength();
    return text_.substr(begin, end - begin);
}

void MemoryEdit::setText(const std::string& bytes) {
    text_ = zToCrLf(bytes);
    reindex();
    hasUndo_ = false;
    modified_ = false;
    selStart_ = selEnd_ = 0;
    firstVisible_ = 0;
}

// The selection is saved before it collapses to the caret, so that undo brings back both.
void MemoryEdit::change(std::string next, int caret) {
    undoText_ = std::move(text_);
    undoSelStart_ = selStart_;
    undoSelEnd_ = selEnd_;
    hasUndo_ = true;
    text_ = std::move(next);
    reindex();
    selStart_ = selEnd_ = std::clamp(caret, 0, textLength());
    modified_ = true;
}

void MemoryEdit::undo() {
    if (!hasUndo_) return;
    std::swap(text_, undoText_);
    std::swap(selStart_, undoSelStart_);
    std::swap(selEnd_, undoSelEnd_);
    reindex();
    selStart_ = std::clamp(selStart_, 0, textLength());
    selEnd_ = std::clamp(selEnd_, 0, textLength());
    modified_ = true;
}

void MemoryEdit::setSelection(int start, int end) {
    int len = textLength();
    // -1 as start removes the selection, as the old control did.
    if (start < 0) {
        selStart_ = selEnd_ = std::clamp(end, 0, len);
        return;
    }
    if (end < 0) end = len;
    start = std::clamp(start, 0, len);
    end = std::clamp(end, 0, len);
    selStart_ = std::min(start, end);
    selEnd_ = std::max(start, end);
}

void MemoryEdit::replaceSelection(const std::string& bytes) {
    std::string ins = zToCrLf(bytes);
    std::string next = text_.substr(0, selStart_) + ins + text_.substr(selEnd_);
    change(std::move(next), selStart_ + static_cast<int>(ins.size()));
}

void MemoryEdit::cut() {
    if (selStart_ == selEnd_) return;
    // The copy must come first, since the replacement removes the selected text.
    copy();
    replaceSelection({});
}

void MemoryEdit::copy() {
    if (selStart_ == selEnd_) return;
    host().setClipboardText(text_.substr(selStart_, selEnd_ - selStart_));
}

void MemoryEdit::paste() {
    auto clip = host().clipboardText();
    if (clip) replaceSelection(*clip);
}

int MemoryEdit::lineIndex(int line) const {
    if (line < 0 || line >= lineCount()) return -1;
    return starts_[line];
}

int MemoryEdit::lineFromPosition(int pos) const {
    auto it = std::upper_bound(starts_.begin(), starts_.end(), pos);
    return static_cast<int>(it - starts_.begin()) - 1;
}

void MemoryEdit::scrollToLine(int line) { firstVisible_ = std::clamp(line, 0, lineCount() - 1); }

}  // namespace platform
