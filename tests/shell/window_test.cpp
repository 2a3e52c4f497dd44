// The window as a new user meets it (issue 43): the GameList keys after the
// menu was opened, Go to game with a number past the last game or one a
// filter hides, the frame on a variation's move, the game text window's
// status in a short pane, the play list's strip and a view that follow every
// change of notation, language and layout, and the guide's keys.
#include <QComboBox>
#include <QInputDialog>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextBrowser>

#include "board/boardcore.h"
#include "board/lineview.h"
#include "commands.h"
#include "shell/helpwindow.h"
#include "playlist.h"
#include "plistwindow.h"
#include "qt/paneparts.h"
#include "shell/finddialog.h"
#include "shell/layout.h"
#include "shelltest.h"
#include "store/gfilter.h"

namespace {

using scoresheet::playlist;

constexpr int POPUP_GAMELIST = 3;

class WindowTest : public ShellTest {
protected:
    // Forty games; Black is "Fischer, Robert" in games 5, 17 and 33.
    static std::string forty() {
        std::string text;
        for (int i = 1; i <= 40; ++i) {
            text += (i > 1 ? "\n" : "") + std::string("[White \"White ") + std::to_string(i) + "\"]\n[Black \"" +
                    (i == 5 || i == 17 || i == 33 ? "Fischer, Robert" : "Black") +
                    "\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 Nc6 1-0\n";
        }
        return text;
    }

