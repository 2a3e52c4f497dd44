// The play list's navigation, rows, scrolling, hit test and control strip,
// on a view in memory and a main window that moves a board of plies only.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixedstr.h"
#include "memory/memoryhost.h"
#include "playlist.h"

namespace {

using namespace scoresheet;

// The windows in memory: what they were told last.
class MemoryPlistView : public PlistView {
public:
    int repaints = 0, back = -1, forward = -1, plymax = -1, plypos = -1;
    int listmin = 1, listmax = 1, listpos = 1, focus = 0;
    bool con = false;
    int conformat = -1;
    std::string caption;
    void zRepaintList() override { ++repaints; }
    void zRepaintRect(const tagRECT&) override {}
    void zSetListScroll(int min, int max, int pos) override {
        listmin = min;
        listmax = max;
        listpos = pos;
    }
    void zEnableSteps(int b, int f) override {
        back = b;
        forward = f;
    }
    void zSetPlyScroll(int max, int pos) override {
        plymax = max;
        plypos = pos;
    }
    void zSetCaption(const char* text) override { caption = text; }
    void zShow(int) override {}
    void zFocusList() override { ++focus; }
    void zShowFocus() override {}
    void zConOn() override { con = true; }
    void zConOff() override { con = false; }
    bool zConIsOn() override { return con; }
    void zConSelectFormat(int index) override { conformat = index; }
    void zConShowSettings() override { ++conshown; }
    int conshown = 0;
};

// Records the texts drawn, row by row.
class RecordPaint : public PlistPaint {
public:
    struct Text {
        int x, y;
        std::string text;
        uint32_t rgb;
    };
    std::vector<Text> texts;
    std::vector<std::pair<tagRECT, uint32_t>> frames;
    void zTextOut(int x, int y, const std::string& text, uint32_t rgb) override { texts.push_back({x, y, text, rgb}); }
    void zFrameRect(const tagRECT& r, uint32_t rgb) override { frames.emplace_back(r, rgb); }
};

// The main window: records every command and moves its "board" (a ply)
// as the play-through would, within the plies stored.
class MainSpy : public platform::CommandTarget {
public:
    std::vector<std::pair<int, intptr_t>> sent;
    bool answer = true;
    intptr_t zCommand(int id, intptr_t lParam) override {
        sent.emplace_back(id, lParam);
        if (!answer || id < 577 || id > 579) return 0;
        Mly target(HIWORD(lParam), LOWORD(lParam));
        const Mly last = playlist.zLastPly();
        if (target > last) target = last;
        if (target < playlist.zFirstPly()) target = playlist.zStartPly();
        ZPLISTNOTIFY(target.move, target.color);
        return 0;
    }
    std::vector<std::pair<int, intptr_t>> take() { return std::exchange(sent, {}); }
};

constexpr int CW = 8, FY = 16;

class PlistNavTest : public ::testing::Test {
protected:
    platform::MemoryHost host;
    platform::Host* oldHost = nullptr;
    Config cfg;
    tagGlobalParams global;
    MainSpy main;
    MemoryPlistView view;

    void SetUp() override {
        oldHost = platform::setHost(&host);
        zModuleReset();
        global.hWmain = &main;
        zKeepParams(&global, &cfg);
        // 346 x 192 with a 16-pixel font: a list of 116 pixels, six rows.
        zPlistConnect(&view, tagWhere{400, 199, 346, 192}, tagPOINT{CW, FY});
    }
    void TearDown() override {
        zModuleReset();
        platform::setHost(oldHost);
    }

    // Knights out and back: move i of each side is Nf3 / Nf6 or Ng1 / Ng8.
    static void zStoreGame(int moves, int lastcolor) {
        ZPLISTRESET();
        for (int i = 1; i <= moves; ++i) {
            const bool out = i % 2 == 1;
            ZPLISTADD(i, 1, out ? "Nf3" : "Ng1", out ? "N-KB3" : "N-N1", out ? 6 : 5, out ? 0 : 2, out ? 5 : 6,
                      out ? 2 : 0);
            if (i == moves && lastcolor == 1) break;
            ZPLISTADD(i, -1, out ? "Nf6" : "Ng8", out ? "N-KB3" : "N-N1", out ? 6 : 5, out ? 7 : 5, out ? 5 : 6,
                      out ? 5 : 7);
        }
        ZPLISTNOTIFY(playlist.nmove, playlist.ncolor);
    }

    static std::pair<int, int> shown() {
        int first = 0, end = 0;
        playlist.zShownRange(first, end);
        return {first, end};
    }

