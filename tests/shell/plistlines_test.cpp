// An annotated game in the play list beside the board: its variations under
// the moves they replace, its glyphs, and the board taken into a variation
// and back by clicks, buttons and keys.
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "board/boardcore.h"
#include "board/lineview.h"
#include "playlist.h"
#include "plistwindow.h"
#include "shelltest.h"

namespace {

using scoresheet::playlist;

// Lines (flattened): 1 (1... c5 2. Nf3 d6), 2 inside it (2. Nc3 Nc6),
// 3 (2... d6 3. d4 exd4), 4 inside it (3. Bc4 Be7).
constexpr const char* LESSON =
    "[Event \"Lesson\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n"
    "{Intro} 1. e4 e5 (1... c5 2. Nf3 (2. Nc3 Nc6) 2... d6) 2. Nf3!? Nc6\n"
    "(2... d6 3. d4 (3. Bc4 Be7) 3... exd4) 3. Bb5 $14 a6 *\n";

// Fixture for a game opened with its play list. The helpers read three states that the tests hold
// against each other: the board (boardlines, vboard), the playlist object behind the list, and the
// list widget itself.
class PlistLinesTest : public ShellTest {
protected:
    PlistWindow* pl() const { return zPlistWindow(); }
    QWidget* rows() const { return pl()->list(); }

    void play(const std::string& text) {
        start(write("lesson.pgn", text));
        clickLine(1);
        w->zCommand(543, 0);
        settle();
    }
    // Where the board stands: the line and the ply.
    std::pair<int, Ply> at() const { return {boardlines.zLine(), vboard->iply}; }
    // The first two fields of the board's FEN.
    std::string placement() const {
        const std::string fen = zBoardToFen(*vboard);
        // The inner find gives the first space and the outer one the second, so the cut falls
        // after the side to move: "... w KQkq - 0 1" becomes "... w". Castling rights and move
        // counters are thus not compared.
        return fen.substr(0, fen.find(' ', fen.find(' ') + 1));
    }
    std::string caption() const { return pl()->caption()->text().toStdString(); }

