#pragma once
// The move text of one game as written: what the move-section reader fills and
// the play-through plays. A value: a reader fills the record it is given, so
// that several games can be read side by side; the shown game's is movetext.
#include <cstdint>
#include <cstring>

#include "formats/movetree.h"
#include "game.h"

constexpr int MOVESLOT = 10;   // a stored move holds at most 9 characters

struct MoveText {
    // white[k] is White's k-th move and black[k] Black's answer (1 <= k <=
    // the header record's nmoves); black[0] holds a Black move read before
    // any White move. Moves 1 to MAXVMOVES - 1 are stored.
    char white[MAXVMOVES][MOVESLOT] = {};
    char black[MAXVMOVES][MOVESLOT] = {};
    // Where the comments stand, as the play list marks them: the physical
    // line of a comment after a move, 0 for none.
    int16_t wcomment[MAXVMOVES] = {};
    int16_t bcomment[MAXVMOVES] = {};
    // The comments, glyphs and variations of the text, by ply of the main
    // line in the order read (1 for the first move stored).
    MoveLine notes;

    // Moves 0 to zSlots() - 1 can be held.
    static constexpr int zSlots() { return MAXVMOVES; }
    static constexpr bool zHolds(int move) { return move >= 0 && move < zSlots(); }

    // The text of a move of side color (1 White, else Black); "" for a move
    // the record does not hold.
    const char* zMove(int move, int color) const {
        return zHolds(move) ? (color == 1 ? white : black)[move] : "";
    }
    char* zSlot(int move, int color) { return (color == 1 ? white : black)[move]; }
    void zMarkComment(int move, int color, int value) {
        if (zHolds(move)) (color == 1 ? wcomment : bcomment)[move] = static_cast<int16_t>(value);
    }
    int zComment(int move, int color) const { return zHolds(move) ? (color == 1 ? wcomment : bcomment)[move] : 0; }
    void zClear() { *this = MoveText{}; }
};

// The move text of the shown game (the game text window's, verified last).
extern MoveText movetext;
// Its tables under the names the rest of the program knows them by.
extern char (&nwhite)[MAXVMOVES][MOVESLOT];
extern char (&nblack)[MAXVMOVES][MOVESLOT];
