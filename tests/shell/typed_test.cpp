// What the user types into the game text window is never lost without a
// question, and never put over a game it did not come from.
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "qt/qthost.h"
#include "shelltest.h"

namespace {

class TypedTest : public ShellTest {
protected:
    void type(const char* typed) {
        text()->editWidget()->setFocus();
        QTest::keyClicks(text()->editWidget(), typed);
        settle();
    }
    std::string firstLine() const { return edit().line(0); }
};

const char* const kTyped = "[White \"Typed\"]\r\n[Black \"Black\"]\r\n\r\n1. d4 1-0";

TEST_F(TypedTest, TextFromElsewhereNeverReplacesTheSelectedGame) {
    // Import, and Erase followed by typing, give the window a text that is not game 1's.
    struct Way {
        const char* name;
        std::function<void()> act;
    } ways[] = {
        {"import",
         [this] {
             host.clipboard = kTyped;
             press(text()->button(540));
         }},
        {"erase and type",
         [this] {
             press(text()->button(534));
             type("[White \"Typed\"]");
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        start(write("two.pgn", games(2)));
        clickLine(1);
        way.act();
        EXPECT_EQ(gfile.selgame, -1);
        EXPECT_EQ(glist.sel, 0);
        host.clear();
        press(text()->button(546));   // Save game changes: there is no game to save it to
        EXPECT_EQ(boxes(), std::vector<std::string>{"No game is selected."});
        EXPECT_EQ(glines(), (std::vector<std::string>{"White 1 - Black", "White 2 - Black"}));
        EXPECT_FALSE(gfile.zIsEdited(1));
        press(text()->button(545));   // Add puts it at the end
        EXPECT_EQ(glines().size(), 3u);
        EXPECT_EQ(glines()[2].substr(0, 8), "Typed - ");
        host.answers = {platform::IDNO};
        w.reset();
        zResetStore();
    }
}

TEST_F(TypedTest, SelectingAnotherGameAsksWhatToDoWithTheTypedChanges) {
    struct Case {
        int answer;
        bool byKey;
        int shownGame;      // the game whose text the window shows afterwards
        bool game1Edited;   // the changes went into the list
    } cases[] = {
        {platform::IDCANCEL, false, 1, false},
        {platform::IDCANCEL, true, 1, false},
        {platform::IDNO, false, 2, false},
        {platform::IDYES, true, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "answer " << c.answer << (c.byKey ? " by key" : " by click"));
        start(write("two.pgn", games(2)));
        clickLine(1);
        type("typed ");
        host.clear();
        host.answers = {c.answer};
        if (c.byKey) {
            list()->area()->setFocus();
            key(list()->area(), Qt::Key_Down);
        } else {
            clickLine(2);
        }
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].rfind("The text of game 1 has been changed.", 0), 0u) << boxes()[0];
        EXPECT_EQ(host.eventsOf(platform::HostEvent::MessageBox)[0].flags,
                  platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
        EXPECT_EQ(gfile.selgame, c.shownGame);
        EXPECT_EQ(glist.selline, c.shownGame);   // the highlight stays with the text shown
        if (c.shownGame == 1) {
            EXPECT_EQ(firstLine().rfind("typed [White \"White 1\"]", 0), 0u) << firstLine();
            EXPECT_EQ(text()->status(2)->text(), QStringLiteral("modified"));
        } else {
            EXPECT_EQ(firstLine(), "[White \"White 2\"]");
            EXPECT_TRUE(text()->status(2)->text().isEmpty());
        }
        EXPECT_EQ(gfile.zIsEdited(1) != 0, c.game1Edited);
        if (c.game1Edited) {
            clickLine(1);
            EXPECT_EQ(firstLine().rfind("typed ", 0), 0u) << firstLine();
        }
        host.answers = {platform::IDNO, platform::IDNO};
        w.reset();
        zResetStore();
    }
}

TEST_F(TypedTest, ClosingAsksAboutTypedChangesEvenWhenTheFileIsUnchanged) {
    const std::string file = write("two.pgn", games(2));
    start(file);
    clickLine(2);
    type("typed ");
    host.clear();
    host.answers = {platform::IDCANCEL};
    w->zCommand(524, 0);
    settle();
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(boxes().size(), 1u);

    // Yes puts the changes into the list, which the file question then offers to save.
    host.clear();
    host.answers = {platform::IDYES, platform::IDCANCEL};
    w->zCommand(524, 0);
    settle();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(gfile.zIsEdited(2));
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1], "Save changes to the current file?");

    // Nothing typed since: closing asks only about the file.
    host.clear();
    host.answers = {platform::IDYES};
    w->zCommand(524, 0);
    settle();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(boxes(), std::vector<std::string>{"Save changes to the current file?"});
    EXPECT_NE(slurp(file).find("typed [White \"White 2\"]"), std::string::npos);
}

