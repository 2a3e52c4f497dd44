// The main window's dialogs and pop-ups: the header dialog, the ECO
// reference, the console, help and the about box, as the commands open them.
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTimer>
#include <cstring>
#include <functional>

#include "aboutdialog.h"
#include "console.h"
#include "consolewindow.h"
#include "ecorefwindow.h"
#include "shell/helpwindow.h"
#include "shell/pgndata.h"
#include "shell/pgndatadialog.h"
#include "shelltest.h"

namespace {

TEST(PGNdataRules, DateResultAndCutsAsTakenBack) {
    Normal n;
    std::string f[NPGNFIELDS];
    zPGNdataFill(n, f);
    EXPECT_EQ(f[2], "..");   // no date: two points only
    EXPECT_EQ(f[6], "*");

    struct DateCase {
        const char *typed, *year, *month, *day;
    } dates[] = {
        {"..", "", "", ""},           {"1999.05.06", "1999", "05", "06"}, {"1999", "1999", "", ""},
        {"1999.05", "1999", "05", ""}, {"92.1.5", "92.1", "", ""},        {"1999.05.06.extra", "1999", "05", "06"},
    };
    for (const DateCase& d : dates) {
        f[2] = d.typed;
        zPGNdataTake(n, f, true);
        EXPECT_EQ(std::string(n.game_start_year), d.year) << d.typed;
        EXPECT_EQ(std::string(n.game_start_month), d.month) << d.typed;
        EXPECT_EQ(std::string(n.game_start_day), d.day) << d.typed;
    }

    struct ResultCase {
        const char* typed;
        GameResult result;
        const char* strresult;
    } results[] = {
        {"1-0", WHITEWIN, "1-0"}, {"0-1", BLACKWIN, "0-1"}, {"1/2-1/2", DRAW, "1/2"}, {"1/2", DRAW, "1/2"},
        {"*", PRG, "PRG"},        {"ADJ", ADJ, "ADJ"},      {"draw", GRUNK, "UNK"},   {"", GRUNK, "UNK"},
    };
    for (const ResultCase& r : results) {
        f[6] = r.typed;
        zPGNdataTake(n, f, true);
        EXPECT_EQ(n.gameresult, r.result) << r.typed;
        EXPECT_EQ(std::string(n.strresult), r.strresult) << r.typed;
    }

    // Cut to the number of characters, and to the record's width without
    // splitting a character: 39 two-byte letters do not fit 40 bytes.
    f[4] = std::string(45, 'W');
    f[0] = std::string(100, 'e');
    f[7] = "C33 and a comment";
    std::string wide;
    for (int i = 0; i < 39; ++i) wide += "\xC3\xA9";
    f[5] = wide;
    zPGNdataTake(n, f, true);
    EXPECT_EQ(std::string(n.white_player), std::string(39, 'W'));
    EXPECT_EQ(std::string(n.event_name), std::string(79, 'e'));
    EXPECT_EQ(std::string(n.opening_ecocode), "C33 and a");   // the field holds 9
    EXPECT_EQ(std::string(n.black_player), wide.substr(0, 38));
    zPGNdataTake(n, f, false);   // single bytes: cut by the width alone
    EXPECT_EQ(std::string(n.black_player), wide.substr(0, 39));
}

// A header edit goes into the game's own text: only the items changed, in the
// text's own format, the move section byte for byte.
TEST(PGNdataRules, AHeaderEditGoesIntoTheOwnTextInItsFormat) {
    Normal n;
    zCopyField(n.white_player, "A");
    zCopyField(n.black_player, "B");
    zCopyField(n.game_start_year, "1990");
    std::string before[NPGNFIELDS];
    zPGNdataFill(n, before);
    Normal edited = n;
    zCopyField(edited.white_player, "Zed");
    zCopyField(edited.opening_ecocode, "B01");
    std::vector<std::string> lost;

    // PGN: the White line replaced, ECO added after the last tag, the rest as it was.
    const std::string pgn = "[White \"A\"]\r\n[Black \"B\"]\r\n[Annotator \"x\"]\r\n\r\n1. e4 {c} e5 *";
    EXPECT_EQ(zHeaderIntoText(pgn, 5, GFPGN, before, edited, lost),
              "[White \"Zed\"]\r\n[Black \"B\"]\r\n[Annotator \"x\"]\r\n[ECO \"B01\"]\r\n\r\n1. e4 {c} e5 *");
    EXPECT_TRUE(lost.empty());
    // An emptied ECO code takes its line away.
    std::string withEco[NPGNFIELDS];
    zPGNdataFill(edited, withEco);
    Normal noEco = edited;
    noEco.opening_ecocode[0] = '\0';
    EXPECT_EQ(zHeaderIntoText("[ECO \"B01\"]\r\n[White \"Zed\"]\r\n\r\n1. e4 *", 4, GFPGN, withEco, noEco, lost),
              "[White \"Zed\"]\r\n\r\n1. e4 *");

    // NTR: its two header lines written anew; an ECO code it holds, no word.
    const std::string ntr = "A - B\r\nLondon, 1990\r\n\r\n1 e2-e4 e7-e5";
    zCopyField(edited.event_name, "London");
    zCopyField(n.event_name, "London");
    zPGNdataFill(n, before);
    EXPECT_EQ(zHeaderIntoText(ntr, 4, GFNTR, before, edited, lost), "Zed - B [B01]\r\nLondon, 1990\r\n\r\n1 e2-e4 e7-e5");
    EXPECT_TRUE(lost.empty());
    // NIC has no place for an ECO code nor a result: they are named before anything is stored.
    edited.gameresult = DRAW;
    zHeaderIntoText("Keycode: \r\nWhite: A\r\nBlack: B\r\n1. e4 e5", 4, GFNIC, before, edited, lost);
    EXPECT_EQ(lost, (std::vector<std::string>{"Result", "ECO"}));

    // Bare moves get a PGN header in front.
    const std::string moves = zHeaderIntoText("1. d4 d5 2. c4", 1, GFMOV, before, edited, lost);
    EXPECT_EQ(moves.rfind("[Event \"London\"]\r\n", 0), 0u) << moves;
    EXPECT_NE(moves.find("[White \"Zed\"]\r\n"), std::string::npos) << moves;
    EXPECT_EQ(moves.substr(moves.size() - 18), "\r\n\r\n1. d4 d5 2. c4") << moves;
}

class DialogsTest : public ShellTest {
protected:
    std::string text() { return edit().text(); }
};

TEST_F(DialogsTest, HeaderDialogRewritesTheGameAsPgnOnOkAndCancelLeavesIt) {
    start(sample("classics.pgn"));
    clickLine(1);
    const std::string own = text();
    const Normal before = normal;

    // Cancel: the record and the text stay, nothing is posted.
    onModal<PGNdataDialog>([](PGNdataDialog* d) {
        d->field(105)->setText(QStringLiteral("Someone Else"));
        QTest::mouseClick(d->button(121), Qt::LeftButton);
    });
    w->zCommand(544, 0);
    settle();
    EXPECT_EQ(std::memcmp(&before.white_player, &normal.white_player, offsetof(Normal, ngerrors)), 0);
    EXPECT_EQ(text(), own);
    EXPECT_EQ(GNOTPLAYED, 0);   // the game was played first, so the PGN view has its moves

    onModal<PGNdataDialog>([this](PGNdataDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Edit the game header"));
        const char* shown[] = {"Casual game", "London", "1851.06.21", "?", "Anderssen, Adolf",
                               "Kieseritzky, Lionel", "1-0", "C33"};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(d->field(101 + i)->text().toStdString(), shown[i]);
        QDir().mkpath(QStringLiteral(CORVANE_SHOTS));
        d->grab().save(QStringLiteral(CORVANE_SHOTS "/header-dialog.png"));
        d->field(103)->setText(QStringLiteral("1999"));                  // the year alone
        d->field(105)->setText(QString(45, QLatin1Char('W')));          // cut to 39
        d->field(106)->setText(QStringLiteral("Müller, Jürgen"));
        d->field(107)->setText(QStringLiteral("1/2"));
        QTest::mouseClick(d->button(120), Qt::LeftButton);
        EXPECT_TRUE(boxes().empty());
    });
    w->zCommand(544, 0);
    settle();
    EXPECT_EQ(std::string(normal.white_player), std::string(39, 'W'));
    EXPECT_EQ(std::string(normal.game_start_year), "1999");
    EXPECT_EQ(std::string(normal.game_start_month), "");
    EXPECT_EQ(normal.gameresult, DRAW);
    EXPECT_EQ(std::string(normal.strresult), "1/2");
    EXPECT_EQ(VIEW_FORMAT, GFPGN);
    const std::string pgn = text();
    EXPECT_NE(pgn.find("[White \"" + std::string(39, 'W') + "\"]"), std::string::npos) << pgn;
    EXPECT_NE(pgn.find("[Black \"M\xC3\xBCller, J\xC3\xBCrgen\"]"), std::string::npos) << pgn;
    EXPECT_NE(pgn.find("1. e4 e5"), std::string::npos) << pgn;
    shot("header-after-ok");
    // The game's own text got the changed tags in place; its move section is as it was.
    w->zCommand(599, 0);
    const std::string moves = own.substr(own.find("\r\n\r\n"));
    EXPECT_EQ(text(), "[Event \"Casual game\"]\r\n[Site \"London\"]\r\n[Date \"1999.??.??\"]\r\n[Round \"?\"]\r\n[White \"" +
                          std::string(39, 'W') + "\"]\r\n[Black \"M\xC3\xBCller, J\xC3\xBCrgen\"]\r\n[Result \"1/2-1/2\"]\r\n"
                          "[ECO \"C33\"]" + moves);
    EXPECT_EQ(ShellTest::text()->status(2)->text(), QStringLiteral("modified"));
    host.answers = {platform::IDNO, platform::IDNO};
}

TEST_F(DialogsTest, HeaderDialogOpensAfterAGameThatStopsAtABadMove) {
    const std::string file = write("bad.pgn", "[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n1. e4 e5 2. Ke3 *\n");
    start(file);
    clickLine(1);
    bool opened = false;
    onModal<PGNdataDialog>([&opened](PGNdataDialog* d) {
        opened = true;
        EXPECT_EQ(d->field(105)->text(), QStringLiteral("A"));
        QTest::mouseClick(d->button(120), Qt::LeftButton);
    });
    w->zCommand(544, 0);
    settle();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(boxes().empty());   // the move that is not legal was named
    EXPECT_NE(text().find("[White \"A\"]"), std::string::npos);
}

TEST_F(DialogsTest, ConsoleFollowsTheFileAndTheGamesEcoCode) {
    start();
    ConsoleWindow* con = zConsoleWindow();
    ASSERT_NE(con, nullptr);
    EXPECT_EQ(con->geometry(), QRect(Wcon1.x, Wcon1.y, Wcon1.w, Wcon1.h));
    EXPECT_FALSE(con->button(CON_SAVE)->isEnabled());   // nothing open
    EXPECT_TRUE(con->button(CON_OPEN)->isEnabled());

    // Open through the console: the file dialog is asked.
    dialog.names.push_back(write("two.pgn", "[White \"A\"]\n[ECO \"B33\"]\n\n1. e4 c5 *\n\n"
                                            "[White \"B\"]\n\n1. d4 d5 *\n"));
    QTest::mouseClick(con->button(CON_OPEN), Qt::LeftButton);
    settle();
    EXPECT_EQ(dialog.asked, (std::vector<OCFUNCTION>{OPEN}));
    EXPECT_EQ(gfile.ngames, 2);
    EXPECT_TRUE(con->button(CON_SAVE)->isEnabled());

    clickLine(1);
    EXPECT_EQ(zConEcoRefOn(), 1);
    clickLine(2);   // no ECO code
    EXPECT_EQ(zConEcoRefOn(), 0);
    clickLine(1);
    shot("console-in-main");
}

TEST_F(DialogsTest, EcoReferenceToggledByTheMenuFollowsTheSelectedGame) {
    start(sample("classics.pgn"));
    clickLine(1);
    w->zAction(601)->trigger();
    settle();
    EcoRefWindow* eco = zEcoRefWindow();
    ASSERT_NE(eco, nullptr);
    EXPECT_EQ(eco->codeField()->text(), QStringLiteral("C33"));
    EXPECT_EQ(eco->line(0)->text(), QStringLiteral("Keres Variation"));
    clickLine(2);   // verified: the window follows
    EXPECT_EQ(eco->codeField()->text(), QStringLiteral("C52"));
    EXPECT_EQ(eco->line(1)->text(), QStringLiteral("Evans Gambit"));
    shot("ecoref-in-main");
    w->zAction(601)->trigger();
    settle();
    EXPECT_EQ(zEcoRefWindow(), nullptr);
    EXPECT_EQ(WHOISACTIVE, PANE_GLIST);
    EXPECT_EQ(w->focusWidget(), list()->area());   // the active pane has the focus again
}

TEST_F(DialogsTest, HelpShowsBothTextsAndF1TheAboutBox) {
    start();
    w->zAction(610)->trigger();
    settle();
    ASSERT_NE(zHelpWindow(), nullptr);
    EXPECT_TRUE(zHelpWindow()->browser()->toPlainText().startsWith(QStringLiteral("Corvane 2.0")));
    w->zAction(613)->trigger();
    settle();
    const QString guide = zHelpWindow()->browser()->toPlainText();
    EXPECT_TRUE(guide.startsWith(QStringLiteral("Corvane guide")));
    for (const char* topic : {"Rotate Board", "NTR", "XYn", "Icelandic", "Shift+F6", "corvane.ini"}) {
        EXPECT_TRUE(guide.contains(QLatin1String(topic))) << topic;
    }
    zHelpWindow()->grab().save(QStringLiteral(CORVANE_SHOTS "/help-guide.png"));
    zHelpOff();
    settle();
    EXPECT_EQ(zHelpWindow(), nullptr);

    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    bool about = false;
    onModal<AboutDialog>([&about](AboutDialog* d) {
        about = d->hasPicture();
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    QTest::keyClick(w.get(), Qt::Key_F1);
    settle();
    EXPECT_TRUE(about);
}

}  // namespace
