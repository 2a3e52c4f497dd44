// The export writers: headers from the record, the move section in both
// layouts, and the buffer they write into.
#include <sstream>

#include "formats/export.h"
#include "fixedstr.h"
#include "playtest.h"
#include "tagbook.h"

using namespace playtest;

namespace {

// Fixture for two kinds of test: whole exports of a game that was played first, and single header
// writers run on a record filled in by hand.
class Export : public PlayTest {
protected:
    // The game text played, exported in format; the window's text after.
    std::string exported(const std::string& text, GameFormat format, int columnar = 0) {
        // EXPECT rather than ASSERT, because the fatal form returns without a value and does not
        // compile in a function that returns a string.
        EXPECT_EQ(play(text), 1) << text;
        zExportGame(*vboard, views.gtext.edit, format, config, columnar);
        return views.gtext.edit.text();
    }
    // The header writer's lines alone.
    template <typename Writer>
    static std::string header(Writer write) {
        // Far more room than a header needs, so a line absent from the result was left out by the
        // writer and not refused by the buffer.
        ExportBuffer buf(10000);
        write(buf);
        return buf.zText();
    }
    // Splits at CR LF. Blank lines inside the text are kept, but a closing line end adds no empty
    // entry, so back() is the last line written. Text after the final line end becomes an entry of
    // its own.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            out.push_back(text.substr(start, end - start));
        if (start < text.size()) out.push_back(text.substr(start));
        return out;
    }
};

// Chosen for its captures, checks, long castling and mate, and long enough to need several running
// lines. Of the date just the year is known.
const char* const CANAL =
    "[Event \"Simultaneous exhibition\"]\n[Site \"Budapest\"]\n[Date \"1934.??.??\"]\n[Round \"?\"]\n"
    "[White \"Canal, Esteban\"]\n[Black \"NN\"]\n[Result \"1-0\"]\n[ECO \"B01\"]\n\n"
    "1. e4 d5 2. exd5 Qxd5 3. Nc3 Qa5 4. d4 c6 5. Nf3 Bg4 6. Bf4 e6 7. h3 Bxf3\n"
    "8. Qxf3 Bb4 9. Be2 Nd7 10. a3 O-O-O 11. axb4 Qxa1+ 12. Kd2 Qxh1 13. Qxc6+ bxc6\n"
    "14. Ba6# 1-0\n";

// With just the two names filled in, the seven standard tags must still appear, each unknown value
// as question marks and the result as a star.
TEST_F(Export, PgnHeaderDefaults) {
    normal.zAdd(WHITE_PLAYER, "White, W");
    normal.zAdd(BLACK_PLAYER, "Black, B");
    EXPECT_EQ(header([](ExportBuffer& b) { normal.zNormalToPGN(b); }),
              "[Event \"?\"]\r\n[Site \"?\"]\r\n[Date \"????.??.??\"]\r\n[Round \"?\"]\r\n[White \"White, W\"]\r\n"
              "[Black \"Black, B\"]\r\n[Result \"*\"]\r\n\r\n");
}

TEST_F(Export, PgnTagsInOrderAndRatingsUnderTheirList) {
    // Each field holds its own number, so the expected text shows which field feeds which tag. The
    // fields set below replace some of these values.
    for (int nid = 1; nid <= NNORMALNAMES; ++nid) {
        normal.zAdd(static_cast<NormalNames>(nid), ("v" + std::to_string(nid)).c_str());
    }
    normal.zAdd(GAME_START_YEAR, "1999");
    normal.zAdd(GAME_START_MONTH, "07");
    normal.zAdd(GAME_START_DAY, "");
    // The rating list picks the tag name: White's rating v2 goes out as WhiteUSCF and Black's v9
    // as BlackElo.
    normal.zAdd(WHITE_RATINGID, "USCF");
    normal.zAdd(BLACK_RATINGID, "FIDE");
    // The Result tag is taken from this member, not from one of the numbered text fields.
    normal.gameresult = DRAW;
    const std::string text = header([](ExportBuffer& b) { normal.zNormalToPGN(b); });
    EXPECT_EQ(text,
              "[Event \"v15\"]\r\n[Site \"v16\"]\r\n[Date \"1999.07.??\"]\r\n[Round \"v21\"]\r\n"
              "[White \"v1\"]\r\n[Black \"v8\"]\r\n[Result \"1/2-1/2\"]\r\n"
              "[SetUp \"1\"]\r\n[FEN \"v36\"]\r\n"
              "[WhiteTitle \"v5\"]\r\n[WhiteNA \"v6\"]\r\n[WhiteType \"v7\"]\r\n[WhiteUSCF \"v2\"]\r\n"
              "[BlackTitle \"v12\"]\r\n[BlackNA \"v13\"]\r\n[BlackType \"v14\"]\r\n[BlackElo \"v9\"]\r\n"
              "[EventSponsor \"v17\"]\r\n[Section \"v18\"]\r\n[Stage \"v19\"]\r\n[Board \"v20\"]\r\n"
              "[EventDate \"v22\"]\r\n[Annotator \"v28\"]\r\n[Mode \"v29\"]\r\n[NIC \"v30\"]\r\n[ECO \"v31\"]\r\n"
              "[Opening \"v32\"]\r\n[TimeControl \"v33\"]\r\n\r\n");
}