    // Inside ply (move, color)'s cell, on a list that shows move 1 on top.
    static tagPOINT at(int move, int color) {
        return {(color == 1 ? 7 : 20) * CW + 2 * CW, 2 + (move - 1) * FY + FY / 2};
    }
};

TEST_F(PlistNavTest, LayoutOfTheWindowsAndRowsThatFit) {
    EXPECT_EQ(playlist.maxmoves, 6);
    const tagWhere l = playlist.Wlist;
    EXPECT_EQ(std::vector<int>({l.x, l.y, l.w, l.h}), std::vector<int>({8, 8, 330, 116}));
    EXPECT_EQ(playlist.Wcaption.y, 131);
    EXPECT_EQ(playlist.Wplayto.y, 147);
    // Four buttons centred under the list.
    EXPECT_EQ(playlist.Wfrewind.x, 85);
    EXPECT_EQ(playlist.Wfforward.x, 85 + 136);
}

TEST_F(PlistNavTest, ControlsFollowTheCurrentPly) {
    zStoreGame(12, 1);
    EXPECT_EQ(view.plymax, 23);   // (12, 1) is ply 23
    EXPECT_EQ(view.plypos, 23);
    EXPECT_EQ(view.back, 1);
    EXPECT_EQ(view.forward, 0);
    main.take();
    playlist.zMainButton(ID_FFORWARD);   // already at the last ply
    EXPECT_TRUE(main.take().empty());

    playlist.zMainButton(ID_FREWIND);
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>{{578, MAKELONG(-1, 0)}}));
    EXPECT_EQ(playlist.zCurrentPly(), Mly(0, -1));
    EXPECT_EQ(view.back, 0);
    EXPECT_EQ(view.forward, 1);
    EXPECT_EQ(view.plypos, 0);

    // ">" animates, then steps to (1, 1); "<" from there goes back to the start.
    playlist.zMainButton(ID_FORWARD);
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>{{581, 0}, {579, MAKELONG(1, 1)}}));
    playlist.zMainButton(ID_REWIND);
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>{{578, MAKELONG(-1, 0)}}));
    // Right arrow steps without animation, End goes to the last ply.
    playlist.zListKey(VK_RIGHT);
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>{{579, MAKELONG(1, 1)}}));
    playlist.zListKey(VK_END);
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>{{579, MAKELONG(1, 12)}}));
    playlist.zListKey(VK_LEFT);
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>{{577, MAKELONG(-1, 11)}}));
    playlist.zListKey(VK_HOME);
    EXPECT_EQ(playlist.zCurrentPly(), Mly(0, -1));
}

TEST_F(PlistNavTest, ScrollsTheRows) {
    zStoreGame(30, -1);
    playlist.zFromBoard(30, -1);
    EXPECT_EQ(shown(), std::make_pair(25, 30));
    EXPECT_EQ(view.listmin, -24);
    struct Case {
        int code, pos;
        std::pair<int, int> rows;
    };
    const Case cases[] = {
        {SB_LINEUP, 0, {24, 29}},    {SB_LINEDOWN, 0, {25, 30}}, {SB_LINEDOWN, 0, {25, 30}},  // not past the end
        {SB_PAGEUP, 0, {19, 24}},    {SB_THUMBTRACK, -24, {1, 6}}, {SB_LINEUP, 0, {1, 6}},    // not past the top
        {SB_THUMBTRACK, -99, {1, 6}}, {SB_PAGEDOWN, 0, {7, 12}},  {SB_THUMBTRACK, -5, {20, 25}},
    };
    for (const Case& c : cases) {
        playlist.zVScroll(c.code, c.pos);
        EXPECT_EQ(shown(), c.rows) << c.code << " " << c.pos;
    }
    // A target out of view becomes the first row before the board is asked.
    playlist.zMainButton(ID_FREWIND);
    EXPECT_EQ(shown(), std::make_pair(1, 6));
    EXPECT_EQ(main.sent.back(), std::make_pair(578, MAKELONG(-1, 0)));
    ZLISTSETLAST(10);
    EXPECT_EQ(shown(), std::make_pair(5, 10));
    ZLISTSETFIRST(28);   // as far as the end allows
    EXPECT_EQ(shown(), std::make_pair(25, 30));
}

