// The window's own text is the game: a view (PGN, NTR, NIC or moves made from
// the board) is a picture of it, never stored in its place, and nothing typed
// or changed in the header is dropped without a question.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "board/boardcore.h"
#include "commands.h"
#include "playlist.h"
#include "plistwindow.h"
#include "shell/pgndatadialog.h"
#include "shelltest.h"

namespace {

class ViewsTest : public ShellTest {
protected:
    PlistWindow* pl() const { return zPlistWindow(); }

    void type(const char* typed) {
        text()->editWidget()->setFocus();
        QTest::keyClicks(text()->editWidget(), typed);
        settle();
    }
    void typeLines(std::initializer_list<const char*> lines) {
        bool first = true;
        for (const char* l : lines) {
            if (!first) key(text()->editWidget(), Qt::Key_Return);
            first = false;
            type(l);
        }
    }
    // The play list's Save: the game in PGN.
    void plistSave() { press(pl()->button(610)); }
    // A view chosen in the control strip's format list, as a user picks it.
    void chooseView(int index) {
        if (!pl()->strip()) {
            QTest::mouseClick(pl()->list(), Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
            settle();
        }
        ASSERT_NE(pl()->strip(), nullptr);
        QComboBox* format = pl()->strip()->list(371);
        format->setCurrentIndex(index);
        emit format->activated(index);
        settle();
    }
    // Runs f on the header dialog that the next command opens.
    void onHeader(std::function<void(PGNdataDialog*)> f) {
        auto* timer = new QTimer(w.get());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, f] {
            if (auto* d = dynamic_cast<PGNdataDialog*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                f(d);
                if (d->isVisible()) d->reject();
            }
        });
        timer->start();
    }
    void header(std::function<void(PGNdataDialog*)> f) {
        onHeader(std::move(f));
        press(text()->button(544));
    }
    static void ok(PGNdataDialog* d) { QTest::mouseClick(d->button(120), Qt::LeftButton); }
    std::string shown() const { return edit().text(); }
    std::string modified() const { return text()->status(2)->text().toStdString(); }
    // The text the list holds for game n, as loading it shows it.
    std::string listed(int n) {
        clickLine(n == 1 ? 2 : 1);
        clickLine(n);
        return shown();
    }
};

const char* const kTyped = "1. d4 d5 2. c4";

