#pragma once
// The move text of one game as written: what the move-section reader fills and
// the play-through plays. A value: a reader fills the record it is given, so
// that several games can be read side by side; the shown game's is movetext.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/movetree.h"
#include "game.h"

constexpr int MOVESLOT = 10;   // a stored move holds at most 9 characters

// One side's move texts, indexed by move number, growing as moves are stored.
class MoveSlots {
public:
    // The text of move k; "" for a move not stored.
    const char* operator[](int k) const {
        return static_cast<unsigned>(k) < static_cast<unsigned>(n_) ? slots_[static_cast<std::size_t>(k)].text : "";
    }
    // The slot of move k (0..MAXMOVENO) to write, made empty when it is missing.
    char (&operator[](int k))[MOVESLOT] {
        if (static_cast<unsigned>(k) >= static_cast<unsigned>(n_)) zGrow(k);
        return slots_[static_cast<std::size_t>(k)].text;
    }
    // Slots held: moves 0 to zSize() - 1.
    int zSize() const { return n_; }
    // Empty; the room stays for the next game.
    void zClear() { n_ = 0; }

private:
    struct Slot {
        char text[MOVESLOT];
    };
    void zGrow(int k) {
        assert(k >= 0 && k <= MAXMOVENO);
        const auto need = static_cast<std::size_t>(k) + 1;
        if (need > slots_.size()) slots_.resize(std::max<std::size_t>({need, 2 * slots_.size(), 128}));
        for (int i = n_; i <= k; ++i) slots_[static_cast<std::size_t>(i)].text[0] = '\0';
        n_ = k + 1;
    }
    std::vector<Slot> slots_;   // the room; slots from n_ on hold nothing
    int n_ = 0;
};

struct MoveText {
    // white[k] is White's k-th move and black[k] Black's answer (1 <= k <=
    // the header record's nmoves); black[0] holds a Black move read before
    // any White move. Moves 1 to MAXMOVENO are stored.
    MoveSlots white;
    MoveSlots black;
    // Where the comments stand, as the play list marks them: the physical
    // line of a comment after a move, 0 for none; by move number, as far as
    // a comment was marked.
    std::vector<int16_t> wcomment;
    std::vector<int16_t> bcomment;
    // The comments, glyphs and variations of the text, by ply of the main
    // line in the order read (1 for the first move stored).
    MoveLine notes;

    // Moves 0 to zSlots() - 1 can be held.
    static constexpr int zSlots() { return MAXMOVENO + 1; }
    static constexpr bool zHolds(int move) { return move >= 0 && move < zSlots(); }

    // The text of a move of side color (1 White, else Black); "" for a move
    // the record does not hold.
    const char* zMove(int move, int color) const { return (color == 1 ? white : black)[move]; }
    char* zSlot(int move, int color) { return (color == 1 ? white : black)[move]; }
    void zMarkComment(int move, int color, int value) {
        if (!zHolds(move)) return;
        std::vector<int16_t>& marks = color == 1 ? wcomment : bcomment;
        if (static_cast<std::size_t>(move) >= marks.size()) {
            if (value == 0) return;   // a missing mark reads as none
            marks.resize(static_cast<std::size_t>(move) + 1);
        }
        marks[static_cast<std::size_t>(move)] = static_cast<int16_t>(value);
    }
    int zComment(int move, int color) const {
        const std::vector<int16_t>& marks = color == 1 ? wcomment : bcomment;
        return static_cast<std::size_t>(move) < marks.size() ? marks[static_cast<std::size_t>(move)] : 0;
    }
    // Empty, keeping the room the tables have grown to.
    void zClear() {
        white.zClear();
        black.zClear();
        wcomment.clear();
        bcomment.clear();
        notes = MoveLine{};
    }
};

// The move text of the shown game (the game text window's, verified last).
extern MoveText movetext;
// Its tables under the names the rest of the program knows them by.
extern MoveSlots& nwhite;
extern MoveSlots& nblack;
