/*
 * Drives the ECO reference window through its exported calls, with a Normal record supplying the
 * game's code. The code field leads and the three text lines follow it, after Return or
 * ZUPDATEECO(). zEcoRefWindow() finds the open window and gives null once it is closed, which the
 * tests check after settle().
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogstest.h"
#include "ecorefwindow.h"

namespace {

using EcoRefTest = DialogsTest;

// Reads all three lines, so text left over from an earlier code shows up as a difference.
std::vector<std::string> lines(EcoRefWindow* w) {
    std::vector<std::string> out;
    for (int i = 0; i < 3; ++i) out.push_back(w->line(i)->text().toStdString());
    return out;
}

TEST_F(EcoRefTest, OpensOnTheGamesCodeLooksUpTypedCodesAndFollowsVerification) {
    Normal n;
    n.zAdd(OPENING_ECOCODE, "B33");
    ZECOREFON(&global, &n, {20, 300, 220, 110});
    settle();
    EcoRefWindow* w = zEcoRefWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ECO Code Reference"));
    EXPECT_EQ(w->width(), 280);
    EXPECT_EQ(w->codeField()->text(), QStringLiteral("B33"));
    EXPECT_EQ(lines(w), (std::vector<std::string>{"Sicilian Defense", "Sveshnikov Variation", ""}));
    // The lines step inwards as an outline.
    EXPECT_EQ(w->line(1)->x() - w->line(0)->x(), 10);
    shot(w, "ecoref-b33");

    // Typed in lower case, shown and looked up in upper case.
    struct Case {
        const char* typed;
        std::vector<std::string> shown;
    } cases[] = {
        {"c65", {"Spanish Opening (Ruy Lopez)", "Berlin Defense", ""}},
        {"F10", {"unknown code", "", ""}},
        {"B3", {"unknown code", "", ""}},
        {"B3x", {"unknown code", "", ""}},
        {"E62", {"King's Indian Defense", "Fianchetto Variation", "Panno System"}},
    };
    // ECO codes are a letter from A to E and two digits, so F10, B3 and B3x are unknown, and each
    // must also blank the lines of the code before it.
    for (const Case& c : cases) {
        w->codeField()->clear();
        QTest::keyClicks(w->codeField(), c.typed);
        QTest::keyClick(w->codeField(), Qt::Key_Return);
        EXPECT_EQ(w->codeField()->text(), QString::fromLatin1(c.typed).toUpper());
        EXPECT_EQ(lines(w), c.shown) << c.typed;
    }
    // Text set by the program goes through the same limit and upper-casing as typed text.
    w->codeField()->setText(QStringLiteral("abcdef"));
    EXPECT_EQ(w->codeField()->text(), QStringLiteral("ABCD"));   // four characters at most

    // A verified game without an ECO code.
    n.zErase();
    // The erased record has no code, so the update must empty the field as well as the lines.
    ZUPDATEECO(&n);
    EXPECT_EQ(w->codeField()->text(), QString());
    EXPECT_EQ(lines(w), (std::vector<std::string>{"unknown code", "", ""}));
    EXPECT_TRUE(main.sent.empty());

    // The command again closes it and gives the focus back (500).
    ZECOREFON(&global, &n, {20, 300, 220, 110});
    settle();
    EXPECT_EQ(zEcoRefWindow(), nullptr);
    EXPECT_EQ(main.ids(), (std::vector<int>{500}));
    n.zAdd(OPENING_ECOCODE, "C65");
    ZUPDATEECO(&n);   // closed: nothing follows
}

TEST_F(EcoRefTest, OkClosesAndOffClosesWithoutSendingAnything) {
    Normal n;
    ZECOREFON(&global, &n, {20, 300, 220, 110});
    settle();
    ASSERT_NE(zEcoRefWindow(), nullptr);
    EXPECT_EQ(lines(zEcoRefWindow())[0], "unknown code");
    QTest::mouseClick(zEcoRefWindow()->okButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(zEcoRefWindow(), nullptr);
    ZECOREFON(&global, &n, {20, 300, 220, 110});
    ZECOREFOFF();
    settle();
    EXPECT_EQ(zEcoRefWindow(), nullptr);
    // Unlike closing by the repeated command, neither OK nor ZECOREFOFF() sends 500.
    EXPECT_TRUE(main.sent.empty());
    ZECOREFOFF();   // closed already
}

}  // namespace
