// Opening, saving and editing the game file through the main window, as a
// user does it: menus, the control strip and the text window's buttons.
#include <QAction>
#include <QMenu>

#include "shell/progbar.h"
#include "shelltest.h"

namespace {

// Adds the control strip's buttons to the shared window fixture. Buttons are found by command
// number, so a test reads their state and presses them the same way.
class FilesTest : public ShellTest {
protected:
    // Right-clicks the list only when no strip is open, so a test may call it at any time.
    // settle() lets the click take effect before strip() is checked.
    void openStrip() {
        if (!list()->strip()) QTest::mouseClick(list(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        settle();
        ASSERT_NE(list()->strip(), nullptr);
    }
    // Needs an open strip, since strip() is used without a check: call openStrip() first.
    QPushButton* stripButton(int id) { return list()->strip()->button(id); }
};

TEST_F(FilesTest, OpenThroughTheDialogPutsTheFileInTheRecentFiles) {
    start();
    const std::string a = write("a.pgn", games(2));
    const std::string b = write("b.pgn", games(5));
    // The file dialog takes its answer from names, so the name has to be set before the command is
    // triggered.
    dialog.names = {a};
    w->zAction(511)->trigger();
    settle();
    EXPECT_EQ(gfile.ngames, 2);
    EXPECT_STREQ(config.mrulist[0], a.c_str());
    EXPECT_TRUE(w->zAction(512)->isEnabled());

    dialog.names = {b};
    w->zAction(511)->trigger();
    settle();
    // Both names stand in the File menu before Exit, the latest first.
    std::vector<std::string> items;
    // The walk keeps the menu's own order, so comparing items checks the order as well as the
    // names. The id test picks out the NMRU recent-file entries and passes over the rest.
    for (QAction* act : w->zPopup(0)->actions()) {
        const int id = act->data().toInt();
        if (id >= CMD_MRUFIRST && id < CMD_MRUFIRST + NMRU) items.push_back(act->text().toStdString());
    }
    EXPECT_EQ(items, (std::vector<std::string>{b, a}));
    EXPECT_EQ(w->zPopup(0)->actions().back()->data().toInt(), 524);

    // The second recent file opens the first file again.
    w->zCommand(CMD_MRUFIRST + 1, 0);
    settle();
    // The list was b, a, so entry CMD_MRUFIRST + 1 is a with its 2 games. Opening it moves a back
    // to the front.
    EXPECT_EQ(gfile.ngames, 2);
    EXPECT_STREQ(config.mrulist[0], a.c_str());
    // A cancelled dialog leaves the file open.
    w->zCommand(511, 0);
    EXPECT_EQ(gfile.ngames, 2);
    // Two opens and the cancelled one make three questions; the recent file opened without asking.
    EXPECT_EQ(dialog.asked.size(), 3u);
}

TEST_F(FilesTest, CutAndInsertFromTheStripThenSaveWithABackup) {
    const std::string file = write("seven.pgn", games(7));
    // Read before the program starts, to compare the backup with it later.
    const std::string before = slurp(file);
    start(file);
    clickLine(3);
    openStrip();
    EXPECT_TRUE(stripButton(561)->isEnabled());
    // Nothing has been cut yet, so there is no game to place.
    EXPECT_FALSE(stripButton(562)->isEnabled());

    press(stripButton(561));   // Cut game 3
    // A cut only marks the game: it keeps its number and its line, now grey, until it is placed
    // elsewhere.
    EXPECT_TRUE(gfile.zIsDeleted(3));
    tagGlistLine line;
    zGlistLine(3, line);
    EXPECT_EQ(line.textcolor, RGB(127, 127, 127));
    EXPECT_EQ(edit().text(), "");
    EXPECT_FALSE(stripButton(561)->isEnabled());
    for (int id : {560, 562, 563}) EXPECT_TRUE(stripButton(id)->isEnabled()) << id;

    // The selected line decides where the cut game goes.
    clickLine(7);
    press(stripButton(563));   // After game 7
    // Game 3 leaves its old place, so games 4 to 7 move up to 3 to 6 and the moved game becomes
    // number 7.
    EXPECT_EQ(glines(), (std::vector<std::string>{"White 1 - Black", "White 2 - Black", "White 4 - Black",
                                                  "White 5 - Black", "White 6 - Black", "White 7 - Black",
                                                  "White 3 - Black"}));
    // The moved game has lost its deleted mark, or the save would drop it.
    EXPECT_FALSE(gfile.zIsDeleted(7));
    // Placing leaves no game selected, so the next cut needs a click on a line first.
    EXPECT_EQ(gfile.selgame, -1);
    EXPECT_FALSE(stripButton(562)->isEnabled());

    // Cut game 1 and undo it.
    clickLine(1);
    press(stripButton(561));
    press(stripButton(560));
    EXPECT_FALSE(gfile.zIsDeleted(1));
    EXPECT_FALSE(stripButton(560)->isEnabled());

    w->zCommand(512, 0);   // Save
    settle();
    // The backup keeps the name with the first letter of the extension replaced by an underscore,
    // and holds the bytes from before the save.
    EXPECT_EQ(slurp((dir / "seven._gn").string()), before);
    const std::string after = slurp(file);
    EXPECT_LT(after.find("White 7"), after.find("White 3"));
    EXPECT_EQ(gfile.modified, 0);
    EXPECT_EQ(list()->msg(2)->text().indexOf(QStringLiteral("mod.")), -1);
}

TEST_F(FilesTest, AddAndReplaceAGameFromTheTextWindow) {
    const std::string file = write("two.pgn", games(2));
    start(file);
    clickLine(1);
    ASSERT_NE(text()->button(545), nullptr);
    ASSERT_NE(text()->button(546), nullptr);

    // The new text replaces what the window shows for game 1, which stays the selected game.
    edit().setText("[White \"Changed\"]\r\n[Black \"Black\"]\r\n[Result \"0-1\"]\r\n\r\n1. d4 d5 0-1");
    press(text()->button(546));   // Save game changes
    // The list line comes from the new tags at once, before any save.
    EXPECT_EQ(glines()[0], "Changed - Black");
    tagGlistLine line;
    zGlistLine(1, line);
    EXPECT_EQ(line.numberback, RGB(127, 127, 0));
    EXPECT_STREQ(line.result, "0-1");

    edit().setText("[White \"Added\"]\r\n[Black \"Black\"]\r\n\r\n1. c4 1/2-1/2");
    press(text()->button(545));   // Add game to file
    // The added game goes to the end of the file, as number 3.
    EXPECT_EQ(gfile.ngames, 3);
    EXPECT_EQ(glines()[2], "Added - Black");
    zGlistLine(3, line);
    EXPECT_EQ(line.numberback, RGB(0, 127, 0));
    EXPECT_NE(list()->msg(2)->text().indexOf(QStringLiteral("mod.")), -1);

    // Closing asks about the changes; Cancel keeps the program running, No ends it unsaved.
    host.clear();
    // The answer must be in place before the command, because the message box is answered while
    // the command runs.
    host.answers = {platform::IDCANCEL};
    w->zCommand(524, 0);
    settle();
    EXPECT_EQ(boxes(), std::vector<std::string>{"Save changes to the current file?"});
    EXPECT_TRUE(w->isVisible());
    host.answers = {platform::IDNO};
    w->zCommand(524, 0);
    settle();
    EXPECT_FALSE(w->isVisible());
    // Both edits lived only in memory, so after No the file still has its first contents.
    EXPECT_EQ(slurp(file), games(2));
}

TEST_F(FilesTest, NewFileStartsEmptyWithTheTextWindowActiveAndSaveAsNamesIt) {
    start(write("one.pgn", games(1)));
    // Loads a game's text first, so that the empty text window below shows that New cleared it.
    clickLine(1);
    w->zAction(510)->trigger();
    settle();
    EXPECT_EQ(gfile.state, NEW);
    EXPECT_EQ(edit().text(), "");
    EXPECT_EQ(list()->msg(1)->text(), QStringLiteral("New file"));
    // The program's own record of the active pane and Qt's keyboard focus are separate, so both
    // are checked.
    EXPECT_EQ(WHOISACTIVE, PANE_GTEXT);
    EXPECT_EQ(QApplication::focusWidget(), text()->editWidget());

    edit().setText("[White \"Fresh\"]\r\n\r\n1. e4 1-0");
    press(text()->button(545));
    const std::string target = (dir / "fresh.pgn").string();
    dialog.names = {target};
    w->zCommand(512, 0);   // a new file is saved under a name asked for
    settle();
    // asked records the kind of each question; Save on a new file must ask as Save As does.
    EXPECT_EQ(dialog.asked.back(), SAVEAS);
    EXPECT_EQ(gfile.state, OPENED);
    EXPECT_NE(slurp(target).find("Fresh"), std::string::npos);
    EXPECT_STREQ(config.mrulist[0], target.c_str());
}

}  // namespace