TEST_F(ViewsTest, AViewAfterEraseOrNewShowsTheTypedGameAndInputBringsItBack) {
    struct Way {
        const char* name;
        std::function<void()> act;
    } ways[] = {
        {"erase, type, play list Save",
         [this] {
             press(text()->button(534));
             type(kTyped);
             plistSave();
         }},
        {"new, type, header OK",
         [this] {
             w->zCommand(CMD_NEW, 0);
             settle();
             type(kTyped);
             header(ok);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        start(sample("classics.pgn"));
        clickLine(1);
        press(text()->button(543));   // Play
        plistSave();                  // game 1 in PGN
        ASSERT_EQ(VIEW_FORMAT, GFPGN);
        way.act();
        EXPECT_EQ(VIEW_FORMAT, GFPGN);
        EXPECT_EQ(shown().find("Anderssen"), std::string::npos) << shown();
        EXPECT_NE(shown().find("1. d4 d5 2. c4"), std::string::npos) << shown();
        chooseView(0);   // Input
        EXPECT_EQ(shown(), kTyped);
        EXPECT_EQ(modified(), "modified");
        host.answers = {platform::IDNO, platform::IDNO, platform::IDNO};
        w.reset();
        zResetStore();
    }
}

TEST_F(ViewsTest, HeaderOnATypedTextShowsAndPlaysThatText) {
    start(sample("classics.pgn"));
    clickLine(1);
    press(text()->button(543));
    press(text()->button(534));   // Erase
    typeLines({"[White \"Me\"]", "[Black \"You\"]", "", "1. d4 d5 2. c4 *"});
    std::string white, black;
    header([&](PGNdataDialog* d) {
        white = d->field(105)->text().toStdString();
        black = d->field(106)->text().toStdString();
        ok(d);
    });
    EXPECT_EQ(white, "Me");
    EXPECT_EQ(black, "You");
    EXPECT_EQ(vboard->nply.move, 2);   // 2. c4 on the board
    EXPECT_NE(shown().find("[White \"Me\"]"), std::string::npos) << shown();
    EXPECT_NE(shown().find("1. d4 d5 2. c4"), std::string::npos) << shown();
    EXPECT_EQ(shown().find("Anderssen"), std::string::npos) << shown();
    host.answers = {platform::IDNO, platform::IDNO};
}

// A header edit is a change, asked about before anything replaces the text,
// and Yes stores the game's own text with the new header in front of its own
// move section: comments, variations and moves after an illegal one stay.
TEST_F(ViewsTest, AHeaderEditIsAChangeKeptWithTheGamesOwnMoveSection) {
    const std::string game =
        "[Event \"Club\"]\n[White \"A\"]\n[Black \"B\"]\n[Annotator \"Kept\"]\n[Result \"*\"]\n\n"
        "1. e4 {a comment} e5 (1... c5 2. Nf3) 2. Ke3 *\n\n";
    const std::string file = write("bad.pgn", game + game);
    start(file);
    clickLine(1);
    header([](PGNdataDialog* d) {
        d->field(105)->setText(QStringLiteral("Zed"));
        ok(d);
    });
    EXPECT_EQ(VIEW_FORMAT, GFPGN);
    EXPECT_EQ(modified(), "modified");
    host.clear();
    host.answers = {platform::IDYES};
    clickLine(2);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("The text of game 1 has been changed.", 0), 0u) << boxes()[0];
    EXPECT_EQ(listed(1),
              "[Event \"Club\"]\r\n[White \"Zed\"]\r\n[Black \"B\"]\r\n[Annotator \"Kept\"]\r\n[Result \"*\"]\r\n\r\n"
              "1. e4 {a comment} e5 (1... c5 2. Nf3) 2. Ke3 *");

    // The window's own Save button stores the same, from the PGN view.
    clickLine(2);
    header([](PGNdataDialog* d) {
        d->field(103)->setText(QStringLiteral("2001.02.03"));
        ok(d);
    });
    press(text()->button(546));
    EXPECT_EQ(listed(2),
              "[Event \"Club\"]\r\n[White \"A\"]\r\n[Black \"B\"]\r\n[Annotator \"Kept\"]\r\n[Result \"*\"]\r\n"
              "[Date \"2001.02.03\"]\r\n\r\n1. e4 {a comment} e5 (1... c5 2. Nf3) 2. Ke3 *");
    host.answers = {platform::IDNO};
}

TEST_F(ViewsTest, YesStoresTheOwnTextAsLastEditedNotTheView) {
    const std::string game = "[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n1. e4 {comment} e5 (1... c5) 2. Nf3 1-0\n\n";
    start(write("two.pgn", game + game));
    clickLine(1);
    key(text()->editWidget(), Qt::Key_End, Qt::ControlModifier);
    type(" {typed}");
    press(text()->button(543));   // Play
    plistSave();
    ASSERT_EQ(VIEW_FORMAT, GFPGN);
    EXPECT_EQ(modified(), "modified");
    host.clear();
    host.answers = {platform::IDYES};
    clickLine(2);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(listed(1), "[White \"A\"]\r\n[Black \"B\"]\r\n[Result \"1-0\"]\r\n\r\n1. e4 {comment} e5 (1... c5) 2. Nf3 1-0\r\n {typed}");
}

TEST_F(ViewsTest, SwitchingViewsNeverThrowsTypingAway) {
    start(sample("classics.pgn"));
    clickLine(1);
    type("typed ");
    const std::string own = shown();
    // "Input" while the own text is shown keeps what was typed.
    chooseView(0);
    EXPECT_EQ(shown(), own);
    EXPECT_EQ(modified(), "modified");
    press(text()->button(543));
    chooseView(2);   // NTR
    ASSERT_EQ(VIEW_FORMAT, GFNTR);
    const std::string view = shown();
    // A view is a picture: typing into it is refused, and the status says why.
    type("lost?");
    EXPECT_EQ(shown(), view);
    EXPECT_EQ(text()->status(1)->text().toStdString(), "read-only");
    host.clipboard = "pasted";
    press(text()->button(533));   // Paste
    EXPECT_EQ(shown(), view);
    chooseView(1);
    chooseView(0);
    EXPECT_EQ(shown(), own);
    EXPECT_EQ(modified(), "modified");
    EXPECT_EQ(text()->status(1)->text().toStdString(), "From file");
    type("more ");
    EXPECT_EQ(shown(), "more " + own);
    host.answers = {platform::IDNO, platform::IDNO};
}

TEST_F(ViewsTest, EnterAfterCancelDoesNotPlayTheTypedText) {
    start(write("two.pgn", games(2)));
    clickLine(1);
    key(text()->editWidget(), Qt::Key_End, Qt::ControlModifier);
    type(" 3. Bb5");
    host.clear();
    host.answers = {platform::IDCANCEL};
    list()->area()->setFocus();
    key(list()->area(), Qt::Key_Return);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(vboard->nply.move, 0);
    // Answered No, the game is loaded again and played.
    host.answers = {platform::IDNO};
    key(list()->area(), Qt::Key_Return);
    EXPECT_EQ(vboard->nply.move, 2);
}

TEST_F(ViewsTest, EditKeysFollowTheTextAsItIsWhenPressed) {
    start(write("two.pgn", games(2)));
    clickLine(1);
    // The Edit menu opened while nothing was selected...
    emit w->zPopup(1)->aboutToShow();
    EXPECT_FALSE(w->zAction(CMD_COPY)->isEnabled());
    // ...then a line selected and copied with the keys: the menu's Copy, "\r\n" line ends.
    QWidget* e = text()->editWidget();
    e->setFocus();
    key(e, Qt::Key_Home, Qt::ControlModifier);
    key(e, Qt::Key_Down, Qt::ShiftModifier);
    key(e, Qt::Key_Down, Qt::ShiftModifier);
    host.clipboard.reset();
    key(e, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(host.clipboard.value_or("(nothing)"), "[White \"White 1\"]\r\n[Black \"Black\"]\r\n");
    host.clipboard.reset();
    key(e, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(host.clipboard.value_or("(nothing)"), "[White \"White 1\"]\r\n[Black \"Black\"]\r\n");
    EXPECT_EQ(edit().line(0), "[Result \"1-0\"]");
    host.answers = {platform::IDNO, platform::IDNO};
}

}  // namespace
