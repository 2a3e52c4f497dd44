#include "formats/variations.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "chessrules.h"
#include "formats/setupfen.h"
#include "ereport.h"
#include "fen.h"

namespace {

// The ply made last on g in SAN with its number, "12. e4" or "12... Nf6+";
// "the start" before the first. g is left as it was.
std::string zLastPlyText(Game& g) {
    const Ply p = g.iply;
    if (p.move < 1) return "the start";
    const tagPlay play = (p.color == 1 ? g.white : g.black)[p.move];
    ZUNDOLASTPLAY(&g);
    const Player side = p.color == g.progcolor ? PROGRAM : PLAYER;
    static tagPlay plays[MAXGPLAYS];
    int n = 0;
    if (!play.castle) ZFINDSOMEPLAYS(&g, side, zSquaresOf(g, play.sfrom), zSquareBit(play.tx, play.ty), n, plays);
    std::string text = ZXYTOALGEBRAIC(play, n, plays);
    if (const int code = play.promotion < 0 ? -play.promotion : play.promotion; code >= 2 && code <= 5)
        text += std::string("=") + " RNBQ"[code - 1];
    ZDOPLAY(&g, play, 0);
    const Playresult mark = ZPLAYMARK(&g, side == PROGRAM ? PLAYER : PROGRAM);
    if (mark == CHECK) text += '+';
    if (mark == CHECKMATE) text += '#';
    return std::to_string(p.move) + (p.color == 1 ? ". " : "... ") + text;
}

// The translator's source of plays: the part of the side's list it asks for.
struct tagSource {
    Game* game;
    Player side;
};

int zSomePlays(void* context, uint64_t from, uint64_t to, tagPlay* plays) {
    auto* s = static_cast<tagSource*>(context);
    int n = 0;
    ZFINDSOMEPLAYS(s->game, s->side, from, to, n, plays);
    return n;
}

// Which texts the plays made write (WRITE_* of variations.h); 0: none, the
// lines are only checked.
int TEXTS = 0;

// Makes the move written as text on g and, as TEXTS asks, writes its texts
// into texts; false with why and stop when the text names no legal play.
bool zPlayWritten(Game& g, Notation* texts, const char* text, tagMoveMessage& why, int& stop) {
    const Ply next = g.iply.zNext();
    const int color = next.color;
    const Player side = color == g.progcolor ? PROGRAM : PLAYER;
    tagPlay play;
    if (!zPlayNamed(g, text, play, why, stop)) return false;
    static tagPlay plays[MAXGPLAYS];
    if (TEXTS && texts) {
        // The writers compare the play with the other plays of the same man:
        // the descriptive one with all of them, the algebraic one with those
        // onto the same square.
        int nplays = 0;
        if (!play.castle) {
            const uint64_t to = (TEXTS & WRITE_DESCRIPTIVE) ? ALLSQUARES : zSquareBit(play.tx, play.ty);
            ZFINDSOMEPLAYS(&g, side, zSquaresOf(g, play.sfrom), to, nplays, plays);
        }
        const std::string descriptive = (TEXTS & WRITE_DESCRIPTIVE) ? ZXYTODESCRIPTIVE(&g, play, nplays, plays) : "";
        const char* algebraic = (TEXTS & WRITE_ALGEBRAIC) ? ZXYTOALGEBRAIC(play, nplays, plays) : "";
        texts->zPlistAdd(next.move, color, algebraic, descriptive.c_str(), play.fx, play.fy, play.tx, play.ty);
    }
    ZDOPLAY(&g, play, 0);
    if (TEXTS && texts) {
        const Player tomove = g.iply.color == g.progcolor ? PLAYER : PROGRAM;
        texts->zAnnotate(play.promotion, ZPLAYMARK(&g, tomove), next.move, color);
    }
    return true;
}

void zPlayLine(Game& g, const MoveLine& line, tagPlayedLine& out);

// Plays variation v on g, which stands before the ply it replaces and is left there.
void zPlayBranch(Game& g, const tagVariation& v, std::vector<tagPlayedLine>& out) {
    tagPlayedLine played;
    played.ply = v.ply;
    zPlayLine(g, v.line, played);
    out.push_back(std::move(played));
}

// Plays the variations of line that replace its ply ply (from 1) on g, which
// stands before that ply and is left there.
void zPlayBranches(Game& g, const MoveLine& line, int ply, std::vector<tagPlayedLine>& out) {
    for (const tagVariation& v : line.variations)
        if (std::max(v.ply, 1) == ply) zPlayBranch(g, v, out);
}

// The variations of line that stand at plies from from on, which the line
// never reached (it stopped on g): none of their moves is made.
void zUnplayed(Game& g, const MoveLine& line, int from, const char* why, std::vector<tagPlayedLine>& out) {
    std::string before;
    for (const tagVariation& v : line.variations) {
        if (std::max(v.ply, 1) < from) continue;
        if (before.empty()) before = zLastPlyText(g);
        tagPlayedLine played;
        played.ply = v.ply;
        played.line = &v.line;
        played.after = before;
        played.why = {why, ""};
        played.reached = false;
        out.push_back(std::move(played));
    }
}

// Puts the records of out in the order of line's variations.
void zInOrder(const MoveLine& line, std::vector<tagPlayedLine>& out) {
    bool ordered = out.size() == line.variations.size();
    for (std::size_t i = 0; ordered && i < out.size(); ++i) ordered = out[i].line == &line.variations[i].line;
    if (ordered) return;
    std::vector<tagPlayedLine> sorted;
    sorted.reserve(out.size());
    for (const tagVariation& v : line.variations)
        for (tagPlayedLine& p : out)
            if (p.line == &v.line) sorted.push_back(std::move(p));
    out = std::move(sorted);
}

// Plays line on g from where it stands, and takes its plays back after.
void zPlayLine(Game& g, const MoveLine& line, tagPlayedLine& out) {
    out.line = &line;
    // Only checked, a line needs the ply it follows only to tell why it stops.
    if (TEXTS) out.after = zLastPlyText(g);
    out.first = g.iply.zNext();
    Notation* texts = nullptr;
    if (TEXTS) {
        out.texts = std::make_unique<Notation>();
        texts = out.texts.get();
        texts->fmove = static_cast<int16_t>(out.first.move);
        texts->fcolor = static_cast<int16_t>(out.first.color);
    }
    const int n = static_cast<int>(line.moves.size());
    for (int i = 0; i < n; ++i) {
        zPlayBranches(g, line, i + 1, out.variations);
        const Ply p = g.iply.zNext();
        if (!zPlayWritten(g, texts, line.moves[static_cast<std::size_t>(i)].c_str(), out.why, out.stop)) {
            zUnplayed(g, line, i + 2, "The variation stops before this move.", out.variations);
            break;
        }
        ++out.made;
        if (texts) {
            texts->nmove = static_cast<int16_t>(p.move);
            texts->ncolor = static_cast<int16_t>(p.color);
        }
    }
    for (int k = 0; k < out.made; ++k) ZUNDOLASTPLAY(&g);
    if (!TEXTS && !out.zWhole()) out.after = zLastPlyText(g);
    zInOrder(line, out.variations);
}

}  // namespace

