/*
 * Checks the main window from the outside: starting on a file, menus and their enabled items, the
 * change of active pane, the settings file and the pane placements. The window tests call start(),
 * act through keys, clicks or zCommand with a command number, and then compare widgets with shared
 * state such as WHOISACTIVE, config and gfile. Files and variables that affect start-up are
 * therefore prepared before start(). The last two tests open no main window: one reads the
 * placement globals that the layout function fills, the other lets two SingleCopy objects in one
 * process play two running copies.
 */
#include <QAction>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>

#include "playlist.h"
#include "plistwindow.h"
#include "shell/qt/singlecopy.h"
#include "shelltest.h"

namespace {

using MainWindowTest = ShellTest;

std::vector<std::string> menuTitles(MainWindow& w) {
    std::vector<std::string> out;
    for (QAction* a : w.menuBar()->actions()) out.push_back(a->text().toStdString());
    return out;
}

// Index counts from 0 in the order of the menu titles, so 2 is Play and 6 is Help. A separator
// becomes 0, which makes the expected lists check the grouping as well. An item without data would
// also give 0 and look like a separator.
std::vector<int> popupIds(MainWindow& w, int index) {
    std::vector<int> out;
    for (QAction* a : w.zPopup(index)->actions()) out.push_back(a->isSeparator() ? 0 : a->data().toInt());
    return out;
}

TEST_F(MainWindowTest, StartsOnTheCommandLineFileAndListsItsGames) {
    const std::string file = sample("classics.pgn");
    start(file);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("classics.pgn - Chess Corvane for Windows, 2.0"));
    EXPECT_EQ(global.hWmain, w.get());
    EXPECT_EQ(gfile.ngames, 3);
    // The whole path is the tool tip; the line keeps the file's name in sight.
    EXPECT_EQ(list()->msg(1)->toolTip().toStdString(), "Current file:  " + file);
    EXPECT_TRUE(list()->msg(1)->text().endsWith(QStringLiteral("classics.pgn")));
    EXPECT_EQ(list()->msg(2)->text().toStdString(), "Size: 1234 bytes,  Games: 3,  r/w");
    EXPECT_EQ(std::string(config.mrulist[0]), file);
    // The game list is the active pane and has the keyboard focus.
    EXPECT_EQ(WHOISACTIVE, PANE_GLIST);
    EXPECT_EQ(glist.FOCUSON, 1);
    EXPECT_EQ(text()->focusOn(), 0);
    EXPECT_TRUE(list()->area()->hasFocus());
    // The panes stand at the large screen's placements.
    EXPECT_EQ(list()->geometry(), QRect(400, 4, 346, 194));
    // Both corners are those of the 1024-wide row in the Placements test below, so a changed
    // layout has to be changed in both places.
    EXPECT_EQ(text()->geometry().topLeft(), QPoint(6, 394));

    clickLine(1);
    EXPECT_EQ(gfile.selgame, 1);
    EXPECT_EQ(edit().line(0), "[Event \"Casual game\"]");
    shot("mainwindow-classics");
}

