/*
 * Ties the readers to whichever view is registered. One view pointer and one line source serve
 * every caller, so they share a single reading position. A reset or a jump binds the source to the
 * view's edit control, and plain reads go on from there.
 */
#include "formats/gtextlines.h"

#include <cstring>

namespace {

GtextView* current = nullptr;
EditLineSource lines;

const platform::EditControl* zWindowEdit() { return current ? &current->zEdit() : nullptr; }

int zCopyPiece(char* line, int maxline) {
    char piece[MAXLINE];
    int len = 0;
    if (!line || maxline < 1 || !lines.zNextPiece(piece, len)) return 0;
    // The NUL takes one place: with maxline 5, a 9-character piece gives 4 characters.
    const int copy = len < maxline - 1 ? len : maxline - 1;
    std::memcpy(line, piece, static_cast<std::size_t>(copy));
    line[copy] = '\0';
    return 1;
}

}  // namespace

GtextView::~GtextView() = default;

GtextView* zSetGtextView(GtextView* view) {
    // The line source is not rebound here; that waits for the next restart.
    GtextView* old = current;
    current = view;
    return old;
}

GtextView* zGtextView() { return current; }

void zSetStatusModified(int mod) {
    if (current) current->zSetStatusModified(mod);
}

void zSetStatusFormat(const char* format) {
    if (current) current->zSetStatusFormat(format);
}

int zGtextReset() {
    lines.zRestart(zWindowEdit());
    return 1;
}

LineSource& zGtextLines() { return lines; }

int zGtextGetLine(char* line, int maxline) { return zCopyPiece(line, maxline); }

int zGtextGoGetLine(int lineno, char* line, int maxline) {
    lines.zRestart(zWindowEdit());
    if (!lines.zGoToPiece(lineno)) return 0;
    return zCopyPiece(line, maxline);
}