    // The GameList menu opened from the menu bar with Alt+G and closed with Escape, as a user looks into it.
    void openAndCloseGameListMenu() {
        QMenu* m = w->zPopup(POPUP_GAMELIST);
        ASSERT_NE(m, nullptr);
        QSignalSpy shown(m, &QMenu::aboutToShow);
        QTest::keyClick(w.get(), Qt::Key_G, Qt::AltModifier);
        settle();
        // Where the platform gives the menu bar no mnemonics, the menu opens as a click on it would.
        if (shown.isEmpty()) {
            m->popup(w->mapToGlobal(QPoint(120, 20)));
            settle();
        }
        ASSERT_EQ(shown.count(), 1);
        EXPECT_TRUE(m->isVisible());
        QTest::keyClick(m, Qt::Key_Escape);
        settle();
        if (m->isVisible()) m->hide();
        QTest::keyClick(w.get(), Qt::Key_Escape);
        settle();
        EXPECT_FALSE(m->isVisible());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // Ctrl+F pressed on the list, the dialog answered: games with this player.
    void findPlayer(const char* player) {
        onModal<FindDialog>([player](FindDialog* d) {
            for (int f = 0; f < tagFindRequest::NFIELDS; ++f) d->field(f)->clear();
            d->field(tagFindRequest::PLAYER)->setText(QString::fromLatin1(player));
            QTest::mouseClick(d->ok(), Qt::LeftButton);
        });
        key(list()->area(), Qt::Key_F, Qt::ControlModifier);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // Ctrl+G pressed on the list, number typed into the box and Enter pressed.
    // The number as the box held it when Enter was pressed (-1: no box).
    int goTo(const char* number) {
        int held = -1;
        onModal<QInputDialog>([&held, number](QInputDialog* d) {
            auto* spin = d->findChild<QSpinBox*>();
            ASSERT_NE(spin, nullptr);
            spin->selectAll();
            QTest::keyClicks(spin, QString::fromLatin1(number));
            held = spin->value();
            QTest::keyClick(spin, Qt::Key_Return);
        });
        key(list()->area(), Qt::Key_G, Qt::ControlModifier);
        // The main window is active again, as the box leaves it.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return held;
    }

    std::vector<int> rows() const {
        std::vector<int> out;
        for (int r = 1; r <= glist.zRows(); ++r) out.push_back(glist.zGameOfRow(r));
        return out;
    }
};

// ---- the GameList keys ----

TEST_F(WindowTest, TheGameListKeysWorkAfterTheMenuWasOpenedBeforeTheFind) {
    start(write("forty.pgn", forty()));
    // The usual way to Find: look into the GameList menu first, then press Ctrl+F.
    openAndCloseGameListMenu();
    findPlayer("fischer");
    ASSERT_TRUE(gfilter.zIsOn());
    ASSERT_EQ(rows(), (std::vector<int>{5, 17, 33}));

    clickLine(1);
    ASSERT_EQ(gfile.selgame, 5);
    key(list()->area(), Qt::Key_F3);
    EXPECT_EQ(gfile.selgame, 17) << "F3";
    key(list()->area(), Qt::Key_F3);
    EXPECT_EQ(gfile.selgame, 33) << "F3";
    key(list()->area(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(gfile.selgame, 17) << "Shift+F3";
    EXPECT_EQ(goTo("5"), 5);
    EXPECT_EQ(gfile.selgame, 5) << "Ctrl+G";
    key(list()->area(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(gfilter.zIsOn()) << "Ctrl+Shift+F";
    EXPECT_EQ(glist.zRows(), 40);

    // With the filter on, the menu offers its items; without, it does not.
    openAndCloseGameListMenu();
    for (int id : {CMD_SHOWALL, CMD_FINDNEXT, CMD_FINDPREV}) EXPECT_FALSE(w->zAction(id)->isEnabled()) << id;
    findPlayer("fischer");
    for (int id : {CMD_SHOWALL, CMD_FINDNEXT, CMD_FINDPREV}) EXPECT_TRUE(w->zAction(id)->isEnabled()) << id;
    // F3 from a game before the first match steps to it.
    key(list()->area(), Qt::Key_F3);
    EXPECT_EQ(gfile.selgame, 17);
    EXPECT_EQ(host.beepCount(), 0);
}

TEST_F(WindowTest, GoToGameWorksWhenTheMenuWasOpenedBeforeTheFile) {
    start();
    openAndCloseGameListMenu();
    ASSERT_EQ(zOpenFileNamed(write("forty.pgn", forty())), 1);
    settle();
    ASSERT_EQ(gfile.ngames, 40);
    EXPECT_EQ(goTo("31"), 31);
    EXPECT_EQ(gfile.selgame, 31);
    EXPECT_NE(edit().text().find("White 31"), std::string::npos);
}

// ---- Go to game ----

TEST_F(WindowTest, GoToGameSaysWhenTheNumberIsOutOfRange) {
    start(write("forty.pgn", forty()));
    clickLine(3);
    // Every digit typed is kept: 400 is not cut to 40.
    EXPECT_EQ(goTo("400"), 400);
    EXPECT_EQ(gfile.selgame, 3) << "no other game is gone to";
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back(), "There is no game 400: the file has 40 games (1 to 40).");
    EXPECT_EQ(goTo("40"), 40);
    EXPECT_EQ(gfile.selgame, 40);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(WindowTest, GoToAGameTheFilterHidesOffersToShowAllGames) {
    start(write("forty.pgn", forty()));
    findPlayer("fischer");
    ASSERT_EQ(rows(), (std::vector<int>{5, 17, 33}));
    clickLine(2);
    ASSERT_EQ(gfile.selgame, 17);

    // No: the found games stay, and so does the selection.
    host.answers = {platform::IDNO};
    EXPECT_EQ(goTo("20"), 20);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().back(), "Game 20 is not among the found games the list shows.\r\n\r\n"
                              "Show all games and go to game 20?");
    EXPECT_TRUE(host.eventsOf(platform::HostEvent::MessageBox).back().flags & platform::MB_YESNO);
    EXPECT_TRUE(gfilter.zIsOn());
    EXPECT_EQ(gfile.selgame, 17);

    // Yes: every game again, and game 20 selected and shown.
    host.answers = {platform::IDYES};
    EXPECT_EQ(goTo("20"), 20);
    EXPECT_FALSE(gfilter.zIsOn());
    EXPECT_EQ(glist.zRows(), 40);
    EXPECT_EQ(gfile.selgame, 20);
    EXPECT_NE(edit().text().find("White 20"), std::string::npos);
    EXPECT_GE(glist.zRowOfGame(20), glist.first);
    EXPECT_LE(glist.zRowOfGame(20), glist.last);
    // A match is gone to without a question.
    findPlayer("fischer");
    EXPECT_EQ(goTo("33"), 33);
    EXPECT_EQ(gfile.selgame, 33);
    EXPECT_EQ(boxes().size(), 2u);
}

// ---- the frame on the current move ----

// A game whose variations fill rows of their own under the moves they replace.
constexpr const char* LESSON =
    "[Event \"Lesson\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n"
    "1. e4 e5 (1... c5 2. Nf3 (2. Nc3 Nc6) 2... d6 3. d4 cxd4 4. Nxd4 Nf6) 2. Nf3 Nc6\n"
    "(2... d6 3. d4 exd4) 3. Bb5 a6 *\n";

class FrameTest : public WindowTest {
protected:
    QWidget* moveList() const { return zPlistWindow()->list(); }

    // What the screen shows of the move list now: the window's pixels as
    // painted so far, not the list painted anew.
    QImage onScreen() {
        // The paints asked for are done.
        QTest::qWait(60);
        settle();
        const QPoint at = moveList()->mapTo(w.get(), QPoint(0, 0));
        const QImage img = w->screen()->grabWindow(w->winId()).toImage();
        const qreal dpr = img.devicePixelRatio() > 0 ? img.devicePixelRatio() : 1;
        return img.copy(QRect(at * dpr, moveList()->size() * dpr)).convertToFormat(QImage::Format_RGB32);
    }

    // The share of the frame's outline, two pixels wide, that is white on
    // screen; pixels within apart (a frame drawn there now) do not count.
    static double white(const QImage& img, const tagRECT& r, const tagRECT* apart = nullptr) {
        int all = 0, lit = 0;
        auto pixel = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
            if (apart && x >= apart->left - 1 && x <= apart->right + 1 && y >= apart->top - 1 && y <= apart->bottom + 1)
                return;
            ++all;
            if (img.pixel(x, y) == qRgb(255, 255, 255)) ++lit;
        };
        for (int inset = 0; inset < 2; ++inset) {
            for (int x = r.left + 2; x <= r.right - 2; ++x) {
                pixel(x, r.top + inset);
                pixel(x, r.bottom - inset);
            }
            for (int y = r.top + 2; y <= r.bottom - 2; ++y) {
                pixel(r.left + inset, y);
                pixel(r.right - inset, y);
            }
        }
        return all ? static_cast<double>(lit) / all : 0;
    }

    tagRECT frameOf(int line, Mly ply) const {
        tagRECT r{};
        EXPECT_TRUE(playlist.zGetFrameCoords(ply, r, line));
        return r;
    }

    // A real click on the ply of a variation (its row in view).
    void clickVariation(int line, Mly ply) {
        int first = 0, end = 0;
        playlist.zShownRows(first, end);
        const int row = playlist.zRowOfPly(line, ply);
        ASSERT_GE(row, first);
        ASSERT_LE(row, end);
        for (const tagRowPiece& p : playlist.rows[static_cast<std::size_t>(row)].pieces) {
            if (p.line != line || p.ply != ply) continue;
            QTest::mouseClick(moveList(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(p.x * playlist.font.x + playlist.font.x / 2,
                                     2 + (row - first) * playlist.font.y + playlist.font.y / 2));
            settle();
            return;
        }
        ADD_FAILURE() << "no piece of that ply";
    }
};

TEST_F(FrameTest, TheFrameOnAVariationsMoveIsDrawnWholeAndLeavesNothingBehind) {
    start(write("lesson.pgn", LESSON));
    // Room for every row: the window at the screen's size, the game text at its smallest.
    w->resize(global.crt.x, global.crt.y - 40);
    settle();
    w->zDragSplit(0, QPoint(10, w->client()->height() - 2));
    settle();
    clickLine(1);
    w->zCommand(CMD_PLAY, 0);
    settle();
    // The list shows every row: nothing scrolls, so only the frames' own paints draw them.
    ASSERT_GE(playlist.maxmoves, playlist.zRowCount());
    onScreen();

    struct Step {
        const char* what;
        std::function<void()> act;
        int line;
        Mly ply;
    };
    const Step steps[] = {
        {"click c5", [&] { clickVariation(1, Mly(1, -1)); }, 1, Mly(1, -1)},
        {"Right", [&] { key(moveList(), Qt::Key_Right); }, 1, Mly(2, 1)},
        {"Right", [&] { key(moveList(), Qt::Key_Right); }, 1, Mly(2, -1)},
        {"click Nf6, on the variation's second row", [&] { clickVariation(1, Mly(4, -1)); }, 1, Mly(4, -1)},
        {"Left", [&] { key(moveList(), Qt::Key_Left); }, 1, Mly(4, 1)},
        {"click Nc3, two deep", [&] { clickVariation(2, Mly(2, 1)); }, 2, Mly(2, 1)},
        {"Up, the line above at the same move", [&] { key(moveList(), Qt::Key_Up); }, 1, Mly(2, 1)},
        {"click exd4", [&] { clickVariation(3, Mly(3, -1)); }, 3, Mly(3, -1)},
        {"Left", [&] { key(moveList(), Qt::Key_Left); }, 3, Mly(3, 1)},
        {"<<", [&] { press(zPlistWindow()->button(612)); }, 0, Mly(0, -1)},
        {"click d6 of the second variation", [&] { clickVariation(3, Mly(2, -1)); }, 3, Mly(2, -1)},
        {"Right", [&] { key(moveList(), Qt::Key_Right); }, 3, Mly(3, 1)},
    };
    std::vector<std::pair<std::string, tagRECT>> before;
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        ASSERT_EQ(playlist.iline, s.line);
        ASSERT_EQ(playlist.zCurrentPly(), s.ply);
        const QImage img = onScreen();
        if (s.ply.move >= 1) {
            const tagRECT r = frameOf(s.line, s.ply);
            EXPECT_GE(white(img, r), 0.95) << "the frame is drawn whole";
        }
        // Every frame drawn before is gone, but where the current one stands.
        tagRECT now{};
        const bool framed = s.ply.move >= 1 && playlist.zGetFrameCoords(s.ply, now, s.line);
        for (const auto& [what, r] : before) EXPECT_LE(white(img, r, framed ? &now : nullptr), 0.1) << "what stays of the frame of " << what;
        if (s.ply.move >= 1) before.emplace_back(s.what, frameOf(s.line, s.ply));
        if (n++ == 0) {
            QDir().mkpath(QStringLiteral(CORVANE_SHOTS));
            img.save(QStringLiteral(CORVANE_SHOTS "/frame-variation.png"));
        }
    }
}

// ---- the game text window in a short pane ----

class ShortPaneTest : public WindowTest {
protected:
    // The status texts (format, source, modified) and what Verify found: each
    // inside the pane, clear of every button, of the edit control and of each other.
    void expectStatusClear(const char* where) {
        SCOPED_TRACE(where);
        GtextWindow* t = text();
        const QRect pane = t->rect();
        std::vector<QRect> taken;
        for (int id : {CMD_UNDO, CMD_CUT, CMD_COPY, CMD_PASTE, CMD_ERASE, CMD_IMPORT, CMD_EXPORT, CMD_VERIFY, CMD_PLAY,
                       CMD_HEADER, CMD_ADDGAME, CMD_SAVEGAME}) {
            if (QPushButton* b = t->button(id)) taken.push_back(b->geometry());
        }
        taken.push_back(t->editWidget()->geometry());
        // What Verify found, when it says something, is clear of them too.
        const int shown = t->status(3)->text().isEmpty() ? 3 : 4;
        for (int i = 0; i < shown; ++i) {
            const QRect s = t->status(i)->geometry();
            EXPECT_TRUE(pane.contains(s)) << i << ": " << s.x() << "," << s.y() << " " << s.width() << "x" << s.height();
            for (const QRect& r : taken) EXPECT_FALSE(s.intersects(r)) << i << " meets " << r.x() << "," << r.y();
            EXPECT_TRUE(t->status(i)->isVisible()) << i;
            taken.push_back(s);
        }
        EXPECT_EQ(t->status(0)->text(), QStringLiteral("PGN"));
        EXPECT_EQ(t->status(1)->text(), QStringLiteral("From file"));
        // The whole text of each fits its label.
        for (int i = 0; i < 2; ++i)
            EXPECT_LE(t->status(i)->fontMetrics().horizontalAdvance(t->status(i)->text()), t->status(i)->width());
        // The Add and Save buttons are whole inside the pane.
        for (int id : {CMD_ADDGAME, CMD_SAVEGAME}) EXPECT_TRUE(pane.contains(t->button(id)->geometry())) << id;
    }
};

TEST_F(ShortPaneTest, TheStatusStaysClearOfTheButtonsInAShortPane) {
    start(sample("classics.pgn"));
    clickLine(1);
    expectStatusClear("the default pane");
    // Where they stand, from the pane's right and top edges.
    const QPoint defaultStatus(text()->width() - text()->status(1)->x(), text()->status(1)->y());

    // The splitter above the game text dragged down as far as it goes.
    const int L = zGetMetrics(zMakeFixedFont()).y;
    w->zDragSplit(0, QPoint(10, w->client()->height() - 2));
    settle();
    EXPECT_EQ(text()->height(), 4 * L + 36) << "the smallest game text";
    expectStatusClear("the splitter dragged down");
    shot("gtext-short-pane");

    // The smallest window, with what Verify found.
    w->resize(300, 200);
    settle();
    expectStatusClear("the smallest window");
    press(text()->button(CMD_VERIFY));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_EQ(text()->status(3)->text(), QStringLiteral("no errors"));
    expectStatusClear("the smallest window, verified");
    shot("gtext-smallest-window-verified");
    shot("gtext-smallest-window");

    // A pane of room puts them back where they were.
    w->resize(global.crt.x, global.crt.y - 40);
    w->zDragSplit(0, QPoint(10, w->client()->height() - 6 - text()->height() - 2 - 200));
    settle();
    w->resize(global.crt.x, global.crt.y - 40);
    settle();
    expectStatusClear("a tall pane");
    EXPECT_EQ(QPoint(text()->width() - text()->status(1)->x(), text()->status(1)->y()), defaultStatus);
}

// ---- the strip and the views follow every change ----

class FollowTest : public WindowTest {
protected:
    PlconWindow* strip() const { return zPlistWindow()->strip(); }
    void choose(int id, int index) {
        QComboBox* c = strip()->list(id);
        c->setCurrentIndex(index);
        emit c->activated(index);
        settle();
    }
    void play(int n) {
        start(sample("classics.pgn"));
        clickLine(n);
        w->zCommand(CMD_PLAY, 0);
        settle();
    }
};

TEST_F(FollowTest, TheStripShowsTheNotationChosenInThePlayListMenu) {
    play(3);
    QTest::mouseClick(zPlistWindow()->list(), Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    settle();
    ASSERT_NE(strip(), nullptr);
    choose(370, 1);
    ASSERT_STREQ(config.notation, "EDN");
    const char* shown[] = {"SAN", "EDN", "XYa", "XYn"};
    for (int i : {0, 3, 2, 1, 0}) {
        w->zAction(CMD_NOTATION + i)->trigger();
        settle();
        EXPECT_EQ(strip()->list(370)->currentText(), QString::fromLatin1(shown[i])) << "PlayList > " << shown[i];
    }
    // The Save button of the play list shows PGN: the strip says so; loading a game says Input again.
    press(zPlistWindow()->button(610));
    EXPECT_EQ(strip()->list(371)->currentText(), QStringLiteral("PGN"));
    EXPECT_EQ(VIEW_FORMAT, GFPGN);
    w->zCommand(CMD_VIEW, 0);
    settle();
    EXPECT_EQ(strip()->list(371)->currentText(), QStringLiteral("Input"));
}

TEST_F(FollowTest, AViewFollowsTheLanguageNotationAndLayout) {
    play(3);
    QTest::mouseClick(zPlistWindow()->list(), Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    settle();
    ASSERT_NE(strip(), nullptr);
    const std::string own = edit().text();
    // The NIC view in English, then in German, then in English again.
    choose(371, 3);
    ASSERT_EQ(VIEW_FORMAT, GFNIC);
    const std::string english = edit().text();
    ASSERT_NE(english, own);
    choose(372, 7);   // German
    ASSERT_STREQ(config.lang, "BSLTDK");
    const std::string german = edit().text();
    EXPECT_NE(german, english) << "the view follows the language";
    EXPECT_EQ(strip()->list(371)->currentText(), QStringLiteral("NIC"));
    choose(372, 3);   // English
    EXPECT_EQ(edit().text(), english) << "back to English letters";
    shot("nic-view-english-again");

    // PlayList > EDN from the menu: the view is written in it; SAN again gives the first view back.
    w->zAction(CMD_NOTATION + 1)->trigger();
    settle();
    EXPECT_NE(edit().text(), english);
    EXPECT_EQ(VIEW_FORMAT, GFNIC);
    w->zAction(CMD_NOTATION)->trigger();
    settle();
    EXPECT_EQ(edit().text(), english);

    // The moves-only view in one layout, then the other.
    choose(371, 4);
    const std::string run = edit().text();
    QTest::mouseClick(strip()->radio(376), Qt::LeftButton);
    settle();
    const std::string columnar = edit().text();
    EXPECT_GT(std::count(columnar.begin(), columnar.end(), '\n'), std::count(run.begin(), run.end(), '\n'));
    QTest::mouseClick(strip()->radio(375), Qt::LeftButton);
    settle();
    EXPECT_EQ(edit().text(), run);
    EXPECT_TRUE(strip()->radio(375)->isChecked());

    // Input: the game's own text, unchanged by all of it.
    choose(371, 0);
    EXPECT_EQ(edit().text(), own);
    EXPECT_EQ(VIEW_FORMAT, GFUNK);
    // Without a view a change of language leaves the own text as it is.
    choose(372, 7);
    EXPECT_EQ(edit().text(), own);
    EXPECT_EQ(VIEW_FORMAT, GFUNK);
}

// ---- the guide ----

TEST_F(WindowTest, TheGuideNamesEveryKeyOfTheProgram) {
    start();
    w->zAction(CMD_GUIDE)->trigger();
    settle();
    ASSERT_NE(zHelpWindow(), nullptr);
    const QString guide = zHelpWindow()->browser()->toPlainText();
    for (QAction* a : w->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty()) continue;
        const QString keys = a->shortcut().toString(QKeySequence::PortableText);
        EXPECT_TRUE(guide.contains(keys)) << keys.toStdString();
    }
    for (const char* topic : {"Find", "Show all games", "F3", "Shift+F3", "Go to game", "splitter", "window's size",
                              "Either player"}) {
        EXPECT_TRUE(guide.contains(QLatin1String(topic))) << topic;
    }
    // It says no more what the program does not do.
    for (const char* gone : {"five panes at fixed places", "the two players and the notation", "the first or last game"}) {
        EXPECT_FALSE(guide.contains(QLatin1String(gone))) << gone;
    }
    zHelpOff();
    settle();
}

}  // namespace
