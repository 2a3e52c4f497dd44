#pragma once
// A ply of the play list: move number and colour (1 White, -1 Black).
// Plies run (m, 1), (m, -1), (m + 1, 1); the start position is (0, -1).
#include <cstdint>

class Mly {
public:
    int16_t move = 1;
    int16_t color = 1;

    Mly() = default;
    Mly(int m, int c) { zSet(m, c); }

    void zSet(int m, int c) {
        move = static_cast<int16_t>(m);
        color = static_cast<int16_t>(c);
    }
    void zSetNext() {
        if (color == 1) {
            color = -1;
        } else {
            color = 1;
            ++move;
        }
    }
    void zSetPrev() {
        if (color == 1) {
            color = -1;
            --move;
        } else {
            color = 1;
        }
    }
    Mly zNext() const {
        Mly p = *this;
        p.zSetNext();
        return p;
    }
    Mly zPrev() const {
        Mly p = *this;
        p.zSetPrev();
        return p;
    }
};

inline bool operator==(Mly p, Mly q) { return p.move == q.move && p.color == q.color; }
inline bool operator!=(Mly p, Mly q) { return !(p == q); }

// p is before q: an earlier move, or the same move with p White's and q Black's.
inline bool operator<(Mly p, Mly q) {
    return p.move < q.move || (p.move == q.move && p.color == 1 && q.color == -1);
}
