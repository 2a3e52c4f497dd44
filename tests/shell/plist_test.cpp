// The play list beside the board: playing a game, stepping through it with
// buttons, keys, clicks and the ply scroll bar, the comment after a ply, the
// control strip, and a long game.
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>

#include "board/boardcore.h"
#include "board/cursor.h"
#include "playlist.h"
#include "plistwindow.h"
#include "shelltest.h"

namespace {

using scoresheet::playlist;

// The texts of the move list as drawn.
class RowTexts : public PlistPaint {
public:
    std::vector<std::string> texts;
    void zTextOut(int, int, const std::string& text, uint32_t) override { texts.push_back(text); }
    void zFrameRect(const tagRECT&, uint32_t) override {}
};

class PlistTest : public ShellTest {
protected:
    PlistWindow* pl() const { return zPlistWindow(); }
    QWidget* rows() const { return pl()->list(); }

    // Starts on file and plays its game n.
    void play(const std::string& file, int n = 1) {
        start(file);
        clickLine(n);
        w->zCommand(543, 0);
        settle();
    }

    Ply board() const { return vboard->iply; }
    Mly current() const { return playlist.zCurrentPly(); }
    Mly framed() const { return playlist.sel.selected ? playlist.sel.pply : Mly(-9, 0); }

    // Inside the cell of ply (move, color), which must be shown; with no rows
    // laid out, where the first row's cell would be.
    QPoint cell(int move, int color) const {
        if (static_cast<std::size_t>(move) >= playlist.wxy.size())
            return QPoint(((color == 1 ? 7 : 20) + 2) * playlist.font.x, 2 + playlist.font.y / 2);
        const tagPOINT p = playlist.wxy[move];
        return QPoint((color == 1 ? p.x : playlist.bxy[move].x) + 2 * playlist.font.x, p.y + playlist.font.y / 2);
    }
    void clickPly(int move, int color) {
        QTest::mouseClick(rows(), Qt::LeftButton, Qt::NoModifier, cell(move, color));
        settle();
    }

