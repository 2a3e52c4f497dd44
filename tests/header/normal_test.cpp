/*
 * Checks a game-header record made of fixed-width text fields that are picked by number. Values go
 * in through zAdd or ZNORMALBUILD and come back through zGet, zField or the members themselves, so
 * the writing and reading routes are held against each other. Each test builds its own record, and
 * the last one covers the shared result and format texts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "normal.h"
#include "tagbook.h"

namespace {

TEST(Normal, CutsEachValueToItsFieldWidthMinusOne) {
    struct Case {
        NormalNames nid;
        std::string in;
        std::string stored;
    } cases[] = {
        {WHITE_PLAYER, std::string(45, 'x'), std::string(39, 'x')},
        {WHITE_RATING, "23456", "2345"},
        {GAME_START_MONTH, "123", "12"},
        {STRRESULT, "time forfeit", "time forf"},
        {NIC_INFO, std::string(100, 'i'), std::string(79, 'i')},
        {EVENT_SITE, "Linares", "Linares"},
        {BLACK_RATINGID, "", ""},
    };
    Normal n;
    for (const Case& c : cases) {
        n.zAdd(c.nid, c.in.c_str());
        char out[128];
        // The filler leaves no stray NUL, so the comparison holds only if zGet ends the string
        // itself, even for the empty value.
        std::memset(out, '#', sizeof out);
        n.zGet(c.nid, out);
        EXPECT_EQ(out, c.stored) << "field " << c.nid;
    }
}

TEST(Normal, ReplacesRatherThanAppends) {
    Normal n;
    n.zAdd(OPENING_TEXT, "Ruy Lopez");
    n.zAdd(OPENING_TEXT, "Berlin");
    EXPECT_STREQ(n.opening_text, "Berlin");
}

TEST(Normal, IdentifiersOutsideTheTableChangeNothing) {
    Normal n;
    n.zAdd(WHITE_PLAYER, "Capablanca");
    Normal before = n;
    n.zAdd(static_cast<NormalNames>(0), "Lasker");
    n.zAdd(static_cast<NormalNames>(NNORMALNAMES + 1), "Lasker");
    n.zAdd(static_cast<NormalNames>(-3), "Lasker");
    // Comparing the whole record catches a stray write into any field, not just the player's name.
    EXPECT_EQ(std::memcmp(&before, &n, sizeof n), 0);

    char out[8] = "junk";
    n.zGet(static_cast<NormalNames>(NNORMALNAMES + 1), out);
    EXPECT_STREQ(out, "");
    std::strcpy(out, "junk");
    n.zGet(static_cast<NormalNames>(0), out);
    EXPECT_STREQ(out, "");
}

TEST(Normal, EraseClearsAllButTheMoveSectionStart) {
    Normal n;
    // Identifiers run from 1; "value" is cut where the field is narrow, so the 3-byte day field
    // holds "va".
    for (int nid = 1; nid <= NNORMALNAMES; ++nid) ZNORMALBUILD(&n, static_cast<NormalNames>(nid), "value");
    n.mstart = 7;
    n.ngerrors = 3;
    n.nglines = 12;
    n.gameresult = DRAW;
    n.nmoves = 40;
    n.lastcolor = 1;
    n.format = GFNIC;
    ZNORMALERASE(&n);
    for (int nid = 1; nid <= NNORMALNAMES; ++nid) EXPECT_STREQ(n.zField(nid), "") << "field " << nid;
    EXPECT_EQ(n.format, GFUNK);
    EXPECT_EQ(n.ngerrors, 0);
    EXPECT_EQ(n.nglines, 0);
    EXPECT_EQ(n.gameresult, GRUNK);
    EXPECT_EQ(n.nmoves, 0);
    // The erased colour is -1, not 0 like the counters.
    EXPECT_EQ(n.lastcolor, -1);
    EXPECT_EQ(n.mstart, 7);
}

TEST(Normal, FieldTableFollowsTheDeclaredLayout) {
    // Every identifier names its own field, in declared order, with no overlap.
    Normal n;
    const char* prevEnd = nullptr;
    for (int nid = 1; nid <= NNORMALNAMES; ++nid) {
        const char* f = n.zField(nid);
        ASSERT_NE(f, nullptr);
        if (prevEnd) {
            // Each field must start where the one before it ends: no gap, no overlap.
            EXPECT_EQ(f, prevEnd) << "field " << nid;
        }
        prevEnd = f + Normal::zFieldWidth(nid);
    }
    // Adjacency alone would not show which member an identifier reaches, so a few are pinned by
    // name.
    EXPECT_EQ(n.zField(WHITE_PLAYER), n.white_player);
    EXPECT_EQ(n.zField(EVENT_ROUND), n.round);
    EXPECT_EQ(n.zField(NIC_INFO), n.nic_info);
    EXPECT_EQ(Normal::zFieldWidth(GAME_START_DAY), 3u);
}

TEST(SharedTables, ResultAndFormatTexts) {
    EXPECT_STREQ(strGameResult[DRAW], "1/2");
    EXPECT_STREQ(strGameResult[AJU], "AJU");
    EXPECT_STREQ(strGameFormat[GFUSCF], "USCF");
    EXPECT_STREQ(strGameFormat[GFMOV], "MOV");
    // Indexes past either end give "UNK".
    EXPECT_STREQ(zResultText(99), "UNK");
    EXPECT_STREQ(zFormatText(-1), "UNK");
}

}  // namespace
