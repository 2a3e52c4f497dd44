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

TEST_F(SavingTest, SaveAsksAboutTypedTextAsExitDoes) {
    const std::string file = write("three.pgn", games(3));
    start(file);
    clickLine(3);
    w->zCommand(561, 0);   // cut game 3: the file has a change to save
    settle();
    clickLine(2);
    // Typed at the end of game 2's text, with the keys.
    QWidget* typing = text()->editWidget();
    typing->setFocus();
    key(typing, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(typing, " {typed}");
    settle();
    ASSERT_NE(edit().text().find("{typed}"), std::string::npos);
    const std::string typed = edit().text();
    const std::string question = "The text of game 2 has been changed.";

    // Ctrl+S, Cancel: nothing is written, the text stays.
    host.answers = {platform::IDCANCEL};
    key(typing, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().back().rfind(question, 0), 0u) << boxes().back();
    EXPECT_NE(boxes().back().find("No: save the file without them"), std::string::npos) << boxes().back();
    EXPECT_EQ(slurp(file), games(3));
    EXPECT_EQ(edit().text(), typed);
    EXPECT_TRUE(edit().isModified());

    // File > Save, No: saved without the typed text, which stays in the window, still changed.
    host.answers = {platform::IDNO};
    w->zAction(512)->trigger();
    settle();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes().back().rfind(question, 0), 0u) << boxes().back();
    const std::string saved = slurp(file);
    EXPECT_EQ(saved.find("White 3"), std::string::npos) << "game 3 cut";
    EXPECT_NE(saved.find("White 2"), std::string::npos);
    EXPECT_EQ(saved.find("{typed}"), std::string::npos) << "game 2 as it was";
    EXPECT_EQ(edit().text(), typed);
    EXPECT_TRUE(edit().isModified());

    // Ctrl+S, Yes: the typed text goes into game 2, then into the file.
    host.answers = {platform::IDYES};
    key(typing, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_NE(slurp(file).find("{typed}"), std::string::npos);
    EXPECT_FALSE(edit().isModified());
    EXPECT_FALSE(gfile.modified);

    // Nothing typed since: Save asks nothing.
    w->zAction(512)->trigger();
    settle();
    EXPECT_EQ(boxes().size(), 3u);
}

TEST_F(SavingTest, SaveAsAsksAboutATypedNewGame) {
    const std::string file = write("one.pgn", games(1));
    start(file);
    w->zCommand(534, 0);   // Erase: a text of no game of the list
    settle();
    QWidget* typing = text()->editWidget();
    typing->setFocus();
    QTest::keyClicks(typing, "[White \"Typed\"]");
    key(typing, Qt::Key_Return);
    key(typing, Qt::Key_Return);
    QTest::keyClicks(typing, "1. d4 d5 1-0");
    settle();
    const std::string other = (dir / "other.pgn").string();
    dialog.names = {other};
    host.answers = {platform::IDYES};
    w->zAction(513)->trigger();
    settle();
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().front().rfind("The game text has not been put into the game list.", 0), 0u) << boxes().front();
    EXPECT_NE(boxes().front().find("No: save the file without it"), std::string::npos) << boxes().front();
    EXPECT_EQ(gfile.ngames, 2);
    EXPECT_NE(slurp(other).find("Typed"), std::string::npos);
}

}  // namespace
