/*
 * Checks the button console twice: its rules through free functions and a view that only records
 * calls, then the real window through mouse events whose commands arrive at the spy main window.
 * The free functions act on whichever console is attached, so a test attaches a view or builds a
 * window before it expects an effect. The ECO flag is set apart from any view, and tests that
 * compare pictures set it first. The placing of dialogs over their owner and the About box are
 * covered here too.
 */
#include "console.h"
#include "consolewindow.h"
#include "aboutdialog.h"
#include "dialogstest.h"
#include "uicenter.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Keeps the calls in order as pairs of id and state, so a needless repeat shows up as an extra
// pair.
class CountingView : public ConsoleView {
public:
    std::vector<std::pair<int, int>> enabled;
    int ecoRedraws = 0;
    void zEnableButton(int id, int on) override { enabled.emplace_back(id, on); }
    void zRedrawEco() override { ++ecoRedraws; }
};

TEST(ConsoleRules, EnableCallsReachTheWindowOnlyWhenTheStateChanges) {
    CountingView view;
    zConsoleSetView(&view);   // a new console: Save starts disabled
    ZCONENABLESAVE(1);
    ZCONENABLESAVE(1);
    ZCONENABLENEW(1);         // already enabled
    ZCONENABLEOPEN(0);
    // Attaching the view gives the first pair. Of the two Save calls only the first changes
    // anything, New was enabled already, and Open goes from 1 to 0.
    EXPECT_EQ(view.enabled, (std::vector<std::pair<int, int>>{{CON_SAVE, 0}, {CON_SAVE, 1}, {CON_OPEN, 0}}));
    // Detaches the view before it goes out of scope; the console would otherwise keep a pointer to
    // a dead object.
    zConsoleSetView(nullptr);
    ZCONENABLEOPEN(1);        // no console: nothing to act on, nothing to crash
    ZCONSETECOREF(1);
    EXPECT_EQ(view.enabled.size(), 3u);
}

TEST(ConsoleRules, PicturesFollowTheStateAndTheEcoFlag) {
    struct Case {
        int id, bcase, eco;
        const char* picture;
    } cases[] = {
        {CON_NEW, BN_PAINT, 0, "new"},          {CON_NEW, BN_HILITE, 0, "newhi"},
        {CON_NEW, BN_DISABLE, 0, "newdis"},     {CON_OPEN, BN_UNHILITE, 0, "open"},
        {CON_SAVE, BN_DISABLE, 0, "savedis"},   {CON_ROTATE, BN_DISABLE, 0, "rotate"},
        {CON_ROTATE, BN_HILITE, 0, "rotatehi"}, {CON_ECO, BN_PAINT, 0, "ecorefoff"},
        {CON_ECO, BN_PAINT, 1, "ecorefon"},     {CON_ECO, BN_HILITE, 1, "ecorefhi"},
        {CON_ECO, BN_DISABLE, 1, "ecorefon"},   {CON_NEW, 0, 0, nullptr},
        {999, BN_PAINT, 0, nullptr},
    };
    // Rotate and ECO have no disabled picture and fall back to their normal one. ECO also picks by
    // flag, "ecorefon" or "ecorefoff". An unknown state or id gives null.
    for (const Case& c : cases) {
        ZCONSETECOREF(c.eco);
        const char* p = zConPicture(c.id, c.bcase);
        EXPECT_STREQ(p ? p : "(none)", c.picture ? c.picture : "(none)") << c.id << " " << c.bcase;
    }
    ZCONSETECOREF(0);
    EXPECT_EQ(zConButtonWhere(CON_ECO, 640).y, 226);
    EXPECT_EQ(zConButtonWhere(CON_ECO, 1024).y, 316);
    EXPECT_EQ(zConButtonWhere(CON_SAVE, 800).y, 86);
}

TEST(DialogCentring, OverTheOwnerUnlessThatLeavesTheScreen) {
    const tagPOINT crt{1024, 768};
    tagRECT owner{100, 100, 500, 400};
    // The owner's centre is (300, 250); less half of 200 by 100, that gives (200, 200).
    EXPECT_EQ(zUICenterPos(&owner, crt, 200, 100).x, 200);
    EXPECT_EQ(zUICenterPos(&owner, crt, 200, 100).y, 200);
    tagRECT maximised{-4, -4, 1028, 772};   // a maximised frame overhangs the screen
    // The centre is 512, and 512 - 515 = -3. Centring on the screen gives the same, as a width of
    // 1030 cannot fit into 1024.
    EXPECT_EQ(zUICenterPos(&maximised, crt, 1030, 100).x, -3);
    EXPECT_EQ(zUICenterPos(&maximised, crt, 1030, 100).y, 334);
    // Centred on 950, a width of 400 would reach from 750 to 1150, past the edge at 1024, so the
    // screen's centre is used: (1024 - 400) / 2 = 312.
    tagRECT corner{900, 700, 1000, 760};
    EXPECT_EQ(zUICenterPos(&corner, crt, 400, 200).x, 312);   // off the screen: centred on it
    EXPECT_EQ(zUICenterPos(&corner, crt, 400, 200).y, 284);
    EXPECT_EQ(zUICenterPos(nullptr, crt, 400, 200).x, 312);
}

