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

// Both ends count as valid. zGetFrameCoords tests this before it uses a move number as an index.
bool zValidMove(int move) { return move >= 1 && move <= MAXMOVENO; }

}  // namespace

// The row breaks depend on the list's width and the character width, so a new layout throws the
// laid rows away. The four buttons span 176 pixels (136 + 40) and are centred under the list: w =
// 392 gives b = 108, so they run from 108 to 284. Nothing is repainted here and vscroll keeps its
// value.
void PlayList::zLayout(const tagWhere& where, tagPOINT metrics) {
    Wmain = where;
    font = metrics;
    rowsvalid = false;
    const int w = where.w, h = where.h, fy = metrics.y;
    const int b = 8 + (w - 16 - 176) / 2;
    Wlist = {8, 8, zS(w - 16), zS(h - fy - 60)};
    Wcaption = {8, zS(h - 61), zS(w - 16), zS(fy)};
    Wplayto = {8, zS(h - 45), zS(w - 16), 16};
    Wfrewind = {zS(b), zS(h - 26), 40, 16};
    Wrewind = {zS(b + 44), zS(h - 26), 40, 16};
    Wforward = {zS(b + 92), zS(h - 26), 40, 16};
    Wfforward = {zS(b + 136), zS(h - 26), 40, 16};
    // With h = 400 and a character height of 16 the list is 324 high, which gives 322 / 17 = 18
    // rows. The floor of zero keeps a very low window from yielding a negative count.
    maxmoves = zS(std::max(0, (Wlist.h - 2) / (fy + 1)));
}

// vscroll is zero at the end of the list and negative above it. With nmove 40, maxmoves 18 and
// vscroll -5 the range is 18 to 35. A game shorter than the window starts at fmove.
void PlayList::zShownRange(int& first, int& end) const {
    end = nmove + vscroll;
    first = std::max<int>(fmove, end - maxmoves + 1);
}

// ---- the rows of a game with variations ----

namespace {

constexpr uint32_t UNPLAYEDCOLOR = zRGB(96, 96, 96);  // moves written past the last one played

// Lays out the rows of one line: its plies as running text, each variation
// that replaces one of them on rows of its own below it, one step further in.
class RowWriter {
public:
    // The list, the rows and the kids are held by reference, so they must outlive the writer. Each
    // entry of kids must already be sorted by first ply, because zFirstKidAt searches it by
    // halves.
    RowWriter(const PlayList& list, std::vector<tagListRow>& rows, const std::vector<std::vector<int>>& kids,
              int width)
        : list_(list), rows_(rows), kids_(kids), width_(width) {}

    // The variations of line that replace its ply ply, in the order written.
    void zKidsAt(int line, Mly ply, std::vector<bool>& done) {
        const std::vector<int>& kids = kids_[static_cast<std::size_t>(line)];
        for (auto k = zFirstKidAt(kids, ply); k != kids.end() && zFirstOf(*k) == ply; ++k) {
            if (done[static_cast<std::size_t>(*k)]) continue;
            // Marked before its rows are written, so that neither a later call for the same ply
            // nor zKidsLeft lays it out again.
            done[static_cast<std::size_t>(*k)] = true;
            zLine(*k, done);
        }
    }
    bool zHasKidAt(int line, Mly ply, const std::vector<bool>& done) const {
        // Asked before the running row is broken: zLine ends the row only when a variation really
        // follows the ply.
        const std::vector<int>& kids = kids_[static_cast<std::size_t>(line)];
        for (auto k = zFirstKidAt(kids, ply); k != kids.end() && zFirstOf(*k) == ply; ++k)
            if (!done[static_cast<std::size_t>(*k)]) return true;
        return false;
    }
    // The variations of line not yet laid out (they stand past its last ply).
    void zKidsLeft(int line, std::vector<bool>& done) {
        // Run after the walk over the plies, this catches what the walk did not meet, such as the
        // variations of a line that has no plies at all.
        for (const int k : kids_[static_cast<std::size_t>(line)]) {
            if (done[static_cast<std::size_t>(k)]) continue;
            done[static_cast<std::size_t>(k)] = true;
            zLine(k, done);
        }
    }

private:
    Mly zFirstOf(int line) const { return list_.lines[static_cast<std::size_t>(line)].first; }
    // One step of two characters per depth, as far as leaves a row room for
    // its moves: deeper variations stand at that step.
    int zIndent(int depth) const { return std::min(5 + 2 * depth, std::max(5, width_ - 16)); }
    // Kids are sorted by their first ply: the first that replaces ply or a later one.
    std::vector<int>::const_iterator zFirstKidAt(const std::vector<int>& kids, Mly ply) const {
        // Gives the end of kids when every kid starts before ply, so callers test for the end
        // before they look at the ply.
        return std::lower_bound(kids.begin(), kids.end(), ply, [this](int k, Mly p) { return zFirstOf(k) < p; });
    }

