/*
 * Cuts long lines into pieces and follows PGN comments across them. Counting advances by the same
 * length function that cuts, so both agree, and the comment scan carries its state between pieces.
 */
#include "formats/linepieces.h"

#include "formats/classify.h"

int zPieceLength(const char* s, int n, int maxpiece) {
    if (n <= maxpiece) return n < 0 ? 0 : n;
    if (maxpiece <= 0) return 0;
    for (int i = maxpiece - 1; i >= 0; --i) {
        // The blank stays with the piece before it, so the pieces join up
        // exactly and a value that spans them keeps its blanks.
        if (s[i] == ' ' || s[i] == '\t') return i + 1;
    }
    return maxpiece;
}

int zPieceCount(const char* s, int n, int maxpiece) {
    if (maxpiece <= 0) return 1;
    int count = 1;
    int at = 0;
    // With maxpiece 5, "ab cd efg" gives "ab ", "cd " and "efg": 9 characters left, then 6, then
    // 3, so the count is 3.
    while (n - at > maxpiece) {
        at += zPieceLength(s + at, n - at, maxpiece);
        ++count;
    }
    return count;
}

void tagCommentScan::zTake(const char* s, int n, bool startsLine) {
    // The depth is kept, as a brace comment may span lines.
    if (startsLine) {
        rest = false;
        escape = n >= 2 && s[0] == '%';
    }
    if (escape || rest) return;
    for (int i = 0; i < n; ++i) {
        switch (s[i]) {
        case '{': ++depth; break;
        case '}':
            // Below zero, a stray "}" would hide the next "{".
            if (depth > 0) --depth;
            break;
        case ';':
            if (depth == 0) {
                rest = true;
                return;
            }
            break;
        default: break;
        }
    }
}

bool zStartsTagPair(const char* s, int n) {
    if (!zIsPGNGame(s, n)) return false;
    int i = 0;
    while (i < n && s[i] == ' ') ++i;
    const int name = ++i;   // past the "[" that zIsPGNGame found
    while (i < n && zIsTagNameChar(s[i])) ++i;
    if (i == name) return false;
    while (i < n && zIsBlank(s[i])) ++i;
    return i < n && s[i] == '"';
}