// A rating read from one tag must be written under that same tag. The inner loop looks for the
// other three names anywhere in the export, so a rating written twice or for the wrong side fails
// as well.
TEST_F(Export, RatingComesBackUnderTheTagItCameFrom) {
    for (const char* tag : {"WhiteUSCF", "WhiteElo", "BlackUSCF", "BlackElo"}) {
        const std::string game = std::string("[White \"W\"]\n[Black \"B\"]\n[") + tag + " \"2250\"]\n\n1. e4 e5 *\n";
        const std::string text = exported(game, GFPGN);
        EXPECT_NE(text.find(std::string("[") + tag + " \"2250\"]\r\n"), std::string::npos) << text;
        for (const char* other : {"WhiteUSCF", "WhiteElo", "BlackUSCF", "BlackElo"}) {
            if (std::string(other) != tag) {
                EXPECT_EQ(text.find(other), std::string::npos) << text;
            }
        }
    }
}

TEST_F(Export, NicHeader) {
    normal.zAdd(OPENING_NICCODE, "SI 4");
    normal.zAdd(NIC_SOURCE, "Informant 12");
    normal.zAdd(WHITE_PLAYER, "Kasparov, Garry");
    normal.zAdd(WHITE_TITLE, "GM");
    normal.zAdd(WHITE_RATING, "2800");
    normal.zAdd(WHITE_RATINGID, "FIDE");
    normal.zAdd(BLACK_PLAYER, "Smith, John");
    normal.zAdd(BLACK_RATING, "2100");
    // The NIC line has a place for an Elo rating alone, so Black's USCF rating is left out of the
    // expected text.
    normal.zAdd(BLACK_RATINGID, "USCF");
    normal.zAdd(EVENT_NAME, "Open");
    normal.zAdd(EVENT_ROUND, "3");
    normal.zAdd(GAME_START_YEAR, "1990");
    EXPECT_EQ(header([](ExportBuffer& b) { normal.zNormalToNIC(b); }),
              "Keycode: SI 4\r\nSource: Informant 12\r\nWhite: Kasparov, Garry    Title: GM  Elo: 2800\r\n"
              "Black: Smith, John  \r\nPlace: Open  Round: 3  Year: 1990\r\n");
    // On an empty record the labels stay with nothing after them, except Source, whose whole line
    // goes.
    normal.zErase();
    EXPECT_EQ(header([](ExportBuffer& b) { normal.zNormalToNIC(b); }),
              "Keycode: \r\nWhite:   \r\nBlack:   \r\nPlace:   Round:   Year: \r\n");
}

