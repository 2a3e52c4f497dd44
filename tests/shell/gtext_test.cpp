#include <QScrollBar>

#include "board/boardcore.h"
#include "shell/ereportwindow.h"
#include "formats/gtextlines.h"
#include "store/textbuf.h"
#include "shelltest.h"

namespace {

using GtextTest = ShellTest;

// Lines "line 1" .. "line n" joined by "\r\n".
std::string numbered(int n) {
    std::string out;
    for (int i = 1; i <= n; ++i) out += (i > 1 ? "\r\n" : "") + std::string("line ") + std::to_string(i);
    return out;
}

// A game with three header errors: a bad result and two bad dates.
const std::string kFaulty =
    "[Event \"Test\"]\n[Result \"2-0\"]\n[Date \"18xx\"]\n[Date \"19xx\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0\n";

TEST_F(GtextTest, LinesAreReadFromTheEditControl) {
    start();
    char line[255];
    std::memset(line, 'z', sizeof line);
    // An empty control has one empty line and no second one.
    EXPECT_EQ(zGtextGoGetLine(1, line, 255), 1);
    EXPECT_STREQ(line, "");
    line[0] = 'q';
    EXPECT_EQ(zGtextGoGetLine(2, line, 255), 0);
    EXPECT_EQ(line[0], 'q');
    // A line of 300 characters comes as a first piece of 254.
    edit().setText(std::string(300, 'a') + "\r\nend");
    zGtextReset();
    ASSERT_EQ(zGtextGetLine(line, 255), 1);
    EXPECT_EQ(std::strlen(line), 254u);
}

TEST_F(GtextTest, ScrollToLineMakesItTheThirdVisibleLineAndMarksIt) {
    start();
    edit().setText(numbered(80));
    settle();
    GameTextEdit* ed = text()->editWidget();
    struct Case {
        int line, first;
    } cases[] = {{1, 0}, {2, 0}, {3, 0}, {40, 37}};
    for (const Case& c : cases) {
        zScrollToLine(c.line, MARK_ERROR);
        EXPECT_EQ(edit().firstVisibleLine(), c.first) << c.line;
        ASSERT_TRUE(text()->marker()->isVisible()) << c.line;
        EXPECT_EQ(text()->marker()->text(), QStringLiteral(">"));
        EXPECT_EQ(text()->marker()->y(), ed->zLineTop(c.line - 1)) << c.line;
        EXPECT_EQ(text()->marker()->palette().color(QPalette::Window), QColor(127, 0, 0));
    }
    // Near the end the text cannot scroll that far: the marker stands beside the line all the same.
    zScrollToLine(80, MARK_COMMENT);
    ASSERT_GE(ed->zLineTop(79), 0);
    EXPECT_EQ(text()->marker()->y(), ed->zLineTop(79));
    EXPECT_EQ(text()->marker()->palette().color(QPalette::Window), QColor(0, 127, 0));
    // Scrolling by hand removes it.
    ed->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(text()->marker()->isVisible());

    // Lines are physical lines, however long the lines before them.
    edit().setText(std::string(300, 'a') + "\r\nsecond\r\nthird");
    zScrollToLine(2, MARK_ERROR);
    EXPECT_EQ(text()->marker()->y(), ed->zLineTop(1));
}

TEST_F(GtextTest, CarriageReturnsBeforeALineFeedAreOneLineEnd) {
    start();
    edit().setText("[White \"Tal\"]\r\r\n\r\r\n1. e4 1-0\r\n");
    EXPECT_EQ(edit().lineCount(), 4);
    EXPECT_EQ(edit().line(0), "[White \"Tal\"]");
    EXPECT_EQ(edit().line(1), "");
    EXPECT_EQ(edit().line(2), "1. e4 1-0");
}

TEST_F(GtextTest, TypingShowsModifiedOnceAndRemovesTheMarker) {
    start(sample("classics.pgn"));
    clickLine(1);
    EXPECT_TRUE(text()->status(2)->text().isEmpty());
    zScrollToLine(2, MARK_ERROR);
    ASSERT_TRUE(text()->marker()->isVisible());
    QTest::keyClicks(text()->editWidget(), "ab");
    EXPECT_EQ(text()->status(2)->text(), QStringLiteral("modified"));
    EXPECT_FALSE(text()->marker()->isVisible());
    // Loading a game again shows it unmodified.
    clickLine(2);
    EXPECT_TRUE(text()->status(2)->text().isEmpty());
}

TEST_F(GtextTest, ButtonsSendTheirCommandWithTheSourceAndGiveTheCaretBack) {
    start(sample("classics.pgn"));
    clickLine(1);
    // Only the commands carried out have buttons.
    for (int id : {530, 531, 532, 533, 534, 540, 541, 542}) EXPECT_NE(text()->button(id), nullptr) << id;
    for (int id : {543, 544, 545, 546}) EXPECT_EQ(text()->button(id) != nullptr, zCommandKnown(id) == 1) << id;

    CommandSpy spy;
    global.hWmain = &spy;
    list()->area()->setFocus();
    press(text()->button(542));
    global.hWmain = w.get();
    EXPECT_EQ(spy.sent, (std::vector<std::pair<int, intptr_t>>{{542, 1}, {503, PANE_GTEXT}}));
    EXPECT_EQ(QApplication::focusWidget(), text()->editWidget());
}

TEST_F(GtextTest, EditButtonsAndMenuCommandsWorkOnTheEditControl) {
    start();
    edit().setText("alpha beta");
    edit().setSelection(0, 5);
    press(text()->button(531));   // Cut
    EXPECT_EQ(edit().text(), " beta");
    EXPECT_EQ(host.clipboard, "alpha");
    w->zCommand(533, 0);          // Edit Paste
    EXPECT_EQ(edit().text(), "alpha beta");
    press(text()->button(530));   // Undo
    EXPECT_EQ(edit().text(), " beta");
    edit().setSelection(1, 5);
    w->zCommand(532, 0);          // Edit Copy
    EXPECT_EQ(host.clipboard, "beta");

    // A paste past the edit control's limit is refused.
    host.clipboard = std::string(GTEXT_MAXTEXT, 'x');
    host.clear();
    press(text()->button(533));
    EXPECT_EQ(boxes().size(), 1u);   // how much fits: TypedTest
    EXPECT_EQ(edit().text(), " beta");

    text()->zGtextSetSource(1);
    text()->zSetStatusFormat("PGN");
    press(text()->button(534));   // Erase
    EXPECT_EQ(edit().text(), "");
    EXPECT_TRUE(text()->status(0)->text().isEmpty());
    EXPECT_TRUE(text()->status(1)->text().isEmpty());
}

TEST_F(GtextTest, ImportAndExportThroughTheClipboard) {
    start();
    const std::string game = "[White \"Tal\"]\r\n[Black \"Botvinnik\"]\r\n\r\n1. e4 e5 1-0";
    host.clipboard = game;
    press(text()->button(540));
    EXPECT_EQ(edit().text(), game);
    EXPECT_EQ(text()->status(0)->text(), QStringLiteral("PGN"));
    EXPECT_EQ(text()->status(1)->text(), QStringLiteral("From clipb"));
    EXPECT_TRUE(text()->status(2)->text().isEmpty());

    edit().setText("changed");
    host.clipboard.reset();
    press(text()->button(541));
    EXPECT_EQ(host.clipboard, "changed");

    struct Case {
        std::optional<std::string> clip;
        const char* box;
    } cases[] = {
        {std::nullopt, "Clipboard does not contain text"},
        {std::string(MAXBUFFER + 10, 'x'), "Clipboard contains too much text"},
    };
    for (const Case& c : cases) {
        host.clear();
        host.clipboard = c.clip;
        press(text()->button(540));
        EXPECT_EQ(host.beepCount(), 1) << c.box;
        ASSERT_EQ(boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(host.eventsOf(platform::HostEvent::MessageBox)[0].caption, "Corvane");
        EXPECT_EQ(host.eventsOf(platform::HostEvent::MessageBox)[0].flags,
                  platform::MB_OK | platform::MB_ICONEXCLAMATION);
        EXPECT_EQ(edit().text(), "changed");
    }
}

TEST_F(GtextTest, VerifyOpensTheReportWhoseButtonsStepThroughTheErrors) {
    start(write("faulty.pgn", kFaulty + "\n" + games(1)));
    clickLine(1);
    press(text()->button(542));
    EreportWindow* rep = zEreportWindow();
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->windowTitle(), QStringLiteral("Diagnostic Report"));
    auto caption = [&] { return rep->captionLine()->text().toStdString(); };
    auto marked = [&](int line) { return text()->marker()->isVisible() && text()->marker()->y() ==
                                              text()->editWidget()->zLineTop(line - 1); };
    EXPECT_EQ(caption(), "Error 1 of 3.  PGN Format Compliance Exception.  E51");
    EXPECT_TRUE(rep->line(0)->text().isEmpty());
    EXPECT_EQ(rep->line(1)->text(), QStringLiteral(" ERROR AT:  line 2, col. 10  ,FOUND:   invalid result"));
    EXPECT_FALSE(rep->button(613)->isEnabled());
    EXPECT_TRUE(rep->button(612)->isEnabled());
    EXPECT_TRUE(marked(2));

    press(rep->button(612));
    press(rep->button(612));
    EXPECT_EQ(caption().substr(0, 13), "Error 3 of 3.");
    EXPECT_FALSE(rep->button(612)->isEnabled());
    EXPECT_TRUE(rep->button(613)->isEnabled());
    EXPECT_TRUE(marked(4));
    press(rep->button(613));
    EXPECT_EQ(caption().substr(0, 13), "Error 2 of 3.");
    EXPECT_TRUE(rep->button(612)->isEnabled());
    EXPECT_TRUE(marked(3));

    // A game without errors closes the report on the next verification.
    clickLine(2);
    press(text()->button(542));
    settle();
    EXPECT_EQ(zEreportWindow(), nullptr);

    // One error: both steps are off; OK closes the window.
    edit().setText("[Event \"x\"]\r\n[Date \"bad\"]\r\n\r\n1. e4 1-0");
    w->zCommand(542, 1);
    rep = zEreportWindow();
    ASSERT_NE(rep, nullptr);
    EXPECT_FALSE(rep->button(612)->isEnabled());
    EXPECT_FALSE(rep->button(613)->isEnabled());
    press(rep->button(611));
    EXPECT_EQ(zEreportWindow(), nullptr);
}

TEST_F(GtextTest, LoadingAndViewCommands) {
    start(sample("classics.pgn"));
    clickLine(1);
    const std::string game1 = edit().text();
    // Selecting the game shown again does nothing while its text is unchanged...
    edit().setText("scratch");
    edit().setModified(false);
    w->zCommand(570, 1);
    EXPECT_EQ(edit().text(), "scratch");
    // ...and reloads it, discarding the edit when the user says so, once it was edited.
    edit().setModified(true);
    host.answers = {platform::IDNO};
    w->zCommand(570, 1);
    EXPECT_EQ(edit().text(), game1);

    // View 0 while the game's own text is shown leaves it as it is: typing is never thrown away.
    edit().setText("typed over");
    w->zCommand(599, 0);
    EXPECT_EQ(edit().text(), "typed over");
    EXPECT_EQ(VIEW_FORMAT, GFUNK);
    w->zCommand(599, 9);   // views above 4 are ignored
    EXPECT_EQ(edit().text(), "typed over");
}

TEST_F(GtextTest, PlayingAGameAndViewingItInOtherFormats) {
    start(sample("classics.pgn"));
    clickLine(1);
    const std::string own = edit().text();
    ASSERT_NE(text()->button(543), nullptr);
    QTest::mouseClick(list(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    press(text()->button(543));   // Play
    EXPECT_EQ(global.mode, GAME);
    EXPECT_EQ(GNOTPLAYED, 0);
    EXPECT_EQ(BRESET, 0);
    EXPECT_EQ(vboard->nply.move, 23);
    EXPECT_EQ(list()->strip(), nullptr);   // playing closes the control strip
    EXPECT_TRUE(boxes().empty());

    // View 2 is NTR, never USCF; view 0 brings the game's own text back after any number of views.
    w->zCommand(599, 2);
    EXPECT_EQ(VIEW_FORMAT, GFNTR);
    EXPECT_EQ(edit().line(0).rfind("Anderssen, Adolf", 0), 0u) << edit().line(0);
    w->zCommand(599, 1);
    EXPECT_EQ(VIEW_FORMAT, GFPGN);
    EXPECT_EQ(edit().line(0).rfind("[Event ", 0), 0u) << edit().line(0);
    w->zCommand(599, 4);
    EXPECT_EQ(VIEW_FORMAT, GFMOV);
    w->zCommand(599, 0);
    EXPECT_EQ(edit().text(), own);

    // Loading another game resets the board once; a text without moves is not played.
    clickLine(2);
    EXPECT_EQ(BRESET, 1);
    EXPECT_EQ(vboard->nply.move, 0);
    edit().setText("[White \"Nobody\"]\r\n");
    host.clear();
    w->zCommand(543, 1);
    EXPECT_EQ(boxes(), std::vector<std::string>{"No moves found"});
}

TEST_F(GtextTest, AViewThatCannotKeepTheTextIsRefused) {
    start(sample("classics.pgn"));
    clickLine(1);
    press(text()->button(543));   // Play
    // Text in a non-Latin script takes two or three bytes a character: the
    // window holds it, the buffer cannot keep it while another view is shown.
    std::string typed = edit().text() + "\r\n{";
    for (int w = 1; typed.size() <= static_cast<std::size_t>(MAXBUFFER); ++w)
        typed += w % 16 ? "\xD0\x9F\xD1\x80\xD0\xB8 " : "\xD0\x9F\xD1\x80\xD0\xB8\r\n";
    typed += "}";
    edit().setText(typed);
    edit().setModified(true);
    host.clear();
    w->zCommand(599, 1);
    EXPECT_EQ(edit().text(), typed);
    EXPECT_EQ(VIEW_FORMAT, GFUNK);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("another format"), std::string::npos) << boxes()[0];
}

}  // namespace
