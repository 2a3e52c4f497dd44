// The board caption: last move, side to move or result, mate, and the score.
#include "playtest.h"

using namespace playtest;

namespace {

using Caption = PlayTest;

// Ten moves that end with Black stalemated, the king on g6. White has taken four pawns, a knight
// and a bishop and lost nothing, so the caption's score is 4 + 3 + 3 = 10.
const char* const LOYD =
    "1. e3 a5 2. Qh5 Ra6 3. Qxa5 h5 4. h4 Rah6 5. Qxc7 f6 6. Qxd7+ Kf7 7. Qxb7 Qd3 8. Qxb8 Qh7\n"
    "9. Qxc8 Kg6 10. Qe6\n";

// The result goes into the tag alone, so the moves passed in must carry their own closing result.
std::string pgn(const char* result, const std::string& moves) {
    return std::string("[White \"A\"]\n[Black \"B\"]\n[Result \"") + result + "\"]\n\n" + moves;
}

// Mate on the board outranks the recorded result: the game tagged 0-1 reads Checkmate. Otherwise a
// recorded result takes the place of the side to move, with the star shown as PRG. The score is
// material seen from White: 2. exd5 makes it 1, and Qxd5 brings it back to 0.
TEST_F(Caption, TextsOfTheGameShown) {
    struct Case {
        std::string text;
        const char* caption;
    } cases[] = {
        {pgn("*", "1. e4 *\n"), "1 e4  ...   PRG  ( 0 )"},
        {"1. e4 e5 2. Nf3\n", "2 Nf3  ...     Black to play  ( 0 )"},
        {"1. e4 d5 2. exd5\n", "2 exd5  ...     Black to play  ( 1 )"},
        {"1. e4 d5 2. exd5 Qxd5\n", "2  ... Qxd5     White to play  ( 0 )"},
        {pgn("1-0", "1. e4 e5 2. Nf3 1-0\n"), "2 Nf3  ...   1-0  ( 0 )"},
        {pgn("1/2-1/2", "1. e4 e5 2. Nf3 Nc6 1/2-1/2\n"), "2  ... Nc6   1/2  ( 0 )"},
        {pgn("0-1", "1. f3 e5 2. g4 Qh4# 0-1\n"), "2  ... Qh4#     Checkmate  ( 0 )"},
        {pgn("1-0", "1. e4 e5 2. Bc4 Nc6 3. Bxf7+ 1-0\n"), "3 Bxf7+  ...   1-0  ( 1 )"},
        {LOYD, "10 Qe6  ...     Stalemate  ( 10 )"},
    };
    for (const Case& c : cases) {
        play(c.text);
        // Emptied after the play-through, so that the count below covers just the one update.
        main.commands.clear();
        board.zUpdateCaption();
        EXPECT_STREQ(zBoardCaption(), c.caption) << c.text;
        // The main window is sent the caption itself.
        ASSERT_EQ(main.commands.size(), 1u);
        EXPECT_EQ(main.commands[0], std::make_pair(CMD_BOARDCAPTION, std::string(c.caption)));
    }
}

// The result belongs to the last ply: one step back, the 1-0 game names the side to move again.
// Ply(0, -1) is the starting position, where there is no move or score to show.
TEST_F(Caption, BeforeTheFirstPlyAndAtEarlierPlies) {
    board.zBoardReset(-1);
    EXPECT_STREQ(zBoardCaption(), "White to play");
    play(pgn("1-0", "1. e4 e5 2. Nf3 1-0\n"));
    board.zPlayBackwardView(Ply(1, -1));
    EXPECT_STREQ(zBoardCaption(), "1  ... e5     White to play  ( 0 )");
    board.zPlayBackwardView(Ply(1, 1));
    EXPECT_STREQ(zBoardCaption(), "1 e4  ...     Black to play  ( 0 )");
    board.zPlayBackwardView(Ply(0, -1));
    EXPECT_STREQ(zBoardCaption(), "White to play");
}

TEST_F(Caption, AResetForgetsTheResultOfTheGamePlayed) {
    // Without it the first mouse move on the new board read "1-0".
    play(pgn("1-0", "1. e4 e5 2. Nf3 1-0\n"));
    board.zBoardReset(-1);
    ZPLISTRESET();
    // Squares are file and rank counted from 0, so {3, 1} to {3, 3} is d2 to d4.
    board.from = {3, 1};
    board.to = {3, 3};
    ASSERT_EQ(board.zMakeMousePlay(), 0);
    board.zUpdateCaption();
    EXPECT_STREQ(zBoardCaption(), "1 d4  ...     Black to play  ( 0 )");
}

TEST_F(Caption, AMouseMoveAfterTheRecordedGameEndsItsResult) {
    // Stepped back one ply and played on by hand: the game is no longer the
    // one whose result was recorded.
    play(pgn("1-0", "1. e4 e5 2. Nf3 1-0\n"));
    board.zPlayBackwardView(Ply{1, -1});
    board.from = {1, 0};
    board.to = {2, 2};
    ASSERT_EQ(board.zMakeMousePlay(), 0);
    board.zUpdateCaption();
    EXPECT_STREQ(zBoardCaption(), "2 Nc3  ...     Black to play  ( 0 )");
}

TEST_F(Caption, FollowsTheNotationAndLanguage) {
    play("1. e4 e5 2. Nf3\n");
    struct Case {
        const char* notation;
        const char* lang;
        const char* caption;
    } cases[] = {
        {"SAN", "PCFTDR", "2 Cf3  ...     Black to play  ( 0 )"},
        {"EDN", "PNBRQK", "2 N-KB3  ...     Black to play  ( 0 )"},
        {"XYA", "PNBRQK", "2 g1f3  ...     Black to play  ( 0 )"},
        {"XYN", "PNBRQK", "2 7163  ...     Black to play  ( 0 )"},
    };
    for (const Case& c : cases) {
        // The game is not replayed between cases: the caption must pick up the new setting at its
        // next update. The language field lists the letters for pawn, knight, bishop, rook, queen
        // and king, so PCFTDR turns Nf3 into Cf3. XYN writes files as digits too, g1f3 becoming
        // 7163.
        zCopyField(config.notation, c.notation);
        zCopyField(config.lang, c.lang);
        board.zUpdateCaption();
        EXPECT_STREQ(zBoardCaption(), c.caption);
    }
}

TEST_F(Caption, IsCutAt49Characters) {
    setup("k7/q7/1r6/8/8/8/8/7K w - -");
    // The ply shown is Black's 120th, with one more ply after it, so the caption names White to
    // play. Black's queen and rook against a bare king give -9 - 5 = -14.
    board.iply.zSet(120, -1);
    board.nply.zSet(121, 1);
    ZPLISTADD(120, -1, "a1", "PxPabcdefgh", 0, 1, 0, 0);
    ZANNOTATE(5, CHECK, 120, -1);
    zCopyField(config.notation, "EDN");
    board.zUpdateCaption();
    // The full text is 50 characters long, one more than fits, so the cut takes off just the
    // closing parenthesis.
    const std::string full = "120  ... PxPabcdefgh=Q+     White to play  ( -14 )";
    EXPECT_EQ(zBoardCaption(), full.substr(0, CAPTIONLEN - 1));
}

}  // namespace