int zPlayNamed(Game& g, const char* text, tagPlay& play, tagMoveMessage& why, int& code) {
    const Ply next = g.iply.zNext();
    const int color = next.color;
    const Player side = color == g.progcolor ? PROGRAM : PLAYER;
    if (next.move > MAXMOVENO) {
        why.caption = std::to_string(next.move) + " " + text;
        why.text = "The line is longer than the moves a game can hold.";
        code = VE_TOOLONG;
        return 0;
    }
    tagSource source{&g, side};
    if (ZTRANSLATEMOVE(&g, color, play, zSomePlays, &source, text)) return 1;
    static tagPlay plays[MAXGPLAYS];
    int nplays = 0;
    ZFINDPLAYS(&g, side, nplays, plays, 0);
    if (nplays == 0) {
        why.caption = std::to_string(next.move) + " " + text;
        why.text = ZKINGINCHECK(&g, color) ? "The side to move is checkmated: no move follows."
                                           : "The side to move is stalemated: no move follows.";
        code = VE_NOMOVE;
        return 0;
    }
    int playi = 0;
    if (!ZTRANSLATEPLAYTOXY(nullptr, &g, color, playi, nplays, plays, text, next.move, &why) || playi < 1 ||
        playi > nplays) {
        if (why.text.empty()) why.text = "No play is named by this move.";
        code = VE_NOPLAY;
        return 0;
    }
    play = plays[playi];
    return 1;
}