    // Every row laid out, its pieces at their columns; a move row as its number.
    std::vector<std::string> laidOut() const {
        std::vector<std::string> out;
        for (const tagListRow& row : playlist.rows) {
            // A non-zero move marks a main line row. It is reduced to its number, so the moves on
            // such rows are not part of what laidOut compares.
            if (row.move) {
                out.push_back(std::to_string(row.move));
                continue;
            }
            std::string text;
            for (const tagRowPiece& p : row.pieces) {
                // Pads with blanks up to the piece's column, so a piece at column 7 starts after
                // seven blanks. If pieces overlapped, resize would cut the earlier text short and
                // the comparison with the expected row would fail.
                text.resize(static_cast<std::size_t>(p.x), ' ');
                text += p.text;
            }
            out.push_back(text);
        }
        return out;
    }
    // A click on the ply of a variation, its row scrolled into view first.
    void clickVariation(int line, Ply ply) {
        const int row = playlist.zRowOfPly(line, ply);
        // A fatal assertion in a helper leaves the helper alone; the calling test goes on and
        // fails at its next check of the board.
        ASSERT_GE(row, 0);
        int first = 0, end = 0;
        playlist.zShownRows(first, end);
        // Rows count from 0 here, while the scroll call is given row + 1. Scrolling can change the
        // first shown row, so the range is read again before the click point is worked out from
        // it.
        if (row < first || row > end) playlist.zSetRowFirstLast(row + 1, 0);
        playlist.zShownRows(first, end);
        for (const tagRowPiece& p : playlist.rows[static_cast<std::size_t>(row)].pieces) {
            if (p.line != line || p.ply != ply) continue;
            // Aims at the middle of the piece's first character, below a top margin of 2 pixels.
            // With an 8 by 16 font, column 7 on the third shown row gives x = 56 + 4 = 60 and y =
            // 2 + 32 + 8 = 42.
            const QPoint point(p.x * playlist.font.x + playlist.font.x / 2,
                               2 + (row - first) * playlist.font.y + playlist.font.y / 2);
            QTest::mouseClick(rows(), Qt::LeftButton, Qt::NoModifier, point);
            settle();
            return;
        }
        ADD_FAILURE() << "no piece of that ply";
    }
};

TEST_F(PlistLinesTest, VariationsStandUnderTheMovesTheyReplace) {
    play(LESSON);
    scoresheet::zConLayout(0);
    settle();
    ASSERT_EQ(at(), std::make_pair(0, Ply(3, -1)));
    // A variation of the main line starts at column 7 and one inside it at column 9. An inner
    // variation splits its parent's row: 2. Nf3 is followed by the row of 2. Nc3, and the parent
    // resumes below with 2... d6.
    EXPECT_EQ(laidOut(), (std::vector<std::string>{
                             "1",
                             "       1... c5 2. Nf3",
                             "         2. Nc3 Nc6",
                             "       2... d6",
                             "2",
                             "       2... d6 3. d4",
                             "         3. Bc4 Be7",
                             "       3... exd4",
                             "3",
                         }));
    // Glyphs after the main line's moves as symbols, other glyphs as $n.
    EXPECT_EQ(playlist.zGlyphs(0, Mly(2, 1)), "!?");
    // The numeric glyph comes with a leading blank, whereas "!?" above is joined straight to its
    // move.
    EXPECT_EQ(playlist.zGlyphs(0, Mly(3, 1)), " $14");
    shot("plist-lines-running");

    // The columnar layout puts each variation in parentheses.
    scoresheet::zConLayout(1);
    settle();
    // The closing parenthesis belongs after a variation's last move, so that of 1... c5 stands on
    // the resumed row, behind 2... d6.
    EXPECT_EQ(laidOut(), (std::vector<std::string>{
                             "1",
                             "       (1... c5 2. Nf3",
                             "         (2. Nc3 Nc6)",
                             "       2... d6)",
                             "2",
                             "       (2... d6 3. d4",
                             "         (3. Bc4 Be7)",
                             "       3... exd4)",
                             "3",
                         }));
    shot("plist-lines-columnar");
    // Back to the layout without parentheses, which the row expected below relies on.
    scoresheet::zConLayout(0);
    settle();

    // Another notation and language: the variations' moves follow.
    w->zCommand(591, 0);
    settle();
    // Row 0 is main line move 1, so index 1 is the first variation row.
    EXPECT_EQ(laidOut()[1], "       1... P-QB4 2. N-KB3");
}

TEST_F(PlistLinesTest, DeeplyNestedVariationsStayWithinTheList) {
    // Forty variations, each in the one before at its first move: the
    // deepest are indented no further than leaves room for their moves.
    const char* const firsts[] = {"d4", "c4", "Nf3", "g3"};
    // Builds "1. e4 (1. d4 (1. c4 (1. Nf3 ..." and then closes each level with its own reply e5.
    // The four first moves take turns, so a variation differs from the one it stands in.
    std::string text = "[Event \"Deep\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n1. e4 ";
    for (int d = 0; d < 40; ++d) text += std::string("(1. ") + firsts[d % 4] + " ";
    for (int d = 0; d < 40; ++d) text += "e5) ";
    text += "e5 *\n";
    play(text);
    // Width in characters, less one, but at least 24 however narrow the list is. The inner max
    // keeps a font width of 0 from dividing.
    const int width = std::max(24, playlist.Wlist.w / std::max(playlist.font.x, 1) - 1);
    // Counts the words that are exactly one of the four first moves. Numbers and the e5 replies do
    // not match, and main line rows hold just a number, so forty variations must give forty.
    int firstMoves = 0;
    for (const std::string& row : laidOut()) {
        EXPECT_LE(static_cast<int>(row.size()), width) << row;
        std::istringstream words(row);
        for (std::string word; words >> word;)
            firstMoves += std::find(std::begin(firsts), std::end(firsts), word) != std::end(firsts) ? 1 : 0;
    }
    EXPECT_EQ(firstMoves, 40);   // every variation is shown
}

TEST_F(PlistLinesTest, TheBoardFollowsClicksButtonsAndKeysThroughTheLines) {
    play(LESSON);
    struct Step {
        const char* what;
        std::function<void()> act;
        int line;
        Ply ply;
        const char* placement;
    };
    const Step steps[] = {
        {"click c5", [&] { clickVariation(1, Ply(1, -1)); }, 1, Ply(1, -1),
         "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w"},
        {"Right", [&] { key(rows(), Qt::Key_Right); }, 1, Ply(2, 1),
         "rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b"},
        {"Down: the variation at this ply", [&] { key(rows(), Qt::Key_Down); }, 2, Ply(2, 1),
         "rnbqkbnr/pp1ppppp/8/2p5/4P3/2N5/PPPP1PPP/R1BQKBNR b"},
        {"Down at the last line", [&] { key(rows(), Qt::Key_Down); }, 2, Ply(2, 1),
         "rnbqkbnr/pp1ppppp/8/2p5/4P3/2N5/PPPP1PPP/R1BQKBNR b"},
        {">", [&] { press(pl()->button(615)); }, 2, Ply(2, -1),
         "r1bqkbnr/pp1ppppp/2n5/2p5/4P3/2N5/PPPP1PPP/R1BQKBNR w"},
        {"Right at its end", [&] { key(rows(), Qt::Key_Right); }, 2, Ply(2, -1),
         "r1bqkbnr/pp1ppppp/2n5/2p5/4P3/2N5/PPPP1PPP/R1BQKBNR w"},
        {"Left", [&] { key(rows(), Qt::Key_Left); }, 2, Ply(2, 1),
         "rnbqkbnr/pp1ppppp/8/2p5/4P3/2N5/PPPP1PPP/R1BQKBNR b"},
        {"Left out of it", [&] { key(rows(), Qt::Key_Left); }, 1, Ply(1, -1),
         "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w"},
        {"< into the main line", [&] { press(pl()->button(613)); }, 0, Ply(1, 1),
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b"},
        {"Right on the main line", [&] { key(rows(), Qt::Key_Right); }, 0, Ply(1, -1),
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w"},
        {"Down", [&] { key(rows(), Qt::Key_Down); }, 1, Ply(1, -1),
         "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w"},
        {"Up", [&] { key(rows(), Qt::Key_Up); }, 0, Ply(1, -1),
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w"},
        {"click exd4, two deep in another line", [&] { clickVariation(3, Ply(3, -1)); }, 3, Ply(3, -1),
         "rnbqkbnr/ppp2ppp/3p4/8/3pP3/5N2/PPP2PPP/RNBQKB1R w"},
        {"click Be7", [&] { clickVariation(4, Ply(3, -1)); }, 4, Ply(3, -1),
         "rnbqk1nr/ppp1bppp/3p4/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w"},
        {">> to the line's end stays", [&] { press(pl()->button(614)); }, 4, Ply(3, -1),
         "rnbqk1nr/ppp1bppp/3p4/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w"},
        {"<< to the start", [&] { press(pl()->button(612)); }, 0, Ply(0, -1),
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w"},
        {"End", [&] { key(rows(), Qt::Key_End); }, 0, Ply(3, -1),
         "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        // The board and the play list keep their own line and ply, so both are checked after each
        // step, and the selection below as well.
        EXPECT_EQ(at(), std::make_pair(s.line, s.ply));
        EXPECT_EQ(playlist.iline, s.line);
        EXPECT_EQ(playlist.zCurrentPly(), s.ply);
        EXPECT_EQ(placement(), s.placement);
        // rfind from position 0 tests for a prefix: the caption must begin with "Variation"
        // exactly when the line is not 0.
        EXPECT_EQ(caption().rfind("Variation", 0) == 0, s.line != 0) << caption();
        EXPECT_TRUE(playlist.sel.selected);
        EXPECT_EQ(playlist.sel.line, s.line);
        EXPECT_EQ(playlist.sel.pply, s.ply);
    }
    EXPECT_TRUE(boxes().empty());
    // Back on the main line the board's tables are the game's again: steps
    // back and forth along it make the game's plays.
    press(pl()->button(612));
    press(pl()->button(614));
    EXPECT_EQ(placement(), "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w");
}

TEST_F(PlistLinesTest, AViewAndAMoveByHandLeaveTheVariation) {
    play(LESSON);
    clickVariation(4, Ply(3, 1));
    ASSERT_EQ(at(), std::make_pair(4, Ply(3, 1)));
    shot("plist-lines-in-variation");
    // A view of the game is written from its main line, with its variations.
    w->zCommand(599, 1);
    settle();
    EXPECT_EQ(at(), std::make_pair(0, Ply(2, 1)));
    const std::string view = edit().text();
    EXPECT_NE(view.find("3. Bc4 Be7"), std::string::npos) << view;
    EXPECT_NE(view.find("3. Bb5"), std::string::npos) << view;
    w->zCommand(599, 0);
    settle();

    // A move made by hand in a variation: the route there becomes the game.
    clickVariation(1, Ply(2, 1));   // 1. e4 c5 2. Nf3
    // File and rank count from 0. Both squares must be set before command 630, which makes the
    // move from them.
    vboard->from = {3, 6};          // d7
    vboard->to = {3, 5};            // d6
    w->zCommand(630, 0);
    settle();
    EXPECT_EQ(at(), std::make_pair(0, Ply(2, -1)));
    // The game is now 1. e4 c5 2. Nf3 d6 alone: the former main line after 1. e4 and the other
    // variations are gone.
    EXPECT_FALSE(playlist.zHasVariations());
    EXPECT_EQ(playlist.zLastPly(), Mly(2, -1));
    EXPECT_EQ(playlist.zGetStrplay(GFPGN, "SAN", 1, -1, nullptr), "c5");
    EXPECT_EQ(playlist.zGetStrplay(GFPGN, "SAN", 2, 1, nullptr), "Nf3");
    EXPECT_EQ(playlist.zGetStrplay(GFPGN, "SAN", 2, -1, nullptr), "d6");
    EXPECT_EQ(caption().substr(0, 11), "2  ... d6  ");
    press(pl()->button(612));
    press(pl()->button(614));
    EXPECT_EQ(placement(), "rnbqkbnr/pp2pppp/3p4/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R w");
}

TEST_F(PlistLinesTest, AVariationWithAnIllegalMoveShowsItsRestUnplayed) {
    play("[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n1. e4 e5 (1... c5 2. Ke3 Nc6) 2. Nf3 *\n");
    // The king cannot reach e3 from e1. From that move on the text is shown without move numbers,
    // since the moves have no ply of their own.
    EXPECT_EQ(laidOut(), (std::vector<std::string>{"1", "       1... c5 Ke3 Nc6", "2"}));
    clickVariation(1, Ply(1, -1));
    EXPECT_EQ(at(), std::make_pair(1, Ply(1, -1)));
    // 1... c5 is the last move that could be played, so Right stays there and the forward button
    // is disabled.
    key(rows(), Qt::Key_Right);
    EXPECT_EQ(at(), std::make_pair(1, Ply(1, -1)));
    EXPECT_FALSE(pl()->button(615)->isEnabled());
}

TEST_F(PlistLinesTest, TheCommentAfterAVariationsMoveIsShownInTheText) {
    play("[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n1. e4 e5 (1... c5 2. Nf3\n{The open Sicilian} d6) 2. Nf3 *\n");
    EXPECT_FALSE(text()->marker()->isVisible());
    clickVariation(1, Ply(1, -1));
    EXPECT_FALSE(text()->marker()->isVisible());
    key(rows(), Qt::Key_Right);
    ASSERT_EQ(at(), std::make_pair(1, Ply(2, 1)));
    ASSERT_TRUE(text()->marker()->isVisible());
    // The comment opens the sixth line of the text, after three tags, a blank line and the first
    // line of moves. zLineTop counts from 0, hence 6 - 1.
    EXPECT_EQ(text()->marker()->y(), text()->editWidget()->zLineTop(6 - 1));
    EXPECT_EQ(text()->marker()->palette().color(QPalette::Window), QColor(0, 127, 0));
}

TEST_F(PlistLinesTest, ASetUpGameWithVariationsAtItsFirstPly) {
    // Black moves first; a variation replaces that ply, and one of its own replaces its first ply.
    play("[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n[SetUp \"1\"]\n"
         "[FEN \"6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1\"]\n\n"
         "1... h6 (1... g6 (1... Kf8 2. Rd8#) 2. Rd8#) 2. Rd8+ Kh7 *\n");
    // The file writes 2. Rd8# in both variations, but the list shows Rd8+: the king can still go
    // to g7 or e7, so the sign follows the position and not the file.
    EXPECT_EQ(laidOut(), (std::vector<std::string>{"1", "       1... g6", "         1... Kf8 2. Rd8+",
                                                   "       2. Rd8+", "2"}));
    struct Step {
        const char* what;
        Qt::Key key;
        int line;
        Ply ply;
        const char* placement;
    };
    const Step steps[] = {
        {"Home", Qt::Key_Home, 0, Ply(1, 1), "6k1/5ppp/8/8/8/8/5PPP/3R2K1 b"},
        {"Right", Qt::Key_Right, 0, Ply(1, -1), "6k1/5pp1/7p/8/8/8/5PPP/3R2K1 w"},
        {"Down", Qt::Key_Down, 1, Ply(1, -1), "6k1/5p1p/6p1/8/8/8/5PPP/3R2K1 w"},
        {"Down, one deeper", Qt::Key_Down, 2, Ply(1, -1), "5k2/5ppp/8/8/8/8/5PPP/3R2K1 w"},
        {"Down at the last", Qt::Key_Down, 2, Ply(1, -1), "5k2/5ppp/8/8/8/8/5PPP/3R2K1 w"},
        {"Up", Qt::Key_Up, 1, Ply(1, -1), "6k1/5p1p/6p1/8/8/8/5PPP/3R2K1 w"},
        {"Up to the main line", Qt::Key_Up, 0, Ply(1, -1), "6k1/5pp1/7p/8/8/8/5PPP/3R2K1 w"},
        {"Up at the first", Qt::Key_Up, 0, Ply(1, -1), "6k1/5pp1/7p/8/8/8/5PPP/3R2K1 w"},
        {"Down", Qt::Key_Down, 1, Ply(1, -1), "6k1/5p1p/6p1/8/8/8/5PPP/3R2K1 w"},
        {"Down", Qt::Key_Down, 2, Ply(1, -1), "5k2/5ppp/8/8/8/8/5PPP/3R2K1 w"},
        {"Right: check", Qt::Key_Right, 2, Ply(2, 1), "3R1k2/5ppp/8/8/8/8/5PPP/6K1 b"},
        {"Left", Qt::Key_Left, 2, Ply(1, -1), "5k2/5ppp/8/8/8/8/5PPP/3R2K1 w"},
        {"Left out to the set-up position", Qt::Key_Left, 0, Ply(1, 1), "6k1/5ppp/8/8/8/8/5PPP/3R2K1 b"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        key(rows(), s.key);
        EXPECT_EQ(at(), std::make_pair(s.line, s.ply));
        EXPECT_EQ(placement(), s.placement);
    }
    EXPECT_EQ(caption(), "Black to play");
}

}  // namespace
