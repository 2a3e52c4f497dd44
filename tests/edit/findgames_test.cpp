// The program's Find over the index: the same answers as corvane-cli find,
// the shown game's records untouched, a deleted game still found, Cancel
// keeping what was found so far.
#include "edittest.h"
#include "ereport.h"
#include "formats/movesection.h"
#include "playlist.h"
#include "shell/findgames.h"

namespace {

using FindGamesTest = EditTest;

// Four games: two reach the Najdorf position (the second by transposition),
// all start at the start position, a name with an accent; the third has a
// date that is no date (an error of its header).
std::string zFourGames() {
    return "[White \"M\xC3\xBCller, Hans\"]\n[Black \"Fischer, Robert\"]\n[Date \"1972.??.??\"]\n[Result \"1-0\"]\n\n"
           "1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 {Najdorf} 1-0\n\n"
           "[White \"Spassky, Boris\"]\n[Black \"FISCHER, R.\"]\n[Date \"1971.12.31\"]\n[Result \"0-1\"]\n\n"
           "1. Nf3 c5 2. e4 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 0-1\n\n"
           "[White \"Tal, Mikhail\"]\n[Black \"Smyslov, Vasily\"]\n[Date \"1975\"]\n[Result \"1/2-1/2\"]\n\n1. e4 e6 2. d4 d5 1/2-1/2\n\n"
           "1. d4 d5 2. c4 {a comment} e6 1-0\n";
}

std::vector<int32_t> zFind(const FindCriteria& f, const char* fen = nullptr) {
    tagSought sought;
    std::string why;
    if (fen) {
        EXPECT_EQ(zSoughtFromFen(fen, sought, why), 0) << why;
    }
    const tagFindOutcome o = zFindInIndex(f, fen ? &sought : nullptr);
    EXPECT_FALSE(o.cancelled);
    EXPECT_FALSE(o.refused);
    return o.games;
}

TEST_F(FindGamesTest, FindsByHeaderAndByPositionLeavingTheShownGameAsItWas) {
    open("four.pgn", zFourGames());
    // Game 4 is shown and verified: its header, moves, comment mark and error list.
    ASSERT_EQ(gfile.zReadGame(4), 0);
    const Normal shown = normal;
    ASSERT_EQ(ZGETERRORCOUNT(), 0);
    const std::string move2 = nblack[2];
    ASSERT_EQ(move2, "e6");
    const int comment = ZPLISTISCOMMENT(2, 1);
    ASSERT_NE(comment, 0);

    FindCriteria fischer;
    fischer.zSetText(fischer.player, "fischer");
    EXPECT_EQ(zFind(fischer), (std::vector<int32_t>{1, 2}));
    FindCriteria muller;
    muller.zSetText(muller.white, "MULLER");
    EXPECT_EQ(zFind(muller), (std::vector<int32_t>{1}));
    FindCriteria all;
    EXPECT_EQ(zFind(all, "rnbqkb1r/1p2pppp/p2p1n2/8/3NP3/2N5/PPP2PPP/R1BQKB1R w KQkq -"), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(zFind(all, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(zFind(fischer, "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq -"), (std::vector<int32_t>{}));

    EXPECT_EQ(std::memcmp(&normal, &shown, sizeof normal), 0) << "the shown game's header record";
    EXPECT_EQ(std::string(nblack[2]), move2);
    EXPECT_EQ(ZPLISTISCOMMENT(2, 1), comment);
    EXPECT_EQ(ZGETERRORCOUNT(), 0) << "the errors of game 3's header are not the shown game's";
    EXPECT_EQ(gfile.state, OPENED);
}

TEST_F(FindGamesTest, FindsDeletedGamesAndCancelKeepsWhatWasFound) {
    std::string text;
    for (int i = 1; i <= 100; ++i) text += (i > 1 ? "\n" : "") + pgn(i % 2 ? "odd" : "even", "x");
    open("hundred.pgn", text);
    ASSERT_EQ(gfile.zDeleteGame(3), 1);
    FindCriteria odd;
    odd.zSetText(odd.white, "odd");
    const std::vector<int32_t> found = zFind(odd);
    ASSERT_EQ(found.size(), 50u);
    EXPECT_EQ(found[1], 3) << "a deleted game is still in the index until a save";

    // Cancel pressed while the search waits for the second time.
    int pumps = 0;
    host.onPump = [&] {
        if (++pumps == 2) gfile.CANCELIO = 1;
    };
    const tagFindOutcome o = zFindInIndex(odd, nullptr);
    host.onPump = nullptr;
    EXPECT_TRUE(o.cancelled);
    EXPECT_FALSE(o.games.empty());
    EXPECT_LT(o.games.size(), 50u);
    EXPECT_EQ(gfile.CANCELIO, 0);
    EXPECT_EQ(gfile.state, OPENED);
}

TEST_F(FindGamesTest, TheDialogsTextsBecomeCriteriaOrSayWhichFieldIsWrong) {
    tagFindRequest r;
    r.text[tagFindRequest::PLAYER] = "fischer";
    r.text[tagFindRequest::DATEFROM] = "1972";
    r.result = 1;
    FindCriteria f;
    int field = -1;
    EXPECT_EQ(zFindCriteria(r, f, field), "");
    EXPECT_EQ(f.player, "fischer");
    EXPECT_EQ(f.result, WHITEWIN);
    EXPECT_TRUE(f.hasFrom && !f.hasTo);

    r.text[tagFindRequest::ECOTO] = "Z99";
    EXPECT_NE(zFindCriteria(r, f, field), "");
    EXPECT_EQ(field, tagFindRequest::ECOTO);
    r.text[tagFindRequest::ECOTO] = "";
    r.text[tagFindRequest::DATETO] = "1971";
    EXPECT_EQ(zFindCriteria(r, f, field), "the date range starts after its end");
    EXPECT_EQ(field, tagFindRequest::DATEFROM);
}

}  // namespace