std::vector<tagPlayedLine> zPlayVariations(const tagStartPos& start, const MoveText& moves, int nmoves,
                                           int lastcolor, int texts) {
    TEXTS = texts;
    std::vector<tagPlayedLine> out;
    const MoveLine& notes = moves.notes;
    if (notes.variations.empty()) return out;
    out.reserve(notes.variations.size());
    // One game for every call: its move tables keep their room.
    static Game g;
    if (zSetupStart(g, start) != 0) return out;
    // The record before the first ply is this game's, not one left by the last.
    if (start.standard) g.black[0] = tagPlay{};
    // The variations by the ply they replace (in the order written at each),
    // met one ply after the other; past the last of them the main line
    // decides nothing more and is not played on.
    std::vector<std::pair<int, int>> branches;
    branches.reserve(notes.variations.size());
    for (std::size_t i = 0; i < notes.variations.size(); ++i)
        branches.emplace_back(std::max(notes.variations[i].ply, 1), static_cast<int>(i));
    std::sort(branches.begin(), branches.end());
    std::size_t next = 0;
    int ply = 0;
    if (nmoves > MAXMOVENO) nmoves = MAXMOVENO;
    const char* const unreached = "The main line stops before this variation.";
    // Each main-line ply, in the order read (slot 0 first when Black begins a
    // set-up position), after the variations that replace it.
    auto step = [&](int k, int color) {
        ++ply;
        for (; next < branches.size() && branches[next].first == ply; ++next)
            zPlayBranch(g, notes.variations[static_cast<std::size_t>(branches[next].second)], out);
        if (next == branches.size()) {
            zInOrder(notes, out);
            return false;
        }
        tagMoveMessage why;
        int stop = 0;
        if (zPlayWritten(g, nullptr, moves.zMove(k, color), why, stop)) return true;
        zUnplayed(g, notes, ply + 1, unreached, out);
        zInOrder(notes, out);
        return false;
    };
    if (zBlackFirst(start) && !step(0, -1)) return out;
    for (int k = 1; k <= nmoves; ++k) {
        for (const int color : {1, -1}) {
            if (color == -1 && k == nmoves && lastcolor == 1) break;
            if (!step(k, color)) return out;
        }
    }
    // Variations at plies past the moves played.
    zUnplayed(g, notes, ply + 1, unreached, out);
    zInOrder(notes, out);
    return out;
}

const tagPlayedLine* zFirstStop(const std::vector<tagPlayedLine>& lines) {
    for (const tagPlayedLine& l : lines) {
        if (!l.zWhole()) return &l;
        if (const tagPlayedLine* inner = zFirstStop(l.variations)) return inner;
    }
    return nullptr;
}

namespace {

// The variations nested too deep to be kept, wherever they stand.
int zRecordTooDeep(const MoveLine& line, tagErrorSink& errs) {
    int n = 0;
    for (const tagTextAt& at : line.toodeep) {
        errs.zRecordText(ORIGIN_VARIATION, VE_TOODEEP, at.line, at.col,
                         "a variation nested more than " + std::to_string(MAXVARIATIONDEPTH) +
                             " deep is left out");
        ++n;
    }
    for (const tagVariation& v : line.variations) n += zRecordTooDeep(v.line, errs);
    return n;
}

int zRecordStops(const std::vector<tagPlayedLine>& lines, tagErrorSink& errs) {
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
            errs.zRecordText(ORIGIN_VARIATION, l.stop ? l.stop : VE_NOPLAY, at.line, at.col,
                             "in a variation after " + l.after + ": " + move + ": " + why);
            ++n;
        }
        n += zRecordStops(l.variations, errs);
    }
    return n;
}

}  // namespace

int zCheckVariations(const tagStartPos& start, const MoveText& moves, int nmoves, int lastcolor, tagErrorSink& errs) {
    return zRecordStops(zPlayVariations(start, moves, nmoves, lastcolor, 0), errs) + zRecordTooDeep(moves.notes, errs);
}

tagStartPos zVariationStart(const Normal& hdr) {
    tagStartPos start;
    std::string why;
    if (zGameStart(hdr, start, why) != FEN_OK) return tagStartPos{};
    return start;
}
