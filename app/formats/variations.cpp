#include "formats/variations.h"

#include <algorithm>

#include "chessrules.h"
#include "ereport.h"

namespace {

// The text of a ply with its number, "12. e4" or "12... Nf6".
std::string zPlyText(const Notation& texts, Ply p) {
    if (p.move < 1) return "the start";
    const std::string san = texts.zGetStrplay(GFPGN, "SAN", p.move, p.color, nullptr);
    return std::to_string(p.move) + (p.color == 1 ? ". " : "... ") + san;
}

// Makes the move written as text on g and writes its texts into texts; false
// with why when the text names no legal play.
bool zPlayWritten(Game& g, Notation& texts, const std::string& text, tagMoveMessage& why, int& stop) {
    const Ply next = g.iply.zNext();
    const int color = next.color;
    const Player side = color == g.progcolor ? PROGRAM : PLAYER;
    if (next.move >= MAXVMOVES) {
        why.caption = std::to_string(next.move) + " " + text;
        why.text = "The line is longer than the moves a game can hold.";
        stop = VE_TOOLONG;
        return false;
    }
    tagPlay plays[MAXGPLAYS];
    int nplays = 0;
    ZFINDPLAYS(&g, side, nplays, plays, 0);
    if (nplays == 0) {
        why.caption = std::to_string(next.move) + " " + text;
        why.text = ZKINGINCHECK(&g, color) ? "The side to move is checkmated: no move follows."
                                           : "The side to move is stalemated: no move follows.";
        stop = VE_NOMOVE;
        return false;
    }
    int playi = 0;
    if (!ZTRANSLATEPLAYTOXY(nullptr, &g, color, playi, nplays, plays, text.c_str(), next.move, &why) || playi < 1 ||
        playi > nplays) {
        if (why.text.empty()) why.text = "No play is named by this move.";
        stop = VE_NOPLAY;
        return false;
    }
    tagPlay& play = plays[playi];
    std::string descriptive = ZXYTODESCRIPTIVE(&g, play, nplays, plays);
    const char* algebraic = ZXYTOALGEBRAIC(play, nplays, plays);
    texts.zPlistAdd(next.move, color, algebraic, descriptive.c_str(), play.fx, play.fy, play.tx, play.ty);
    ZDOPLAY(&g, play, 0);
    const Player tomove = g.iply.color == g.progcolor ? PLAYER : PROGRAM;
    texts.zAnnotate(play.promotion, ZPLAYMARK(&g, tomove), next.move, color);
    return true;
}

void zPlayLine(Game g, const MoveLine& line, const std::string& before, tagPlayedLine& out);

// Plays the variations of line that replace its ply ply (from 1), on copies of
// g, which stands before that ply; before is the ply made last, as text.
void zPlayBranches(const Game& g, const MoveLine& line, int ply, const std::string& before,
                   std::vector<tagPlayedLine>& out) {
    for (const tagVariation& v : line.variations) {
        if (std::max(v.ply, 1) != ply) continue;
        tagPlayedLine played;
        played.ply = v.ply;
        zPlayLine(g, v.line, before, played);
        out.push_back(std::move(played));
    }
}

// The variations of line that stand at plies the line never reached: none of
// their moves is made.
void zUnplayed(const MoveLine& line, int from, const std::string& before, const tagMoveMessage& why,
               std::vector<tagPlayedLine>& out) {
    for (const tagVariation& v : line.variations) {
        if (std::max(v.ply, 1) < from) continue;
        tagPlayedLine played;
        played.ply = v.ply;
        played.line = &v.line;
        played.after = before;
        played.why = why;
        played.reached = false;
        out.push_back(std::move(played));
    }
}

// Puts the records of out in the order of line's variations.
void zInOrder(const MoveLine& line, std::vector<tagPlayedLine>& out) {
    std::vector<tagPlayedLine> sorted;
    sorted.reserve(out.size());
    for (const tagVariation& v : line.variations)
        for (tagPlayedLine& p : out)
            if (p.line == &v.line) sorted.push_back(std::move(p));
    out = std::move(sorted);
}

void zPlayLine(Game g, const MoveLine& line, const std::string& before, tagPlayedLine& out) {
    out.line = &line;
    out.after = before;
    out.first = g.iply.zNext();
    out.texts.fmove = static_cast<int16_t>(out.first.move);
    out.texts.fcolor = static_cast<int16_t>(out.first.color);
    std::string last = before;
    const int n = static_cast<int>(line.moves.size());
    for (int i = 0; i < n; ++i) {
        zPlayBranches(g, line, i + 1, last, out.variations);
        const Ply p = g.iply.zNext();
        if (!zPlayWritten(g, out.texts, line.moves[static_cast<std::size_t>(i)], out.why, out.stop)) {
            tagMoveMessage unreached{"The variation stops before this move.", ""};
            zUnplayed(line, i + 2, last, unreached, out.variations);
            zInOrder(line, out.variations);
            return;
        }
        ++out.made;
        out.texts.nmove = static_cast<int16_t>(p.move);
        out.texts.ncolor = static_cast<int16_t>(p.color);
        last = zPlyText(out.texts, p);
    }
    zInOrder(line, out.variations);
}

}  // namespace

