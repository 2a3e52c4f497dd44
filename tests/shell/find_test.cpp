// GameList > Find in the program: the dialog, the list of matches with their
// own numbers and the status, F3 and Shift+F3, the edits that work on the
// real games and those that wait, Show all games, the save of the whole
// file, and the board's position as the question.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "board/boardcore.h"
#include "commands.h"
#include "shell/finddialog.h"
#include "shelltest.h"
#include "board/positionwalk.h"
#include "formats/setupfen.h"
#include "store/gamestream.h"
#include "store/gfilter.h"

namespace {

class FindTest : public ShellTest {
protected:
    // Runs command id as the menu does; the main window is active again afterwards, as the dialog leaves it.
    void command(int id) {
        w->zCommand(id, 0);
        settle();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    static std::string game(int i, const std::string& black, const std::string& moves = "1. e4 e5 2. Nf3 Nc6") {
        return "[White \"White " + std::to_string(i) + "\"]\n[Black \"" + black + "\"]\n[Result \"1-0\"]\n\n" + moves +
               " 1-0\n";
    }
};

TEST_F(FindTest, TheListShowsTheMatchesAndItsEditsWorkOnTheRealGames) {
    std::string text;
    std::vector<std::string> each;
    for (int i = 1; i <= 40; ++i) {
        each.push_back(game(i, i == 5 || i == 17 || i == 33 ? "Fischer, Robert" : "Black"));
        text += (i > 1 ? "\n" : "") + each.back();
    }
    const std::string file = write("forty.pgn", text);
    start(file);

    onModal<FindDialog>([this](FindDialog* d) {
        d->field(tagFindRequest::PLAYER)->setText(QStringLiteral("FISCHER"));
        QDir().mkpath(QStringLiteral(CORVANE_SHOTS));
        EXPECT_TRUE(d->grab().save(QStringLiteral(CORVANE_SHOTS "/find-dialog.png")));
        QTest::mouseClick(d->ok(), Qt::LeftButton);
    });
    command(CMD_FIND);
    ASSERT_TRUE(gfilter.zIsOn());
    EXPECT_EQ(glist.zRows(), 3);
    EXPECT_EQ(glist.zGameOfRow(1), 5);
    EXPECT_EQ(glist.zGameOfRow(3), 33);
    EXPECT_NE(glist.msg2.find("Games: 3 of 40 shown"), std::string::npos) << glist.msg2;
    EXPECT_EQ(glist.msg1.rfind("Found games of:", 0), 0u) << glist.msg1;
    shot("find-list");

    // A click on the second line takes game 17; F3 and Shift+F3 step through the matches.
    clickLine(2);
    EXPECT_EQ(gfile.selgame, 17);
    key(list()->area(), Qt::Key_F3);
    EXPECT_EQ(gfile.selgame, 33);
    key(list()->area(), Qt::Key_F3);
    EXPECT_EQ(gfile.selgame, 33) << "no match after the last";
    key(list()->area(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(gfile.selgame, 17);
    EXPECT_NE(edit().text().find("White 17"), std::string::npos);

    // Deleting works on the real game; placing one waits, and says why.
    w->zCommand(CMD_GLISTCUT, 0);
    settle();
    EXPECT_TRUE(gfile.zIsDeleted(17));
    EXPECT_EQ(glist.zGlistIsBefore(), 0);
    EXPECT_EQ(glist.zGlistIsAfter(), 0);
    QPushButton* add = zGtextWindow()->button(CMD_ADDGAME);
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_NE(add->toolTip().indexOf(QStringLiteral("Show all games")), -1);
    EXPECT_FALSE(w->zAction(CMD_ADDGAME)->isEnabled());

    // Show all games: every game again, the deleted one grey among them.
    key(list()->area(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(gfilter.zIsOn());
    EXPECT_EQ(glist.zRows(), 40);
    EXPECT_NE(glist.msg2.find("Games: 40"), std::string::npos) << glist.msg2;
    EXPECT_TRUE(add->isEnabled());

    // The save writes the whole file, without the deleted match.
    w->zCommand(CMD_SAVE, 0);
    settle();
    std::string expected;
    for (int i = 1; i <= 40; ++i) {
        if (i != 17) expected += (expected.empty() ? "" : "\n") + each[static_cast<std::size_t>(i - 1)];
    }
    EXPECT_EQ(slurp(file), expected);
}

TEST_F(FindTest, TheBoardAsItStandsIsTheQuestion) {
    // Game 2 reaches game 1's last position by another order of moves.
    const std::string file = write("three.pgn", game(1, "a", "1. e4 c5 2. Nf3 d6 3. d4 cxd4") + "\n" +
                                                    game(2, "b", "1. Nf3 c5 2. e4 d6 3. d4 cxd4 4. Nxd4") + "\n" +
                                                    game(3, "c", "1. d4 d5"));
    start(file);
    clickLine(1);
    w->zCommand(CMD_PLAY, 0);
    settle();
    auto findPosition = [this] {
        onModal<FindDialog>([](FindDialog* d) {
            // The dialog keeps what was asked last: only the position now.
            for (int f = 0; f < tagFindRequest::NFIELDS; ++f) d->field(f)->clear();
            d->position()->setChecked(true);
            QTest::mouseClick(d->ok(), Qt::LeftButton);
        });
        command(CMD_FIND);
        std::vector<int> rows;
        for (int r = 1; r <= glist.zRows(); ++r) rows.push_back(glist.zGameOfRow(r));
        return rows;
    };
    EXPECT_EQ(findPosition(), (std::vector<int>{1, 2}));
    // Back to the start of the game: every game stands there.
    w->zCommand(CMD_BEGIN, 0);
    settle();
    EXPECT_EQ(findPosition(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(std::string(normal.black_player), "a") << "the shown game's header record";
}

TEST_F(FindTest, TheDialogNamesTheFieldToCorrect) {
    start(write("one.pgn", game(1, "x")));
    bool stayed = false;
    onModal<FindDialog>([&](FindDialog* d) {
        d->field(tagFindRequest::ECOFROM)->setText(QStringLiteral("B99"));
        d->field(tagFindRequest::ECOTO)->setText(QStringLiteral("B20"));
        QTest::mouseClick(d->ok(), Qt::LeftButton);
        stayed = d->isVisible();
        EXPECT_EQ(d->field(tagFindRequest::ECOFROM)->selectedText(), QStringLiteral("B99"));
    });
    w->zCommand(CMD_FIND, 0);
    settle();
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(gfilter.zIsOn());
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back(), "The ECO range starts after its end.");
}

// The search reads each game's header once for the criteria and the
// position alike: it finds what reading every game whole finds (as corvane-cli
// find reads them), in every format, from set-up positions too, for every
// position some game of the file passes through.
TEST_F(FindTest, APositionIsFoundAsReadingEachGameWholeFindsIt) {
    for (const std::string& file : {sample("classics.pgn"), sample("classics.nic"), sample("classics.ntr"),
                                    sample("miniatures.txt"), sample("mixed.txt"),
                                    std::string(CORVANE_TEST_DATA "/setup.pgn")}) {
        SCOPED_TRACE(file);
        GameStream games;
        ASSERT_TRUE(games.zOpen(file.c_str()));
        std::vector<std::pair<Normal, MoveText>> read;
        while (games.zNextGame()) {
            read.emplace_back();
            if (games.zReadGame(read.back().first, read.back().second) != 0) read.back().first.format = GFUNK;
        }
        host.clear();
        zResetStore();
        zAllocGameIndex();
        ASSERT_NE(gfile.zReadFile(file.c_str()), READ_FAILED);
        ASSERT_EQ(gfile.ngames, static_cast<int>(read.size()));
        // Where each game stands half way and at its end.
        std::vector<std::string> fens;
        for (const auto& [hdr, moves] : read) {
            tagStartPos start;
            std::string why;
            if (hdr.format == GFUNK || zGameStart(hdr, start, why) != FEN_OK) continue;
            for (const int n : {hdr.nmoves / 2, static_cast<int>(hdr.nmoves)}) {
                Board board;
                zGameToBoard(&board, start, moves, n, n == hdr.nmoves ? hdr.lastcolor : -1, hdr.gameresult);
                fens.push_back(zBoardToFen(board));
            }
        }
        fens.push_back("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -");
        fens.push_back("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
        std::size_t found = 0;
        for (const std::string& fen : fens) {
            tagSought sought;
            std::string why;
            ASSERT_EQ(zSoughtFromFen(fen, sought, why), 0) << fen << ": " << why;
            std::vector<int32_t> whole;
            for (std::size_t g = 0; g < read.size(); ++g) {
                if (read[g].first.format == GFUNK) continue;
                if (zFirstPlyReaching(sought, read[g].first, read[g].second) >= 0) whole.push_back(static_cast<int32_t>(g + 1));
            }
            EXPECT_EQ(zFindInIndex(FindCriteria{}, &sought).games, whole) << fen;
            found += whole.size();
        }
        EXPECT_GE(fens.size(), 3u);
        EXPECT_GE(found, fens.size() - 2) << "each game reaches its own two positions at least";
    }
}

}  // namespace
