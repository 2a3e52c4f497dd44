/*
 * Keeps a filter's game numbers sorted, unique and positive, so binary search can map them to
 * 1-based rows and find neighbours, with 0 meaning none.
 */
#include "store/gfilter.h"

#include <algorithm>

Gfilter gfilter;

void Gfilter::zSet(std::vector<int32_t> games) {
    std::sort(games.begin(), games.end());
    games.erase(std::unique(games.begin(), games.end()), games.end());
    // Drops zero and negatives, which sorting put first: {-2, 0, 5} becomes {5}.
    games.erase(games.begin(), std::upper_bound(games.begin(), games.end(), 0));
    games_ = std::move(games);
    on_ = true;
}

void Gfilter::zOff() {
    on_ = false;
    games_.clear();
    games_.shrink_to_fit();
}

int32_t Gfilter::zGameAt(int32_t row) const {
    return row >= 1 && row <= zRows() ? games_[static_cast<std::size_t>(row - 1)] : 0;
}

int32_t Gfilter::zRowOf(int32_t game) const {
    const auto it = std::lower_bound(games_.begin(), games_.end(), game);
    return it != games_.end() && *it == game ? static_cast<int32_t>(it - games_.begin()) + 1 : 0;
}

int32_t Gfilter::zNextMatch(int32_t game) const {
    // The game need not be in the list: with {3, 7}, 4 gives 7 and 7 gives 0.
    const auto it = std::upper_bound(games_.begin(), games_.end(), game);
    return it == games_.end() ? 0 : *it;
}

int32_t Gfilter::zPrevMatch(int32_t game) const {
    // Zero or less starts from the end, giving the last match.
    if (game <= 0) return games_.empty() ? 0 : games_.back();
    const auto it = std::lower_bound(games_.begin(), games_.end(), game);
    return it == games_.begin() ? 0 : *(it - 1);
}

std::string zFilterStatus(int32_t shown, int32_t total) {
    auto grouped = [](int32_t v) {
        std::string digits = std::to_string(v < 0 ? 0 : v);
        // Working from the right keeps the remaining positions valid: 1234567 gets commas at 4,
        // then 1, giving 1,234,567.
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
        return digits;
    };
    return "Games: " + grouped(shown) + " of " + grouped(total) + " shown";
}
