#pragma once
// The progress bar's arithmetic: where the filled part ends and the
// percentage it shows. The window (progbarwindow.cpp) paints it.

// Messages to the progress bar, each followed by a repaint.
constexpr int WM_USER = 0x400;
constexpr int PBM_SETRANGE = WM_USER + 1;
constexpr int PBM_SETPOS = WM_USER + 2;
constexpr int PBM_SETCOLOR = WM_USER + 3;

// Colours as the old 32-bit values: red in the low byte, then green, then blue.
constexpr unsigned long RGB(int r, int g, int b) {
    return static_cast<unsigned long>(r & 0xFF) | (static_cast<unsigned long>(g & 0xFF) << 8) |
           (static_cast<unsigned long>(b & 0xFF) << 16);
}
constexpr int GetRValue(unsigned long c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(unsigned long c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(unsigned long c) { return static_cast<int>((c >> 16) & 0xFF); }

struct tagProgress {
    int split;        // x of the first pixel of the unfilled part
    int percent;      // 0..100
    char text[8];     // "%3d%%"
};

// For a bar whose right edge is at x = right: a range of 0 counts as 1 and a
// position past the range as the range.
tagProgress zProgressSplit(int right, unsigned long pos, unsigned long range);
