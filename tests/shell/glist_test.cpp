/*
 * Sends clicks, keys and scroll bar actions to the game list and compares the highlight and scroll
 * position in glist, the selected game in gfile and the painted pixels. Most tests write or pick a
 * game file, start the program with it and then act on the list's area. glist and gfile are shared
 * with the program, so a test that puts a spy in glist.hWmain has to restore the window
 * afterwards. The progress bar is tested through a real scan that gets cancelled, and also by
 * itself without the main window.
 */
#include <QImage>
#include <QScrollBar>

#include "shell/progbar.h"
#include "shell/progbarwindow.h"
#include "shelltest.h"

namespace {

using GlistTest = ShellTest;

TEST_F(GlistTest, ClickingALineLoadsItsGameAndADoubleClickPlaysIt) {
    start(sample("classics.pgn"));
    clickLine(2);
    EXPECT_EQ(gfile.selgame, 2);
    EXPECT_EQ(glist.selline, 2);
    EXPECT_EQ(edit().line(1), "[Site \"Berlin\"]");
    EXPECT_EQ(text()->status(0)->text(), QStringLiteral("PGN"));
    EXPECT_EQ(text()->status(1)->text(), QStringLiteral("From file"));
    EXPECT_EQ(GNOTPLAYED, 1);

    CommandSpy spy;
    // The spy receives the list's commands in place of the main window, so a double-click is
    // recorded and no game is played.
    glist.hWmain = &spy;
    clickLine(2, true);
    EXPECT_EQ(spy.sent.back(), (std::pair<int, intptr_t>{543, 0}));
    // Below the last game nothing is hit, and a double-click there plays nothing.
    spy.sent.clear();
    clickLine(5);
    clickLine(5, true);
    EXPECT_EQ(glist.goodhit, 0);
    for (const auto& c : spy.sent) EXPECT_NE(c.first, 543);
    EXPECT_EQ(glist.selline, 2);
    // The spy is a local object, so glist must not keep pointing at it after the test.
    glist.hWmain = w.get();
}

TEST_F(GlistTest, KeysMoveTheHighlightAndScroll) {
    start(write("many.pgn", games(25)));
    QWidget* area = list()->area();
    const int M = glist.maxmoves;
    // The steps below need a list that is longer than the window and a window of at least four
    // lines.
    ASSERT_GE(M, 4);
    ASSERT_LT(M, 25);
    const int range = 25 - M + 1;
    EXPECT_EQ(glist.range, range);
    EXPECT_TRUE(area->findChild<QScrollBar*>()->isVisible());
    EXPECT_EQ(area->findChild<QScrollBar*>()->maximum(), range);

    // Each step starts from the state the one before it left, so their order matters. With M = 10,
    // first and sel run 1/1, 1/1, 11/1, 11/11, 10/10, 16/10, 16/16, 6/16 and 1/16. Page Up stops
    // at 1 when range is not above M.
    struct Step {
        const char* what;
        Qt::Key key;
        int first, sel;
    } steps[] = {
        {"Down with nothing highlighted takes the top line", Qt::Key_Down, 1, 1},
        {"Up on the top line at the top does nothing", Qt::Key_Up, 1, 1},
        {"Page Down scrolls a page, the highlight stays", Qt::Key_PageDown, 1 + M, 1},
        {"Down from a game out of view takes the top line", Qt::Key_Down, 1 + M, 1 + M},
        {"Up on the top line scrolls one line", Qt::Key_Up, M, M},
        {"End shows the last page", Qt::Key_End, range, M},
        {"Down from out of view takes the top line", Qt::Key_Down, range, range},
        {"Page Up", Qt::Key_PageUp, std::max(1, range - M), range},
        {"Home", Qt::Key_Home, 1, range},
    };
    for (const Step& s : steps) {
        key(area, s.key);
        EXPECT_EQ(glist.first, s.first) << s.what;
        EXPECT_EQ(glist.selline, s.sel) << s.what;
        // The selected game follows the highlight; keys that only scroll change neither.
        EXPECT_EQ(gfile.selgame, s.sel) << s.what;
    }
    // Down on the bottom line of the last page does nothing.
    key(area, Qt::Key_End);
    // End leaves the highlight on the top line, game range, so M - 1 presses reach game 25 and the
    // last three have nowhere to go.
    for (int i = 0; i < M + 2; ++i) key(area, Qt::Key_Down);
    EXPECT_EQ(glist.first, range);
    EXPECT_EQ(glist.selline, 25);

    // Enter plays the highlighted game.
    CommandSpy spy;
    glist.hWmain = &spy;
    key(area, Qt::Key_Return);
    // Enter first sends 570 with the game's number, then the same 543 that a double-click sends.
    EXPECT_EQ(spy.sent, (std::vector<std::pair<int, intptr_t>>{{570, 25}, {543, 0}}));
    glist.hWmain = w.get();
}

TEST_F(GlistTest, ScrollBarPagesAndTracks) {
    start(write("many.pgn", games(25)));
    QScrollBar* bar = list()->area()->findChild<QScrollBar*>();
    // triggerAction and setSliderPosition go through the bar's signals as a user's action does, so
    // the list has to react to them.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(glist.first, 1 + glist.maxmoves);
    EXPECT_EQ(bar->value(), glist.first);
    bar->setSliderPosition(3);
    EXPECT_EQ(glist.first, 3);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(glist.first, 2);
    // A click on the second line now selects game 3.
    clickLine(2);
    // clickLine counts lines on the screen: with game 2 at the top, the second line is game 3.
    EXPECT_EQ(gfile.selgame, 3);
}

// A list past the 5000 games it once stopped at: the bar, End and Go to game
// reach its last games, and the lines show their numbers whole.
TEST_F(GlistTest, ALongListScrollsAndGoesToAnyGame) {
    // 40000 is also above 32767, so a game number or bar position kept in a signed 16-bit value
    // would fail here.
    start(write("many.pgn", games(40000)));
    ASSERT_EQ(gfile.ngames, 40000);
    // A scan stopped early leaves the file read-only, so 0 goes with a file read to its end.
    EXPECT_EQ(gfile.readonly, 0);
    QScrollBar* bar = list()->area()->findChild<QScrollBar*>();
    EXPECT_EQ(bar->maximum(), 40000 - glist.maxmoves + 1);
    key(list()->area(), Qt::Key_End);
    EXPECT_EQ(glist.last, 40000);
    bar->setSliderPosition(20000);
    EXPECT_EQ(glist.first, 20000);

    // Ctrl+G with a number: the game is selected, loaded and in view.
    w->zCommand(CMD_GOTOGAME, 39999);
    EXPECT_EQ(gfile.selgame, 39999);
    EXPECT_EQ(glist.selline, 39999);
    EXPECT_LE(glist.first, 39999);
    EXPECT_GE(glist.last, 39999);
    EXPECT_EQ(bar->value(), glist.first);
    EXPECT_EQ(edit().line(0), "[White \"White 39999\"]");
    tagGlistLine line;
    ASSERT_EQ(zGlistLine(39999, line), 1);
    // Short numbers are padded to four places, as in "   1."; a fifth digit widens the field and
    // is not cut off.
    EXPECT_STREQ(line.number, "39999.");
    // A number past the list says so and changes nothing.
    host.clear();
    w->zCommand(CMD_GOTOGAME, 40001);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().back(), "There is no game 40001: the file has 40000 games (1 to 40000).");
    EXPECT_EQ(gfile.selgame, 39999);
}