// The second line names the event, or the site when the event is empty or begins with a question
// mark. With no site to fall back on, the question mark itself is written. The round follows in
// parentheses if there is one, then the year.
TEST_F(Export, NtrHeaderLines) {
    struct Case {
        const char* event;
        const char* site;
        const char* round;
        const char* second;
    } cases[] = {
        {"Hastings", "England", "5", "Hastings (5), 1895"},
        {"", "England", "", "England, 1895"},
        {"?", "England", "", "England, 1895"},
        {"?Unknown", "England", "", "England, 1895"},
        {"?", "", "2", "? (2), 1895"},
    };
    for (const Case& c : cases) {
        // The record outlives each case, so it is erased to keep fields of the previous one out of
        // this line.
        normal.zErase();
        normal.zAdd(WHITE_PLAYER, "Steinitz, Wilhelm");
        normal.zAdd(BLACK_PLAYER, "von Bardeleben, Curt");
        normal.zAdd(GAME_START_YEAR, "1895");
        normal.zAdd(EVENT_NAME, c.event);
        normal.zAdd(EVENT_SITE, c.site);
        normal.zAdd(EVENT_ROUND, c.round);
        EXPECT_EQ(header([](ExportBuffer& b) { normal.zNormalToNTR(b); }),
                  std::string("Steinitz, Wilhelm - von Bardeleben, Curt\r\n") + c.second + "\r\n")
            << c.event;
    }
    // Added to the names left by the last case. No rating list is set, yet NTR writes the numbers,
    // in parentheses after each name, with the ECO code in brackets at the end.
    normal.zAdd(WHITE_RATING, "2600");
    normal.zAdd(BLACK_RATING, "2500");
    normal.zAdd(OPENING_ECOCODE, "C54");
    EXPECT_EQ(lines(header([](ExportBuffer& b) { normal.zNormalToNTR(b); }))[0],
              "Steinitz, Wilhelm (2600) - von Bardeleben, Curt (2500) [C54]");
}

// The last piece is White's move and Black's, each with a blank, then one more blank and the
// result. When White moved last, Black's part is just its blank, which makes three blanks before
// 1-0. After a Black move there are two.
TEST_F(Export, LastMovePieceCarriesTheResult) {
    const std::string game = "[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 1-0\n";
    EXPECT_EQ(lines(exported(game, GFPGN)).back(), "1. e4 e5 2. Nf3   1-0");
    // A one-letter White name takes a full stop: NTR's first line opens with two letters.
    EXPECT_EQ(lines(exported(game, GFNTR)), (std::vector<std::string>{"A. - B", ", ", "1.e4 e5 2.Nf3   1-0"}));
    // Bare moves have no header and no result, but the blank for Black's absent move is still
    // written.
    EXPECT_EQ(lines(exported(game, GFMOV)), (std::vector<std::string>{"1.e4 e5 2.Nf3  "}));
    // The columnar layout gives each move number its own line, with four blanks and a tab between
    // White's move and Black's.
    EXPECT_EQ(lines(exported(game, GFPGN, 1)),
              (std::vector<std::string>{"[Event \"?\"]", "[Site \"?\"]", "[Date \"????.??.??\"]", "[Round \"?\"]",
                                        "[White \"A\"]", "[Black \"B\"]", "[Result \"1-0\"]", "",
                                        "1. e4    \te5 ", "2. Nf3    \t  1-0"}));
    // An unfinished game is no draw: NTR writes its star as PGN does.
    const std::string open = "[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n";
    EXPECT_EQ(lines(exported(open, GFNTR)).back(), "1.e4 e5 2.Nf3 Nc6  *");
    EXPECT_EQ(lines(exported(open, GFPGN)).back(), "1. e4 e5 2. Nf3 Nc6  *");
}

TEST_F(Export, NicDropsCaptureAndCheckMarks) {
    // Expected text: exd5 becomes ed5, Qxa1+ becomes Qa1, and the mate sign goes too. The result
    // stands on an indented line of its own. The ECO code does not fill Keycode, which stays
    // empty.
    const std::vector<std::string> nic = lines(exported(CANAL, GFNIC));
    EXPECT_EQ(nic, (std::vector<std::string>{
                       "Keycode: ", "White: Canal, Esteban  ", "Black: NN  ", "Place: Budapest  Round: ?  Year: 1934",
                       "1.e4 d5 2.ed5 Qd5 3.Nc3 Qa5 4.d4 c6 5.Nf3 Bg4 6.Bf4 e6 7.h3 Bf3 8.Qf3 Bb4 ",
                       "9.Be2 Nd7 10.a3 O-O-O 11.ab4 Qa1 12.Kd2 Qh1 13.Qc6 bc6 14.Ba6  ",
                       "                           1-0"}));
    // Entry 4 is the first move line, after the four header lines. Columnar NIC puts a blank after
    // the move number, which its running text does not.
    EXPECT_EQ(lines(exported(CANAL, GFNIC, 1))[4], "1. e4    \td5 ");
}

