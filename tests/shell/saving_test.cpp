// Saving through the main window: the selection after a save, the file
// commands after every path that turns them off, and a new file that starts
// without the old one's cut game.
#include <QAction>

#include "shelltest.h"

namespace {

class SavingTest : public ShellTest {
protected:
    std::vector<std::string> whites() const {
        std::vector<std::string> out;
        for (int i = 1; i <= gfile.ngames; ++i) {
            tagGlistLine line;
            zGlistLine(i, line);
            const std::string g = line.gline;
            out.push_back(g.substr(0, g.find(" - ")));
        }
        return out;
    }
    // New, Open, Save and Save As, as the menu and their keys find them now.
    std::vector<bool> fileCommands() const {
        std::vector<bool> out;
        for (int id : {510, 511, 512, 513}) out.push_back(w->zAction(id)->isEnabled());
        return out;
    }
};

TEST_F(SavingTest, TheSelectionFollowsItsGameThroughASave) {
    const std::string file = write("four.pgn", games(4));
    start(file);
    clickLine(1);
    w->zCommand(561, 0);   // cut game 1
    settle();
    clickLine(3);
    ASSERT_NE(edit().text().find("White 3"), std::string::npos);
    const std::string changed = "[White \"White 3 changed\"]\r\n[Black \"Black\"]\r\n\r\n1. d4 d5 0-1";
    edit().setText(changed);

    // Ctrl+O: Yes to saving, then the file dialog is cancelled.
    host.answers = {platform::IDYES};
    w->zCommand(511, 0);
    settle();
    ASSERT_EQ(whites(), (std::vector<std::string>{"White 2", "White 3", "White 4"}));
    EXPECT_EQ(gfile.selgame, 2);
    EXPECT_EQ(glist.sel, 1);
    EXPECT_EQ(glist.selline, 2);
    EXPECT_EQ(edit().text(), changed);

    // Save game changes: game 3 takes the text, game 4 stays as it was.
    w->zCommand(546, 0);
    settle();
    EXPECT_EQ(whites(), (std::vector<std::string>{"White 2", "White 3 changed", "White 4"}));

    // A save from the menu keeps the selection too; the cut game of before is gone.
    clickLine(1);
    w->zCommand(561, 0);
    settle();
    clickLine(2);
    w->zCommand(512, 0);
    settle();
    EXPECT_EQ(whites(), (std::vector<std::string>{"White 3 changed", "White 4"}));
    EXPECT_EQ(gfile.selgame, 1);
    EXPECT_FALSE(glist.zGlistIsBefore() || glist.zGlistIsAfter() || glist.zGlistIsUndo());
    shot("saving-selection");
}

TEST_F(SavingTest, TheFileCommandsComeBackAfterEveryPath) {
    start(write("one.pgn", games(1)));
    const std::vector<bool> all = {true, true, true, true};

    // New, with Yes to saving the changed file.
    clickLine(1);
    w->zCommand(561, 0);
    settle();
    host.answers = {platform::IDYES};
    w->zAction(510)->trigger();
    settle();
    ASSERT_EQ(gfile.state, NEW);
    EXPECT_EQ(fileCommands(), all);

    // A new file with a game: Close, Yes, and the Save As dialog cancelled.
    edit().setText("[White \"Fresh\"]\r\n\r\n1. e4 1-0");
    w->zCommand(545, 0);
    settle();
    host.answers = {platform::IDYES};
    w->zCommand(524, 0);
    settle();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(fileCommands(), all);

    // Save As cancelled, and a Save that fails.
    w->zCommand(513, 0);
    settle();
    EXPECT_EQ(fileCommands(), all);
    dialog.names = {(dir / "no" / "such" / "x.pgn").string()};
    w->zCommand(512, 0);
    settle();
    EXPECT_EQ(fileCommands(), all);
    host.answers = {platform::IDNO};
}

TEST_F(SavingTest, NewForgetsTheCutGame) {
    start(write("three.pgn", games(3)));
    clickLine(2);
    w->zCommand(561, 0);   // cut game 2
    settle();
    ASSERT_TRUE(glist.zGlistIsAfter());
    host.answers = {platform::IDNO};
    w->zCommand(510, 0);
    settle();
    EXPECT_FALSE(glist.zGlistIsBefore() || glist.zGlistIsAfter() || glist.zGlistIsUndo());
    EXPECT_EQ(glist.selcut, 0);

    for (const char* white : {"A", "B", "C"}) {
        edit().setText(std::string("[White \"") + white + "\"]\r\n\r\n1. e4 1-0");
        w->zCommand(545, 0);
        settle();
    }
    clickLine(3);
    w->zCommand(563, 0);   // After: there is no cut game in this file
    w->zCommand(562, 0);
    settle();
    EXPECT_EQ(whites(), (std::vector<std::string>{"A", "B", "C"}));
    host.answers = {platform::IDNO};
}

}  // namespace
