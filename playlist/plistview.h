#pragma once
// What the play list's core asks of its windows, and the drawing calls its
// move list is painted with. The windows (plistwindow.cpp) implement both;
// tests implement them in memory.
#include <cstdint>
#include <string>

#include "chess.h"

// Colours as 32-bit RGB values: red in the low byte.
constexpr uint32_t zRGB(int r, int g, int b) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}

class PlistView {
public:
    virtual ~PlistView();
    // Invalidates and repaints the move list at once.
    virtual void zRepaintList() = 0;
    // Repaints the part of the move list under r (a frame drawn or erased).
    virtual void zRepaintRect(const tagRECT& r) = 0;
    // The move list's vertical scroll bar.
    virtual void zSetListScroll(int min, int max, int pos) = 0;
    // "<<" and "<" enabled when back is nonzero, ">" and ">>" when forward is.
    virtual void zEnableSteps(int back, int forward) = 0;
    // The ply scroll bar: range 0 .. max, position pos.
    virtual void zSetPlyScroll(int max, int pos) = 0;
    virtual void zSetCaption(const char* text) = 0;
    virtual void zShow(int on) = 0;
    virtual void zFocusList() = 0;
    // Redraws the focus picture (FOCUSON tells which).
    virtual void zShowFocus() = 0;
    // The control strip.
    virtual void zConOn() = 0;
    virtual void zConOff() = 0;
    virtual bool zConIsOn() = 0;
    virtual void zConSelectFormat(int index) = 0;
    // The strip, when open, shows the notation, language and layout chosen
    // now, however they were chosen (the PlayList menu, the strip itself).
    virtual void zConShowSettings() = 0;
};

// The move list's drawing calls; coordinates in list pixels, text at its top left.
class PlistPaint {
public:
    virtual ~PlistPaint();
    virtual void zTextOut(int x, int y, const std::string& text, uint32_t rgb) = 0;
    // A rectangle outline 2 pixels wide, no fill.
    virtual void zFrameRect(const tagRECT& r, uint32_t rgb) = 0;
};

namespace scoresheet {

// Scroll requests, as a scroll bar makes them.
enum : int { SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBTRACK = 5 };
// Keys the move list handles (the old virtual-key codes).
enum : int { VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
             VK_RIGHT = 0x27, VK_DOWN = 0x28 };
// Controls of the play list main window.
enum : int { ID_SAVE = 610, ID_PLYSCROLL = 611, ID_FREWIND = 612, ID_REWIND = 613, ID_FFORWARD = 614,
             ID_FORWARD = 615, ID_STEP = 616 };
// Controls of the control strip.
enum : int { ID_NOTATION = 370, ID_FORMAT = 371, ID_LANG = 372, ID_HORZ = 375, ID_COL = 376 };

constexpr uint32_t FRAMECOLOR = zRGB(255, 255, 255);  // the current ply
constexpr uint32_t LISTBACK = zRGB(191, 191, 191);    // the list's background
constexpr uint32_t COMMENTCOLOR = zRGB(0, 0, 255);
constexpr uint32_t TEXTCOLOR = zRGB(0, 0, 0);

}  // namespace scoresheet
