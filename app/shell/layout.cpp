#include "shell/layout.h"

#include <algorithm>

namespace {

// The large screen's placements: margins, the console at the right edge, the
// game list and play list at the board's right.
constexpr int LEFT = 6, TOP = 4, BOTTOM = 6;
constexpr int CONSOLEW = 42, CONSOLERIGHT = 6, CONSOLEGAP = 6;
constexpr int GAP = 6;           // between the board and the panes at its right
constexpr int TEXTGAP = 2;       // between the upper panes and the game text
constexpr int UPPERH = 388;      // the upper panes' height at the default size
constexpr int DEFAULTW = 800;
constexpr int PLISTH = 192;      // the play list's height at the default size
// The smallest panes: the game list's strip and status lines and the play
// list's buttons need this width, the console its five buttons this height.
constexpr int RIGHTMINW = 346;
constexpr int GLISTMINH = 120;
constexpr int PLISTMINH = 130;
constexpr int CONSOLEMINH = 352;

int zTextDefault(int L) { return 8 * L + 36; }
int zTextMin(int L) { return 4 * L + 36; }
int zUpperMin() { return std::max({8 * MINSQUARE + 4, GLISTMINH + 1 + PLISTMINH + 1, CONSOLEMINH + 4}); }

int16_t zS(int v) { return static_cast<int16_t>(v); }

}  // namespace

tagPOINT zDefaultClient(int L) { return {DEFAULTW, TOP + UPPERH + TEXTGAP + zTextDefault(L) + BOTTOM}; }

tagPOINT zMinimumClient(int L) {
    const int w = LEFT + 8 * MINSQUARE + 4 + GAP + RIGHTMINW + CONSOLEGAP + CONSOLEW + CONSOLERIGHT;
    const int h = TOP + zUpperMin() + TEXTGAP + zTextMin(L) + BOTTOM;
    return {w, h};
}

tagPanes zLayoutPanes(int w, int h, int L, const tagSplit& split) {
    const tagPOINT least = zMinimumClient(L), dflt = zDefaultClient(L);
    w = std::max(w, static_cast<int>(least.x));
    h = std::max(h, static_cast<int>(least.y));
    tagPanes p;

    // The game text: its default height and two fifths of what the window
    // has beyond the default, unless its splitter says otherwise.
    int texth = split.texth > 0 ? split.texth : zTextDefault(L) + (h - dflt.y) * 2 / 5;
    texth = std::clamp(texth, zTextMin(L), h - TOP - zUpperMin() - TEXTGAP - BOTTOM);
    p.gtext = {zS(LEFT), zS(h - BOTTOM - texth), zS(w - LEFT - BOTTOM), zS(texth)};
    const int upper = p.gtext.y - TEXTGAP - TOP;

    p.con = {zS(w - CONSOLERIGHT - CONSOLEW), 6, zS(CONSOLEW), zS(p.gtext.y - 10)};
    const int right = p.con.x - CONSOLEGAP;

    // The board: as large as the room left of the panes at its right allows,
    // or as its splitter says; square, and the panes follow its right edge.
    const int most = right - LEFT - GAP - RIGHTMINW;
    int boardw = split.boardw > 0 ? std::min(split.boardw, most) : most;
    const int side = std::min(boardw, upper);
    p.size = std::max(MINSQUARE, (side - 4) / 8);
    const int b = 8 * p.size + 4;
    p.board = {zS(LEFT), zS(TOP + (upper - b) / 2), zS(b), zS(b)};

    const int x = LEFT + b + GAP;
    // The play list keeps its height; the game list takes what the window adds.
    const int plisth = upper >= UPPERH ? PLISTH : std::max(PLISTMINH, PLISTH - (UPPERH - upper) / 2);
    p.glist = {zS(x), zS(TOP), zS(right - x), zS(upper - 2 - plisth)};
    p.plist = {zS(x), zS(TOP + p.glist.h + 1), zS(right - x), zS(plisth)};

    p.vsplit = {zS(LEFT + b), zS(TOP), zS(GAP), zS(upper)};
    p.hsplit = {zS(LEFT), zS(p.gtext.y - 3), zS(w - 2 * LEFT), 4};
    return p;
}

tagSplit zSplitForSquares(int size, int w, int h, int L, const tagSplit& split) {
    tagSplit s = split;
    const int side = 8 * size + 4;
    s.boardw = side;
    // The upper panes grow down into the game text where the board needs the height.
    const tagPanes now = zLayoutPanes(w, h, L, split);
    const int upper = now.gtext.y - TEXTGAP - TOP;
    if (upper < side) s.texth = std::max(zTextMin(L), now.gtext.h - (side - upper));
    return s;
}
