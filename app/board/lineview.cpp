/*
 * Moves a board between the main line of a game and its nested variations. zSet keeps a copy of
 * the main line's plays; zGoTo then compares the chains of the current and wanted lines, takes
 * plays back to the last ply they share and plays forward along the new chain. line_ records which
 * line the board's route has reached.
 */
#include "board/lineview.h"

#include <algorithm>
#include <utility>

#include "board/boardcore.h"
#include "chessrules.h"
#include "formats/variations.h"

BoardLines boardlines;

namespace {

// Plies from the game's start, for counting the plies between two.
int zOrdinal(Ply p) { return 2 * p.move + (p.color == 1 ? 0 : 1); }

}  // namespace

void BoardLines::zReset() {
    lines_.clear();
    white_ = PlayTable();
    black_ = PlayTable();
    nply_ = Ply();
    line_ = 0;
}

// Call it while the board's tables still hold the main line: these copies are what zGoTo later
// replays and restores.
void BoardLines::zSet(const Board& board, std::vector<tagBoardLine> lines) {
    lines_ = std::move(lines);
    white_ = board.white;
    black_ = board.black;
    nply_ = board.nply;
    line_ = 0;
}

bool BoardLines::zHasPly(const Board& board, int line, Ply ply) const {
    if (line == 0) return ply >= board.fply.zPrev() && ply <= (lines_.empty() ? board.nply : nply_);
    if (line < 0 || static_cast<std::size_t>(line) >= lines_.size()) return false;
    const tagBoardLine& l = lines_[static_cast<std::size_t>(line)];
    // With first at 5 Black (11), 7 White (14) gives index 3.
    const int k = zOrdinal(ply) - zOrdinal(l.first);
    return k >= 0 && k < static_cast<int>(l.moves.size());
}

std::vector<int> BoardLines::zChain(int line) const {
    std::vector<int> chain;
    for (int l = line; l > 0; l = lines_[static_cast<std::size_t>(l)].parent) chain.push_back(l);
    chain.push_back(0);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

Ply BoardLines::zMainLinePly(const Board& board) const {
    if (line_ == 0) return board.iply;
    // A variation replaces its first ply, so the position shared with the main line is one ply
    // earlier.
    return lines_[static_cast<std::size_t>(zChain(line_)[1])].first.zPrev();
}

bool BoardLines::zGoTo(Board& board, int line, Ply ply, bool show) {
    if (lines_.empty() || !zHasPly(board, line, ply)) return false;
    const std::vector<int> from = zChain(line_), to = zChain(line);
    // The deepest line both routes run through, and where each leaves it.
    std::size_t d = 0;
    while (d + 1 < from.size() && d + 1 < to.size() && from[d + 1] == to[d + 1]) ++d;
    auto exitOf = [this](const std::vector<int>& chain, std::size_t i, Ply end) {
        return i + 1 < chain.size() ? lines_[static_cast<std::size_t>(chain[i + 1])].first.zPrev() : end;
    };
    const Ply common = std::min(exitOf(from, d, board.iply), exitOf(to, d, ply));
    while (board.iply > common) {
        const Ply p = board.iply;
        const tagPlay played = (p.color == 1 ? board.white : board.black)[p.move];
        ZUNDOLASTPLAY(&board);
        // An undo that changes nothing would otherwise loop forever.
        if (board.iply == p) return false;
        if (show) board.zDisplayPlay(played);
    }
    line_ = to[d];
    for (std::size_t i = d; i < to.size(); ++i) {
        const int x = to[i];
        const Ply exit = exitOf(to, i, ply);
        line_ = x;
        while (board.iply < exit) {
            const Ply next = board.iply.zNext();
            tagPlay play;
            if (x == 0) {
                // The board's own tables may hold a variation's plays here, so the kept copies are
                // read.
                play = (next.color == 1 ? white_ : black_)[next.move];
            } else {
                const tagBoardLine& l = lines_[static_cast<std::size_t>(x)];
                // A negative difference wraps to a huge value, which the size test below also
                // rejects.
                const auto k = static_cast<std::size_t>(zOrdinal(next) - zOrdinal(l.first));
                tagMoveMessage why;
                int code = 0;
                if (k >= l.moves.size() || !zPlayNamed(board, l.moves[k].c_str(), play, why, code)) return false;
            }
            ZDOPLAY(&board, play, 0);
            if (board.iply == next.zPrev()) return false;
            if (show) board.zDisplayPlay(play);
        }
    }
    if (line_ == 0) {
        // Back on the main line: its plays after the ply shown are the game's again.
        board.white = white_;
        board.black = black_;
        board.nply = nply_;
    }
    return true;
}
