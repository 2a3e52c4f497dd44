#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edittest.h"
#include "store/textbuf.h"

namespace {

using Edit = EditTest;
using V = std::vector<std::string>;

constexpr int kGame = 39;   // bytes of each game of games(n)

TEST_F(Edit, DeleteUndoAndMoveKeepOrderFlagsAndSize) {
    struct Step {
        char op;   // 'd' delete, 'u' undo, 'b' move before, 'a' move after
        int i, j;
        int result;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        V order;
        long grow;   // change of fsize
        int modified;
        std::vector<int> deleted;
    } cases[] = {
        {"delete and undo", {{'d', 3, 0, 1}, {'u', 3, 0, 1}}, {"g1", "g2", "g3", "g4", "g5", "g6"}, 0, 1, {}},
        {"delete twice counts once", {{'d', 3, 0, 1}, {'d', 3, 0, 1}}, {"g1", "g2", "g3", "g4", "g5", "g6"}, -kGame, 1,
         {3}},
        {"cut 5, insert before 6", {{'d', 5, 0, 1}, {'b', 5, 6, 1}}, {"g1", "g2", "g3", "g4", "g5", "g6"}, 2, 1, {}},
        {"cut 5, insert after 2", {{'d', 5, 0, 1}, {'a', 5, 2, 1}}, {"g1", "g2", "g5", "g3", "g4", "g6"}, 2, 1, {}},
        {"cut 2, insert after 5", {{'d', 2, 0, 1}, {'a', 2, 5, 1}}, {"g1", "g3", "g4", "g5", "g2", "g6"}, 2, 1, {}},
        {"cut 6, insert before 1", {{'d', 6, 0, 1}, {'b', 6, 1, 1}}, {"g6", "g1", "g2", "g3", "g4", "g5"}, 2, 1, {}},
        {"cut 1, insert after 6", {{'d', 1, 0, 1}, {'a', 1, 6, 1}}, {"g2", "g3", "g4", "g5", "g6", "g1"}, 2, 1, {}},
        {"moving an uncut game changes neither size nor modified", {{'a', 1, 3, 1}},
         {"g2", "g3", "g1", "g4", "g5", "g6"}, 0, 0, {}},
        {"a cut game moved next to itself is back as it was", {{'d', 4, 0, 1}, {'b', 4, 4, 1}},
         {"g1", "g2", "g3", "g4", "g5", "g6"}, 0, 1, {}},
        {"after itself too", {{'d', 4, 0, 1}, {'a', 4, 4, 1}}, {"g1", "g2", "g3", "g4", "g5", "g6"}, 0, 1, {}},
        {"undo of an uncut game", {{'u', 4, 0, 1}}, {"g1", "g2", "g3", "g4", "g5", "g6"}, 0, 0, {}},
        {"numbers out of range", {{'d', 0, 0, 0}, {'d', 7, 0, 0}, {'u', 7, 0, 0}, {'a', 1, 7, 0}, {'b', 0, 2, 0}},
         {"g1", "g2", "g3", "g4", "g5", "g6"}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open("six.pgn", games(6));
        const long before = gfile.fsize;
        for (const Step& s : c.steps) {
            int r = s.op == 'd' ? gfile.zDeleteGame(s.i)
                  : s.op == 'u' ? gfile.zUndoGame(s.i)
                                : gfile.zMoveGame(s.i, s.j, s.op == 'a');
            EXPECT_EQ(r, s.result) << s.op << s.i;
        }
        EXPECT_EQ(order(), c.order);
        EXPECT_EQ(gfile.fsize - before, c.grow);
        EXPECT_EQ(gfile.modified, c.modified);
        std::vector<int> deleted;
        for (int i = 1; i <= gfile.ngames; ++i) {
            if (gfile.zIsDeleted(i)) deleted.push_back(i);
        }
        EXPECT_EQ(deleted, c.deleted);
        EXPECT_EQ(gfile.ngames, 6);
        EXPECT_TRUE(boxes().empty());
    }
    EXPECT_EQ(views.glist.msg2, "Size: " + std::to_string(gfile.fsize) + " bytes,  Games: 6,  r/w");
}

TEST_F(Edit, RefusalsChangeNothing) {
    const int blocks = zBlockCount();
    // No file: delete and replace say so; add starts a new file instead.
    EXPECT_EQ(gfile.zReplaceGame(typed(pgn("a", "b"))), 0);
    gfile.ngames = 1;   // a delete checks the game's number first
    EXPECT_EQ(gfile.zDeleteGame(1), 0);
    gfile.ngames = 0;
    EXPECT_EQ(boxes(), V(2, "No file has been opened."));
    EXPECT_EQ(captions(), V(2, "Corvane"));

    open("three.pgn", games(3));
    host.clear();
    EXPECT_EQ(gfile.zReplaceGame(typed(pgn("a", "b"))), 0);
    EXPECT_EQ(boxes(), V{"No game is selected."});

    // While a scan or a save runs every edit beeps and refuses.
    host.clear();
    gfile.selgame = 1;
    for (FileState busy : {READING, WRITING}) {
        gfile.state = busy;
        EXPECT_EQ(gfile.zDeleteGame(1), 0);
        EXPECT_EQ(gfile.zUndoGame(1), 0);
        EXPECT_EQ(gfile.zMoveGame(1, 3, 1), 0);
        EXPECT_EQ(gfile.zAddGame(typed(pgn("a", "b"))), 0);
        EXPECT_EQ(gfile.zReplaceGame(typed(pgn("a", "b"))), 0);
    }
    gfile.state = OPENED;
    EXPECT_EQ(host.beepCount(), 10);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(order(), (V{"g1", "g2", "g3"}));
    EXPECT_EQ(gfile.modified, 0);
    EXPECT_EQ(gfile.fsize, 3 * kGame + 2);

    // An empty text window, or one with more than a game may hold, stores nothing.
    for (const std::string& text : {std::string(), std::string(kMostStored + 1, 'x')}) {
        host.clear();
        EXPECT_EQ(gfile.zReplaceGame(typed(text)), 0);
        EXPECT_EQ(gfile.zAddGame(typed(text)), 0);
        EXPECT_EQ(host.beepCount(), 2);
    }
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(gfile.ngames, 3);
    EXPECT_EQ(gfile.modified, 0);
    EXPECT_EQ(zBlockCount(), blocks);
}

TEST_F(Edit, ReadOnlyFilesWarnAndGoOn) {
    open("three.pgn", games(3));
    gfile.readonly = 1;
    gfile.selgame = 2;
    EXPECT_EQ(gfile.zDeleteGame(1), 1);
    EXPECT_EQ(gfile.zAddGame(typed(pgn("a", "b"))), 1);
    EXPECT_EQ(gfile.zReplaceGame(typed(pgn("c", "d"))), 1);
    EXPECT_EQ(boxes(), V(3, "The file is Read-only.\r\nChanges will not be saved."));
    EXPECT_EQ(order(), (V{"g1", "g2", "g3", "c"}));   // the added game was selected
    // ... and the changes still cannot be saved under the file's own name.
    EXPECT_EQ(gfile.zSaveFileRequested(), 5);
}

TEST_F(Edit, AddingAndReplacingKeepTextsInMemory) {
    const int blocks = zBlockCount();
    // Adding with no file open starts "New file" with just that game.
    const std::string text = pgn("Tal", "Botvinnik");
    ASSERT_EQ(gfile.zAddGame(typed(text)), 1);
    // Held in the file's line end ("\r\n" for a new file), without the one at the end: the save puts it.
    const auto held = [](const std::string& t) { return platform::zToCrLf(t.substr(0, t.size() - 1)); };
    const std::string heldText = held(text);
    EXPECT_EQ(gfile.state, NEW);
    EXPECT_STREQ(gfile.filename, "New file");
    EXPECT_EQ(gfile.ngames, 1);
    EXPECT_EQ(gfile.selgame, 1);
    EXPECT_EQ(gfile.fsize, static_cast<long>(heldText.size()));
    EXPECT_EQ(gfile.modified, 1);
    const tagTextGame* e = zInxEntry(1);
    EXPECT_EQ(long{e->startpos}, -1);
    EXPECT_EQ(e->size, static_cast<int>(heldText.size()));
    EXPECT_STREQ(zBlockText(e->hBlock), heldText.c_str());
    EXPECT_STREQ(e->gline, "Tal - Botvinnik");
    EXPECT_EQ(e->gameresult, WHITEWIN);
    EXPECT_NE(gfile.zIsAdded(1), 0);
    EXPECT_EQ(views.glist.msg1, "New file");
    EXPECT_EQ(views.glist.msg2, "Size: " + std::to_string(heldText.size()) + " bytes,  Games: 1,  r/w,  mod.");

    // Replacing an added game: edited, no longer added, the old block freed.
    const std::string longer = pgn("Tal", "Smyslov", "1. e4 c5 2. Nf3 d6 0-1");
    ASSERT_EQ(gfile.zReplaceGame(typed(longer)), 1);
    EXPECT_EQ(gfile.zIsAdded(1), 0);
    EXPECT_NE(gfile.zIsEdited(1), 0);
    EXPECT_EQ(gfile.fsize, static_cast<long>(held(longer).size()));
    EXPECT_EQ(zInxEntry(1)->gameresult, BLACKWIN);
    EXPECT_EQ(zBlockCount(), blocks + 1);

    // Replacing a cut game: edited and no longer cut; its old size left fsize when it was cut.
    open("three.pgn", games(3));
    const long full = gfile.fsize;
    gfile.zDeleteGame(2);
    gfile.selgame = 2;
    ASSERT_EQ(gfile.zReplaceGame(typed(longer)), 1);
    EXPECT_EQ(gfile.zIsDeleted(2), 0);
    EXPECT_NE(gfile.zIsEdited(2), 0);
    EXPECT_EQ(gfile.fsize, full - kGame + static_cast<long>(longer.size() - 1));   // a "\n" file
    EXPECT_EQ(order(), (V{"g1", "Tal", "g3"}));
}

}  // namespace
