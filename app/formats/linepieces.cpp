#include "formats/linepieces.h"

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
    while (n - at > maxpiece) {
        at += zPieceLength(s + at, n - at, maxpiece);
        ++count;
    }
    return count;
}
