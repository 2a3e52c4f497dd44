#include "formats/headerfields.h"

#include <array>

namespace {

// The tag names with their lengths, measured once.
constexpr std::array<std::string_view, NTAGNAMES> TagViews = [] {
    std::array<std::string_view, NTAGNAMES> v{};
    for (int i = 0; i < NTAGNAMES; ++i) v[static_cast<std::size_t>(i)] = HeaderFields[i].tag;
    return v;
}();

}  // namespace

const tagHeaderField* zFieldByTag(std::string_view name) {
    if (name.empty()) return nullptr;
    for (int i = 0; i < NTAGNAMES; ++i) {
        // The length and the first letter rule out most names without a comparison.
        const std::string_view tag = TagViews[static_cast<std::size_t>(i)];
        if (tag.size() != name.size() || tag[0] != name[0]) continue;
        // Names are short: a loop is cheaper than a call to compare them.
        std::size_t k = 1;
        while (k < tag.size() && tag[k] == name[k]) ++k;
        if (k == tag.size()) return &HeaderFields[i];
    }
    return nullptr;
}