    std::vector<std::string> rowTexts() const {
        RowTexts paint;
        playlist.zDisplayList(&paint);
        return paint.texts;
    }
    std::pair<int, int> shown() const {
        int first = 0, end = 0;
        playlist.zShownRange(first, end);
        return {first, end};
    }
    std::string caption() const { return pl()->caption()->text().toStdString(); }
    void rightClick() {
        QTest::mouseClick(rows(), Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
        settle();
    }

    // Knights out and back for moves plies long: "1. Nf3 Nf6 2. Ng1 Ng8 ...".
    static std::string knights(int moves) {
        std::string text = "[White \"A\"]\n[Black \"B\"]\n[Result \"1/2-1/2\"]\n\n";
        for (int i = 1; i <= moves; ++i) {
            text += std::to_string(i) + (i % 2 ? ". Nf3 Nf6 " : ". Ng1 Ng8 ");
            if (i % 8 == 0) text += "\n";
        }
        return text + "1/2-1/2\n";
    }
};

TEST_F(PlistTest, StepsThroughAGameWithButtonsKeysAndClicks) {
    play(sample("classics.pgn"));
    ASSERT_NE(pl(), nullptr);
    EXPECT_EQ(pl()->geometry(), QRect(400, 199, 346, 192));
    // The game ends with White's 23rd move: the last rows, the frame on it.
    EXPECT_EQ(board(), Ply(23, 1));
    EXPECT_EQ(current(), Mly(23, 1));
    EXPECT_EQ(framed(), Mly(23, 1));
    EXPECT_EQ(shown(), std::make_pair(23 - playlist.maxmoves + 1, 23));
    EXPECT_EQ(caption().substr(0, 12), "23 Be7#  ...");
    EXPECT_FALSE(pl()->button(614)->isEnabled());
    EXPECT_TRUE(pl()->button(613)->isEnabled());
    EXPECT_EQ(pl()->plyScroll()->maximum(), 45);
    shot("plist-classics-end");

    struct Step {
        const char* what;
        std::function<void()> act;
        Ply reached;
    };
    const Step steps[] = {
        {"<", [&] { press(pl()->button(613)); }, Ply(22, -1)},
        {"<<", [&] { press(pl()->button(612)); }, Ply(0, -1)},
        {">", [&] { press(pl()->button(615)); }, Ply(1, 1)},
        {"Right", [&] { key(rows(), Qt::Key_Right); }, Ply(1, -1)},
        {"End", [&] { key(rows(), Qt::Key_End); }, Ply(23, 1)},
        {"Right at the end", [&] { key(rows(), Qt::Key_Right); }, Ply(23, 1)},
        {"Left", [&] { key(rows(), Qt::Key_Left); }, Ply(22, -1)},
        {"Home", [&] { key(rows(), Qt::Key_Home); }, Ply(0, -1)},
        {"Left at the start", [&] { key(rows(), Qt::Key_Left); }, Ply(0, -1)},
        {"Page Down", [&] { key(rows(), Qt::Key_PageDown); }, Ply(4, -1)},
        {"Up", [&] { key(rows(), Qt::Key_Up); }, Ply(0, -1)},
        {"click", [&] { clickPly(2, -1); }, Ply(2, -1)},
        {"click on the current ply", [&] { clickPly(2, -1); }, Ply(2, -1)},
        {">>", [&] { press(pl()->button(614)); }, Ply(23, 1)},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(board(), s.reached) << s.what;
        EXPECT_EQ(current(), s.reached) << s.what;
        if (s.reached.move > 0) {
            EXPECT_EQ(framed(), s.reached) << s.what;
        }
        EXPECT_EQ(pl()->plyScroll()->value(), zPlyIndex(s.reached)) << s.what;
        EXPECT_EQ(pl()->button(612)->isEnabled(), s.reached.move > 0) << s.what;
    }
    // The board shows the position of the ply clicked (20... Na6), the caption says so.
    clickPly(20, -1);
    EXPECT_EQ(vboard->B[0][5], 3);
    clickPly(19, -1);
    EXPECT_EQ(caption().substr(0, 15), "19  ... Qxa1+  ");
    // ">" asks the board to animate; the arrow key does not.
    vboard->STEP = 0;
    key(rows(), Qt::Key_Right);
    EXPECT_EQ(vboard->STEP, 0);
    press(pl()->button(615));
    // The board window slides that ply, which uses the request up.
    EXPECT_TRUE(cursor.zAnimating());
    EXPECT_EQ(vboard->STEP, 0);
    EXPECT_EQ(board(), Ply(20, -1));
    // Clicking the list makes it the active pane.
    EXPECT_EQ(WHOISACTIVE, PANE_PLIST);
    EXPECT_TRUE(rows()->hasFocus());
}

TEST_F(PlistTest, APuzzleShowsItsPositionAndPlaysItsSolution) {
    // Game 4 of the set-up fixture: White to move at move 34, mate in one.
    play(write("puzzles.pgn", slurp(std::string(CORVANE_TEST_DATA) + "/setup.pgn")), 4);
    EXPECT_EQ(board(), Ply(34, 1));
    EXPECT_EQ(caption().substr(0, 12), "34 Rd8#  ...");
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{" 34", "Rd8#"}));
    shot("plist-puzzle-played");
    press(pl()->button(612));
    EXPECT_EQ(board(), Ply(33, -1));
    EXPECT_EQ(zBoardToFen(*vboard), "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - -");
    EXPECT_EQ(caption(), "White to play");
    EXPECT_FALSE(pl()->button(612)->isEnabled());
    EXPECT_EQ(pl()->plyScroll()->value(), 0);
    EXPECT_EQ(pl()->plyScroll()->maximum(), 1);
    shot("plist-puzzle-start");
    press(pl()->button(615));
    EXPECT_EQ(board(), Ply(34, 1));