TEST_F(Export, RunningLinesStayWithin79Characters) {
    const std::string text = exported(CANAL, GFPGN);
    const std::vector<std::string> all = lines(text);
    std::string moves;
    // Eight tags and the blank line take up entries 0 to 8, so the moves begin at 9.
    for (std::size_t i = 9; i < all.size(); ++i) {
        EXPECT_LE(all[i].size(), 79u) << all[i];
        // A line is written only when the next piece would not fit: a piece
        // is the number, White's move and Black's, each with its blank.
        if (i + 1 < all.size()) {
            // Measures the next line's first piece up to its third blank. The second line opens
            // with "8. Qxf3 Bb4 ", 12 characters, and the first line holds 74: together 86, too
            // many. The limit is inclusive, since moves 8 to 13 come to exactly 79.
            std::size_t end = 0;
            for (int blanks = 0; blanks < 3; ++blanks) end = all[i + 1].find(' ', end) + 1;
            EXPECT_GT(all[i].size() + end, 79u) << all[i];
        }
        moves += all[i];
    }
    // The lines are joined with nothing between them, so each must have kept its trailing blank.
    EXPECT_EQ(moves,
              "1. e4 d5 2. exd5 Qxd5 3. Nc3 Qa5 4. d4 c6 5. Nf3 Bg4 6. Bf4 e6 7. h3 Bxf3 8. Qxf3 Bb4 9. Be2 Nd7 "
              "10. a3 O-O-O 11. axb4 Qxa1+ 12. Kd2 Qxh1 13. Qxc6+ bxc6 14. Ba6#   1-0");
}

// The settings change how the moves are written, not how this game is read: the same English SAN
// text is played again before each export. XYA names squares alone, so the German piece letters
// still set at that point do not show in it.
TEST_F(Export, NotationAndLanguageOfThePlayList) {
    const std::string game = "1. e4 e5 2. Nf3 Nc6 3. Bb5\n";
    zCopyField(config.notation, "EDN");
    EXPECT_EQ(exported(game, GFMOV), "1.P-K4 P-K4 2.N-KB3 N-QB3 3.B-N5  \r\n");
    zCopyField(config.notation, "SAN");
    zCopyField(config.lang, "BSLTDK");
    EXPECT_EQ(exported(game, GFMOV), "1.e4 e5 2.Sf3 Sc6 3.Lb5  \r\n");
    zCopyField(config.notation, "XYA");
    EXPECT_EQ(exported(game, GFMOV), "1.e2e4 e7e5 2.g1f3 b8c6 3.f1b5  \r\n");
}

TEST_F(Export, EmptyBoardStillWritesTheLastPiece) {
    // Play list, board and record are cleared separately, since the export draws on more than one
    // of them.
    ZPLISTRESET();
    board.zBoardReset(-1);
    normal.zErase();
    zExportGame(*vboard, views.gtext.edit, GFPGN, config, 0);
    // With no ply played the last piece is still written: number 0, two empty moves and the
    // unknown result, which is a star in PGN and UNK in NIC.
    EXPECT_EQ(lines(views.gtext.edit.text()).back(), "0.    *");
    zExportGame(*vboard, views.gtext.edit, GFNIC, config, 0);
    EXPECT_EQ(lines(views.gtext.edit.text()).back(), "                           UNK");
}

// A long game in a short window: the columnar layout takes far more room
// than the text it came from, and no line may be left out.
TEST_F(Export, ColumnarLongGameKeepsEveryMove) {
    std::string text;
    for (int m = 1; m <= 100; ++m) {
        static const char* const shuffle[4][2] = {{"Nf3", "Nf6"}, {"Ng1", "Ng8"}, {"Nc3", "Nc6"}, {"Nb1", "Nb8"}};
        // Both sides bring their knights out and home again in four moves, so the start position
        // returns and the game can legally run to any length. Move 100 gives k = 3, hence Nb1 Nb8
        // in the last line.
        const int k = (m - 1) % 4;
        text += std::to_string(m) + "." + shuffle[k][0] + " " + shuffle[k][1] + " ";
        if (m % 6 == 0) text += "\n";
    }
    const std::vector<std::string> out = lines(exported(text + "\n", GFMOV, 1));
    // Exactly one line for each move, as this format adds neither header nor result. The assertion
    // also guards the access to entry 99 below.
    ASSERT_EQ(out.size(), 100u);
    EXPECT_EQ(out[0], "1. Nf3    \tNf6 ");
    EXPECT_EQ(out[99], "100. Nb1    \tNb8 ");
}

