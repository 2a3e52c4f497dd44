// The rows of the move list: layout of the windows, which moves are shown,
// drawing, the frame on the current ply, scrolling and the hit test.
#include <algorithm>
#include <cstdio>

#include "playlist.h"

using namespace scoresheet;

namespace {

constexpr int WHITECOL = 7;    // White's move starts at this many characters
constexpr int BLACKCOL = 20;
constexpr int COLWIDTH = 10;   // characters of a column that a click hits

int16_t zS(int v) { return static_cast<int16_t>(v); }

bool zValidMove(int move) { return move >= 1 && move <= MAXMOVENO; }

}  // namespace

void PlayList::zLayout(const tagWhere& where, tagPOINT metrics) {
    Wmain = where;
    font = metrics;
    const int w = where.w, h = where.h, fy = metrics.y;
    const int b = 8 + (w - 16 - 176) / 2;
    Wlist = {8, 8, zS(w - 16), zS(h - fy - 60)};
    Wcaption = {8, zS(h - 61), zS(w - 16), zS(fy)};
    Wplayto = {8, zS(h - 45), zS(w - 16), 16};
    Wfrewind = {zS(b), zS(h - 26), 40, 16};
    Wrewind = {zS(b + 44), zS(h - 26), 40, 16};
    Wforward = {zS(b + 92), zS(h - 26), 40, 16};
    Wfforward = {zS(b + 136), zS(h - 26), 40, 16};
    maxmoves = zS(std::max(0, (Wlist.h - 2) / (fy + 1)));
}

void PlayList::zShownRange(int& first, int& end) const {
    end = nmove + vscroll;
    first = std::max<int>(fmove, end - maxmoves + 1);
}

void PlayList::zDisplayList(PlistPaint* paint) {
    const int cw = font.x, fy = font.y;
    const auto rows = static_cast<std::size_t>(std::max<int>(nmove, 0)) + 1;
    wxy.assign(rows, {WHITECOL * cw, -1});
    bxy.assign(rows, {BLACKCOL * cw, -1});
    if (!zHasPlies()) return;
    const char* notation = lpconfig ? lpconfig->notation : "SAN";
    auto ply = [&](int i, int color, tagPOINT& at, int y) {
        at.y = y;
        if (!paint) return;
        if (zPlistIsComment(i, color)) paint->zTextOut(at.x - cw - cw / 2, y, "\"", COMMENTCOLOR);
        paint->zTextOut(at.x, y, zGetStrplay(GFPGN, notation, i, color, zLang()), TEXTCOLOR);
    };
    int first = 0, end = 0;
    zShownRange(first, end);
    for (int i = first; i <= end && i <= nmove; ++i) {
        const int y = fy * (i - first) + 2;
        if (paint) {
            char number[12];
            std::snprintf(number, sizeof number, "%3d", i);
            paint->zTextOut(cw, y, number, TEXTCOLOR);
        }
        if (i == fmove && fcolor == -1) {
            // Black has the first move of a set-up position.
            wxy[static_cast<std::size_t>(i)].y = y;
            if (paint) paint->zTextOut(wxy[static_cast<std::size_t>(i)].x, y, "...", TEXTCOLOR);
        } else {
            ply(i, 1, wxy[static_cast<std::size_t>(i)], y);
        }
        if (i == nmove && ncolor == 1) break;
        ply(i, -1, bxy[static_cast<std::size_t>(i)], y);
    }
    if (paint) zRePaintFrame(*paint);
}

int PlayList::zGetFrameCoords(Mly ply, tagRECT& r) const {
    if (!zValidMove(ply.move) || ply.move > nmove || ply < zFirstPly() ||
        static_cast<std::size_t>(ply.move) >= wxy.size())
        return 0;
    const tagPOINT at = (ply.color == 1 ? wxy : bxy)[static_cast<std::size_t>(ply.move)];
    if (at.y < 0) return 0;
    const char* notation = lpconfig ? lpconfig->notation : "SAN";
    const int n = zGetStrLen(notation, ply.move, ply.color);
    const int k = n <= 5 ? 6 : n <= 7 ? 8 : 10;
    r.left = at.x - 2;
    r.top = at.y;
    r.right = r.left + k * font.x;
    r.bottom = at.y + font.y + 1;
    return 1;
}