using ConsoleWindowTest = DialogsTest;

TEST_F(ConsoleWindowTest, ButtonsSendTheirCommandsAndFollowTheEnabling) {
    ConsoleWindow con(&global, {752, 6, 42, 384}, 1024, &main);
    con.show();
    settle();
    EXPECT_EQ(zConsoleWindow(), nullptr);   // made here, not by ZCONSOLEON
    EXPECT_FALSE(con.button(CON_SAVE)->isEnabled());
    EXPECT_EQ(con.button(CON_OPEN)->geometry(), QRect(4, 48, 34, 32));

    // Rotate: its command, then the console takes the focus and hands it on (500).
    QTest::mouseClick(con.button(CON_ROTATE), Qt::LeftButton);
    settle();
    EXPECT_EQ(main.ids(), (std::vector<int>{600, 500}));
    main.sent.clear();
    // ECO: its command only; the focus stays where it was.
    main.setFocus();
    settle();
    QTest::mouseClick(con.button(CON_ECO), Qt::LeftButton);
    settle();
    EXPECT_EQ(main.ids(), (std::vector<int>{601}));
    EXPECT_TRUE(main.hasFocus());

    main.sent.clear();
    QTest::mouseClick(con.button(CON_SAVE), Qt::LeftButton);   // disabled
    EXPECT_TRUE(main.sent.empty());
    // The free functions reach a window that was made directly, not only one from ZCONSOLEON.
    ZCONENABLESAVE(1);
    QTest::mouseClick(con.button(CON_SAVE), Qt::LeftButton);
    QTest::mouseClick(con.button(CON_NEW), Qt::LeftButton);
    QTest::mouseClick(con.button(CON_OPEN), Qt::LeftButton);
    settle();
    std::vector<int> files;
    for (int id : main.ids()) {
        // Focus commands (500) may come between the clicks, so they are left out and only the
        // order of the file commands counts.
        if (id != 500) files.push_back(id);
    }
    EXPECT_EQ(files, (std::vector<int>{512, 510, 511}));
    ZCONENABLENEW(0);
    EXPECT_FALSE(con.button(CON_NEW)->isEnabled());
    EXPECT_EQ(con.button(CON_NEW)->zState(), BN_DISABLE);
    ZCONSETECOREF(1);
    shot(&con, "console");
}

TEST_F(ConsoleWindowTest, PressedPictureWhileHeldAndNothingSentWhenReleasedOutside) {
    ConsoleWindow con(&global, {752, 6, 42, 384}, 1024, &main);
    con.show();
    settle();
    ConButton* b = con.button(CON_NEW);
    const QImage normal = b->grab().toImage();
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(b->zState(), BN_HILITE);
    EXPECT_NE(b->grab().toImage(), normal);
    // The point lies outside the button, which is 34 wide, so the release must restore the normal
    // picture without counting as a click.
    QTest::mouseMove(b, QPoint(200, 10));
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    settle();
    EXPECT_EQ(b->zState(), BN_PAINT);
    EXPECT_EQ(b->grab().toImage(), normal);
    EXPECT_TRUE(main.sent.empty());

    // The ECO picture switches with the game's code.
    ZCONSETECOREF(0);
    const QImage off = con.button(CON_ECO)->grab().toImage();
    ZCONSETECOREF(1);
    EXPECT_NE(con.button(CON_ECO)->grab().toImage(), off);
    ZCONSETECOREF(0);
    EXPECT_EQ(con.button(CON_ECO)->grab().toImage(), off);
}

using AboutTest = DialogsTest;

TEST_F(AboutTest, ShowsNamePictureAndClosesWithOkEveryTime) {
    // OK releases the picture, so a second round proves that a new dialog loads it again.
    for (int round = 0; round < 2; ++round) {
        AboutDialog dlg(&global, &main);
        dlg.show();
        settle();
        EXPECT_TRUE(dlg.hasPicture());
        const auto labels = dlg.findChildren<QLabel*>();
        bool named = false;
        for (QLabel* l : labels) named = named || l->text() == QStringLiteral("Chess Corvane for Windows");
        EXPECT_TRUE(named);
        if (round == 0) shot(&dlg, "about");
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
        // OK ends this dialog with 0, not with QDialog::Accepted, which is 1.
        EXPECT_EQ(dlg.result(), 0);
        EXPECT_FALSE(dlg.hasPicture());   // released with OK
    }
}

}  // namespace