TEST_F(PlistNavTest, ClicksHitOnlyPliesPlayed) {
    zStoreGame(3, 1);   // the last row has no Black move
    main.take();
    const int y2 = playlist.wxy[2].y;
    ASSERT_GE(y2, 0);
    struct Case {
        tagPOINT p;
        int hit;
        Mly ply;
    };
    const Case cases[] = {
        {at(2, 1), 1, Mly(2, 1)},
        {at(2, -1), 1, Mly(2, -1)},
        {{7 * CW, y2}, 1, Mly(2, 1)},                  // first pixel of the cell
        {{17 * CW - 2, y2 + FY - 1}, 1, Mly(2, 1)},    // last pixel of the cell
        {{17 * CW - 1, y2}, 0, {}},                    // between the columns
        {{30 * CW - 1, y2}, 0, {}},                    // right of Black's column
        {{2 * CW, y2}, 0, {}},                         // the move number
        {{8 * CW, 0}, 0, {}},                          // above the first row
        {{8 * CW, playlist.wxy[3].y + FY}, 0, {}},     // below the last row
        {at(3, -1), 0, {}},                            // the empty Black cell
    };
    for (const Case& c : cases) {
        Mly ply;
        EXPECT_EQ(playlist.zPlayFromPointH(c.p, ply), c.hit) << c.p.x << "," << c.p.y;
        if (c.hit) {
            EXPECT_EQ(ply, c.ply);
        }
        EXPECT_EQ(playlist.zListMouseMove(c.p), c.hit);
    }
    playlist.zListLButtonDown(at(3, -1));
    playlist.zListLButtonDown(at(3, 1));   // the current ply
    EXPECT_TRUE(main.take().empty());
    playlist.zListLButtonDown(at(1, -1));
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>{{577, MAKELONG(-1, 1)}}));
    EXPECT_EQ(playlist.zCurrentPly(), Mly(1, -1));
    EXPECT_EQ(playlist.sel.pply, Mly(1, -1));
    // Every click makes the play list the active pane, once the click is done.
    host.runPosted();
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>(3, {503, 2})));
}

TEST_F(PlistNavTest, SetUpPositionNumbersItsRowsFromItsMove) {
    // Black has the first move, 34... Kh7; then king moves to move 41.
    ZPLISTRESET();
    ZPLISTSTART(34, -1);
    EXPECT_EQ(playlist.zCurrentPly(), Mly(34, 1));
    EXPECT_FALSE(playlist.zHasPlies());
    ZPLISTADD(34, -1, "Kh7", "K-R2", 6, 7, 7, 6);
    for (int m = 35; m <= 41; ++m) {
        ZPLISTADD(m, 1, "Kg2", "K-N2", 6, 0, 6, 1);
        ZPLISTADD(m, -1, "Kg8", "K-N1", 7, 6, 6, 7);
    }
    ZPLISTNOTIFY(41, -1);
    EXPECT_EQ(playlist.zRows(), 8);
    EXPECT_EQ(view.plymax, 15);  // plies since the start
    EXPECT_EQ(view.plypos, 15);

    ZLISTSETFIRST(34);
    EXPECT_EQ(shown(), std::make_pair(34, 39));
    EXPECT_EQ(view.listmin, -2);
    RecordPaint paint;
    playlist.zDisplayList(&paint);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < 7 && i < paint.texts.size(); ++i) texts.push_back(paint.texts[i].text);
    EXPECT_EQ(texts, (std::vector<std::string>{" 34", "...", "Kh7", " 35", "Kg2", "Kg8", " 36"}));

    // Row 34 has no White ply to click.
    const int y = playlist.wxy[34].y;
    Mly ply;
    EXPECT_EQ(playlist.zPlayFromPointH({8 * CW, y + 1}, ply), 0);
    EXPECT_EQ(playlist.zPlayFromPointH({21 * CW, y + 1}, ply), 1);
    EXPECT_EQ(ply, Mly(34, -1));

    // The start is the ply before the first: "<<" goes there, "<" asks for no
    // earlier ply than the board can stand at.
    main.take();
    playlist.zMainButton(ID_FREWIND);
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>{{578, MAKELONG(1, 34)}}));
    EXPECT_EQ(playlist.zCurrentPly(), Mly(34, 1));
    EXPECT_EQ(view.back, 0);
    EXPECT_EQ(view.plypos, 0);
    playlist.zMainButton(ID_REWIND);
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>{{578, MAKELONG(-1, 33)}}));
    EXPECT_EQ(playlist.zCurrentPly(), Mly(34, 1));
    playlist.zListKey(VK_RIGHT);
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>{{579, MAKELONG(-1, 34)}}));
    EXPECT_EQ(view.back, 1);
    playlist.zListKey(VK_LEFT);
    EXPECT_EQ(main.take(), (std::vector<std::pair<int, intptr_t>>{{578, MAKELONG(1, 34)}}));
}