std::vector<tagPlayedLine> zPlayVariations(const tagStartPos& start, const MoveText& moves, int nmoves,
                                           int lastcolor) {
    std::vector<tagPlayedLine> out;
    const MoveLine& notes = moves.notes;
    if (notes.variations.empty()) return out;
    Game g;
    g.zInit(-1);
    if (!start.standard) {
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) g.B[x][y] = start.B[x][y];
        g.CCKC = start.CCKC;
        g.CCQC = start.CCQC;
        g.PCKC = start.PCKC;
        g.PCQC = start.PCQC;
    }
    Notation texts;
    std::string last = "the start";
    int ply = 0;
    if (nmoves > MoveText::zSlots() - 1) nmoves = MoveText::zSlots() - 1;
    for (int k = 1; k <= nmoves; ++k) {
        for (const int color : {1, -1}) {
            if (color == -1 && k == nmoves && lastcolor == 1) break;
            ++ply;
            zPlayBranches(g, notes, ply, last, out);
            tagMoveMessage why;
            int stop = 0;
            const Ply p = g.iply.zNext();
            if (!zPlayWritten(g, texts, moves.zMove(k, color), why, stop)) {
                tagMoveMessage unreached{"The main line stops before this variation.", ""};
                zUnplayed(notes, ply + 1, last, unreached, out);
                zInOrder(notes, out);
                return out;
            }
            last = zPlyText(texts, p);
        }
    }
    // Variations at plies past the moves played.
    tagMoveMessage unreached{"The main line stops before this variation.", ""};
    zUnplayed(notes, ply + 1, last, unreached, out);
    zInOrder(notes, out);
    return out;
}

std::string zVariationAfter(const Notation& texts, Ply before) { return zPlyText(texts, before); }

const tagPlayedLine* zFirstStop(const std::vector<tagPlayedLine>& lines) {
    for (const tagPlayedLine& l : lines) {
        if (!l.zWhole()) return &l;
        if (const tagPlayedLine* inner = zFirstStop(l.variations)) return inner;
    }
    return nullptr;
}

namespace {

int zRecordStops(const std::vector<tagPlayedLine>& lines) {
    int n = 0;
    for (const tagPlayedLine& l : lines) {
        if (l.reached && l.line && !l.zWhole()) {
            const std::size_t i = static_cast<std::size_t>(l.made);
            const tagTextAt at = i < l.line->at.size() ? l.line->at[i] : tagTextAt{};
            Ply p = l.first;
            for (int k = 0; k < l.made; ++k) p.zSetNext();
            std::string why = l.why.text;
            for (std::size_t r; (r = why.find("\r\n")) != std::string::npos;) why.replace(r, 2, "; ");
            const std::string move =
                std::to_string(p.move) + (p.color == 1 ? ". " : "... ") + l.line->moves[i];
            ZRECORDTEXTERROR(ORIGIN_VARIATION, l.stop ? l.stop : VE_NOPLAY, at.line, at.col,
                             "in a variation after " + l.after + ": " + move + ": " + why);
            ++n;
        }
        n += zRecordStops(l.variations);
    }
    return n;
}

}  // namespace

int zCheckVariations(const tagStartPos& start, const MoveText& moves, int nmoves, int lastcolor) {
    return zRecordStops(zPlayVariations(start, moves, nmoves, lastcolor));
}
