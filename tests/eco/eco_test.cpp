/*
 * Checks the ECO table itself, then the lookup of a code in it, then the reference window that
 * shows the result. The lookup tests pass three caller-owned buffers of ECOSTRLEN bytes and
 * compare what comes back for good, unlisted and malformed codes. The last test sends a game's ECO
 * code through ZUPDATEECO to a recording view, which stands in for the window and is attached and
 * detached with zEcoRefSetView.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "eco.h"
#include "normal.h"

namespace {

TEST(EcoTable, HoldsItsRangesPerLetterInOrder) {
    int perletter[5] = {};
    char last = 'A';
    for (const tagECOentry& e : ECO) {
        // These two checks are ASSERTs because the letter indexes perletter below: anything
        // outside A to E would write past its five counters.
        ASSERT_GE(e.letter, 'A');
        ASSERT_LE(e.letter, 'E');
        EXPECT_GE(e.letter, last) << "letters run A to E";
        last = e.letter;
        EXPECT_LE(0, e.n1);
        EXPECT_LE(e.n1, e.n2);
        EXPECT_LE(e.n2, 99);
        ASSERT_NE(e.str, nullptr);
        // Strictly less, so that the name and its terminating NUL fit a buffer of ECOSTRLEN bytes.
        EXPECT_LT(std::strlen(e.str), static_cast<size_t>(ECOSTRLEN));
        ++perletter[e.letter - 'A'];
    }
    EXPECT_EQ(perletter[0], 31);
    EXPECT_EQ(perletter[1], 44);
    EXPECT_EQ(perletter[2], 66);
    EXPECT_EQ(perletter[3], 52);
    EXPECT_EQ(perletter[4], 27);
}

TEST(EcoLookUp, NamesOpeningVariationAndSubVariation) {
    struct Case {
        const char* code;
        const char* l1;
        const char* l2;
        const char* l3;
    } cases[] = {
        {"B33", "Sicilian Defense", "Sveshnikov Variation", ""},
        {"C65", "Spanish Opening (Ruy Lopez)", "Berlin Defense", ""},
        {"B41", "Sicilian Defense", "Paulsen Variation", "Kan System"},
        {"A03", "Bird's Opening", "Dutch Variation", ""},
        {"A00", "Polish Opening; Sokolsky's Opening", "", ""},
        {"E99", "King's Indian Defense", "", ""},
        {"D03", "", "", ""},  // an entry with an empty name
        {"C34", "", "", ""},  // well formed, but no range holds it
    };
    for (const Case& c : cases) {
        // Filled beforehand so that an expected "" proves the lookup cleared the buffer, even for
        // C34, which no range holds.
        char l1[ECOSTRLEN] = "old", l2[ECOSTRLEN] = "old", l3[ECOSTRLEN] = "old";
        EXPECT_EQ(zGetECOString(c.code, l1, l2, l3), 0) << c.code;
        EXPECT_STREQ(l1, c.l1) << c.code;
        EXPECT_STREQ(l2, c.l2) << c.code;
        EXPECT_STREQ(l3, c.l3) << c.code;
    }
}

// The code tells which check failed first: 1 for null or a length other than three, 2 for the
// letter, 3 and 4 for the first and second digit. " B33" gives 1, not 2, so length is checked
// before the letter. '@' and ':' are the ASCII neighbours of 'A' and '9'.
TEST(EcoLookUp, RefusesMalformedCodesWithTheirReason) {
    struct Case {
        const char* code;
        int rc;
    } cases[] = {
        {"", 1}, {"A", 1}, {"B3", 1}, {"E99x", 1}, {" B33", 1}, {nullptr, 1},
        {"Z99", 2}, {"F10", 2}, {"b33", 2}, {"@00", 2},
        {"Bx3", 3}, {"B 3", 3},
        {"B3x", 4}, {"E9:", 4},
    };
    for (const Case& c : cases) {
        char l1[ECOSTRLEN], l2[ECOSTRLEN], l3[ECOSTRLEN];
        EXPECT_EQ(zGetECOString(c.code, l1, l2, l3), c.rc) << (c.code ? c.code : "(null)");
    }
}

TEST(EcoLookUp, WindowLinesShowUnknownCodeAndReadLowerCaseAsUpper) {
    char l1[ECOSTRLEN] = "x", l2[ECOSTRLEN] = "x", l3[ECOSTRLEN] = "x";
    for (const char* bad : {"", "F10", "B3", "B3x", "E99x"}) {
        zEcoLookupLines(bad, l1, l2, l3);
        EXPECT_STREQ(l1, "unknown code") << bad;
        EXPECT_STREQ(l2, "") << bad;
        EXPECT_STREQ(l3, "") << bad;
    }
    // zGetECOString refuses a lower-case letter with 2; this function accepts it.
    EXPECT_EQ(zEcoLookupLines("c65", l1, l2, l3), 0);
    EXPECT_STREQ(l1, "Spanish Opening (Ruy Lopez)");
    EXPECT_STREQ(l2, "Berlin Defense");
    EXPECT_STREQ(l3, "");
}

class RecordingView : public EcoRefView {
public:
    std::string code, l1, l2, l3;
    // Counts zSetLines calls only, so a test can tell a skipped update from one that repeats the
    // same text.
    int shown = 0;
    void zSetCodeText(const char* c) override { code = c; }
    void zSetLines(const char* a, const char* b, const char* c) override {
        l1 = a;
        l2 = b;
        l3 = c;
        ++shown;
    }
};

TEST(EcoUpdate, FollowsTheVerifiedGameOnlyWhileTheWindowIsOpen) {
    Normal n;
    n.zAdd(OPENING_ECOCODE, "b33");

    zEcoRefSetView(nullptr);
    ZUPDATEECO(&n);  // closed: nothing to do, nothing to crash

    RecordingView view;
    zEcoRefSetView(&view);
    ZUPDATEECO(&n);
    EXPECT_EQ(view.code, "B33");
    EXPECT_EQ(view.l1, "Sicilian Defense");
    EXPECT_EQ(view.l2, "Sveshnikov Variation");
    EXPECT_EQ(view.l3, "");

    n.zErase();  // a game without an ECO code
    ZUPDATEECO(&n);
    EXPECT_EQ(view.code, "");
    EXPECT_EQ(view.l1, "unknown code");
    EXPECT_EQ(view.l2, "");

    zEcoRefSetView(nullptr);
    n.zAdd(OPENING_ECOCODE, "C65");
    ZUPDATEECO(&n);
    // Two of the four updates ran with the view attached, b33 and the erased game; C65 came after
    // it was detached and left the old lines standing.
    EXPECT_EQ(view.shown, 2);
    EXPECT_EQ(view.l1, "unknown code");
}

}  // namespace