TEST_F(GlistTest, AShortListHasNoScrollBarAndAnEmptyOneIgnoresKeys) {
    start(sample("classics.pgn"));
    // The bar exists even for a short list and is only hidden, so findChild still finds it.
    EXPECT_FALSE(list()->area()->findChild<QScrollBar*>()->isVisible());
    zResetStore();
    // Brings the list in line with the emptied store before the key and the click arrive.
    glist.zGlistGoTop();
    key(list()->area(), Qt::Key_Down);
    clickLine(1);
    // With no game to take, sel stays 0 and selgame stays -1, the values for nothing selected.
    EXPECT_EQ(glist.sel, 0);
    EXPECT_EQ(gfile.selgame, -1);
}

TEST_F(GlistTest, LinesShowNumberResultPlayersAndStatus) {
    start(write("four.pgn", games(4)));
    // The marks are set directly, without the commands, so that game 4 can carry added and edited
    // at once.
    gfile.zSetDeleted(2, 1);
    gfile.zSetEdited(3, 1);
    gfile.zSetAdded(4, 1);
    gfile.zSetEdited(4, 1);
    struct Case {
        int game;
        unsigned long text;
        int opaque;
        unsigned long back;
    } cases[] = {
        {1, 0, 0, 0},
        {2, RGB(127, 127, 127), 0, 0},   // deleted: grey
        {3, 0, 1, RGB(127, 127, 0)},     // edited: dark yellow number
        {4, 0, 1, RGB(0, 127, 0)},       // added wins over edited: dark green
    };
    for (const Case& c : cases) {
        tagGlistLine line;
        ASSERT_EQ(zGlistLine(c.game, line), 1);
        EXPECT_EQ(line.drawn, 1);
        EXPECT_EQ(line.textcolor, c.text) << c.game;
        EXPECT_EQ(line.opaque, c.opaque) << c.game;
        EXPECT_EQ(line.numberback, c.back) << c.game;
        // Three spaces and one digit fill the four places, so this form holds for games 1 to 9
        // only.
        EXPECT_EQ(std::string(line.number), "   " + std::to_string(c.game) + ".");
        EXPECT_STREQ(line.result, "1-0");
        EXPECT_EQ(std::string(line.gline), "White " + std::to_string(c.game) + " - Black");
    }
    tagGlistLine none;
    // A number past the last game gives 0 and no line.
    EXPECT_EQ(zGlistLine(5, none), 0);

    // The highlight paints its line dark blue (readable in every state: DesktopTest).
    clickLine(1);
    QImage img = list()->area()->grab().toImage();
    // Both points lie near the left edge, one pixel below the top of the first and the second
    // line.
    EXPECT_EQ(QColor(img.pixel(3, 1)), QColor(0, 0, 128));
    EXPECT_EQ(QColor(img.pixel(3, glist.lineh + 1)), QColor(192, 192, 192));
}