TEST_F(PlistNavTest, PlyScrollBarStepsOnePlyAtATime) {
    zStoreGame(10, -1);
    playlist.zMainButton(ID_FREWIND);
    playlist.zPlyScroll(SB_THUMBTRACK, 3);
    main.take();
    playlist.zPlyScroll(SB_THUMBTRACK, 7);
    const auto steps = main.take();
    ASSERT_EQ(steps.size(), 4u);
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].first, 579);
    EXPECT_EQ(splaypos, 7);
    EXPECT_EQ(playlist.zCurrentPly(), Mly(4, 1));

    playlist.zPlyScroll(SB_PAGEUP);    // eight back, but not below the start
    EXPECT_EQ(splaypos, 0);
    playlist.zPlyScroll(SB_LINEUP);
    EXPECT_EQ(main.take().size(), 7u);
    playlist.zListKey(VK_NEXT);
    EXPECT_EQ(splaypos, 8);
    playlist.zPlyScroll(SB_THUMBTRACK, 20);
    EXPECT_EQ(splaypos, 20);
    main.take();
    playlist.zPlyScroll(SB_LINEDOWN);  // at the last ply
    playlist.zPlyScroll(SB_PAGEDOWN);
    EXPECT_TRUE(main.take().empty());

    // A main window that does not answer ends a run after one step.
    main.answer = false;
    playlist.zPlyScroll(SB_PAGEUP);
    EXPECT_EQ(main.take().size(), 1u);
}

TEST_F(PlistNavTest, RowsInEveryNotationAndLanguage) {
    ZPLISTRESET();
    ZPLISTADD(1, 1, "e4", "P-K4", 4, 1, 4, 3);
    ZPLISTADD(1, -1, "Nf6", "N-KB3", 6, 7, 5, 5);
    ZPLISTADDCOMMENT(1, -1, 4);
    ZPLISTADD(2, 1, "e8", "P-K8", 4, 6, 4, 7);
    ZANNOTATE(-2, CHECK, 2, 1);
    ZPLISTNOTIFY(2, 1);
    struct Case {
        const char* notation;
        const char* lang;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"SAN", "PNBRQK", {"  1", "e4", "\"", "Nf6", "  2", "e8=R+"}},
        {"EDN", "PNBRQK", {"  1", "P-K4", "\"", "N-KB3", "  2", "P-K8=R+"}},
        {"XYA", "PNBRQK", {"  1", "e2e4", "\"", "g8f6", "  2", "e7e8=R+"}},
        {"XYN", "PNBRQK", {"  1", "5254", "\"", "7866", "  2", "5758=R+"}},
        {"SAN", "PCFTDR", {"  1", "e4", "\"", "Cf6", "  2", "e8=T+"}},
        {"EDN", "GHFBVK", {"  1", "G-K4", "\"", "H-KF3", "  2", "G-K8=B+"}},
        {"SAN", "BSLTDK", {"  1", "e4", "\"", "Sf6", "  2", "e8=T+"}},
    };
    for (const Case& c : cases) {
        zCopyField(cfg.notation, c.notation);
        zCopyField(cfg.lang, c.lang);
        RecordPaint paint;
        playlist.zDisplayList(&paint);
        std::vector<std::string> texts;
        for (const auto& t : paint.texts) texts.push_back(t.text);
        EXPECT_EQ(texts, c.texts) << c.notation << " " << c.lang;
        // Numbers at one character, White at seven, Black at twenty; the
        // comment mark in blue before Black's move; the frame in white on (2, 1).
        EXPECT_EQ(paint.texts[1].x, 7 * CW);
        EXPECT_EQ(paint.texts[2].x, 20 * CW - CW - CW / 2);
        EXPECT_EQ(paint.texts[2].rgb, zRGB(0, 0, 255));
        EXPECT_EQ(paint.texts[3].x, 20 * CW);
        EXPECT_EQ(paint.texts[4].y, 2 + FY);
        ASSERT_EQ(paint.frames.size(), 1u);
        EXPECT_EQ(paint.frames[0].second, zRGB(255, 255, 255));
        EXPECT_EQ(paint.frames[0].first.left, 7 * CW - 2);
    }
}