// Games past move 129 are written whole in every format and layout, and the
// text written plays back to the same plies.
TEST_F(Export, LongGamesAreWrittenWholeAndReadBack) {
    // One length at move 129, one just past it and one far past it.
    for (const int moves : {129, 130, 300}) {
        std::string text = "[White \"A\"]\n[Black \"B\"]\n[Result \"1/2-1/2\"]\n\n";
        for (int m = 1; m <= moves; ++m) text += std::to_string(m) + (m % 2 ? ". Nf3 Nf6\n" : ". Ng1 Ng8\n");
        ASSERT_EQ(play(text + "1/2-1/2\n"), 1);
        // Without the whole source game on the board, the comparisons below would prove nothing.
        ASSERT_EQ(board.nply, Ply(moves, -1));
        // Taken before the loops, because playing an export back replaces the game on the board.
        const std::vector<std::string> played = plies();
        for (const GameFormat format : {GFPGN, GFNIC, GFNTR, GFMOV}) {
            for (const int columnar : {0, 1}) {
                const std::string out = exported(text + "1/2-1/2\n", format, columnar);
                // A blank follows the move number in PGN and in each columnar layout, but not in
                // the other formats' running text. The last White move is Nf3 for an odd length
                // such as 129 and Ng1 for an even one.
                const std::string last = std::to_string(moves) + (columnar ? ". " : format == GFPGN ? ". " : ".");
                EXPECT_NE(out.find(last + (moves % 2 ? "Nf3" : "Ng1")), std::string::npos) << format << columnar;
                EXPECT_EQ(play(out), 1) << format << " " << columnar;
                EXPECT_EQ(board.nply, Ply(moves, -1)) << format << " " << columnar;
                EXPECT_EQ(plies(), played) << format << " " << columnar;
            }
        }
    }
}

TEST_F(Export, BufferHelpers) {
    // Two of the ten characters are held back, and a line fits while the used length plus its own
    // stays below 8. A stored line also takes its CR LF, so "abc" uses 5. A refused line or a null
    // leaves the text as it was.
    ExportBuffer buf(10);
    EXPECT_EQ(zAddToBuffer(buf, "abc"), 1);      // 0 + 3 < 8
    EXPECT_EQ(zAddToBuffer(buf, "abc"), 0);      // 5 + 3 reaches 8
    EXPECT_EQ(zAddToBuffer(buf, "a"), 1);        // a shorter line still fits
    EXPECT_EQ(zAddToBuffer(buf, nullptr), 0);
    EXPECT_EQ(buf.zText(), "abc\r\na\r\n");

    // Each small x is dropped, wherever it stands, while a capital X stays: KxXx becomes KX. The
    // promotion mark is kept, and an empty string stays empty.
    struct {
        const char* in;
        const char* out;
    } nic[] = {{"Nxe5", "Ne5"}, {"exd8=Q", "ed8=Q"}, {"PxP", "PP"}, {"KxXx", "KX"}, {"e4", "e4"}, {"", ""}};
    for (const auto& c : nic) {
        // The conversion works in place, so each case gets its own copy in a play-sized field.
        char s[STRPLAYLEN];
        zCopyField(s, c.in);
        zConvertToNIC(s);
        EXPECT_STREQ(s, c.out);
    }

    // The columns of the table below follow this order and its rows follow the formats array. A
    // new result or format needs its entry in both places and a higher loop bound.
    const GameResult results[] = {GRUNK, WHITEWIN, BLACKWIN, DRAW, ADJ, ABD, PRG, AJU};
    const char* const want[4][8] = {
        {"*", "1-0", "0-1", "1/2-1/2", "*", "*", "*", "*"},
        {"UNK", "1-0", "0-1", "1/2", "ADJ", "ABD", "PRG", "AJU"},
        {"UNK", "1-0", "0-1", "1/2", "ADJ", "ABD", "*", "AJU"},   // each as the readers take it back
        {"", "", "", "", "", "", "", ""},
    };
    const GameFormat formats[] = {GFPGN, GFUSCF, GFNTR, GFMOV};
    for (int f = 0; f < 4; ++f) {
        for (int r = 0; r < 8; ++r) EXPECT_EQ(zGetResultString(formats[f], results[r]), want[f][r]) << f << r;
    }
    // NIC agrees with the NTR row on these two: an unknown result is UNK, and a game in progress
    // is a star.
    EXPECT_EQ(zGetResultString(GFNIC, GRUNK), "UNK");
    EXPECT_EQ(zGetResultString(GFNIC, PRG), "*");
}

}  // namespace
