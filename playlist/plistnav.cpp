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
    // In a variation the steps and the ply scroll bar follow it to its end.
    const tagListLine* in = iline != 0 ? zLine(iline) : nullptr;
    const Mly last = in ? in->texts.zLastPly() : zLastPly();
    splaymax = std::max(0, zPlyIndex(last) - start);
    splaypos = std::max(0, zPlyIndex(current) - start);
    if (!hWnd) return;
    hWnd->zEnableSteps(current > zStartPly() || in, current < last);
    hWnd->zSetPlyScroll(splaymax, splaypos);
}

void PlayList::zPlayTo(Mly target) {
    if (iline != 0) {
        zPlayToLine(0, target);
        return;
    }
    if (target == zCurrentPly()) return;
    int first = 0, end = 0;
    zShownRange(first, end);
    if (target.move < 1 || target < zFirstPly() || target.move < first || target.move > end)
        zSetFirstLast(target.move, 0);
    const int id = target < zCurrentPly() ? (target < zFirstPly() ? CMD_BEGIN : CMD_BACK) : CMD_FORWARD;
    platform::zSendCommand(hWparent, id, MAKELONG(target.color, target.move));
    if (hWnd) hWnd->zFocusList();
}

void PlayList::zPlayToLine(int line, Mly target) {
    if (line == 0 && iline == 0) {
        zPlayTo(target);
        return;
    }
    if ((line == iline && target == zCurrentPly()) || !zLineHasPly(line, target)) return;
    // The target's row in view first, as for a move of the main line.
    const int row = zRowOfPly(line, target);
    int first = 0, end = 0;
    zShownRows(first, end);
    if (row >= 0 && (row < first || row > end)) zSetRowFirstLast(row + 1, 0);
    platform::zSendCommand(hWparent, CMD_LINEPLY, MAKELONG(zPlyIndex(target), line));
    if (hWnd) hWnd->zFocusList();
}

void PlayList::zNotifyLine(int line, int move, int color) {
    iline = zLine(line) ? line : 0;
    imove = static_cast<int16_t>(move);
    icolor = static_cast<int16_t>(color == 1 ? 1 : -1);
    zUpdateControls();
    zEraseLastFrame();
    zReDisplayList();
    zFramePlay(zCurrentPly(), FRAMECOLOR, iline);
}

int PlayList::zSwitchLine(int dir) {
    const Mly current = zCurrentPly();
    // The current ply's place: the line that holds it past its own first ply
    // (or the main line), with every variation that replaces that ply, a
    // variation of one of them at its first ply included.
    int base = iline;
    while (base != 0 && zLine(base) && zLine(base)->first == current) base = zLine(base)->parent;
    std::vector<int> group;
    std::vector<bool> in(lines.size(), false);
    if (zLineHasPly(base, current)) group.push_back(base);
    if (static_cast<std::size_t>(base) < in.size()) in[static_cast<std::size_t>(base)] = true;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const int parent = lines[k].parent;
        if (parent < 0 || !in[static_cast<std::size_t>(parent)] || lines[k].first != current) continue;
        in[k] = true;
        if (lines[k].texts.zHasPlies()) group.push_back(static_cast<int>(k));
    }
    const auto at = std::find(group.begin(), group.end(), iline);
    if (at == group.end()) return 0;
    const auto next = at - group.begin() + dir;
    if (next < 0 || next >= static_cast<std::ptrdiff_t>(group.size())) return 0;
    zPlayToLine(group[static_cast<std::size_t>(next)], current);
    return 1;
}

void PlayList::zNotify(int move, int color) {
    iline = 0;
    imove = static_cast<int16_t>(move);
    icolor = static_cast<int16_t>(color == 1 ? 1 : -1);
    zUpdateControls();
    zEraseLastFrame();
    zReDisplayList();
    zFramePlay(zCurrentPly(), FRAMECOLOR);
}

void PlayList::zFromBoard(int move, int color) {
    iline = 0;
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
    int line = 0;
    if (zLinePlyFromPoint(p, line, ply)) zPlayToLine(line, ply);
}

void PlayList::zListRButtonDown() {
    if (hWnd) hWnd->zFocusList();
    platform::zPostCommand(hWparent, CMD_ACTIVE, PANE_PLIST);
    zPlistConOn();
}

void PlayList::zListSetFocus() { platform::zPostCommand(hWparent, CMD_ACTIVE, PANE_PLIST); }

int PlayList::zListMouseMove(tagPOINT p) {
    Mly ply;
    int line = 0;
    cur = static_cast<int16_t>(zLinePlyFromPoint(p, line, ply));
    return cur;
}

void PlayList::zListKey(int vk) {
    switch (vk) {
    case VK_LEFT: zMainButton(ID_REWIND); break;
    case VK_RIGHT: zMainButton(ID_STEP); break;
    case VK_HOME: zMainButton(ID_FREWIND); break;
    case VK_END: zMainButton(ID_FFORWARD); break;
    case VK_UP:
    case VK_DOWN:
        // In a game with variations Up and Down go from line to line at the
        // current ply; in one without, they page as Page Up and Page Down.
        if (zHasVariations()) {
            zSwitchLine(vk == VK_UP ? -1 : 1);
            break;
        }
        zPlyScroll(vk == VK_UP ? SB_PAGEUP : SB_PAGEDOWN);
        break;
    case VK_PRIOR: zPlyScroll(SB_PAGEUP); break;
    case VK_NEXT: zPlyScroll(SB_PAGEDOWN); break;
    default: break;
    }
}

void PlayList::zMainButton(int id) {
    if (iline != 0 && zLineButton(id)) return;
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

bool PlayList::zLineButton(int id) {
    const tagListLine* in = zLine(iline);
    if (!in) return false;
    const Mly current = zCurrentPly();
    switch (id) {
    case ID_REWIND:
        if (current != in->first) {
            zPlayToLine(iline, current.zPrev());
            return true;
        }
        // Back out of the variation: to the line that holds the ply before it.
        for (int line = in->parent; const tagListLine* l = zLine(line); line = l->parent) {
            if (zLineHasPly(line, current.zPrev())) {
                zPlayToLine(line, current.zPrev());
                break;
            }
        }
        return true;
    case ID_FFORWARD: zPlayToLine(iline, in->texts.zLastPly()); return true;
    case ID_FORWARD:
        platform::zSendCommand(hWparent, CMD_ANIMATE, 0);
        [[fallthrough]];
    case ID_STEP:
        if (zLineHasPly(iline, current.zNext())) zPlayToLine(iline, current.zNext());
        return true;
    default: return false;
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
