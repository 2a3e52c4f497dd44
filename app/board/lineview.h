#pragma once
// The board among the lines of its game: the main line and its variations,
// to any depth. The board stands on one ply of one line. Moving it to a ply
// of another line takes back the plays the two routes do not share and makes
// the others, so that the board's own move tables hold the route it stands
// on; the main line's plays are kept aside and put back when it returns.
#include <string>
#include <vector>

#include "board.h"
#include "ply.h"

struct tagBoardLine {
    int parent = -1;                  // the line it stands in; -1 for the main line
    Ply first;                        // its first ply: the ply of its parent it replaces
    std::vector<std::string> moves;   // the moves of it that were played, as written
};

class BoardLines {
public:
    // The main line alone: nothing kept.
    void zReset();
    // The lines of the game now on board: lines[0] the main line (its moves
    // are the board's own), then the variations, each after its parent. The
    // board stands on the main line.
    void zSet(const Board& board, std::vector<tagBoardLine> lines);
    // The line the board stands on: 0 the main line.
    int zLine() const { return line_; }
    // Whether line holds ply: the main line from its start to its last ply,
    // a variation from its first ply to its last.
    bool zHasPly(const Board& board, int line, Ply ply) const;
    // Puts board on ply of line, each play made or taken back shown when
    // show is set; false when the line has no such ply (the board stays).
    bool zGoTo(Board& board, int line, Ply ply, bool show);
    // The main line's ply where the board's route leaves it (the board's ply
    // when it is on the main line).
    Ply zMainLinePly(const Board& board) const;

private:
    // The lines from the main line down to line.
    std::vector<int> zChain(int line) const;
    std::vector<tagBoardLine> lines_;
    PlayTable white_, black_;   // the main line's plays
    Ply nply_;                  // and its last ply
    int line_ = 0;
};

// The lines of the game on the shown board (vboard).
extern BoardLines boardlines;
