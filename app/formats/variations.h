#pragma once
// A game's variations played: each from the position before the ply it
// replaces, on a game of its own (never the board shown), into a play list
// record of its own, so that its moves can be shown and written in every
// notation and language and checked as the main line is.
#include <memory>
#include <string>
#include <vector>

#include "ereport.h"
#include "formats/movetext.h"
#include "game.h"
#include "normal.h"
#include "notaconv.h"
#include "notation.h"

struct tagPlayedLine {
    int ply = 0;            // the ply of the line it stands in that it replaces
    const MoveLine* line = nullptr;   // the variation as read
    // Its plies as made, under their own move numbers, with the texts asked
    // for (none when only checked).
    std::unique_ptr<Notation> texts;
    Ply first;              // the ply of its first move
    int made = 0;           // how many of its moves were made
    // Why the move after them was not made (empty when all were); after: the
    // ply the variation follows, in SAN with its number ("12... Nf6"), or
    // "the start".
    tagMoveMessage why;
    int stop = 0;           // why, as a code (VE_NOPLAY, VE_NOMOVE, VE_TOOLONG); 0 when not stopped
    bool reached = true;    // false: the line it stands in stopped before it, none of it was tried
    std::string after;
    std::vector<tagPlayedLine> variations;   // its own, in the order of line->variations

    bool zWhole() const { return line && made == static_cast<int>(line->moves.size()); }
};

// Plays the main line of moves from start (as the play-through does, as far
// as it goes) and every variation of moves.notes at any depth. Returns one
// record for each variation of the main line, in order. The records point
// into moves.notes: moves must outlive them.
// texts: which texts of each play made are written (WRITE_ALGEBRAIC,
// WRITE_DESCRIPTIVE; the coordinates always): only what is shown or written
// costs its time.
enum : int { WRITE_ALGEBRAIC = 1, WRITE_DESCRIPTIVE = 2, WRITE_ALL = 3 };
std::vector<tagPlayedLine> zPlayVariations(const tagStartPos& start, const MoveText& moves, int nmoves,
                                           int lastcolor, int texts = WRITE_ALL);

// The play that move text names on g for the side to move, as the
// play-through finds it: the plays of one kind of man first, the whole list
// only to tell why a text names none. 1 with play; 0 with why and code
// (VE_NOPLAY, VE_NOMOVE, VE_TOOLONG). Shows nothing.
int zPlayNamed(Game& g, const char* text, tagPlay& play, tagMoveMessage& why, int& code);

// The position the game of hdr is played from: its set-up position, or the
// standard start (also for a set-up that is not legal: that game is not played).
tagStartPos zVariationStart(const Normal& hdr);

// Plays the variations of moves as zPlayVariations does and records into errs
// an error (ORIGIN_VARIATION) at each move of a variation that names no play,
// with its line and column in the game's text and words that name the
// variation: "in a variation after 12... Nf6: 13. Qh5: Illegal move".
// Returns the number of errors recorded.
int zCheckVariations(const tagStartPos& start, const MoveText& moves, int nmoves, int lastcolor, tagErrorSink& errs);

// The first variation at any depth that stops before its end; nullptr when
// every one was played whole.
const tagPlayedLine* zFirstStop(const std::vector<tagPlayedLine>& lines);