    // Writes one variation and, by recursion, those inside it. Plies run on until one has
    // variations of its own; then the row is ended, they are laid out below, and the line resumes
    // on a fresh row. The row in progress must be empty on entry, since zNewRow discards it; the
    // callers flush first.
    void zLine(int index, std::vector<bool>& done) {
        const tagListLine& l = list_.lines[static_cast<std::size_t>(index)];
        const char* notation = lpconfig ? lpconfig->notation : "SAN";
        // Depth 1 starts at character 7 and depth 2 at 9. At the smallest width, 24, the cap is 8,
        // so depth 2 and deeper all start at 8.
        indent_ = zIndent(l.depth);
        zNewRow();
        std::string open = COLUMNAR ? "(" : "";
        bool number = true;
        if (l.texts.zHasPlies()) {
            for (Mly p = l.first; p <= l.texts.zLastPly(); p.zSetNext()) {
                if (p.color == 1 || number) {
                    // White's plies get "12."; a Black ply gets "12..." only at the start of the
                    // line or after an interruption. Line -1 keeps the number from being clicked
                    // or found as the ply itself. The opening parenthesis goes out with the first
                    // piece, then open is emptied so that it appears once.
                    zPut(open + std::to_string(p.move) + (p.color == 1 ? "." : "..."), TEXTCOLOR, -1, p);
                    open.clear();
                }
                number = false;
                std::string text = l.texts.zGetStrplay(GFPGN, notation, p.move, p.color, zLang());
                zPut(text + list_.zGlyphs(index, p), TEXTCOLOR, index, p);
                if (!zHasKidAt(index, p, done)) continue;
                zFlush();
                zKidsAt(index, p, done);
                // The nested variations left their own deeper indent behind. It has to be restored
                // before zNewRow, which takes the starting column from it.
                indent_ = zIndent(l.depth);
                zNewRow();
                number = true;
            }
        }
        for (const std::string& m : l.unplayed) {
            // When the variation has no plies, this is the piece that carries the opening
            // parenthesis. Line -1 makes these moves unclickable, as they have no position to go
            // to.
            zPut(open + m, UNPLAYEDCOLOR, -1, l.first);
            open.clear();
        }
        // When the last ply had variations below it, the row is empty here and the parenthesis
        // stands on a row of its own.
        if (COLUMNAR) zPut(open + ")", TEXTCOLOR, -1, l.first, false);
        zFlush();
        zKidsLeft(index, done);
        indent_ = zIndent(l.depth);
    }

    void zNewRow() {
        row_ = tagListRow();
        x_ = indent_;
    }
    void zFlush() {
        // An empty row is dropped, so flushing twice adds no blank line. zNewRow then replaces the
        // moved-from row before it is used again.
        if (!row_.pieces.empty()) rows_.push_back(std::move(row_));
        zNewRow();
    }
    // A piece after the last, a blank between them (none when spaced is
    // false: a closing parenthesis); a new row when it would not fit.
    void zPut(std::string text, uint32_t rgb, int line, Mly ply, bool spaced = true) {
        // x_ already stands past the blank that follows the last piece; stepping back one takes
        // that blank away.
        if (!spaced && !row_.pieces.empty()) --x_;
        const int n = static_cast<int>(text.size());
        // With width 24, x_ at 20 and a text of 5, 25 is too far, so the piece moves to a new row,
        // one character further in than the line's first. A piece too long for any row is still
        // placed, because an empty row is never broken.
        if (x_ + n > width_ && !row_.pieces.empty()) {
            zFlush();
            x_ = indent_ + 1;
        }
        row_.pieces.push_back({x_, std::move(text), rgb, line, ply});
        x_ += n + 1;
    }

    const PlayList& list_;
    std::vector<tagListRow>& rows_;
    const std::vector<std::vector<int>>& kids_;
    int width_;
    int indent_ = 7;
    int x_ = 7;
    tagListRow row_;
};

}  // namespace

// The current line falls back to the main one, since an old index could name a different variation
// in the new list. No repaint happens here, and zReDisplayList skips its work while the last ply
// and scroll position are unchanged, unless FORCE is set.
void PlayList::zSetLines(std::vector<tagListLine> shown) {
    lines = std::move(shown);
    iline = 0;
    rowsvalid = false;
}

