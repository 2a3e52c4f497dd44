// The readers fill the records they are given: two games read side by side
// each get their own, and the shown game's records stay as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixedstr.h"
#include "ereport.h"
#include "formats/classify.h"
#include "formats/headerfields.h"
#include "formats/hrecord.h"
#include "formats/movesection.h"
#include "formats/parse.h"
#include "formats/readline.h"
#include "playlist.h"

namespace {

// One game being read from a text of its own.
struct GameRead {
    TextLineSource src;
    Normal hdr;
    MoveText moves;
    tagErrorSink errs;
    char line[MAXLINE] = {};
    int len = 0;
    GameFormat format = GFUNK;

    std::string text;

    explicit GameRead(std::string t) : src(t), text(std::move(t)) {}

    void zFirstLine() {
        ASSERT_TRUE(zReadLine(src, line, len));
        zIsStartOfGame(line, format);
    }
    void zHeader() { zParseGame(src, hdr, errs, line, len, 1, format); }
    // The move section from piece mstart, as the verification hands it over.
    void zMoves() {
        TextLineSource from(text);
        while (from.nglines < hdr.mstart && zReadLine(from, line, len)) {
        }
        zReadMoveSection(from, hdr, moves, errs, line, 1);
    }
};

// Both games are open at once: first lines, headers, then move sections in turn.
void zReadSideBySide(GameRead& a, GameRead& b) {
    a.zFirstLine();
    b.zFirstLine();
    a.zHeader();
    b.zHeader();
    b.zMoves();
    a.zMoves();
}

TEST(Records, TwoGamesReadSideBySideLeaveTheShownGameAlone) {
    // The shown game.
    normal.zErase();
    normal.zAdd(WHITE_PLAYER, "Shown");
    normal.nmoves = 1;
    movetext.zClear();
    zCopyField(nwhite[1], "e4");
    ZPLISTCLEARCOMMENTS();
    ZPLISTADDCOMMENT(1, 1, 7);
    const Normal shown = normal;

    const std::string pgn = "[White \"Tal\"]\n[Black \"Botvinnik\"]\n[Result \"1-0\"]\n\n1. e4 {best} e5 2. Nf3 1-0\n";
    const std::string ntr = "Smith (2200) - Jones (2100) [C20]\nHastings (3), 1895\n1.d4 d5 2.c4 0-1\n";
    GameRead a(pgn), b(ntr);
    zReadSideBySide(a, b);

    EXPECT_EQ(a.format, GFPGN);
    EXPECT_STREQ(a.hdr.white_player, "Tal");
    EXPECT_STREQ(a.hdr.black_player, "Botvinnik");
    EXPECT_EQ(a.hdr.gameresult, WHITEWIN);
    EXPECT_EQ(a.hdr.mstart, 5);
    EXPECT_EQ(a.hdr.nmoves, 2);
    EXPECT_EQ(a.hdr.lastcolor, 1);
    EXPECT_STREQ(a.moves.zMove(1, 1), "e4");
    EXPECT_STREQ(a.moves.zMove(1, -1), "e5");
    EXPECT_STREQ(a.moves.zMove(2, 1), "Nf3");
    EXPECT_EQ(a.moves.zComment(1, 1), 5);   // the comment after 1. e4, on line 5

    EXPECT_EQ(b.format, GFNTR);
    EXPECT_STREQ(b.hdr.white_player, "Smith");
    EXPECT_STREQ(b.hdr.black_rating, "2100");
    EXPECT_STREQ(b.hdr.opening_ecocode, "C20");
    EXPECT_STREQ(b.hdr.event_name, "Hastings");
    EXPECT_EQ(b.hdr.gameresult, BLACKWIN);
    EXPECT_EQ(b.hdr.nmoves, 2);
    EXPECT_EQ(b.hdr.mstart, 3);
    EXPECT_EQ(b.hdr.lastcolor, 1);
    EXPECT_STREQ(b.moves.zMove(2, 1), "c4");
    EXPECT_STREQ(b.moves.zMove(2, -1), "");
    EXPECT_STREQ(b.moves.zMove(1, -1), "d5");
    EXPECT_EQ(b.moves.zComment(1, 1), 0);

    // The shown game: header, move tables and the play list's comment marks.
    EXPECT_EQ(std::memcmp(&normal, &shown, sizeof normal), 0);
    EXPECT_STREQ(nwhite[1], "e4");
    EXPECT_STREQ(nwhite[2], "");
    EXPECT_EQ(ZPLISTISCOMMENT(1, 1), 7);
    EXPECT_EQ(ZPLISTISCOMMENT(1, -1), 0);
}

// Each error of a list as "origin:code@line:col words".
std::vector<std::string> zErrorLines(const tagErrorSink& errs) {
    std::vector<std::string> out;
    for (int i = 1; i <= errs.zCount(); ++i) {
        const tagError_Record* e = errs.zAt(i);
        out.push_back(std::to_string(e->origin) + ":" + std::to_string(e->entry) + "@" + std::to_string(e->lineno) +
                      ":" + std::to_string(e->colno) + " " + errs.zWords(i));
    }
    return out;
}

TEST(Records, TwoReadersKeepTheirErrorsApartAndTheShownListStays) {
    // The shown game's list: an error of a reader's machine and one told in words.
    ZRESETERRORCOUNT();
    ZRECORDERROR(ORIGIN_MOVES, 3, 2, 'x', 4, 7, 5, MV_IGNORE);
    ZRECORDTEXTERROR(ORIGIN_VARIATION, VE_NOPLAY, 6, 2, "in a variation after 1. e4: 1... Zz9: Illegal move");
    const std::vector<std::string> shown = zErrorLines(zShownErrors());
    ASSERT_EQ(shown.size(), 2u);

    // A bad date and a stray character in the moves; a stray character in the
    // players' line and one in the moves.
    const std::string pgn = "[White \"Tal\"]\n[Date \"1960\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 ) 1-0\n";
    const std::string ntr = "Smith -- Jones [C20]\nHastings (3), 1895\n1.d4 d5 2.c4 ) 0-1\n";
    GameRead a(pgn), b(ntr);
    zReadSideBySide(a, b);

    EXPECT_EQ(zErrorLines(a.errs), (std::vector<std::string>{"4:52@2:8 ", "6:11@5:17 "}));
    EXPECT_EQ(zErrorLines(b.errs), (std::vector<std::string>{"5:10@1:8 ", "6:11@3:14 "}));
    EXPECT_EQ(zErrorLines(zShownErrors()), shown);
    ZRESETERRORCOUNT();
}

TEST(Records, MoveTextOutsideItsTablesReadsEmpty) {
    MoveText m;
    zCopyField(m.white[MoveText::zSlots() - 1], "Kh1");
    EXPECT_STREQ(m.zMove(MoveText::zSlots() - 1, 1), "Kh1");
    EXPECT_STREQ(m.zMove(MoveText::zSlots(), 1), "");
    EXPECT_STREQ(m.zMove(-1, -1), "");
    m.zMarkComment(MoveText::zSlots(), 1, 3);   // ignored
    EXPECT_EQ(m.zComment(MoveText::zSlots(), 1), 0);
}

}  // namespace

namespace {

// One table names every header field: each tag is found by its name alone,
// and what it fills is a field of the record.
TEST(HeaderFieldTable, EveryTagFoundByItsNameAndFillingAField) {
    for (const tagHeaderField& f : HeaderFields) {
        EXPECT_EQ(zFieldByTag(f.tag), &f) << f.tag;
        if (f.read != FR_DROP) EXPECT_GT(Normal::zFieldWidth(f.nid), 0u) << f.tag;
        if (f.idnid) EXPECT_GT(Normal::zFieldWidth(f.idnid), 0u) << f.tag;
    }
    const tagHeaderField* elo = zFieldByTag("WhiteElo");
    ASSERT_NE(elo, nullptr);
    EXPECT_EQ(elo->nid, WHITE_RATING);
    EXPECT_STREQ(elo->ratingid, "FIDE");
    EXPECT_EQ(zFieldByTag("event"), nullptr);   // names are exact
    EXPECT_EQ(zFieldByTag("Eventx"), nullptr);
    EXPECT_EQ(zFieldByTag(""), nullptr);
}

}  // namespace
