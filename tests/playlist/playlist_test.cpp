/*
 * Stores plies in the play list, adds annotations and comment markers to them, and checks the
 * texts, widths and counters that come back. The list is one module-wide object, so the fixture
 * resets it around each test, and the piece letters come from the Config handed over by
 * zKeepParams. A ply must be stored before it is annotated, because storing it again drops the
 * annotation, while comment markers outlast both storing and a reset. The last test covers the
 * stepping and ordering of plies on which the counters rest.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixedstr.h"
#include "mly.h"
#include "playlist.h"

namespace {

using scoresheet::playlist;

// Indexes into langs, which must stay in step with the order of that table.
constexpr int CZECH = 0, DUTCH = 2, ENGLISH = 3, FRENCH = 6, GERMAN = 7, HUNGARIAN = 8, POLISH = 12;

class PlayListTest : public ::testing::Test {
protected:
    // The module reads this object at rendering time. A language set after zKeepParams therefore
    // takes effect at once, without storing the plies again.
    Config cfg;

    void SetUp() override {
        scoresheet::zModuleReset();
        scoresheet::zKeepParams(nullptr, &cfg);
        // Needed after zModuleReset, which leaves the last ply at (0, 1). The reset moves it to
        // (0, -1), the ply just before White's first.
        ZPLISTRESET();
    }
    void TearDown() override { scoresheet::zModuleReset(); }

    // Takes the first six characters of the entry, one letter for each kind of man, and leaves out
    // whatever follows them.
    void zUseLang(int index) { zCopyField(cfg.lang, std::string_view(langs[index], 6)); }

    // Rendered into a buffer of exactly the documented size, so that a write
    // past it is caught.
    static std::string zStrplay(GameFormat f, const char* notation, int move, int color) {
        // The filling contains no terminator, so the returned string ends only where ZGETSTRPLAY
        // has written one.
        std::vector<char> out(STRPLAYLEN, '#');
        ZGETSTRPLAY(f, notation, move, color, out.data());
        return out.data();
    }
    static std::string zMoveString(const char* notation, int move, int color) {
        std::vector<char> out(MOVESTRINGLEN, '#');
        ZGETMOVESTRING(GFPGN, notation, move, color, out.data());
        return out.data();
    }

    // A few plies as the play-through hands them over: pieces of games with
    // castling, en passant, promotions and mates (White's men move from rank 1 up).
    static void zStoreSample() {
        // Each ply is stored with its SAN text, its EDN text and its from and to squares, file and
        // rank counted from 0. XYA and XYN are made from the squares: 4, 1, 4, 3 gives e2e4 and
        // 5254.
        ZPLISTADD(1, 1, "e4", "P-K4", 4, 1, 4, 3);
        ZPLISTADD(1, -1, "Nf6", "N-KB3", 6, 7, 5, 5);
        ZPLISTADD(5, 1, "O-O", "O-O", 4, 0, 6, 0);
        ZANNOTATE(0, CHECK, 5, 1);
        ZPLISTADD(5, -1, "exd3", "PxP e.p.", 4, 3, 3, 2);
        ZPLISTADD(20, 1, "e8", "P-K8", 4, 6, 4, 7);
        // The first argument is the man a pawn becomes, 0 for none, and its sign does not matter:
        // -3 gives a knight and 2 a rook. The second is the state after the ply, which adds + for
        // check, # for mate and nothing for stalemate.
        ZANNOTATE(-3, CHECK, 20, 1);
        ZPLISTADD(20, -1, "a1", "P-R8", 0, 1, 0, 0);
        ZANNOTATE(2, CHECKMATE, 20, -1);
        ZPLISTADD(21, 1, "Qh5", "Q-R5", 3, 0, 7, 4);
        ZANNOTATE(0, CHECKMATE, 21, 1);
        ZPLISTADD(22, 1, "d8", "P-Q8", 3, 6, 3, 7);
        ZANNOTATE(6, STALEMATE, 22, 1);  // 6 names no man a pawn becomes
        ZPLISTADD(22, -1, "Kh1", "K-R1", 8, -1, 0, 0);  // squares off the board
    }
};

// The stored texts are English, and the letters are exchanged on output, so one sample serves each
// language. GFNIC leaves out the equals sign and the check and mate signs: e8=N+ becomes e8N. A
// notation that is unknown, empty or null gives no move text, only the annotation.
TEST_F(PlayListTest, RendersEveryNotationWithAnnotationAndPieceLetters) {
    zStoreSample();
    struct Case {
        int move, color;
        const char* notation;
        int lang;
        GameFormat format;
        const char* expected;
    } cases[] = {
        {1, 1, "SAN", ENGLISH, GFPGN, "e4"},
        {1, 1, "EDN", ENGLISH, GFPGN, "P-K4"},
        {1, 1, "XYA", ENGLISH, GFPGN, "e2e4"},
        {1, 1, "XYN", ENGLISH, GFPGN, "5254"},
        {1, -1, "SAN", FRENCH, GFPGN, "Cf6"},
        {1, -1, "SAN", HUNGARIAN, GFPGN, "Hf6"},
        {1, -1, "EDN", FRENCH, GFPGN, "C-RF3"},  // every piece letter, the squares' too
        {1, -1, "XYA", FRENCH, GFPGN, "g8f6"},
        {1, -1, "XYN", FRENCH, GFPGN, "7866"},
        {5, 1, "SAN", ENGLISH, GFPGN, "O-O+"},
        {5, 1, "XYA", CZECH, GFPGN, "e1g1+"},
        {5, 1, "SAN", FRENCH, GFNIC, "O-O"},
        {5, -1, "SAN", DUTCH, GFPGN, "exd3"},
        {5, -1, "EDN", DUTCH, GFPGN, "OxO e.p."},
        {5, -1, "XYN", ENGLISH, GFPGN, "5443"},
        {20, 1, "SAN", ENGLISH, GFPGN, "e8=N+"},
        {20, 1, "SAN", GERMAN, GFPGN, "e8=S+"},
        {20, 1, "SAN", ENGLISH, GFNIC, "e8N"},
        {20, 1, "EDN", GERMAN, GFPGN, "B-K8=S+"},
        {20, 1, "XYA", ENGLISH, GFPGN, "e7e8=N+"},
        {20, -1, "SAN", ENGLISH, GFPGN, "a1=R#"},
        {20, -1, "SAN", HUNGARIAN, GFPGN, "a1=B#"},  // the Hungarian rook, not its bishop
        {20, -1, "SAN", HUNGARIAN, GFNIC, "a1B"},
        {21, 1, "SAN", POLISH, GFPGN, "Hh5#"},
        {21, 1, "XYN", ENGLISH, GFPGN, "4185#"},
        {22, 1, "SAN", ENGLISH, GFPGN, "d8"},
        {22, -1, "XYA", ENGLISH, GFPGN, "??a1"},
        {20, 1, "xya", ENGLISH, GFPGN, "=N+"},  // identifiers are case-sensitive
        {20, 1, "", GERMAN, GFNIC, "S"},
        {21, 1, nullptr, ENGLISH, GFPGN, "#"},
    };
    for (const Case& c : cases) {
        zUseLang(c.lang);
        EXPECT_EQ(zStrplay(c.format, c.notation, c.move, c.color), c.expected)
            << c.move << "/" << c.color << " " << (c.notation ? c.notation : "(null)") << " in " << langs[c.lang];
    }
}

TEST_F(PlayListTest, FallsBackToEnglishWithoutSixPieceLetters) {
    ZPLISTADD(1, 1, "Nf3", "N-KB3", 6, 0, 5, 2);
    // Three letters are too few for the six men. The whole set then falls back to English instead
    // of mixing the two, so the knight is N and not a letter from PCF.
    zCopyField(cfg.lang, "PCF");
    EXPECT_EQ(zStrplay(GFPGN, "SAN", 1, 1), "Nf3");
    // With no Config at all the English letters are used as well.
    scoresheet::zKeepParams(nullptr, nullptr);
    EXPECT_EQ(zStrplay(GFPGN, "SAN", 1, 1), "Nf3");
}

TEST_F(PlayListTest, MoveStringsCarryTheMoveNumberAndTheDots) {
    ZPLISTADD(12, 1, "Nf3", "N-KB3", 6, 0, 5, 2);
    ZPLISTADD(12, -1, "Nf6", "N-KB3", 6, 7, 5, 5);
    ZANNOTATE(0, CHECK, 12, -1);
    // The dots stand for the other side's ply: after the text for White, before it for Black.
    EXPECT_EQ(zMoveString("SAN", 12, 1), "12 Nf3  ...");
    EXPECT_EQ(zMoveString("SAN", 12, -1), "12  ... Nf6+");
    zUseLang(FRENCH);
    EXPECT_EQ(zMoveString("SAN", 12, -1), "12  ... Cf6+");
    EXPECT_EQ(zMoveString("XYN", 12, 1), "12 7163  ...");
}

TEST_F(PlayListTest, LongestTextsFitTheirBuffers) {
    // Texts beyond their fields are cut; the longest ply with the longest
    // annotation and a three-digit move number still fits the out buffers.
    ZPLISTADD(129, -1, "Qa1xh8abcdef", "QxQR8chxyzabc", 0, 0, 7, 7);
    ZANNOTATE(5, CHECKMATE, 129, -1);
    // The SAN text is cut to nine characters and the EDN text below to eleven. The annotation is
    // added after the cut, so =Q# is never lost.
    EXPECT_EQ(zStrplay(GFPGN, "SAN", 129, -1), "Qa1xh8abc=Q#");
    EXPECT_EQ(zStrplay(GFPGN, "EDN", 129, -1), "QxQR8chxyza=Q#");
    EXPECT_EQ(zMoveString("EDN", 129, -1), "129  ... QxQR8chxyza=Q#");
    // Eleven characters of text and three of annotation. The width counts both.
    EXPECT_EQ(playlist.zGetStrLen("EDN", 129, -1), 14);
}

TEST_F(PlayListTest, StoresMovesUpToTheLastMoveNumberAndIgnoresTheRest) {
    for (const int move : {129, 130, 300, MAXMOVENO}) {
        ZPLISTADD(move, 1, "Kd2", "K-Q2", 4, 0, 3, 1);
        ZPLISTADD(move, -1, "Ke7", "K-K2", 4, 7, 4, 6);
        // Returns the state it was given. The same holds further down for a move number that is
        // refused.
        EXPECT_EQ(ZANNOTATE(5, CHECK, move, -1), CHECK);
        ZPLISTADDCOMMENT(move, 1, 12);
        // Adding a ply sets the last ply directly, so the list may jump from move 130 to 300
        // without the moves between.
        EXPECT_TRUE(playlist.zLastPly() == Mly(move, -1)) << move;
        EXPECT_EQ(zStrplay(GFPGN, "SAN", move, 1), "Kd2") << move;
        EXPECT_EQ(zMoveString("EDN", move, -1), std::to_string(move) + "  ... K-K2=Q+");
        EXPECT_EQ(ZPLISTISCOMMENT(move, 1), 12) << move;
    }
    // A move that does not exist yet reads as empty.
    EXPECT_EQ(zStrplay(GFPGN, "SAN", 131, 1), "");
    EXPECT_EQ(ZPLISTISCOMMENT(131, -1), 0);

    // A full copy taken before the refused calls. Comparing both tables with it shows that nothing
    // was written at another index either.
    const Notation before = playlist;
    for (const int move : {-1, MAXMOVENO + 1}) {
        ZPLISTADD(move, 1, "Kd3", "K-Q3", 3, 1, 3, 2);
        EXPECT_EQ(ZANNOTATE(5, CHECK, move, 1), CHECK);
        ZPLISTADDCOMMENT(move, -1, 12);
        EXPECT_EQ(ZPLISTISCOMMENT(move, -1), 0);
        EXPECT_EQ(zStrplay(GFPGN, "SAN", move, 1), "");
    }
    EXPECT_TRUE(playlist.zLastPly() == before.zLastPly());
    EXPECT_TRUE(playlist.wplies == before.wplies && playlist.bplies == before.bplies);
}

TEST_F(PlayListTest, TheLastPlyAddedIsTheLastPly) {
    ZPLISTADD(10, 1, "Rd1", "R-Q1", 0, 0, 3, 0);
    ZANNOTATE(-5, CHECK, 10, 1);
    ZPLISTADD(10, -1, "Rd8", "R-Q1", 0, 7, 3, 7);
    EXPECT_TRUE(playlist.zLastPly() == Mly(10, -1));

    // A mouse move back in the game replaces the ply and its annotation.
    ZPLISTADD(10, 1, "Re1", "R-K1", 0, 0, 4, 0);
    // The last ply is the one added last, not the highest one, so it goes back from Black's tenth
    // to White's tenth.
    EXPECT_TRUE(playlist.zLastPly() == Mly(10, 1));
    EXPECT_EQ(zStrplay(GFPGN, "SAN", 10, 1), "Re1");
    EXPECT_EQ(playlist.zGetAnnLen(10, 1), 0);

    // Any colour but White's goes to Black's table, and the last ply says so.
    ZPLISTADD(11, 0, "Kg8", "K-N1", 4, 7, 6, 7);
    EXPECT_TRUE(playlist.zLastPly() == Mly(11, -1));
    EXPECT_EQ(zStrplay(GFPGN, "SAN", 11, -1), "Kg8");
}

TEST_F(PlayListTest, WidthsForTheFrame) {
    ZPLISTADD(20, 1, "e8", "P-K8", 4, 6, 4, 7);
    ZANNOTATE(3, CHECK, 20, 1);
    ZPLISTADD(20, -1, "Qh5", "Q-R5", 3, 7, 7, 4);
    ZANNOTATE(0, CHECKMATE, 20, -1);
    // The widths include the annotation: e8=N+ is 5 and P-K8=N+ is 7. The unknown notation ABC
    // leaves the annotation alone, 3.
    struct Case {
        int move, color;
        const char* notation;
        int width;
    } cases[] = {
        {20, 1, "SAN", 5}, {20, 1, "EDN", 7}, {20, 1, "XYA", 7}, {20, 1, "XYN", 7}, {20, 1, "ABC", 3},
        {20, -1, "SAN", 4}, {20, -1, "EDN", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playlist.zGetStrLen(c.notation, c.move, c.color), c.width) << c.move << c.notation;
}

TEST_F(PlayListTest, CommentMarkersSurviveResetUntilCleared) {
    ZPLISTADDCOMMENT(0, -1, 4);  // a comment before the first move
    ZPLISTADDCOMMENT(3, 1, 17);
    ZPLISTADDCOMMENT(3, 0, 21);  // any colour but White's is Black's
    ZPLISTADDCOMMENT(129, 1, 300);
    ZPLISTADD(3, 1, "Bc4", "B-B4", 5, 0, 2, 3);  // storing the ply keeps its marker
    // PlayTest::play verifies the text before it calls ZPLISTRESET, so a reset that cleared
    // markers would lose any set during that reading.
    ZPLISTRESET();                               // a play-through starts
    EXPECT_EQ(ZPLISTISCOMMENT(0, -1), 4);
    EXPECT_EQ(ZPLISTISCOMMENT(3, 1), 17);
    EXPECT_EQ(ZPLISTISCOMMENT(3, -1), 21);
    EXPECT_EQ(ZPLISTISCOMMENT(129, 1), 300);
    EXPECT_EQ(ZPLISTISCOMMENT(4, 1), 0);

    ZPLISTCLEARCOMMENTS();  // the next game is read
    for (int m : {0, 3, 129})
        for (int c : {1, -1}) EXPECT_EQ(ZPLISTISCOMMENT(m, c), 0) << m << "/" << c;
    // The ply was stored before the reset and can still be read. ZPLISTRESET puts the counters
    // back but does not wipe the stored texts, and clearing the comments leaves them alone too.
    EXPECT_EQ(zStrplay(GFPGN, "SAN", 3, 1), "Bc4");
}

TEST_F(PlayListTest, CountersAfterLoadAndAfterReset) {
    // Undoes the reset done in SetUp, so the state after loading can be seen.
    scoresheet::zModuleReset();
    EXPECT_TRUE(playlist.zFirstPly() == Mly(1, 1));
    EXPECT_TRUE(playlist.zCurrentPly() == Mly(0, 1));
    EXPECT_TRUE(playlist.zLastPly() == Mly(0, 1));

    ZPLISTADD(7, -1, "Nc6", "N-QB3", 1, 7, 2, 5);
    // Gives the counters, the scroll position and the selection values that the reset has to
    // change.
    playlist.imove = 7;
    playlist.vscroll = -3;
    playlist.sel.selected = 1;
    ZPLISTRESET();
    EXPECT_TRUE(playlist.zFirstPly() == Mly(1, 1));
    // From (0, -1) the next ply is White's first move. From the (0, 1) after loading it would be
    // (0, -1).
    EXPECT_TRUE(playlist.zCurrentPly() == Mly(0, -1));
    EXPECT_TRUE(playlist.zLastPly() == Mly(0, -1));
    EXPECT_EQ(playlist.vscroll, 0);
    EXPECT_EQ(playlist.sel.selected, 0);
    EXPECT_TRUE(scoresheet::lastnply == Mly(0, -1));
    EXPECT_EQ(scoresheet::FORCE, 1);
}

// Within a move White's ply, colour 1, comes before Black's, colour -1. Comparing the colours as
// plain numbers would turn that order round.
TEST(Mly, StepsAndOrder) {
    EXPECT_TRUE(Mly() == Mly(1, 1));
    struct Case {
        Mly p, next, prev;
    } cases[] = {
        {Mly(5, 1), Mly(5, -1), Mly(4, -1)},
        {Mly(5, -1), Mly(6, 1), Mly(5, 1)},
        {Mly(1, 1), Mly(1, -1), Mly(0, -1)},
        {Mly(0, -1), Mly(1, 1), Mly(0, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.p.zNext() == c.next) << c.p.move << "/" << c.p.color;
        EXPECT_TRUE(c.p.zPrev() == c.prev) << c.p.move << "/" << c.p.color;
        // A step forward and one back must give the same ply again, also across a change of move
        // number: (5, -1) goes to (6, 1) and returns.
        Mly q = c.p;
        q.zSetNext();
        q.zSetPrev();
        EXPECT_TRUE(q == c.p);
    }
    EXPECT_TRUE(Mly(5, 1) < Mly(5, -1));
    EXPECT_TRUE(Mly(4, -1) < Mly(5, 1));
    EXPECT_FALSE(Mly(5, -1) < Mly(5, 1));
    // The order is strict: a ply is not less than itself.
    EXPECT_FALSE(Mly(5, 1) < Mly(5, 1));
    EXPECT_TRUE(Mly(0, -1) < Mly(1, 1));
}

}  // namespace