TEST_F(GlistTest, RightButtonOpensAndClosesTheControlStrip) {
    start(sample("classics.pgn"));
    QTest::mouseClick(list()->area(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    settle();
    ASSERT_NE(list()->strip(), nullptr);
    EXPECT_TRUE(list()->strip()->isVisible());
    EXPECT_EQ(list()->strip()->geometry(), QRect(400, 4 + 194 - 6, 346, 50));
    ASSERT_NE(list()->strip()->button(564), nullptr);
    EXPECT_FALSE(list()->strip()->button(564)->isEnabled());   // nothing runs
    EXPECT_EQ(WHOISACTIVE, PANE_GLIST);
    // A right click on the strip closes it.
    QTest::mouseClick(list()->strip(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    settle();
    // A closed strip is no longer there to ask, so its buttons must be looked up again after the
    // next opening.
    EXPECT_EQ(list()->strip(), nullptr);
}

TEST_F(GlistTest, CancellingTheScanOfALargeFileFromTheStrip) {
    start();
    const std::string big = write("big.pgn", games(3000));
    const long fsize = static_cast<long>(std::filesystem::file_size(big));
    // The strip has to be open before the scan starts, because its button is pressed while the
    // file is being read.
    QTest::mouseClick(list(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    settle();
    ASSERT_NE(list()->strip(), nullptr);

    bool clicked = false;
    bool sawProgress = false;
    // Called again and again during the scan. It waits for 200 games, so that the bar has moved,
    // and clicked makes it act once.
    host.onPump = [&] {
        if (clicked || gfile.ngames < 200) return;
        clicked = true;
        ProgressBarWindow* bar = zProgressBar();
        // The bar counts in steps of 800 bytes and takes the place of the list's area while the
        // scan runs.
        sawProgress = bar && bar->isVisible() && !list()->area()->isVisible() && bar->range() == static_cast<unsigned long>(fsize / 800) &&
                      bar->pos() > 0 && list()->strip()->button(564)->isEnabled();
        EXPECT_EQ(list()->msg(1)->toolTip().toStdString(), "Reading:  " + big);   // too long to show whole
        QTest::mouseClick(list()->strip()->button(564), Qt::LeftButton);
    };
    dialog.names = {big};
    w->zAction(511)->trigger();   // File Open
    // The hook refers to local variables and must not outlive them; trigger() returns only after
    // the scan has ended.
    host.onPump = nullptr;
    settle();
    EXPECT_TRUE(sawProgress);
    EXPECT_EQ(gfile.readcc, 3);
    // The games read before the cancel stay in the list, fewer than the file holds.
    EXPECT_GT(gfile.ngames, 100);
    EXPECT_LT(gfile.ngames, 3000);
    EXPECT_EQ(zProgressBar(), nullptr);
    EXPECT_TRUE(list()->area()->isVisible());
    EXPECT_FALSE(list()->strip()->button(564)->isEnabled());
    // A list that holds only part of its file is marked read-only.
    EXPECT_NE(list()->msg(2)->text().indexOf(QStringLiteral("r/o")), -1);
}

TEST(ProgressBar, SplitAndPercentage) {
    // split is the filled width plus 1: for 25 of 50 in a width of 200 it is 100 + 1 = 101. The
    // position is first limited to the range, so 80 of 50 gives 201 and 100%. The text is padded
    // to three digits, so its width never changes.
    struct Case {
        unsigned long pos, range;
        int split, percent;
        const char* text;
    } cases[] = {
        {0, 50, 1, 0, "  0%"},
        {25, 50, 101, 50, " 50%"},
        {50, 50, 201, 100, "100%"},
        {80, 50, 201, 100, "100%"},    // past the range: full
        {0, 0, 1, 0, "  0%"},          // a range of 0 counts as 1
        {1, 0, 201, 100, "100%"},
        {70000, 100000, 141, 70, " 70%"},   // ranges of large files do not wrap
    };
    for (const Case& c : cases) {
        tagProgress p = zProgressSplit(200, c.pos, c.range);
        EXPECT_EQ(p.split, c.split) << c.pos << "/" << c.range;
        EXPECT_EQ(p.percent, c.percent) << c.pos << "/" << c.range;
        EXPECT_STREQ(p.text, c.text);
    }
}

TEST(ProgressBar, PaintsTheFilledPartInTheBarColour) {
    tagGlobalParams g;
    QWidget parent;
    parent.resize(300, 100);
    zProgressBarOn(g, &parent, 10, 10, 200, 20);
    zProgressBarOn(g, &parent, 0, 0, 50, 50);   // one bar at a time
    ProgressBarWindow* bar = zProgressBar();
    ASSERT_NE(bar, nullptr);
    // The second call changed nothing: place and size are those of the first.
    EXPECT_EQ(bar->geometry(), QRect(10, 10, 200, 20));
    bar->zSend(PBM_SETCOLOR, RGB(0, 0, 127));
    bar->zSend(PBM_SETRANGE, 4);
    // One of four in a width of 200 fills about 50 pixels, so x = 3 lies in the filled part and x
    // = 190 outside it.
    bar->zSend(PBM_SETPOS, 1);
    QImage img = bar->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(3, 3)), QColor(0, 0, 127));        // filled quarter
    EXPECT_EQ(QColor(img.pixel(190, 3)), QColor(192, 192, 192));  // the rest light grey
    zProgressBarOff();
    EXPECT_EQ(zProgressBar(), nullptr);
}

}  // namespace

namespace {

TEST_F(GlistTest, NamesShowAsEveryWindowDecodesGameText) {
    // "Sánchez" in UTF-8 and in Windows-1252; the long pair is cut at 39 bytes,
    // which would fall inside the "é" of the second name.
    start(write("names.pgn", "[White \"S\xC3\xA1nchez\"]\n[Black \"Tal\"]\n\n1. e4 1-0\n\n"
                             "[White \"S\xE1nchez\"]\n[Black \"Tal\"]\n\n1. e4 1-0\n\n"
                             "[White \"Abcdefghijklmnopqrstuvwxyz012345\"]\n[Black \"Ren\xC3\xA9\"]\n\n1. e4 1-0\n"));
    ASSERT_EQ(gfile.ngames, 3);
    EXPECT_EQ(GlistArea::zShownLine(1), QString::fromUtf8("S\xC3\xA1nchez - Tal"));
    // The single byte E1 is not valid UTF-8 here, so this name is read as Windows-1252 and shows
    // the same as game 1.
    EXPECT_EQ(GlistArea::zShownLine(2), QString::fromUtf8("S\xC3\xA1nchez - Tal"));
    // The first name has 32 bytes, " - " brings it to 35 and "Ren" to 38. Byte 39 is only the
    // first half of the two-byte letter, so the whole letter is dropped; half of it would show as
    // a wrong character.
    EXPECT_EQ(GlistArea::zShownLine(3), QString::fromUtf8("Abcdefghijklmnopqrstuvwxyz012345 - Ren"));
}

}  // namespace