TEST_F(PlistNavTest, FrameWidensWithTheText) {
    ZPLISTRESET();
    ZPLISTADD(1, 1, "e4", "P-K4", 4, 1, 4, 3);          // 2 characters
    ZPLISTADD(1, -1, "exd8", "PxQ", 4, 6, 3, 7);
    ZANNOTATE(5, CHECK, 1, -1);                          // exd8=Q+: 7
    ZPLISTADD(2, 1, "Nbxd7", "NxP", 1, 0, 3, 6);
    ZANNOTATE(0, CHECKMATE, 2, 1);                       // Nbxd7#: 6
    ZPLISTADD(2, -1, "axb8", "PxN", 0, 1, 1, 0);
    ZANNOTATE(3, CHECK, 2, -1);                          // axb8=N+: 7 ...
    ZPLISTADD(3, 1, "Raxb8", "RxN", 0, 1, 1, 0);
    ZANNOTATE(5, CHECK, 3, 1);                           // ... Raxb8=Q+: 8
    ZPLISTNOTIFY(3, 1);
    const std::pair<Mly, int> cases[] = {{Mly(1, 1), 6}, {Mly(1, -1), 8}, {Mly(2, 1), 8}, {Mly(3, 1), 10}};
    for (const auto& [ply, k] : cases) {
        tagRECT r;
        ASSERT_EQ(playlist.zGetFrameCoords(ply, r), 1);
        EXPECT_EQ(r.right - r.left, k * CW) << ply.move << "," << ply.color;
        EXPECT_EQ(r.bottom - r.top, FY + 1);
    }
    tagRECT r;
    EXPECT_EQ(playlist.zGetFrameCoords(Mly(0, -1), r), 0);
    EXPECT_EQ(playlist.zGetFrameCoords(Mly(3, -1), r), 0);
}

TEST_F(PlistNavTest, FromBoardCutsTheLineAndShowsTheEnd) {
    zStoreGame(20, -1);
    playlist.zMainButton(ID_FREWIND);
    playlist.zVScroll(SB_THUMBTRACK, -10);
    // A mouse play at (3, -1): it becomes the last ply.
    ZPLISTADD(3, -1, "d6", "P-Q3", 3, 6, 3, 5);
    ZPLISTFROMBOARD(3, -1);
    EXPECT_EQ(playlist.zLastPly(), Mly(3, -1));
    EXPECT_EQ(shown(), std::make_pair(1, 3));
    EXPECT_EQ(view.forward, 0);
    EXPECT_EQ(view.plymax, 6);
    Mly ply;
    EXPECT_EQ(playlist.zPlayFromPointH(at(4, 1), ply), 0);   // the old line is gone
    EXPECT_EQ(playlist.sel.pply, Mly(3, -1));
}

TEST_F(PlistNavTest, ControlStripChoices) {
    zCopyField(cfg.notation, "XYN");
    EXPECT_EQ(zConNotationIndex(&cfg), 3);
    zCopyField(cfg.notation, "xyz");
    EXPECT_EQ(zConNotationIndex(&cfg), 0);
    const std::pair<const char*, int> langCases[] = {
        {"PNBRQK", 3}, {"pcftdr", 6}, {"BSLTDK", 1}, {"PC", 6}, {"XYZ", -1}, {"", -1}};
    for (const auto& [lang, index] : langCases) {
        zCopyField(cfg.lang, lang);
        EXPECT_EQ(zConLangIndex(&cfg), index) << lang;
    }

    main.take();
    zConLang(8);
    EXPECT_STREQ(cfg.lang, "GHFBVK");
    zConFormat(4);
    zConNotation(1);
    zConLayout(1);
    zConLayout(0);
    zConLang(NLANGS);   // no such entry
    zConFormat(5);
    EXPECT_EQ(main.take(),
              (std::vector<std::pair<int, intptr_t>>{{598, 8}, {599, 4}, {591, 0}, {586, 0}, {585, 0}}));
    EXPECT_EQ(COLUMNAR, 0);

    // The right button opens and closes it; a game loaded resets its format.
    playlist.zListRButtonDown();
    EXPECT_TRUE(view.con);
    ZPLCONBUTTONSENABLE(0);
    EXPECT_EQ(view.conformat, 0);
    playlist.zListRButtonDown();
    EXPECT_FALSE(view.con);
}

TEST_F(PlistNavTest, WithoutWindowsNothingIsDrawnOrSent) {
    zPlistConnect(nullptr, {}, {});
    zStoreGame(5, 1);
    playlist.zSetFirstLast(1, 0);
    ZLISTSETCAPTION("x");
    ZPLISTSETACTIVE(1);
    EXPECT_EQ(playlist.zPlistConOn(), 0);
    EXPECT_EQ(ZPLISTEXISTS(), 0);
    EXPECT_EQ(playlist.zCurrentPly(), Mly(5, 1));
}

}  // namespace
