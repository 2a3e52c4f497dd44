// Navigation of the play list: the controls that follow the current ply, the
// one path by which every step, click and key asks the main window to move
// the board, and the main window's answers.
#include <algorithm>
#include <cstdlib>

#include "commands.h"
#include "playlist.h"

using namespace scoresheet;

namespace {

constexpr int PANE_PLIST = 2;
constexpr int PAGEPLIES = 8;  // plies a page of the ply scroll bar steps

}  // namespace

void PlayList::zUpdateControls() {
    const Mly current = zCurrentPly();
    const int start = zPlyIndex(zStartPly());
    splaymax = std::max(0, zPlyIndex(zLastPly()) - start);
    splaypos = std::max(0, zPlyIndex(current) - start);
    if (!hWnd) return;
    hWnd->zEnableSteps(current > zStartPly(), current < zLastPly());
    hWnd->zSetPlyScroll(splaymax, splaypos);
}

void PlayList::zPlayTo(Mly target) {
    if (target == zCurrentPly()) return;
    int first = 0, end = 0;
    zShownRange(first, end);
    if (target.move < 1 || target < zFirstPly() || target.move < first || target.move > end)
        zSetFirstLast(target.move, 0);
    const int id = target < zCurrentPly() ? (target < zFirstPly() ? CMD_BEGIN : CMD_BACK) : CMD_FORWARD;
    platform::zSendCommand(hWparent, id, MAKELONG(target.color, target.move));
    if (hWnd) hWnd->zFocusList();
}

void PlayList::zNotify(int move, int color) {
    imove = static_cast<int16_t>(move);
    icolor = static_cast<int16_t>(color == 1 ? 1 : -1);
    zUpdateControls();
    zEraseLastFrame();
    zReDisplayList();
    zFramePlay(zCurrentPly(), FRAMECOLOR);
}

void PlayList::zFromBoard(int move, int color) {
    imove = static_cast<int16_t>(move);
    icolor = static_cast<int16_t>(color == 1 ? 1 : -1);
    zUpdateControls();
    zEraseLastFrame();
    FORCE = 1;
    zSetFirstLast(nmove, 1);
    zFramePlay(zCurrentPly(), FRAMECOLOR);
}

// ---- input ----

void PlayList::zListLButtonDown(tagPOINT p) {
    if (hWnd) hWnd->zFocusList();
    platform::zPostCommand(hWparent, CMD_ACTIVE, PANE_PLIST);
    pmouse = p;
    Mly ply;
    if (zPlayFromPointH(p, ply)) zPlayTo(ply);
}

void PlayList::zListRButtonDown() {
    if (hWnd) hWnd->zFocusList();
    platform::zPostCommand(hWparent, CMD_ACTIVE, PANE_PLIST);
    zPlistConOn();
}

void PlayList::zListSetFocus() { platform::zPostCommand(hWparent, CMD_ACTIVE, PANE_PLIST); }

int PlayList::zListMouseMove(tagPOINT p) {
    Mly ply;
    cur = static_cast<int16_t>(zPlayFromPointH(p, ply));
    return cur;
}

void PlayList::zListKey(int vk) {
    switch (vk) {
    case VK_LEFT: zMainButton(ID_REWIND); break;
    case VK_RIGHT: zMainButton(ID_STEP); break;
    case VK_HOME: zMainButton(ID_FREWIND); break;
    case VK_END: zMainButton(ID_FFORWARD); break;
    case VK_UP:
    case VK_PRIOR: zPlyScroll(SB_PAGEUP); break;
    case VK_DOWN:
    case VK_NEXT: zPlyScroll(SB_PAGEDOWN); break;
    default: break;
    }
}

void PlayList::zMainButton(int id) {
    switch (id) {
    case ID_FREWIND: zPlayTo(zStartPly()); break;
    case ID_REWIND: zPlayTo(sel.pply.zPrev()); break;
    case ID_FFORWARD: zPlayTo(zLastPly()); break;
    case ID_FORWARD:
        // The board animates the step the button asks for.
        platform::zSendCommand(hWparent, CMD_ANIMATE, 0);
        [[fallthrough]];
    case ID_STEP: zPlayTo(sel.selected ? sel.pply.zNext() : zFirstPly()); break;
    case ID_SAVE:
        if (zHasPlies()) platform::zSendCommand(hWparent, CMD_VIEW, 1);
        break;
    default: break;
    }
}

void PlayList::zPlyScroll(int code, int pos) {
    // Single steps, each answered by the main window; a step it does not
    // answer ends the run.
    auto step = [this](int dir) {
        const int before = splaypos;
        zMainButton(dir < 0 ? ID_REWIND : ID_STEP);
        return splaypos != before;
    };
    switch (code) {
    case SB_LINEUP:
        if (splaypos > 0) step(-1);
        break;
    case SB_LINEDOWN:
        if (splaypos < splaymax) step(1);
        break;
    case SB_PAGEUP:
        for (int i = 0; i < PAGEPLIES && splaypos > 0; ++i) {
            if (!step(-1)) break;
        }
        break;
    case SB_PAGEDOWN:
        for (int i = 0; i < PAGEPLIES && splaypos < splaymax; ++i) {
            if (!step(1)) break;
        }
        break;
    case SB_THUMBTRACK: {
        const int distance = pos - splaypos;
        for (int i = 0; i < std::abs(distance); ++i) {
            if (!step(distance)) break;
        }
        break;
    }
    default: break;
    }
}