// The pointer leads into lines and holds only until zSetLines replaces them. An index out of range
// gives null, and so does 0 when no lines are set.
const tagListLine* PlayList::zLine(int line) const {
    return line >= 0 && static_cast<std::size_t>(line) < lines.size() ? &lines[static_cast<std::size_t>(line)] : nullptr;
}

// The main line counts from zStartPly, so the position before the first move belongs to it; a
// variation begins at its own first ply.
bool PlayList::zLineHasPly(int line, Mly ply) const {
    if (line == 0) return ply >= zStartPly() && ply <= zLastPly();
    const tagListLine* l = zLine(line);
    return l && l->zHasPly(ply);
}

std::string PlayList::zGlyphs(int line, Mly ply) const {
    const tagListLine* l = zLine(line);
    if (!l || l->glyphs.empty()) return {};
    const auto it = l->glyphs.find(zPlyIndex(ply));
    return it == l->glyphs.end() ? std::string() : it->second;
}

// Lays the rows once and keeps them until rowsvalid is cleared; an empty result is kept too. Each
// move of the main line gets a row, followed by the variations on White's ply and then those on
// Black's. With one single-row variation on move 2 of three moves, the rows are 1, 2, the
// variation, 3.
void PlayList::zLayRows() {
    if (rowsvalid) return;
    rowsvalid = true;
    rows.clear();
    if (!zHasVariations() || !zHasPlies()) return;
    std::vector<std::vector<int>> kids(lines.size());
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const int parent = lines[k].parent;
        // Accepting only a parent that comes earlier rules out cycles, so the recursion in
        // RowWriter must end. A line with any other parent gets no rows.
        if (parent >= 0 && static_cast<std::size_t>(parent) < k) kids[static_cast<std::size_t>(parent)].push_back(static_cast<int>(k));
    }
    // By the ply each replaces, in the order written among those of one ply:
    // a game's hundreds of variations are met move by move, not each at every move.
    for (std::vector<int>& k : kids)
        std::stable_sort(k.begin(), k.end(), [this](int a, int b) { return lines[static_cast<std::size_t>(a)].first < lines[static_cast<std::size_t>(b)].first; });
    // The floor of 1 avoids dividing by zero while no font size is set. A list 400 pixels wide
    // with 8-pixel characters gives 49 characters.
    const int cw = std::max<int>(font.x, 1);
    const int width = std::max(24, Wlist.w / cw - 1);
    RowWriter writer(*this, rows, kids, width);
    std::vector<bool> done(lines.size(), false);
    for (int m = fmove; m <= nmove; ++m) {
        // A nonzero move marks a main line row, which zDisplayList draws in columns; its pieces
        // stay empty.
        rows.push_back({m, {}});
        for (const int color : {1, -1}) writer.zKidsAt(0, Mly(m, color), done);
    }
    writer.zKidsLeft(0, done);
}

int PlayList::zRowCount() {
    if (!zHasVariations()) return zRows();
    zLayRows();
    return static_cast<int>(rows.size());
}

int PlayList::zRowOfMove(int move) {
    if (!zHasVariations()) return move >= fmove && move <= nmove ? move - fmove : -1;
    zLayRows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].move == move) return static_cast<int>(r);
    return -1;
}

int PlayList::zRowOfPly(int line, Mly ply) {
    // A ply before the first move is raised to fmove, so the starting position leads to the first
    // row.
    if (line == 0) return zRowOfMove(std::max<int>(ply.move, fmove));
    zLayRows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const tagRowPiece& piece : rows[r].pieces)
            if (piece.line == line && piece.ply == ply) return static_cast<int>(r);
    return -1;
}

