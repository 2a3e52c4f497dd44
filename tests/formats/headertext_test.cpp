// The header dialog's edit written into the game's text: PGN escapes what a
// tag value cannot hold as it is, and a NIC or NTR header that would not give
// a value back as typed is asked about before anything is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixedstr.h"
#include "host.h"
#include "memory/memoryhost.h"
#include "readertest.h"
#include "shell/pgndata.h"
#include "tagbook.h"

namespace {

class HeaderText : public ReaderTest {
protected:
    // The record of a game with White "A", Black "B", event "Club", 1990,
    // and the dialog's texts of it.
    Normal n;
    std::string before[NPGNFIELDS];
    void SetUp() override {
        ReaderTest::SetUp();
        zCopyField(n.event_name, "Club");
        zCopyField(n.white_player, "A");
        zCopyField(n.black_player, "B");
        zCopyField(n.game_start_year, "1990");
        zPGNdataFill(n, before);
    }
};

TEST_F(HeaderText, PgnValuesAreEscapedAndReadBackAsTyped) {
    Normal edited = n;
    zCopyField(edited.white_player, "Smith \"The Rook\" \\ Jr");
    zCopyField(edited.event_name, "\"");
    std::vector<std::string> lost;
    const std::string text = zHeaderIntoText("[Event \"Club\"]\r\n[White \"A\"]\r\n\r\n1. e4 *", 4, GFPGN, before,
                                             edited, lost);
    EXPECT_EQ(text, "[Event \"\\\"\"]\r\n[White \"Smith \\\"The Rook\\\" \\\\ Jr\"]\r\n\r\n1. e4 *");
    EXPECT_TRUE(lost.empty());
    // The reader takes the values back as typed, without an error.
    parse(text);
    EXPECT_EQ(errors(), std::vector<ErrorAt>{});
    EXPECT_STREQ(hdr.white_player, "Smith \"The Rook\" \\ Jr");
    EXPECT_STREQ(hdr.event_name, "\"");
}

TEST_F(HeaderText, WhatNicOrNtrCannotHoldIsAskedAbout) {
    const struct {
        GameFormat format;
        const char* text;
        int mstart;
        NormalNames nid;
        const char* value;
        const char* lost;   // "" when the value reads back as typed
    } cases[] = {
        {GFNTR, "A - B\r\nClub, 1990\r\n1 e2-e4 *", 3, WHITE_PLAYER, "Smith - Jones",
         "White (read back as \"Smith\")"},
        {GFNTR, "A - B\r\nClub, 1990\r\n1 e2-e4 *", 3, BLACK_PLAYER, "Jones (Sr)", "Black (read back as \"Jones\")"},
        {GFNTR, "A - B\r\nClub, 1990\r\n1 e2-e4 *", 3, EVENT_NAME, "Lodz (Poland), Club",
         "Event (read back as \"Lodz\")"},
        {GFNTR, "A - B\r\nClub, 1990\r\n1 e2-e4 *", 3, BLACK_PLAYER, "Smith-Jones", ""},
        {GFNTR, "A - B\r\nClub, 1990\r\n1 e2-e4 *", 3, EVENT_NAME, "Lodz, Club", ""},
        {GFNIC, "Keycode: \r\nWhite: A\r\nBlack: B\r\nPlace: Club\r\n1.e4\r\n   *", 5, WHITE_PLAYER,
         "Tal  Elo: 2700", "White (read back as \"Tal\")"},
        {GFNIC, "Keycode: \r\nWhite: A\r\nBlack: B\r\nPlace: Club\r\n1.e4\r\n   *", 5, WHITE_PLAYER,
         "FEN:Rubinstein", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value));
        Normal edited = n;
        ZNORMALBUILD(&edited, c.nid, c.value);
        std::vector<std::string> lost;
        const std::string text = zHeaderIntoText(c.text, c.mstart, c.format, before, edited, lost);
        EXPECT_EQ(lost, std::string(c.lost).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.lost});
        // Asked before the text is written: No keeps it, Yes writes it.
        host.events.clear();
        host.answers = {platform::IDNO, platform::IDYES};
        EXPECT_EQ(zAskHeaderLoss(c.format, lost), lost.empty());
        const auto boxes = host.eventsOf(platform::HostEvent::MessageBox);
        if (lost.empty()) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("text of this game has no place for: " + std::string(c.lost)), std::string::npos)
            << boxes[0].text;
        EXPECT_TRUE(zAskHeaderLoss(c.format, lost));
    }
}

}  // namespace