    // Game 1: Black begins, at move 1; a click on Black's first move shows it.
    clickLine(1);
    w->zCommand(543, 0);
    settle();
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"  1", "...", "h6", "  2", "Rd8+", "Kh7"}));
    clickPly(1, -1);
    EXPECT_EQ(board(), Ply(1, -1));
    EXPECT_EQ(zBoardToFen(*vboard), "6k1/5pp1/7p/8/8/8/5PPP/3R2K1 w - -");
    key(rows(), Qt::Key_Left);
    EXPECT_EQ(board(), Ply(1, 1));
    EXPECT_EQ(caption(), "Black to play");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(PlistTest, AMoveOnTheBoardMidGameEndsTheListThere) {
    play(sample("classics.pgn"), 2);
    ASSERT_EQ(board(), Ply(24, 1));
    press(pl()->button(612));
    clickPly(3, -1);   // 3... Bc5
    // White plays c3 instead of 4. b4, as the board window asks after a drag.
    vboard->from = {2, 1};
    vboard->to = {2, 2};
    w->zCommand(630, 0);
    settle();
    EXPECT_EQ(board(), Ply(4, 1));
    EXPECT_EQ(playlist.zLastPly(), Mly(4, 1));
    EXPECT_EQ(current(), Mly(4, 1));
    EXPECT_EQ(framed(), Mly(4, 1));
    EXPECT_EQ(shown(), std::make_pair(1, 4));
    EXPECT_EQ(rowTexts().back(), "c3");
    EXPECT_FALSE(pl()->button(615)->isEnabled());
    EXPECT_FALSE(pl()->button(614)->isEnabled());
    EXPECT_EQ(pl()->plyScroll()->maximum(), 7);
    EXPECT_EQ(caption().substr(0, 12), "4 c3  ...   ");
    // The old line is gone: no click reaches it, and the steps stop at c3.
    press(pl()->button(612));
    key(rows(), Qt::Key_End);
    EXPECT_EQ(board(), Ply(4, 1));
    shot("plist-board-move");
}

