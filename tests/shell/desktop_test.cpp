// The windows stay true to what they show and say it in full: the report
// follows the text, status texts fit, the title names the file, a later copy
// hands its file over.
#include <QApplication>
#include <QMenu>
#include <cmath>

#include "shell/ereportwindow.h"
#include "shell/progbar.h"
#include "shell/qt/singlecopy.h"
#include "shelltest.h"

namespace {

using DesktopTest = ShellTest;

// A game with three header errors, and one without any.
const std::string kFaulty =
    "[Event \"Test\"]\n[Result \"2-0\"]\n[Date \"18xx\"]\n[Date \"19xx\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0\n";

std::string reportCaption() {
    EreportWindow* rep = zEreportWindow();
    return rep ? rep->captionLine()->text().toStdString() : std::string("(closed)");
}

TEST_F(DesktopTest, TheReportFollowsEveryNewText) {
    start(write("faulty.pgn", kFaulty + "\n" + games(1) + "\n" + kFaulty));
    clickLine(1);
    press(text()->button(542));
    ASSERT_EQ(reportCaption().substr(0, 13), "Error 1 of 3.");
    press(zEreportWindow()->button(612));   // Next: error 2

    struct Step {
        const char* what;
        std::function<void()> act;
        std::string caption;   // the report's caption afterwards, or "(closed)"
    } steps[] = {
        {"another game with errors", [this] { clickLine(3); },
         "Error 1 of 3.  PGN Format Compliance Exception.  E51"},
        {"a game without errors", [this] { clickLine(2); }, "(closed)"},
        {"verify again", [this] { clickLine(1); press(text()->button(542)); },
         "Error 1 of 3.  PGN Format Compliance Exception.  E51"},
        {"an import with one error",
         [this] {
             host.clipboard = "[Event \"x\"]\r\n[Date \"bad\"]\r\n\r\n1. e4 1-0";
             press(text()->button(540));
         },
         "Error 1 of 1.  PGN Format Compliance Exception.  E52"},
        {"erase", [this] { press(text()->button(534)); }, "(closed)"},
    };
    for (const Step& s : steps) {
        s.act();
        settle();
        EXPECT_EQ(reportCaption(), s.caption) << s.what;
        if (EreportWindow* rep = zEreportWindow()) {
            // The report starts at the first error of the text shown, which is marked.
            EXPECT_FALSE(rep->button(613)->isEnabled()) << s.what;
            EXPECT_TRUE(text()->marker()->isVisible()) << s.what;
        }
    }
}

TEST_F(DesktopTest, VerifySaysNoErrorsAndTypingClearsIt) {
    start(write("faulty.pgn", kFaulty + "\n" + games(1)));
    clickLine(2);
    EXPECT_TRUE(text()->status(3)->text().isEmpty());
    press(text()->button(542));
    EXPECT_EQ(text()->status(3)->text(), QStringLiteral("no errors"));
    EXPECT_EQ(zEreportWindow(), nullptr);
    QTest::keyClicks(text()->editWidget(), " ");
    EXPECT_TRUE(text()->status(3)->text().isEmpty());

    host.answers = {platform::IDNO};   // the typed blank goes
    clickLine(1);
    press(text()->button(542));
    EXPECT_EQ(text()->status(3)->text(), QStringLiteral("3 errors"));
    // The open report follows the next game, verified again: it has none.
    clickLine(2);
    EXPECT_EQ(text()->status(3)->text(), QStringLiteral("no errors"));
    EXPECT_EQ(zEreportWindow(), nullptr);
    shot("gtext-no-errors");
    // Without a report the next text is not verified: nothing is claimed.
    clickLine(1);
    EXPECT_TRUE(text()->status(3)->text().isEmpty());
}

TEST_F(DesktopTest, StatusTextsFitTheirFieldsAndTheTitleNamesTheFile) {
    // A path far longer than the status line, to a file whose name must stay visible.
    std::filesystem::path deep = dir;
    for (int i = 0; i < 4; ++i) deep /= "a-rather-long-directory-name-" + std::to_string(i);
    std::filesystem::create_directories(deep);
    const std::string file = (deep / "games.pgn").string();
    std::ofstream(file, std::ios::binary) << games(2);
    start(file);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("games.pgn - Chess Corvane for Windows, 2.0"));