void PlayList::zFramePlay(Mly ply, uint32_t color) {
    zEraseLastFrame();
    sel.pply = ply;
    sel.framecolor = color;
    sel.selected = 1;
    tagRECT r;
    if (hWnd && zGetFrameCoords(ply, r)) hWnd->zRepaintRect(r);
}

void PlayList::zEraseLastFrame() {
    if (!sel.selected) return;
    sel.selected = 0;
    tagRECT r;
    if (hWnd && zGetFrameCoords(sel.pply, r)) hWnd->zRepaintRect(r);
}

void PlayList::zRePaintFrame(PlistPaint& paint) const {
    tagRECT r;
    if (sel.selected && zGetFrameCoords(sel.pply, r)) paint.zFrameRect(r, sel.framecolor);
}

void PlayList::zReDisplayList() {
    if (!hWnd) return;
    if (!FORCE && zLastPly() == lastnply && vscroll == lastvscroll) return;
    lastnply = zLastPly();
    lastvscroll = vscroll;
    FORCE = 0;
    hWnd->zSetListScroll(std::min(0, maxmoves - zRows()), 0, vscroll);
    // Where each ply stands is known before the paint, for clicks and frames.
    zDisplayList(nullptr);
    hWnd->zRepaintList();
}

void PlayList::zSetFirstLast(int move, int last) {
    if (!hWnd) return;
    // In rows, counted from the first move's.
    const int row = std::max(move, static_cast<int>(fmove)) - fmove + 1;
    const int rows = zRows();
    if (maxmoves >= rows) {
        vscroll = 0;
    } else if (last) {
        vscroll = zS(std::max<int>(row, maxmoves) - rows);
    } else {
        vscroll = zS(row < rows - maxmoves + 1 ? row + maxmoves - rows - 1 : 0);
    }
    zReDisplayList();
}

void PlayList::zVScroll(int code, int pos) {
    const int d = std::min(0, maxmoves - zRows());
    switch (code) {
    case SB_LINEUP:
        if (vscroll - 1 < d) {
            vscroll = zS(d);
        } else {
            vscroll = zS(vscroll - 1);
            zReDisplayList();
        }
        break;
    case SB_LINEDOWN:
        if (vscroll < 0) {
            vscroll = zS(vscroll + 1);
            zReDisplayList();
        }
        break;
    case SB_PAGEUP:
        vscroll = zS(std::max(d, vscroll - maxmoves));
        zReDisplayList();
        break;
    case SB_PAGEDOWN:
        vscroll = zS(std::min(0, vscroll + maxmoves));
        zReDisplayList();
        break;
    case SB_THUMBTRACK:
        if (pos < d || pos > 0) {
            vscroll = zS(std::clamp(pos, d, 0));
        } else {
            vscroll = zS(pos);
            zReDisplayList();
        }
        break;
    default: break;
    }
}

int PlayList::zPlayFromPointH(tagPOINT p, Mly& ply) const {
    const int cw = font.x, fy = font.y;
    int color = 0;
    if (p.x >= WHITECOL * cw && p.x <= WHITECOL * cw + COLWIDTH * cw - 2) {
        color = 1;
    } else if (p.x >= BLACKCOL * cw && p.x <= BLACKCOL * cw + COLWIDTH * cw - 2) {
        color = -1;
    } else {
        return 0;
    }
    for (int i = std::max<int>(fmove, 1); i <= nmove && static_cast<std::size_t>(i) < wxy.size(); ++i) {
        const int y = wxy[static_cast<std::size_t>(i)].y;
        if (y < 0 || p.y < y || p.y > y + fy - 1) continue;
        if (color == 1 && i == fmove && fcolor == -1) return 0;
        // The last row has no Black move when White's ply is the last.
        if (color == -1 && i == nmove && ncolor == 1) return 0;
        ply.zSet(i, color);
        return 1;
    }
    return 0;
}
