#pragma once
// A filter over the index: the numbers of the games a search found, in index
// order. The game list shows these games, each with its own number; the
// games themselves stay where they are in the index, and a save writes them
// all. Edits that place games wait until the filter ends.
#include <cstdint>
#include <string>
#include <vector>

class Gfilter {
public:
    bool zIsOn() const { return on_; }
    // Shows only games (numbers of the index, any order, repeats ignored).
    void zSet(std::vector<int32_t> games);
    void zOff();

    // Matches, and the game on row (1-based) of the filtered list: 0 outside.
    int32_t zRows() const { return static_cast<int32_t>(games_.size()); }
    int32_t zGameAt(int32_t row) const;
    // The row of game, 0 when it is no match.
    int32_t zRowOf(int32_t game) const;
    // The match after (before) game: the first (last) for game 0; 0 when none.
    int32_t zNextMatch(int32_t game) const;
    int32_t zPrevMatch(int32_t game) const;

private:
    bool on_ = false;
    std::vector<int32_t> games_;
};

// The filter of the game list.
extern Gfilter gfilter;

// "Games: 1,234 of 40,000 shown".
std::string zFilterStatus(int32_t shown, int32_t total);