    QLabel* msg1 = list()->msg(1);
    EXPECT_TRUE(msg1->text().endsWith(QStringLiteral("/games.pgn"))) << msg1->text().toStdString();
    EXPECT_TRUE(msg1->text().startsWith(QStringLiteral("Current file:  /"))) << msg1->text().toStdString();
    EXPECT_LE(msg1->fontMetrics().horizontalAdvance(msg1->text()), msg1->width());
    EXPECT_EQ(msg1->toolTip().toStdString(), "Current file:  " + file);

    // The longest line 2 there is still shows every field.
    gfile.fsize = 112365;
    gfile.ngames = 5000;
    gfile.readonly = 1;
    gfile.modified = 1;
    gfile.zUpdateMsg2();
    QLabel* msg2 = list()->msg(2);
    EXPECT_EQ(msg2->text(), QStringLiteral("Size: 112365 bytes,  Games: 5000,  r/o,  mod."));
    EXPECT_LE(msg2->fontMetrics().horizontalAdvance(msg2->text()), msg2->width());
    gfile.ngames = 2;
    gfile.readonly = gfile.modified = 0;
    gfile.zUpdateMsg2();

    // The text window's status fields hold their longest texts, beside the edit control.
    text()->zGtextSetSource(2);
    const QRect editRect = text()->editWidget()->geometry();
    for (const char* longest : {"From clipb", "From keybd", "modified", "19 errors"}) {
        QLabel* s = text()->status(1);
        EXPECT_LE(s->fontMetrics().horizontalAdvance(QString::fromLatin1(longest)), s->width()) << longest;
        EXPECT_GE(s->x(), editRect.right()) << longest;
    }
    shot("status-long-path");

    w->zCommand(510, 0);   // New
    EXPECT_EQ(w->windowTitle(), QStringLiteral("New file - Chess Corvane for Windows, 2.0"));
}

TEST_F(DesktopTest, TheWindowIsNeverSmallerThanItsPanes) {
    start(sample("classics.pgn"));
    w->resize(300, 200);
    settle();
    const tagPOINT need = zLayoutSize();
    EXPECT_GE(w->client()->width(), need.x);
    EXPECT_GE(w->client()->height(), need.y);
    EXPECT_GE(need.x, Wgtext.x + Wgtext.w);
    EXPECT_GE(need.y, Wgtext.y + Wgtext.h);
}