TEST_F(TypedTest, AGameTypedWithoutAFileIsOfferedAsANewGame) {
    start();
    type("[White \"Fresh\"]");
    host.clear();
    host.answers = {platform::IDYES, platform::IDNO};
    w->zCommand(524, 0);
    settle();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].rfind("The game text has not been put into the game list.", 0), 0u) << boxes()[0];
    EXPECT_EQ(boxes()[1], "Save new file before closing?");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TypedTest, ErasingTypedTextAsksAndOpeningAFileToo) {
    const std::string file = write("two.pgn", games(2));
    start(file);
    clickLine(1);
    type("typed ");
    host.clear();
    host.answers = {platform::IDCANCEL};
    w->zCommand(534, 0);   // Erase All
    EXPECT_EQ(firstLine().rfind("typed ", 0), 0u);
    EXPECT_EQ(boxes().size(), 1u);

    host.clear();
    host.answers = {platform::IDCANCEL};
    dialog.names = {file};
    w->zCommand(511, 0);   // Open
    EXPECT_EQ(firstLine().rfind("typed ", 0), 0u);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(dialog.asked.size(), 0u);   // stayed before the dialog
}

// Puts a text of n characters, as the window counts them, into the window, in
// lines: a single line of millions of characters would take the layout minutes.
void fillTo(platform::EditControl& e, int n) {
    std::string t;
    // 81 characters a line: the window counts a line end as two.
    for (int have = 0; have + 200 < n; have += 81) t += std::string(79, 'a') + "\n";
    e.setText(t);
    e.setText(t + std::string(static_cast<std::size_t>(n - e.textLength()), 'a'));
}

TEST_F(TypedTest, APasteThatDoesNotFitSaysHowMuchFits) {
    start();
    fillTo(edit(), GTEXT_MAXTEXT - 10);
    host.clipboard = std::string(300, 'x');
    host.clear();
    press(text()->button(533));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], "The text to be added has 300 characters, but only 10 more fit: the game text window holds "
                          "at most 16777216 characters.\r\nNothing was added.");
    EXPECT_EQ(host.eventsOf(platform::HostEvent::MessageBox)[0].caption, "Corvane");
    EXPECT_EQ(edit().textLength(), GTEXT_MAXTEXT - 10);

    // Full: a typed key says so.
    fillTo(edit(), GTEXT_MAXTEXT);
    host.clear();
    type("b");
    EXPECT_EQ(boxes(), std::vector<std::string>{"The game text window is full: it holds at most 16777216 characters."});
    EXPECT_EQ(edit().textLength(), GTEXT_MAXTEXT);
}

// Types text as a keyboard would, one character at a time, at position pos.
void typeAt(GtextWindow* t, int pos, const QString& typed) {
    t->zEdit().setSelection(-1, pos);
    t->editWidget()->setFocus();
    for (const QChar ch : typed) QTest::sendKeyEvent(QTest::Click, t->editWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

TEST_F(TypedTest, ACharacterTheFilesEncodingCannotHoldAsksToConvertTheFile) {
    // A Windows-1252 file: "Müller" in one byte a letter.
    const std::string one = "[White \"M\xFCller\"]\n\n1. e4 1-0\n\n";
    const std::string file = write("cp.pgn", one + "[White \"Two\"]\n\n1. d4 1-0\n");
    start(file);
    clickLine(1);
    EXPECT_EQ(edit().line(0), "[White \"M\xC3\xBCller\"]");   // shown as the letter it is

    // "é" is in Windows-1252: no question, and the file stays Windows-1252.
    clickLine(2);
    typeAt(text(), 8, QStringLiteral("\u00E9"));
    settle();
    host.clear();
    press(text()->button(546));
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    w->zCommand(512, 0);
    settle();
    EXPECT_EQ(slurp(file), one + "[White \"\xE9Two\"]\n\n1. d4 1-0\n");

    // "Łódź": the question, asked by the program's own box. No goes back to the text.
    clickLine(2);
    typeAt(text(), 8, QStringLiteral("\u0141\u00F3d\u017A "));
    settle();
    EXPECT_EQ(edit().line(0), "[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA \xC3\xA9Two\"]");
    platform::QtHost qtHost;
    qtHost.setMainWindow(w.get());
    platform::setHost(&qtHost);
    QString asked;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        answer.stop();
        asked = box->text();
        QDir().mkpath(QStringLiteral(CORVANE_SHOTS));
        EXPECT_TRUE(box->grab().save(QStringLiteral(CORVANE_SHOTS "/encoding-question.png")));
        ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
        box->button(QMessageBox::No)->click();
    });
    answer.start(20);
    press(text()->button(546));
    platform::setHost(&host);
    EXPECT_TRUE(asked.startsWith(QStringLiteral("The game text holds \"\u0141\", a character that this file's "
                                                "encoding, Windows-1252, cannot hold.")))
        << asked.toStdString();
    EXPECT_FALSE(gfile.zIsEdited(2));
    EXPECT_TRUE(edit().isModified());
    EXPECT_EQ(edit().line(0), "[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA \xC3\xA9Two\"]");

    // Yes: the game goes into the list, and the save writes the whole file in UTF-8.
    host.answers = {platform::IDYES};
    press(text()->button(546));
    EXPECT_TRUE(gfile.zIsEdited(2));
    w->zCommand(512, 0);
    settle();
    EXPECT_EQ(slurp(file), "[White \"M\xC3\xBCller\"]\n\n1. e4 1-0\n\n"
                           "[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA \xC3\xA9Two\"]\n\n1. d4 1-0\n");
}

}  // namespace
