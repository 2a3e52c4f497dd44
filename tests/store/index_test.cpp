#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ereport.h"
#include "storetest.h"
#include "store/textbuf.h"

namespace {

using Index = StoreTest;

TEST_F(Index, DisplayLines) {
    struct Case {
        std::string white, black, gline;
    } cases[] = {
        {std::string(19, 'W'), std::string(21, 'B'), std::string(19, 'W') + " - " + std::string(17, 'B')},
        {"", "", " - "},
        {"Tal", "", "Tal - "},
        {std::string(50, 'W'), "Botvinnik", std::string(39, 'W')},
    };
    for (const Case& c : cases) {
        zInxDefine(1, 0, 0, 10, 0, DRAW, c.white.c_str(), c.black.c_str());
        EXPECT_EQ(zInxEntry(1)->gline, c.gline);
    }
}

TEST_F(Index, FlagsAndTheSizeTheyMove) {
    gfile.ngames = 2;
    gfile.fsize = 1000;
    zInxDefine(1, 0, 0, 300, 0, WHITEWIN, "Tal", "Botvinnik");
    zInxDefine(2, 0, 302, 200, 0, DRAW, "Smyslov", "Keres");
    gfile.zSetDeleted(2, 1);
    gfile.zSetAdded(1, 1);
    EXPECT_EQ(gfile.fsize, 800);
    EXPECT_EQ(gfile.zIsDeleted(2), GAME_DELETED);
    EXPECT_EQ(gfile.zIsAdded(1), GAME_ADDED);
    EXPECT_EQ(gfile.zIsEdited(1), 0);

    GameResult gr = GRUNK;
    char gl[40] = "";
    int fg = -1, fe = -1, fa = -1, fd = -1;
    zGetGlistInfo(2, gr, gl, fg, fe, fa, fd);
    EXPECT_EQ(gr, DRAW);
    EXPECT_STREQ(gl, "Smyslov - Keres");
    EXPECT_EQ(fg, 0);
    EXPECT_EQ(fe, 0);
    EXPECT_EQ(fa, 0);
    EXPECT_NE(fd, 0);
    // Numbers outside the index leave the caller's values alone.
    zGetGlistInfo(3, gr, gl, fg, fe, fa, fd);
    zGetGlistInfo(0, gr, gl, fg, fe, fa, fd);
    EXPECT_STREQ(gl, "Smyslov - Keres");

    gfile.zSetDeleted(2, 0);
    EXPECT_EQ(gfile.fsize, 1000);
    // Making an entry again clears its flags.
    zInxDefine(1, 0, 0, 300, 0, WHITEWIN, "Tal", "Botvinnik");
    EXPECT_EQ(gfile.zIsAdded(1), 0);
    // Out of range: no entry, no harm.
    gfile.zSetEdited(gfile.ngames + 5, 1);
    EXPECT_EQ(gfile.zIsEdited(-1), 0);
}

TEST_F(Index, StatusLines) {
    struct Case {
        FileState state;
        long fsize;
        int games, readonly, modified;
        const char *msg1, *msg2;
    } cases[] = {
        {CLOSED, 100, 3, 0, 0, "", ""},
        {OPENED, 4711, 12, 0, 1, "Current file:  /tmp/x.pgn", "Size: 4711 bytes,  Games: 12,  r/w,  mod."},
        {NEW, 0, 0, 0, 0, "New file", "Size: 0,  r/w"},
        {READING, 50, 0, 0, 0, "Reading:  /tmp/x.pgn", "Size: 50,  r/w"},
        {WRITING, -20, 2, 1, 0, "Saving:  /tmp/x.pgn", "Size: 0 bytes,  Games: 2,  r/o"},
    };
    for (const Case& c : cases) {
        std::snprintf(gfile.filename, sizeof gfile.filename, "/tmp/x.pgn");
        gfile.state = c.state;
        gfile.fsize = c.fsize;
        gfile.ngames = c.games;
        gfile.readonly = c.readonly;
        gfile.modified = c.modified;
        gfile.zUpdateMsg1();
        gfile.zUpdateMsg2();
        EXPECT_EQ(views.glist.msg1, c.msg1);
        EXPECT_EQ(views.glist.msg2, c.msg2);
    }
    EXPECT_EQ(gfile.fsize, 0);   // a negative size is stored as 0
}

TEST_F(Index, ReadingAGameIntoTheWindow) {
    std::string text = "[White \"Tal\"]\n[Black \"Botvinnik\"]\n[Date \"1960\"]\n\n1. e4 e5 1-0\n";
    std::string path = write("games.pgn", text + "\nstray line\n");
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    ASSERT_EQ(gfile.ngames, 2);

    EXPECT_EQ(gfile.zReadGame(1), 0);
    EXPECT_EQ(gfile.selgame, 1);
    EXPECT_EQ(views.gtext.edit.text(), platform::zToCrLf(text));
    EXPECT_EQ(views.gtext.source, 1);
    EXPECT_EQ(views.gtext.format, "PGN");
    EXPECT_FALSE(views.gtext.modifiedShown);
    // Verified with errors recorded: the bad date, one beep.
    EXPECT_EQ(normal.ngerrors, 1);
    EXPECT_EQ(ZGETERRORRECORD(1)->entry, 52);
    EXPECT_EQ(host.beepCount(), 1);

    EXPECT_EQ(gfile.zReadGame(2), 0);
    EXPECT_EQ(views.gtext.format, "UNK");

    // Outside the index: a beep, the selection stays.
    host.clear();
    EXPECT_EQ(gfile.zReadGame(3), 1);
    EXPECT_EQ(gfile.zReadGame(0), 1);
    EXPECT_EQ(host.beepCount(), 2);
    EXPECT_EQ(gfile.selgame, 2);

    // A deleted game leaves the window empty.
    gfile.zSetDeleted(1, 1);
    EXPECT_EQ(gfile.zReadGame(1), 1);
    EXPECT_EQ(views.gtext.edit.text(), "");
    EXPECT_EQ(views.gtext.source, 0);

    // A game held in memory comes from its block.
    HBLOCK h = zBlockAlloc("Tal - Smyslov\r\n1.e4 c6 1/2\r\n");
    zInxDefine(2, h, -1, 27, 0, DRAW, "Tal", "Smyslov");
    EXPECT_EQ(gfile.zReadGame(2), 0);
    EXPECT_EQ(views.gtext.edit.text(), "Tal - Smyslov\r\n1.e4 c6 1/2\r\n");
    EXPECT_EQ(views.gtext.format, "NTR");

    // The file is gone from its folder: its games are still read from the file as it was opened.
    std::filesystem::remove(path);
    host.clear();
    gfile.zSetDeleted(1, 0);
    EXPECT_EQ(gfile.zReadGame(1), 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(views.gtext.edit.text(), platform::zToCrLf(text));
}

TEST_F(Index, AGameLongerThanTheOldBufferIsShownWhole) {
    std::string big = "[White \"Tal\"]\n\n";
    while (big.size() < 40000) big += "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6\n";
    big += "1-0\n";
    std::string path = write("big.pgn", big);
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    host.clear();
    EXPECT_EQ(gfile.zReadGame(1), 0);
    EXPECT_EQ(views.gtext.edit.text(), platform::zToCrLf(big));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(Index, BufferSizing) {
    struct Step {
        int request, size;
    } steps[] = {
        {100, 4000}, {12000, 14000}, {3000, 14000}, {12000, 14000}, {13500, 15500}, {40000, 42000},
        {MAXGAMETEXT + 10, MAXBUFFER}, {10, MAXBUFFER},
    };
    for (const Step& s : steps) {
        ASSERT_EQ(zAllocateBuffer(s.request), 1);
        EXPECT_EQ(zBufferSize(), s.size) << s.request;
        EXPECT_STREQ(zBufferText(), "");
    }
}

TEST_F(Index, ClipboardTransfers) {
    struct Case {
        std::optional<std::string> clip;
        int result;
        int size;   // of the buffer afterwards, 0 for untouched
    } cases[] = {
        {std::string(MAXBUFFER - 1, 'a'), 0, MAXBUFFER},
        {std::string(MAXBUFFER, 'a'), 2, 0},
        {std::nullopt, 1, 0},
        {std::string("1. e4 e5\n"), 0, 4000},
    };
    for (const Case& c : cases) {
        zFreeBuffer();
        host.clipboard = c.clip;
        EXPECT_EQ(zClipToBuffer(), c.result);
        EXPECT_EQ(zBufferSize(), c.size);
        if (c.result == 0) {
            EXPECT_EQ(zBufferText(), *c.clip);
        }
    }

    views.gtext.edit.setText("1. d4 d5\n2. c4");
    zEditToClip(views.gtext.edit);
    EXPECT_EQ(host.clipboard, std::optional<std::string>("1. d4 d5\r\n2. c4"));
    EXPECT_EQ(zEditToBuffer(views.gtext.edit), 1);
    EXPECT_STREQ(zBufferText(), "1. d4 d5\r\n2. c4");

    // An edit text the buffer cannot hold is refused, the buffer keeps its text.
    views.gtext.edit.setText(std::string(MAXBUFFER, 'x'));
    host.clear();
    EXPECT_EQ(zEditToBuffer(views.gtext.edit), 0);
    EXPECT_STREQ(zBufferText(), "1. d4 d5\r\n2. c4");
    EXPECT_EQ(boxes().size(), 1u);
}

}  // namespace

namespace {

// Each fault of the index that zIndexIsOk must see, made on a sound index
// of three games scanned from a file.
TEST_F(Index, IndexCheckSeesEachFault) {
    const std::string path = write("three.pgn", "1. e4 e5 1-0\n\n1. d4 d5 0-1\n\n1. c4 c5 1/2-1/2\n");
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    ASSERT_EQ(gfile.ngames, 3);
    ASSERT_TRUE(gfile.zIndexIsOk(true));
    const tagTextGame sound[3] = {*zInxEntry(1), *zInxEntry(2), *zInxEntry(3)};
    const HBLOCK block = zBlockAlloc("1. e4 e5 1-0");
    const struct {
        const char* fault;
        void (*make)(HBLOCK block);
        bool inOrderStill;   // still sound when the file's order is not asked for
    } cases[] = {
        {"past the end of the file", [](HBLOCK) { zInxEntry(3)->size = 400; }, false},
        {"before the start of the file", [](HBLOCK) { zInxEntry(1)->startpos = -2; }, false},
        {"two games share bytes", [](HBLOCK) { zInxEntry(2)->startpos = zInxEntry(1)->startpos + 3; }, false},
        {"out of the file's order", [](HBLOCK) { std::swap(*zInxEntry(1), *zInxEntry(3)); }, true},
        {"an added game in the file", [](HBLOCK) { zInxEntry(2)->status = GAME_ADDED; }, false},
        {"an unknown flag", [](HBLOCK) { zInxEntry(2)->status = 128; }, false},
        {"a block with an offset", [](HBLOCK b) { zInxEntry(2)->hBlock = b; }, false},
        {"a block of another size",
         [](HBLOCK b) { *zInxEntry(2) = tagTextGame{-1, 5, b, GAME_ADDED, GRUNK, {}}; }, false},
        {"a block that is gone", [](HBLOCK) { *zInxEntry(2) = tagTextGame{-1, 12, 999999, GAME_ADDED, GRUNK, {}}; },
         false},
        {"a cut game in memory",
         [](HBLOCK b) { *zInxEntry(2) = tagTextGame{-1, 12, b, GAME_ADDED | GAME_CUT, GRUNK, {}}; }, false},
        {"a short game flagged too big to show", [](HBLOCK) { zInxEntry(2)->status = GAME_HUGE; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        c.make(block);
        EXPECT_FALSE(gfile.zIndexIsOk(true));
        EXPECT_EQ(gfile.zIndexIsOk(), c.inOrderStill);
        for (int i = 0; i < 3; ++i) *zInxEntry(i + 1) = sound[i];
    }
    // A game held in memory, with its block, is sound anywhere in the list.
    *zInxEntry(2) = tagTextGame{-1, 12, block, GAME_ADDED, GRUNK, {}};
    EXPECT_TRUE(gfile.zIndexIsOk(true));
    zInxEntry(2)->hBlock = 0;
    zBlockFree(block);
}

// The edits check the index themselves in the test build: one that finds it
// broken stops there instead of carrying the fault on into a save.
TEST_F(Index, AnEditOnABrokenIndexStopsInTheTestBuild) {
    const std::string path = write("two.pgn", "1. e4 e5 1-0\n\n1. d4 d5 0-1\n");
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    zInxEntry(2)->size = 400;
    EXPECT_DEBUG_DEATH(gfile.zDeleteGame(1), "zIndexIsOk");
    zInxEntry(2)->size = 0;
}

}  // namespace
