/*
 * Steps through a game one half-move at a time and puts two points of it in order.
 */
#pragma once
// A point in the game: move number and colour (1 White, -1 Black).
// Plies run (m, 1), (m, -1), (m + 1, 1); the ply before the game is (0, -1).
#include <cstdint>

class Ply {
public:
    int16_t move = 1;
    int16_t color = 1;

    Ply() = default;
    Ply(int m, int c) : move(static_cast<int16_t>(m)), color(static_cast<int16_t>(c)) {}

    void zSet(int m, int c) {
        move = static_cast<int16_t>(m);
        color = static_cast<int16_t>(c);
    }
    // Black's ply carries the move number on: (4, 1) gives (4, -1), and that gives (5, 1).
    void zSetNext() {
        if (color == 1) {
            color = -1;
        } else {
            color = 1;
            ++move;
        }
    }
    // Nothing stops the count at the start: (1, 1) gives (0, -1), and one more step gives (0, 1).
    void zSetPrev() {
        if (color == 1) {
            color = -1;
            --move;
        } else {
            color = 1;
        }
    }
    Ply zNext() const {
        Ply p = *this;
        p.zSetNext();
        return p;
    }
    Ply zPrev() const {
        Ply p = *this;
        p.zSetPrev();
        return p;
    }
};

inline int operator==(Ply a, Ply b) { return a.move == b.move && a.color == b.color; }
inline int operator!=(Ply a, Ply b) { return !(a == b); }
// White comes first within a move, so (3, 1) < (3, -1) < (4, 1). The order relies on color being 1
// or -1.
inline int operator<(Ply a, Ply b) { return a.move < b.move || (a.move == b.move && a.color == 1 && b.color == -1); }
inline int operator>(Ply a, Ply b) { return a.move > b.move || (a.move == b.move && a.color == -1 && b.color == 1); }
inline int operator<=(Ply a, Ply b) { return !(a > b); }
inline int operator>=(Ply a, Ply b) { return !(a < b); }
