#include "shell/plistcmds.h"

#include <string>
#include <utility>
#include <vector>

#include "board/boardcore.h"
#include "board/lineview.h"
#include "formats/hrecord.h"
#include "formats/movetree.h"
#include "formats/variations.h"
#include "command.h"
#include "commands.h"
#include "fixedstr.h"
#include "shell/gtext.h"
#include "playlist.h"
#include "shell/shell.h"

namespace {

Ply xply;  // the ply a forward step of the board reached last

Ply zPlyOf(intptr_t lParam) { return Ply(HIWORD(lParam), LOWORD(lParam) == 1 ? 1 : -1); }

// The ply k plies after first (k from 0).
Ply zPlyAfter(Ply first, int k) {
    for (int i = 0; i < k; ++i) first.zSetNext();
    return first;
}

// The glyphs of a ply as the play list shows them: the six suffixes as
// symbols, any other glyph as $n.
std::string zGlyphText(const std::vector<int>& nags) {
    std::string text;
    for (const int n : nags) {
        if (const char* suffix = zSuffixOfGlyph(n)) {
            text += suffix;
        } else {
            text += " $" + std::to_string(n);
        }
    }
    return text;
}

void zGlyphsOf(const MoveLine& line, Ply first, std::map<int, std::string>& glyphs) {
    for (const auto& [ply, nags] : line.nags)
        if (ply >= 1) glyphs[zPlyIndex(zPlyAfter(first, ply - 1))] = zGlyphText(nags);
}

// Adds played, the variations of the line parent that begins at first, to
// both lists: each after its parent, its own after it.
void zFlattenLines(std::vector<tagPlayedLine>& played, int parent, Ply first, int depth,
                   std::vector<tagListLine>& shown, std::vector<tagBoardLine>& board) {
    for (tagPlayedLine& p : played) {
        if (!p.line) continue;
        const int index = static_cast<int>(shown.size());
        tagListLine l;
        l.parent = parent;
        l.depth = depth;
        l.first = zPlyAfter(first, std::max(p.ply, 1) - 1);
        if (p.texts) l.texts = std::move(*p.texts);
        if (p.made == 0) {
            // None of it played: no plies, its first the ply it replaces.
            l.texts = Notation();
            l.texts.fmove = l.first.move;
            l.texts.fcolor = l.first.color;
        }
        zGlyphsOf(*p.line, l.first, l.glyphs);
        for (const auto& [ply, at] : p.line->commentlines)
            if (ply >= 1 && at > 0) l.commentlines[zPlyIndex(zPlyAfter(l.first, ply - 1))] = at;
        tagBoardLine b;
        b.parent = parent;
        b.first = l.first;
        for (std::size_t k = 0; k < p.line->moves.size(); ++k) {
            (static_cast<int>(k) < p.made ? b.moves : l.unplayed).push_back(p.line->moves[k]);
        }
        shown.push_back(std::move(l));
        board.push_back(std::move(b));
        zFlattenLines(p.variations, index, shown.back().first, depth + 1, shown, board);
    }
}

}  // namespace

void zCmdPlistStep(int id, intptr_t lParam) {
    vboard->toply = zPlyOf(lParam);
    switch (id) {
    case CMD_BACK: vboard->zPlayBackwardView(vboard->toply); break;
    case CMD_BEGIN: vboard->zPlayBackBeginView(vboard->toply); break;
    default: vboard->zPlayForwardView(vboard->toply, xply); break;
    }
    const Ply reached = vboard->iply;
    ZPLISTNOTIFY(reached.move, reached.color);
    if (id == CMD_BEGIN) {
        vboard->zUpdateCaption();
        vboard->zDisplayBoard();
        return;
    }
    // The comment of the ply the board shows, which is the target unless
    // the board stopped short of it.
    zCmdPlistComment(CMD_COMMENT, MAKELONG(reached.color, reached.move));
}

void zShowGameLines() {
    const MoveLine& notes = movetext.notes;
    if (notes.zEmpty()) return;
    std::vector<tagListLine> shown(1);
    std::vector<tagBoardLine> board(1);
    shown[0].first = vboard->fply;
    zGlyphsOf(notes, vboard->fply, shown[0].glyphs);
    if (!notes.variations.empty()) {
        std::vector<tagPlayedLine> played =
            zPlayVariations(zVariationStart(normal), movetext, normal.nmoves, normal.lastcolor, WRITE_ALL);
        zFlattenLines(played, 0, vboard->fply, 1, shown, board);
    }
    boardlines.zSet(*vboard, std::move(board));
    ZPLISTSETLINES(std::move(shown));
    ZPLISTNOTIFY(vboard->iply.move, vboard->iply.color);
}

void zCmdLinePly(int, intptr_t lParam) {
    const int index = static_cast<uint16_t>(LOWORD(lParam));
    const int line = static_cast<uint16_t>(HIWORD(lParam));
    const Ply target = index == 0 ? Ply(0, -1) : Ply((index + 1) / 2, index % 2 ? 1 : -1);
    // The start of a set-up game stands at the ply before its first.
    const Ply ply = target < vboard->fply.zPrev() ? vboard->fply.zPrev() : target;
    if (!boardlines.zGoTo(*vboard, line, ply, true)) return;
    ZPLISTNOTIFYLINE(boardlines.zLine(), vboard->iply.move, vboard->iply.color);
    vboard->zUpdateCaption();
    if (boardlines.zLine() == 0) {
        zCmdPlistComment(CMD_COMMENT, MAKELONG(vboard->iply.color, vboard->iply.move));
    } else if (const tagListLine* l = scoresheet::playlist.zLine(boardlines.zLine())) {
        // The comment after a variation's move, where the text has it.
        const auto it = l->commentlines.find(zPlyIndex(vboard->iply));
        if (it != l->commentlines.end()) zScrollToLine(it->second, MARK_COMMENT);
    }
}

void zLeaveVariation() {
    if (boardlines.zLine() == 0) return;
    if (!boardlines.zGoTo(*vboard, 0, boardlines.zMainLinePly(*vboard), true)) return;
    ZPLISTNOTIFY(vboard->iply.move, vboard->iply.color);
    vboard->zUpdateCaption();
}

void zCmdPlistComment(int, intptr_t lParam) {
    const Ply ply = zPlyOf(lParam);
    if (const int line = ZPLISTISCOMMENT(ply.move, ply.color)) zScrollToLine(line, MARK_COMMENT);
}

void zCmdPlistAnimate(int, intptr_t) { vboard->STEP = 1; }

void zCmdPlistLayout(int id, intptr_t) {
    COLUMNAR = id == CMD_COL ? 1 : 0;
    ZPLCONFOLLOW();
    zRenewView();
}

void zCmdPlistSave(int, intptr_t) {
    if (vboard->nply.move >= 1) zMainCommand(CMD_VIEW, 1);
}

void zChangeToNotation(const char* notn) {
    zCopyField(config.notation, notn);
    ZREDISPLAYLIST();
    vboard->zUpdateCaption();
    // The strip and a view shown follow, whichever way the notation was chosen.
    ZPLCONFOLLOW();
    zRenewView();
}

void zCmdPlistNotation(int id, intptr_t) {
    zChangeToNotation(scoresheet::notationIds[id - CMD_NOTATION]);
}

void zCmdPlistLang(int, intptr_t) {
    vboard->zUpdateCaption();
    ZREDISPLAYLIST();
    ZPLCONFOLLOW();
    zRenewView();
}

void zCmdPlistCaption(int, intptr_t lParam) { ZLISTSETCAPTION(reinterpret_cast<const char*>(lParam)); }
