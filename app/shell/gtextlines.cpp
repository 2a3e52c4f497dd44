#include "gtextlines.h"

#include <cstring>
#include <string>

#include "gtextview.h"
#include "linepieces.h"
#include "readline.h"

namespace {

constexpr int MAXPIECE = MAXLINE - 1;

int glptr = 0;   // piece read last, 0 before the first

// Where the piece after glptr begins, so that reading on does not walk the text again.
struct Cursor {
    const platform::EditControl* edit = nullptr;
    int piece = 1;
    int physline = 0;
    int offset = 0;
} next;

// Steps from the piece at (physline, offset) of text s to the one after it.
void zStep(const std::string& s, int& physline, int& offset) {
    int n = static_cast<int>(s.size()) - offset;
    int plen = zPieceLength(s.data() + offset, n, MAXPIECE);
    if (offset + plen >= static_cast<int>(s.size())) {
        ++physline;
        offset = 0;
    } else {
        offset += plen;
    }
}

int zLocate(const platform::EditControl& edit, int piece, int& physline, int& offset) {
    if (piece < 1) return 0;
    int k = 1;
    physline = 0;
    offset = 0;
    // Reading on from the last piece is the common case.
    if (next.edit == &edit && next.piece == piece && next.physline < edit.lineCount()) {
        k = next.piece;
        physline = next.physline;
        offset = next.offset;
    }
    const int lines = edit.lineCount();
    while (k < piece && physline < lines) {
        zStep(edit.line(physline), physline, offset);
        ++k;
    }
    return physline < lines ? 1 : 0;
}

int zFetch(int piece, char* line, int maxline) {
    GtextView* view = zGtextView();
    if (!view || !line || maxline < 1) return 0;
    const platform::EditControl& edit = view->zEdit();
    int physline, offset;
    if (!zLocate(edit, piece, physline, offset)) return 0;
    std::string s = edit.line(physline);
    if (offset > static_cast<int>(s.size())) offset = static_cast<int>(s.size());
    int plen = zPieceLength(s.data() + offset, static_cast<int>(s.size()) - offset, MAXPIECE);
    int copy = plen < maxline - 1 ? plen : maxline - 1;
    std::memcpy(line, s.data() + offset, static_cast<std::size_t>(copy));
    line[copy] = '\0';
    zStep(s, physline, offset);
    next = Cursor{&edit, piece + 1, physline, offset};
    return 1;
}

}  // namespace

int zGtextReset() {
    glptr = 0;
    next = Cursor{};
    return 1;
}

int zGtextGetLine(char* line, int maxline) {
    ++glptr;
    return zFetch(glptr, line, maxline);
}

int zGtextGoGetLine(int lineno, char* line, int maxline) {
    glptr = lineno;
    return zFetch(glptr, line, maxline);
}

int zGtextPieceToLine(const platform::EditControl& edit, int piece, int& physline, int& offset) {
    return zLocate(edit, piece, physline, offset);
}