TEST_F(MainWindowTest, MenuHasTheItemsOfTheCommandsCarriedOut) {
    start();
    EXPECT_EQ(menuTitles(*w),
              (std::vector<std::string>{"&File", "&Edit", "&Play", "&GameList", "Play&List", "&Options", "&Help"}));
    EXPECT_EQ(popupIds(*w, 2), (std::vector<int>{543}));
    EXPECT_EQ(popupIds(*w, 0), (std::vector<int>{510, 511, 512, 513, 0, 524}));
    EXPECT_EQ(popupIds(*w, 1), (std::vector<int>{530, 0, 531, 532, 533, 534, 0, 540, 541, 0, 542, 544, 0, 545, 546}));
    EXPECT_EQ(popupIds(*w, 6), (std::vector<int>{610, 613, 0, 612}));
    EXPECT_EQ(popupIds(*w, 3), (std::vector<int>{560, 561, 562, 563, 564, 0, 565, 566, 567, 568, 569}));
    EXPECT_FALSE(w->zAction(512)->isEnabled());   // nothing open to save
    edit().setText("[White \"A\"]\r\n\r\n1. e4 1-0");
    w->zCommand(545, 0);                           // the first game added starts a new file
    EXPECT_TRUE(w->zAction(512)->isEnabled());
    EXPECT_EQ(w->zAction(530)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(w->zAction(501)->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(w->zAction(502)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    // The check runs one way: an action in this range must belong to a known command, but a known
    // command may lack an action. Numbers without an action give null and are skipped.
    for (int id = 500; id <= 630; ++id) {
        if (w->zAction(id)) {
            EXPECT_TRUE(zCommandKnown(id)) << id;
        }
    }
    EXPECT_EQ(w->zCommand(9999, 0), 0);   // unknown identifiers are ignored
}

TEST_F(MainWindowTest, EditMenuIsEnabledAsTheEditControlAllowsWhenItOpens) {
    start(sample("classics.pgn"));
    clickLine(1);
    auto enabled = [&](int id) { return w->zAction(id)->isEnabled(); };

    // The items are brought up to date by this call, made here in place of opening the menu. After
    // a change of selection or clipboard it has to be made again before enabled() is asked.
    w->zInitMenuPopup(1);
    EXPECT_FALSE(enabled(530));   // nothing to undo after loading
    EXPECT_FALSE(enabled(531));   // nothing selected
    EXPECT_FALSE(enabled(532));
    EXPECT_FALSE(enabled(533));   // the clipboard is empty

    edit().setSelection(0, 6);
    host.clipboard = "text";
    text()->editWidget()->setFocus();
    QTest::keyClicks(text()->editWidget(), "x");
    // Typing "x" replaced the six selected characters, which gives Undo something to do but leaves
    // no selection. Cut and Copy need one, so it is set again.
    edit().setSelection(0, 6);
    w->zInitMenuPopup(1);
    EXPECT_TRUE(enabled(530));
    EXPECT_TRUE(enabled(531));
    EXPECT_TRUE(enabled(532));
    EXPECT_TRUE(enabled(533));

    // The GameList popup follows the control strip's flags: nothing runs, Cancel is off.
    w->zInitMenuPopup(3);
    EXPECT_FALSE(enabled(564));
}

TEST_F(MainWindowTest, F6AndShiftF6CycleThroughThePanesThatExist) {
    start(sample("classics.pgn"));
    QWidget* area = list()->area();
    QWidget* ed = text()->editWidget();
    QWidget* plist = zPlistWindow()->list();
    struct Step {
        Qt::KeyboardModifiers mods;
        int pane;
        QWidget* focus;
    } steps[] = {
        {Qt::NoModifier, PANE_PLIST, plist},
        {Qt::NoModifier, PANE_GTEXT, ed},
        {Qt::NoModifier, PANE_GLIST, area},    // three times: back where it started
        {Qt::ShiftModifier, PANE_GTEXT, ed},
        {Qt::ShiftModifier, PANE_PLIST, plist},
        {Qt::ShiftModifier, PANE_GLIST, area},
    };
    // The rows build on each other, since each key press starts from the pane the previous one
    // reached. From the game list, F6 goes to the play list, the game text and back; Shift+F6 runs
    // the same circle the other way.
    for (const Step& s : steps) {
        key(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_F6, s.mods);
        EXPECT_EQ(WHOISACTIVE, s.pane);
        EXPECT_EQ(QApplication::focusWidget(), s.focus);
        EXPECT_EQ(glist.FOCUSON, s.pane == PANE_GLIST ? 1 : 0);
        EXPECT_EQ(text()->focusOn(), s.pane == PANE_GTEXT ? 1 : 0);
        EXPECT_EQ(scoresheet::FOCUSON, s.pane == PANE_PLIST ? 1 : 0);
    }
    // A click into a pane makes it active without moving the focus elsewhere.
    QTest::mouseClick(ed->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")), Qt::LeftButton);
    settle();
    EXPECT_EQ(WHOISACTIVE, PANE_GTEXT);
    EXPECT_EQ(text()->focusOn(), 1);
    EXPECT_EQ(glist.FOCUSON, 0);
    // 500 gives the focus back to the active pane.
    area->setFocus();
    // Setting the focus from code is expected to leave the text pane active, unlike a click. That
    // is why the focus must return to ed here and not stay on area.
    w->zCommand(500, 0);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), ed);
}

TEST_F(MainWindowTest, SettingsLiveInTheConfigurationDirectoryAndAreSavedOnClosing) {
    // An earlier version's file in the start directory is read while the new one is missing.
    const std::string old = "[OPTIONS]\nMovement=flash\nBoardSize=32\n";
    write("corvane.ini", old);
    start();
    EXPECT_STREQ(config.movement, "flash");
    EXPECT_EQ(BOARDSIZE, 32);
    // Turning flash into slide makes the saved settings differ from the old file, so the checks
    // after Exit can tell which of the two files was written.
    w->zCommand(596, 0);
    EXPECT_STREQ(config.movement, "slide");
    w->zCommand(524, 0);   // Exit
    settle();
    EXPECT_FALSE(w->isVisible());
    EXPECT_NE(slurp(settingsFile().string()).find("Movement=slide"), std::string::npos);
    EXPECT_EQ(slurp((dir / "corvane.ini").string()), old);   // left as it was

    // From then on the new file counts, whatever the old one says.
    EXPECT_EQ(zIniToLoad(), settingsFile().string());
}

TEST_F(MainWindowTest, AStartFromAReadOnlyDirectoryWritesNothingThere) {
    // Without the write bit no new file can be made here, while the execute bit keeps paths
    // through the directory usable. Root is not held back by these bits; then the check for a
    // missing corvane.ini is what counts.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    start();
    w->zCommand(524, 0);
    settle();
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::exists(settingsFile()));
    EXPECT_FALSE(std::filesystem::exists(dir / "corvane.ini"));
    EXPECT_TRUE(host.eventsOf(platform::HostEvent::MessageBox).empty());
}

TEST_F(MainWindowTest, ASettingsFileThatCannotBeWrittenIsReportedOnceAndTheProgramGoesOn) {
    // A configuration directory below a plain file cannot be made, even by root.
    write("plain", "x");
    ::setenv("XDG_CONFIG_HOME", (dir / "plain" / "config").c_str(), 1);
    start();
    // Two failed saves here and a third on Exit must add up to a single message box; the return
    // value 0 still tells the caller about the failure.
    EXPECT_EQ(zSaveSettings(), 0);
    EXPECT_EQ(zSaveSettings(), 0);
    w->zCommand(524, 0);
    settle();
    EXPECT_FALSE(w->isVisible());
    const auto boxes = host.eventsOf(platform::HostEvent::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot save the settings to\r\n" + (dir / "plain" / "config" / "corvane" / "corvane.ini").string());
    EXPECT_EQ(boxes[0].caption, "Corvane");
}

TEST(Placements, FollowTheScreenClassAndTheBoardSize) {
    struct Case {
        int crtx, saved;
        int boardsize;
        tagWhere board, glist, plist, gtext, con, erep;
    } cases[] = {
        {640, 48, 32, {6, 8, 260, 260}, {268, 4, 318, 124}, {268, 128, 318, 144}, {2, 274, 636, 164},
         {590, 4, 42, 267}, {2, 214, 620, 98}},
        {1024, 48, 48, {6, 4, 388, 388}, {400, 4, 346, 194}, {400, 199, 346, 192}, {6, 394, 788, 164},
         {752, 6, 42, 384}, {6, 334, 620, 98}},
        {800, 32, 32, {64, 64, 260, 260}, {400, 4, 346, 194}, {400, 199, 346, 192}, {6, 394, 788, 164},
         {752, 6, 42, 384}, {6, 334, 620, 98}},
    };
    auto same = [](const tagWhere& a, const tagWhere& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    for (const Case& c : cases) {
        // A 640-wide screen turns a saved size of 48 into 32, while the wider ones keep what was
        // saved. The board's side is eight squares plus 4: 8 * 48 + 4 = 388 and 8 * 32 + 4 = 260.
        const int size = zChooseBoardSize(c.crtx, c.saved);
        EXPECT_EQ(size, c.boardsize) << c.crtx;
        // Line height 16: 9 lines + 20 on the small screen, 8 lines + 36 on the large one.
        zConfigureMainWindow(size, c.crtx, 16);
        // Both height formulas give 164 at line height 16, so it is the top, 274 or 394, that
        // tells the layouts apart. The report starts 60 above the text pane: 214 or 334.
        EXPECT_TRUE(same(Wboard, c.board)) << c.crtx;
        EXPECT_TRUE(same(Wglist, c.glist)) << c.crtx;
        EXPECT_TRUE(same(Wplist, c.plist)) << c.crtx;
        EXPECT_TRUE(same(Wgtext, c.gtext)) << c.crtx;
        EXPECT_TRUE(same(Wcon1, c.con)) << c.crtx;
        EXPECT_TRUE(same(Werep, c.erep)) << c.crtx;
        EXPECT_EQ(gfile.Wfopen.x, c.crtx < 800 ? 120 : 200);
    }
}

TEST(SingleCopy, ALaterCopyBringsTheFirstForward) {
    // The process id keeps test runs going on at the same time from taking each other for an
    // earlier copy.
    const QString name = QStringLiteral("corvane-test-%1").arg(QCoreApplication::applicationPid());
    SingleCopy first(name);
    EXPECT_FALSE(first.zAnotherRunning());
    QWidget window;
    first.zListen(&window);
    SingleCopy second(name);
    EXPECT_TRUE(second.zAnotherRunning());
    // The message from the second copy arrives through the event loop, which has to run for it.
    // The wait ends at the first forward and gives up after 100 rounds of 10 ms, about one second.
    for (int i = 0; i < 100 && first.forwards() == 0; ++i) QTest::qWait(10);
    EXPECT_EQ(first.forwards(), 1);
}

}  // namespace