TEST_F(PlistTest, ClicksOutsideThePliesDoNothing) {
    play(write("short.pgn", "[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n1. e4 e5 2. Nf3 *\n"));
    ASSERT_EQ(board(), Ply(2, 1));
    press(pl()->button(612));
    const std::string before = zBoardToFen(*vboard);
    const int fy = playlist.font.y, cw = playlist.font.x;
    const QPoint misses[] = {
        cell(2, -1),                         // no Black move in the last row
        QPoint(cw, cell(1, 1).y()),          // the move number
        QPoint(18 * cw, cell(1, 1).y()),     // between the columns
        QPoint(31 * cw, cell(1, 1).y()),     // right of Black's column
        QPoint(cell(1, 1).x(), 1),           // above the first row
        QPoint(cell(1, 1).x(), 2 + 2 * fy),  // below the last row
    };
    for (const QPoint& p : misses) {
        QTest::mouseMove(rows(), p);
        EXPECT_EQ(scoresheet::cur, 0) << p.x() << "," << p.y();
        QTest::mouseClick(rows(), Qt::LeftButton, Qt::NoModifier, p);
        settle();
        EXPECT_EQ(board(), Ply(0, -1)) << p.x() << "," << p.y();
    }
    EXPECT_EQ(zBoardToFen(*vboard), before);
    QTest::mouseMove(rows(), cell(2, 1));
    EXPECT_EQ(scoresheet::cur, 1);
    EXPECT_EQ(rows()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PlistTest, CommentAfterAPlyIsMarkedAndShownInGreen) {
    const std::string game = "[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n"
                             "1. e4 e5 2. Nf3 {Knight out}\nNc6 3. Bb5 a6 {The Morphy defence} 4. Ba4 1-0\n";
    play(write("comments.pgn", game));
    ASSERT_EQ(board(), Ply(4, 1));
    const int line = ZPLISTISCOMMENT(2, 1);
    ASSERT_GT(line, 0);
    EXPECT_GT(ZPLISTISCOMMENT(3, -1), line);
    EXPECT_EQ(ZPLISTISCOMMENT(2, -1), 0);
    // The blue mark stands before the moves with a comment.
    const std::vector<std::string> texts = rowTexts();
    EXPECT_EQ(texts, (std::vector<std::string>{"  1", "e4", "e5", "  2", "\"", "Nf3", "Nc6", "  3", "Bb5", "\"",
                                               "a6", "  4", "Ba4"}));
    EXPECT_FALSE(text()->marker()->isVisible());
    clickPly(2, 1);
    ASSERT_TRUE(text()->marker()->isVisible());
    EXPECT_EQ(text()->marker()->y(), text()->editWidget()->zLineTop(line - 1));
    EXPECT_EQ(text()->marker()->palette().color(QPalette::Window), QColor(0, 127, 0));
    shot("plist-comment");
}

TEST_F(PlistTest, StripSwitchesNotationLanguageAndLayout) {
    play(sample("classics.pgn"), 3);
    ASSERT_EQ(board(), Ply(17, 1));
    EXPECT_EQ(rowTexts()[1], "Bxb5+");   // 12 moves ... Bxb5+ on the first row shown
    rightClick();
    PlconWindow* strip = pl()->strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->geometry(), QRect(210, 241, 190, 150));
    EXPECT_EQ(strip->list(370)->currentText(), QStringLiteral("SAN"));
    EXPECT_EQ(strip->list(371)->currentText(), QStringLiteral("Input"));
    EXPECT_EQ(strip->list(372)->currentText(), QStringLiteral("PNBRQK English"));
    EXPECT_EQ(strip->list(372)->count(), 17);
    EXPECT_TRUE(strip->radio(375)->isChecked());
    shot("plist-strip");

    // The first move shown, 12. Bxb5+ Nbd7, in each notation and a few languages.
    struct Case {
        int notation, lang;
        const char* white;
        const char* black;
        const char* captionStart;
    };
    const Case cases[] = {
        {1, 3, "BxQNP+", "QN-Q2", "17 R-Q8#"},
        {2, 3, "c4b5+", "b8d7", "17 d1d8#"},
        {3, 3, "3425+", "2847", "17 4148#"},
        {0, 6, "Fxb5+", "Cbd7", "17 Td8#"},
        {0, 8, "Fxb5+", "Hbd7", "17 Bd8#"},
        {1, 12, "GxHSP+", "HS-H2", "17 W-H8#"},
        {0, 3, "Bxb5+", "Nbd7", "17 Rd8#"},
    };
    for (const Case& c : cases) {
        for (auto [id, index] : {std::pair{370, c.notation}, std::pair{372, c.lang}}) {
            QComboBox* list = strip->list(id);
            list->setCurrentIndex(index);
            emit list->activated(index);
            settle();
        }
        const std::vector<std::string> texts = rowTexts();
        EXPECT_EQ(texts[1], c.white) << c.notation << " " << c.lang;
        EXPECT_EQ(texts[2], c.black) << c.notation << " " << c.lang;
        EXPECT_EQ(caption().substr(0, std::strlen(c.captionStart)), c.captionStart);
    }
    EXPECT_STREQ(config.notation, "SAN");
    EXPECT_STREQ(config.lang, "PNBRQK");

    // The choices are kept: XYn and Polish, then Columnar, survive closing.
    QTest::keyClick(strip->list(370), Qt::Key_End);
    settle();
    EXPECT_STREQ(config.notation, "XYN");
    strip->list(372)->setCurrentIndex(12);
    emit strip->list(372)->activated(12);
    QTest::mouseClick(strip->radio(376), Qt::LeftButton);
    settle();
    EXPECT_EQ(COLUMNAR, 1);
    QTest::mouseClick(strip, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    settle();
    EXPECT_EQ(pl()->strip(), nullptr);
    rightClick();
    strip = pl()->strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->list(370)->currentText(), QStringLiteral("XYn"));
    EXPECT_EQ(strip->list(372)->currentText(), QStringLiteral("PSGWHK Polish"));
    EXPECT_TRUE(strip->radio(376)->isChecked());
    // The language goes to the settings file with the rest.
    w->close();
    settle();
    EXPECT_NE(slurp(settingsFile().string()).find("PSGWHK"), std::string::npos);
}

TEST_F(PlistTest, WithNoGameOnTheBoardKeysClicksAndTheStripMoveNothing) {
    start();
    ASSERT_EQ(board(), Ply(0, -1));
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Home, Qt::Key_Up}) {
        key(rows(), k);
        EXPECT_EQ(board(), Ply(0, -1)) << k;
        EXPECT_EQ(current(), Mly(0, -1)) << k;
    }
    for (int id : {612, 613, 614, 615, 610}) press(pl()->button(id));
    QTest::mouseClick(rows(), Qt::LeftButton, Qt::NoModifier, cell(1, 1));
    settle();
    EXPECT_EQ(board(), Ply(0, -1));
    EXPECT_TRUE(rowTexts().empty());
    EXPECT_TRUE(edit().text().empty());

    rightClick();
    PlconWindow* strip = pl()->strip();
    ASSERT_NE(strip, nullptr);
    for (auto [id, index] : {std::pair{370, 1}, std::pair{372, 6}, std::pair{371, 4}, std::pair{371, 1},
                             std::pair{371, 0}}) {
        strip->list(id)->setCurrentIndex(index);
        emit strip->list(id)->activated(index);
        settle();
    }
    EXPECT_STREQ(config.notation, "EDN");
    EXPECT_STREQ(config.lang, "PCFTDR");
    EXPECT_EQ(board(), Ply(0, -1));
    EXPECT_TRUE(rowTexts().empty());
    EXPECT_TRUE(edit().text().empty());   // "Input" shows again what was there: nothing
}