// Works in two ways: with a null paint it only records where the main line's plies stand, and with
// one it draws them as well. Both tables are indexed by move number and reset on every call, so a
// y of -1 means the ply is not in view. Clicks and frames rely on this.
void PlayList::zDisplayList(PlistPaint* paint) {
    const int cw = font.x, fy = font.y;
    const auto count = static_cast<std::size_t>(std::max<int>(nmove, 0)) + 1;
    wxy.assign(count, {WHITECOL * cw, -1});
    bxy.assign(count, {BLACKCOL * cw, -1});
    if (!zHasPlies()) return;
    const char* notation = lpconfig ? lpconfig->notation : "SAN";
    auto ply = [&](int i, int color, tagPOINT& at, int y) {
        at.y = y;
        if (!paint) return;
        if (zPlistIsComment(i, color)) paint->zTextOut(at.x - cw - cw / 2, y, "\"", COMMENTCOLOR);
        std::string text = zGetStrplay(GFPGN, notation, i, color, zLang());
        if (!lines.empty()) text += zGlyphs(0, Mly(i, color));
        paint->zTextOut(at.x, y, text, TEXTCOLOR);
    };
    // A move row: its number, White's ply and Black's.
    auto moveRow = [&](int i, int y) {
        if (paint) {
            char number[12];
            std::snprintf(number, sizeof number, "%3d", i);
            paint->zTextOut(cw, y, number, TEXTCOLOR);
        }
        // White's slot gets its y here although there is no White ply, because zPlayFromPointH
        // finds the row of a Black move through wxy too.
        if (i == fmove && fcolor == -1) {
            // Black has the first move of a set-up position.
            wxy[static_cast<std::size_t>(i)].y = y;
            if (paint) paint->zTextOut(wxy[static_cast<std::size_t>(i)].x, y, "...", TEXTCOLOR);
        } else {
            ply(i, 1, wxy[static_cast<std::size_t>(i)], y);
        }
        if (i == nmove && ncolor == 1) return;
        ply(i, -1, bxy[static_cast<std::size_t>(i)], y);
    };
    int first = 0, end = 0;
    if (zHasVariations()) {
        zShownRows(first, end);
        for (int r = first; r <= end; ++r) {
            const tagListRow& row = rows[static_cast<std::size_t>(r)];
            const int y = fy * (r - first) + 2;
            if (row.move) {
                moveRow(row.move, y);
                continue;
            }
            if (!paint) continue;
            for (const tagRowPiece& piece : row.pieces) paint->zTextOut(piece.x * cw, y, piece.text, piece.rgb);
        }
    } else {
        zShownRange(first, end);
        for (int i = first; i <= end && i <= nmove; ++i) moveRow(i, fy * (i - first) + 2);
    }
    // Drawn last, so the frame lies over the text and uses the positions just recorded.
    if (paint) zRePaintFrame(*paint);
}

void PlayList::zShownRows(int& first, int& end) {
    zLayRows();
    zRowWindow(first, end);
}

// With 50 rows, maxmoves 18 and vscroll -4, first is 28 and end 45, counted from 0. It reads the
// rows as they are, so they must have been laid out; zShownRows does that first.
void PlayList::zRowWindow(int& first, int& end) const {
    const int last = static_cast<int>(rows.size()) - 1;
    end = last + vscroll;
    first = std::max(0, end - maxmoves + 1);
    end = std::min(end, last);
}

// Returns 1 with r filled, or 0 with r untouched when the ply is not in view. It lays out nothing
// itself: a variation's ply is sought in the rows already laid, a main line ply in the tables of
// the last zDisplayList.
int PlayList::zGetFrameCoords(Mly ply, tagRECT& r, int line) const {
    if (line != 0) {
        // A variation's ply: where its piece stands in the rows shown.
        if (!zHasVariations() || !rowsvalid) return 0;
        int first = 0, end = 0;
        zRowWindow(first, end);
        for (int k = first; k <= end; ++k) {
            for (const tagRowPiece& piece : rows[static_cast<std::size_t>(k)].pieces) {
                if (piece.line != line || piece.ply != ply) continue;
                r.left = piece.x * font.x - 2;
                r.top = font.y * (k - first) + 2;
                r.right = r.left + (static_cast<int>(piece.text.size()) + 1) * font.x;
                r.bottom = r.top + font.y + 1;
                return 1;
            }
        }
        return 0;
    }
    // The tables keep the size of the last zDisplayList, so the last test stops a move added since
    // then from reading past their end.
    if (!zValidMove(ply.move) || ply.move > nmove || ply < zFirstPly() ||
        static_cast<std::size_t>(ply.move) >= wxy.size())
        return 0;
    const tagPOINT at = (ply.color == 1 ? wxy : bxy)[static_cast<std::size_t>(ply.move)];
    if (at.y < 0) return 0;
    const char* notation = lpconfig ? lpconfig->notation : "SAN";
    const int n = zGetStrLen(notation, ply.move, ply.color) + static_cast<int>(zGlyphs(0, ply).size());
    // The frame comes in three widths: up to 5 characters take 6, up to 7 take 8, longer texts
    // take 10. "Nf3!?" has 5, so with 8-pixel characters its frame is 48 wide.
    const int k = n <= 5 ? 6 : n <= 7 ? 8 : 10;
    r.left = at.x - 2;
    r.top = at.y;
    r.right = r.left + k * font.x;
    r.bottom = at.y + font.y + 1;
    return 1;
}

