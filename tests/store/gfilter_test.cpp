// The filter over the index: rows to games and back, the next and previous
// match, the status line.
#include <gtest/gtest.h>

#include "store/gfilter.h"

namespace {

// Fills a filter with game numbers and checks the lookups both ways, the steps to neighbouring
// matches and the text of the status line.
TEST(Gfilter, MapsRowsToGamesInIndexOrder) {
    Gfilter f;
    EXPECT_FALSE(f.zIsOn());
    // The list comes unsorted, with a duplicate and numbers below 1; what remains is 7, 12, 40 as
    // rows 1 to 3.
    f.zSet({40, 7, 12, 7, 0, -3});
    EXPECT_TRUE(f.zIsOn());
    ASSERT_EQ(f.zRows(), 3);
    EXPECT_EQ(f.zGameAt(1), 7);
    EXPECT_EQ(f.zGameAt(3), 40);
    EXPECT_EQ(f.zGameAt(0), 0);
    EXPECT_EQ(f.zGameAt(4), 0);
    EXPECT_EQ(f.zRowOf(12), 2);
    EXPECT_EQ(f.zRowOf(13), 0);

    // The start need not be a match: from 8 the neighbours are 12 and 7. A result of 0 means none,
    // but prev from 0 gives the last match, 40.
    const struct {
        int32_t from, next, prev;
    } steps[] = {{0, 7, 40}, {7, 12, 0}, {8, 12, 7}, {12, 40, 7}, {40, 0, 12}, {99, 0, 40}};
    for (const auto& s : steps) {
        EXPECT_EQ(f.zNextMatch(s.from), s.next) << s.from;
        EXPECT_EQ(f.zPrevMatch(s.from), s.prev) << s.from;
    }

    f.zSet({});
    EXPECT_TRUE(f.zIsOn()) << "a search that found nothing shows an empty list";
    EXPECT_EQ(f.zNextMatch(0), 0);
    f.zOff();
    EXPECT_FALSE(f.zIsOn());
}

TEST(Gfilter, StatusGroupsThousands) {
    EXPECT_EQ(zFilterStatus(1234, 40000), "Games: 1,234 of 40,000 shown");
    EXPECT_EQ(zFilterStatus(0, 999), "Games: 0 of 999 shown");
    EXPECT_EQ(zFilterStatus(1000000, 1000000), "Games: 1,000,000 of 1,000,000 shown");
}

}  // namespace