TEST_F(PlistTest, FormatListAndSaveShowTheGameInAnotherForm) {
    const std::string game = "[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 1-0\n\n";
    play(write("two.pgn", game + game));
    const std::string input = edit().text();
    rightClick();
    PlconWindow* strip = pl()->strip();
    ASSERT_NE(strip, nullptr);
    QTest::mouseClick(strip->radio(376), Qt::LeftButton);
    QComboBox* format = strip->list(371);
    format->setCurrentIndex(4);
    emit format->activated(4);
    settle();
    EXPECT_EQ(VIEW_FORMAT, GFMOV);
    const std::string columnar = edit().text();
    EXPECT_NE(columnar.find("1. e4"), std::string::npos);
    EXPECT_GE(std::count(columnar.begin(), columnar.end(), '\n'), 3);   // one move a line
    shot("plist-columnar");

    // Loading a game puts the format list back to "Input".
    clickLine(2);
    EXPECT_EQ(format->currentIndex(), 0);
    EXPECT_EQ(edit().text(), input);

    // Save shows the game as PGN; with no ply on the board it does nothing.
    press(pl()->button(610));
    EXPECT_EQ(edit().text(), input);
    w->zCommand(543, 0);
    press(pl()->button(610));
    EXPECT_EQ(VIEW_FORMAT, GFPGN);
    EXPECT_NE(edit().text().find("[White \"A\"]"), std::string::npos);
}

TEST_F(PlistTest, LongGamesPlayToTheirLastMoveAndScroll) {
    const int lengths[] = {129, 130, 300};
    std::string file;
    for (const int moves : lengths) file += knights(moves) + "\n";
    start(write("long.pgn", file));
    ASSERT_EQ(gfile.ngames, 3);
    for (int game = 1; game <= 3; ++game) {
        const int moves = lengths[game - 1];
        SCOPED_TRACE(moves);
        // The board and the list hold every move written.
        clickLine(game);
        w->zCommand(543, 0);
        settle();
        EXPECT_EQ(board(), Ply(moves, -1));
        EXPECT_EQ(playlist.zLastPly(), Mly(moves, -1));
        EXPECT_EQ(framed(), Mly(moves, -1));
        const int n = playlist.maxmoves;
        EXPECT_EQ(shown(), std::make_pair(moves + 1 - n, moves));
        const std::vector<std::string> last = rowTexts();
        ASSERT_GE(last.size(), 3u);
        EXPECT_EQ(last[last.size() - 3], std::to_string(moves));
        EXPECT_EQ(last.back(), moves % 2 ? "Nf6" : "Ng8");
        QScrollBar* bar = pl()->list()->bar();
        EXPECT_EQ(bar->minimum(), n - moves);
        EXPECT_EQ(bar->value(), 0);
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(shown(), std::make_pair(moves - n, moves - 1));
        bar->setSliderPosition(n - moves);
        bar->triggerAction(QAbstractSlider::SliderMove);
        EXPECT_EQ(shown(), std::make_pair(1, n));
        EXPECT_EQ(bar->value(), n - moves);
        // The frame is out of view; a click on the first row goes there.
        clickPly(1, 1);
        EXPECT_EQ(board(), Ply(1, 1));
        EXPECT_EQ(rowTexts()[1], "Nf3");
        // End brings the last row back into view, framed.
        key(rows(), Qt::Key_End);
        EXPECT_EQ(board(), Ply(moves, -1));
        EXPECT_EQ(shown().second, moves);
        tagRECT frame;
        EXPECT_EQ(playlist.zGetFrameCoords(framed(), frame), 1);
        // The ply scroll bar reaches the last ply, and its thumb goes straight to a ply.
        EXPECT_EQ(pl()->plyScroll()->maximum(), 2 * moves);
        pl()->plyScroll()->setSliderPosition(2 * moves - 1);
        pl()->plyScroll()->triggerAction(QAbstractSlider::SliderMove);
        settle();
        EXPECT_EQ(board(), Ply(moves, 1));
        pl()->plyScroll()->setSliderPosition(100);
        pl()->plyScroll()->triggerAction(QAbstractSlider::SliderMove);
        settle();
        EXPECT_EQ(board(), Ply(50, -1));
        EXPECT_EQ(pl()->plyScroll()->value(), 100);
        if (moves == 300) shot("plist-long");
    }
}