// The old frame is erased while sel still describes it, and sel is filled before the repaint
// because zRePaintFrame draws from it. A ply out of view is still stored, so its frame appears
// once scrolling brings it in.
void PlayList::zFramePlay(Mly ply, uint32_t color, int line) {
    zEraseLastFrame();
    sel.pply = ply;
    sel.line = line;
    sel.framecolor = color;
    sel.selected = 1;
    // The frame's own line: a variation's ply stands on its row, not on the
    // main line's row of that move.
    tagRECT r;
    if (hWnd && zGetFrameCoords(ply, r, line)) hWnd->zRepaintRect(r);
}

// The selection is cleared before the repaint, so the area is drawn without a frame. Call it
// before the rows move: the rectangle is worked out from the present layout and scroll position.
void PlayList::zEraseLastFrame() {
    if (!sel.selected) return;
    sel.selected = 0;
    tagRECT r;
    if (hWnd && zGetFrameCoords(sel.pply, r, sel.line)) hWnd->zRepaintRect(r);
}

void PlayList::zRePaintFrame(PlistPaint& paint) const {
    tagRECT r;
    if (sel.selected && zGetFrameCoords(sel.pply, r, sel.line)) paint.zFrameRect(r, sel.framecolor);
}

void PlayList::zReDisplayList() {
    if (!hWnd) return;
    if (FORCE) rowsvalid = false;
    if (!FORCE && zLastPly() == lastnply && vscroll == lastvscroll) return;
    lastnply = zLastPly();
    lastvscroll = vscroll;
    FORCE = 0;
    // The scroll range runs from a negative number up to 0: 50 rows with 18 in view give -32 to 0.
    hWnd->zSetListScroll(std::min(0, maxmoves - zRowCount()), 0, vscroll);
    // Where each ply stands is known before the paint, for clicks and frames.
    zDisplayList(nullptr);
    hWnd->zRepaintList();
}

// Turns a move number into a row counted from 1; without variations, move 12 of a list starting at
// 10 is row 3. A nonzero last puts that row at the bottom of the window, zero puts it at the top.
void PlayList::zSetFirstLast(int move, int last) {
    if (!hWnd) return;
    // In rows, counted from the first move's.
    const int row = zHasVariations() ? zRowOfMove(std::clamp<int>(move, fmove, std::max<int>(fmove, nmove))) + 1
                                     : std::max(move, static_cast<int>(fmove)) - fmove + 1;
    zSetRowFirstLast(row, last);
}

// With 50 rows and 18 in view, row 30 as the last gives -20, and row 10 as the first gives -23.
// Rows too near an end to stand there stop at the limits: -32 at the top, 0 at the bottom.
void PlayList::zSetRowFirstLast(int row, int last) {
    if (!hWnd) return;
    const int rows = zRowCount();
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
    // The lowest scroll position, or 0 when all rows fit. Paging up from -20 by 18 with a limit of
    // -32 stops at -32.
    const int d = std::min(0, maxmoves - zRowCount());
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

// With 8-pixel characters White's column takes clicks from x 56 to 134 and Black's from 160 to
// 238. The row comes from wxy for both colours. On a miss ply is left as it was.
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

// A move's row falls through to the column test below, while a variation's row is decided by its
// pieces alone. The y test comes before the division because a small negative value would round to
// row 0. With a height of 16, y = 40 gives 38 / 16 = 2, the third row shown.
int PlayList::zLinePlyFromPoint(tagPOINT p, int& line, Mly& ply) const {
    if (zHasVariations() && rowsvalid && font.y > 0 && p.y >= 2) {
        int first = 0, end = 0;
        zRowWindow(first, end);
        const int k = first + (p.y - 2) / font.y;
        if (k <= end && rows[static_cast<std::size_t>(k)].move == 0) {
            for (const tagRowPiece& piece : rows[static_cast<std::size_t>(k)].pieces) {
                const int left = piece.x * font.x;
                const int right = left + static_cast<int>(piece.text.size()) * font.x;
                // The right edge is exclusive, so the blank between two pieces hits neither.
                if (piece.line < 0 || p.x < left || p.x >= right) continue;
                line = piece.line;
                ply = piece.ply;
                return 1;
            }
            return 0;
        }
    }
    line = 0;
    return zPlayFromPointH(p, ply);
}