TEST_F(DesktopTest, CtrlDelErasesAllAsTheMenuSays) {
    start(sample("classics.pgn"));
    clickLine(1);
    EXPECT_EQ(w->zAction(534)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QWidget* ed = text()->editWidget();
    ed->setFocus();
    QTest::keyClick(ed, Qt::Key_End);
    key(ed, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(edit().text(), "");
    EXPECT_EQ(gfile.selgame, -1);   // the text is no game's any more
}

TEST_F(DesktopTest, CtrlCCopiesWithTheLineEndsOfTheCopyButton) {
    start(sample("classics.pgn"));
    clickLine(1);
    QWidget* ed = text()->editWidget();
    ed->setFocus();
    for (int id : {532, 0}) {
        SCOPED_TRACE(id ? "button" : "Ctrl+C");
        host.clipboard.reset();
        edit().setSelection(0, -1);
        if (id) {
            w->zCommand(id, 0);
        } else {
            key(ed, Qt::Key_C, Qt::ControlModifier);
        }
        ASSERT_TRUE(host.clipboard.has_value());
        EXPECT_EQ(*host.clipboard, edit().text());
        EXPECT_NE(host.clipboard->find("\r\n"), std::string::npos);
    }
}

// WCAG contrast of two colours of the list (0x00BBGGRR).
double contrast(unsigned long a, unsigned long b) {
    auto lum = [](unsigned long c) {
        auto ch = [](unsigned long v) {
            const double s = static_cast<double>(v & 0xFF) / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * ch(c) + 0.7152 * ch(c >> 8) + 0.0722 * ch(c >> 16);
    };
    const double x = lum(a), y = lum(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST_F(DesktopTest, EveryStateOfAGameStaysReadableWhenHighlighted) {
    const std::string file = write("four.pgn", games(4));
    start(file);
    // Game 2 deleted, game 3 edited, game 4 added.
    clickLine(2);
    glist.zGlistConCut();
    clickLine(3);
    edit().setText("[White \"Edited\"]\r\n\r\n1. e4 1-0");
    press(text()->button(546));
    edit().setText("[White \"Added\"]\r\n\r\n1. d4 1-0");
    press(text()->button(545));
    for (int i = 1; i <= gfile.ngames; ++i) {
        tagGlistLine line;
        ASSERT_TRUE(zGlistLine(i, line));
        const tagGlistColours plain = zGlistColours(line, false);
        const tagGlistColours lit = zGlistColours(line, true);
        EXPECT_NE(lit.back, plain.back) << i;   // the highlight is seen
        EXPECT_GE(contrast(lit.text, lit.back), 4.5) << i;
        EXPECT_GE(contrast(lit.numbertext, lit.numberopaque ? lit.numberback : lit.back), 4.0) << i;
        // A deleted game still looks deleted, and an added or edited one keeps its colour.
        EXPECT_EQ(lit.text != RGB(255, 255, 255), gfile.zIsDeleted(i) != 0) << i;
        EXPECT_EQ(lit.numberback, plain.numberback) << i;
    }
    clickLine(2);
    shot("glist-highlighted-deleted");
}

TEST_F(DesktopTest, ALaterCopyHandsItsFileOver) {
    start(write("first.pgn", games(1)));
    const std::string second = write("second.pgn", games(3));
    const QString name = QStringLiteral("corvane-test-open-%1").arg(QCoreApplication::applicationPid());
    SingleCopy first(name);
    first.zListen(w.get(), [this](const std::string& f) { w->zOpenPassed(f); });

    // Typed changes are asked about first; Cancel keeps this copy's file.
    clickLine(1);
    QTest::keyClicks(text()->editWidget(), "typed ");
    host.answers = {platform::IDCANCEL};
    SingleCopy later(name);
    EXPECT_TRUE(later.zAnotherRunning(second));
    for (int i = 0; i < 100 && first.forwards() == 0; ++i) QTest::qWait(10);
    settle();
    EXPECT_EQ(first.forwards(), 1);
    EXPECT_EQ(gfile.ngames, 1);
    EXPECT_EQ(boxes().size(), 1u);

    host.answers = {platform::IDNO};
    EXPECT_TRUE(later.zAnotherRunning(second));
    for (int i = 0; i < 100 && first.forwards() == 1; ++i) QTest::qWait(10);
    settle();
    EXPECT_EQ(gfile.ngames, 3);
    EXPECT_STREQ(gfile.filename, second.c_str());
    EXPECT_STREQ(config.mrulist[0], second.c_str());

    // Without a file it only comes forward.
    EXPECT_TRUE(later.zAnotherRunning());
    for (int i = 0; i < 100 && first.forwards() == 2; ++i) QTest::qWait(10);
    EXPECT_EQ(first.forwards(), 3);
    EXPECT_STREQ(gfile.filename, second.c_str());
}

}  // namespace

namespace {

TEST_F(DesktopTest, AfterASaveTheStatusShowsTheSizeWritten) {
    // Line feeds only, and a last game without a line end: the save adds bytes the edits never counted.
    std::string bytes = games(3);
    bytes.pop_back();
    const std::string file = write("lf.pgn", bytes);
    start(file);
    clickLine(1);
    edit().setText("[White \"Changed\"]\r\n\r\n1. d4 d5 1-0\r\n");
    press(text()->button(546));
    w->zCommand(512, 0);
    settle();
    ASSERT_EQ(gfile.modified, 0);
    EXPECT_EQ(list()->msg(2)->text().toStdString(),
              "Size: " + std::to_string(std::filesystem::file_size(file)) + " bytes,  Games: 3,  r/w");
}

TEST_F(DesktopTest, AReadOnlyFileSaysWhyInItsStatusLine) {
    start();
    const std::string backup = write("games._gn", games(2));
    dialog.names = {backup};
    w->zCommand(511, 0);
    EXPECT_EQ(gfile.readonly, 1);
    EXPECT_EQ(list()->msg(2)->text().toStdString(),
              "Size: " + std::to_string(std::filesystem::file_size(backup)) + " bytes,  Games: 2,  r/o (backup file)");
}

}  // namespace