TEST_F(PlistTest, TakesPartInTheActivePanesAndThePlayListMenu) {
    start(sample("classics.pgn"));
    ASSERT_EQ(WHOISACTIVE, PANE_GLIST);
    key(list()->area(), Qt::Key_F6);
    EXPECT_EQ(WHOISACTIVE, PANE_PLIST);
    EXPECT_EQ(scoresheet::FOCUSON, 1);
    EXPECT_TRUE(rows()->hasFocus());
    key(rows(), Qt::Key_F6);
    EXPECT_EQ(WHOISACTIVE, PANE_GTEXT);
    EXPECT_EQ(scoresheet::FOCUSON, 0);
    key(text()->editWidget(), Qt::Key_F6, Qt::NoModifier);
    EXPECT_EQ(WHOISACTIVE, PANE_GLIST);
    key(list()->area(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(WHOISACTIVE, PANE_GTEXT);

    // PlayList: the notations and Save; Save with nothing on the board does nothing.
    std::vector<int> ids;
    for (QAction* a : w->zPopup(4)->actions()) ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
    EXPECT_EQ(ids, (std::vector<int>{590, 591, 592, 593, 0, 587}));
    clickLine(1);
    const std::string input = edit().text();
    w->zAction(587)->trigger();
    EXPECT_EQ(edit().text(), input);
    w->zCommand(543, 0);
    w->zAction(591)->trigger();
    EXPECT_STREQ(config.notation, "EDN");
    EXPECT_EQ(caption().substr(0, 8), "23 B-K7#");
    w->zAction(587)->trigger();
    EXPECT_EQ(VIEW_FORMAT, GFPGN);
}

}  // namespace

namespace {

// The strip stays where the user put it: buttons and scroll bars take their
// own clicks, and a new board is never built over it.
TEST_F(PlistTest, RightClicksOnButtonsLeaveTheStripAndABoardOfAnotherSizeStaysBelowIt) {
    play(sample("classics.pgn"));
    for (int id : {scoresheet::ID_FREWIND, scoresheet::ID_REWIND, scoresheet::ID_FORWARD, scoresheet::ID_FFORWARD,
                   scoresheet::ID_SAVE}) {
        QTest::mouseClick(pl()->button(id), Qt::RightButton);
        settle();
        EXPECT_EQ(pl()->strip(), nullptr) << id;
    }
    rightClick();
    PlconWindow* strip = pl()->strip();
    ASSERT_NE(strip, nullptr);
    for (int id : {375, 376}) {
        QTest::mouseClick(strip->radio(id), Qt::RightButton);
        settle();
        EXPECT_EQ(pl()->strip(), strip) << id;
    }
    // The scroll bars have no menu of their own: "Scroll here" would move a thumb alone.
    EXPECT_EQ(pl()->list()->bar()->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(pl()->plyScroll()->contextMenuPolicy(), Qt::NoContextMenu);

    for (int size : {CMD_LARGEBOARD, CMD_SMALLBOARD}) {
        if (!w->zAction(size)) continue;
        w->zAction(size)->trigger();
        settle();
        // The strip stays open (the pane may place it anew) and on top of the board.
        PlconWindow* open = pl()->strip();
        ASSERT_NE(open, nullptr);
        QWidget* parent = open->parentWidget();
        const QPoint centre = open->geometry().center();
        QWidget* top = parent->childAt(centre);
        EXPECT_TRUE(top == open || open->isAncestorOf(top)) << size;
    }
}

}  // namespace
