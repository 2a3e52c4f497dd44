/*
 * Checks what reading a game file leaves in the store: the spans, names and results of the
 * entries, the status lines, message boxes, cursor and file style. Most tests write a file, call
 * gfile.zReadFile and then look at the globals gfile, views, host, normal and filestyle; where
 * messages are counted, host.clear() before the read keeps earlier ones out. Many expected offsets
 * are sums of the byte lengths of texts built here. The last two tests use GameStream instead,
 * which steps with zNextGame and reads with zReadGame into the caller's own records, and check
 * that the shown game stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ereport.h"
#include "fixedstr.h"
#include "formats/hrecord.h"
#include "formats/movesection.h"
#include "formats/readline.h"
#include "store/filestyle.h"
#include "store/gamestream.h"
#include "store/openfile.h"
#include "storetest.h"

namespace {

using Scan = StoreTest;

// Where an entry lies in the file: the offset of its first byte and its length in bytes. The
// defaulted comparison is what lets EXPECT_EQ compare whole vectors of spans.
struct Span {
    long start;
    int size;
    bool operator==(const Span&) const = default;
};
// gtest finds this through the namespace of Span and prints a failed span as [49+36] instead of as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Span& s) { return os << "[" << s.start << "+" << s.size << "]"; }

// Copies the index, whose entries count from 1, into a vector in file order.
std::vector<Span> spans() {
    std::vector<Span> out;
    for (int i = 1; i <= gfile.ngames; ++i) out.push_back({zInxEntry(i)->startpos, zInxEntry(i)->size});
    return out;
}

// Its lines take 14 + 20 + 1 + 13 bytes. The expected offsets below rest on this sum and on that
// of kPgn2, so a change to either text moves them.
const std::string kPgn1 = "[White \"Tal\"]\n[Black \"Botvinnik\"]\n\n1. e4 e5 1-0\n";            // 48 bytes
const std::string kPgn2 = "[White \"Smyslov\"]\n\n1. d4 d5 1/2-1/2\n";                         // 36 bytes

// A span takes in the line end of its last line, and most formats leave the empty line behind it
// to nobody. With three empty lines between, kPgn2 starts at 48 + 3 = 51. The NIC game and the
// stray line do include their closing empty line: "stray words" is 12 bytes with its line end and
// 13 with the empty line, so the next game starts at 49 + 13 = 62. Without a result nothing ends
// the first game, and its span of 61 bytes swallows the 36 of kPgn2.
TEST_F(Scan, SpansRunFromTheFirstLineToTheLastLineRead) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<Span> spans;
    } cases[] = {
        {"empty lines between games belong to none", kPgn1 + "\n\n\n" + kPgn2, {{0, 48}, {51, 36}}},
        {"no line end at the end", kPgn1 + "\n" + kPgn2.substr(0, 35), {{0, 48}, {49, 35}}},
        {"a game without a result runs to the end", "[White \"Tal\"]\n\n1. e4 e5\n\n" + kPgn2, {{0, 61}}},
        {"a stray line is its own block", kPgn1 + "\nstray words\n\n" + kPgn2, {{0, 48}, {49, 13}, {62, 36}}},
        {"carriage returns count as bytes", "[White \"Tal\"]\r\n\r\n1. e4 e5 1-0\r\n\r\n" + kPgn2,
         {{0, 31}, {33, 36}}},
        {"a byte-order mark belongs to no game", "\xEF\xBB\xBF" + kPgn1, {{3, 48}}},
        {"a line of blanks between games is empty", kPgn1 + "   \t\n" + kPgn2, {{0, 48}, {53, 36}}},
        {"NIC ends with the empty line after its result",
         "Keycode: KG\nWhite: Tal\n1.e4 e5\n   1-0\n\n" + kPgn2, {{0, 39}, {39, 36}}},
        {"NTR ends with its result line", "Tal - Botvinnik\n1.e4 e5 1-0\n\n" + kPgn2, {{0, 28}, {29, 36}}},
        {"an empty file has no games", "", {}},
    };
    for (const Case& c : cases) {
        zResetStore();
        std::string path = write("spans.pgn", c.text);
        EXPECT_EQ(gfile.zReadFile(path.c_str()), 0) << c.what;
        EXPECT_EQ(spans(), c.spans) << c.what;
        EXPECT_TRUE(boxes().empty()) << c.what;
    }
}

TEST_F(Scan, EntriesOfTheSamples) {
    // glines holds White and Black joined by " - ", as the game list shows them. One of them stops
    // in the middle of a name, at 39 characters, because the entry keeps a cut text. glines and
    // results run in parallel, one element for each game.
    struct Case {
        const char* file;
        std::vector<std::string> glines;
        std::vector<GameResult> results;
    } cases[] = {
        {"classics.pgn",
         {"Anderssen, Adolf - Kieseritzky, Lionel", "Anderssen, Adolf - Dufresne, Jean",
          "Morphy, Paul - Duke Karl / Count Isouar"},
         {WHITEWIN, WHITEWIN, WHITEWIN}},
        {"classics.nic",
         {"Reti, Richard - Tartakower, Savielly", "Levitsky, Stepan - Marshall, Frank",
          "Lasker, Edward - Thomas, George"},
         {WHITEWIN, BLACKWIN, WHITEWIN}},
        {"classics.ntr",
         {"Rotlewi, Georg - Rubinstein, Akiba", "Steinitz, Wilhelm - von Bardeleben, Cur",
          "Adams, Edwin - Torre, Carlos"},
         {BLACKWIN, WHITEWIN, WHITEWIN}},
        {"miniatures.txt",
         {"Unidentified text block - ", "Unidentified text block - ", "Unidentified text block - "},
         {WHITEWIN, WHITEWIN, BLACKWIN}},   // bare moves keep their results
        {"mixed.txt",
         {"Canal, Esteban - NN", "Unidentified text block - ", "Deep Blue - Kasparov, Garry",
          "Anderssen, Adolf - Kieseritzky, Lionel", "Unidentified text block - "},
         {WHITEWIN, GRUNK, WHITEWIN, WHITEWIN, WHITEWIN}},
    };
    for (const Case& c : cases) {
        zResetStore();
        std::string path = std::string(CORVANE_SAMPLES) + "/" + c.file;
        ASSERT_EQ(gfile.zReadFile(path.c_str(), FOR_READING), 0) << c.file;
        // The loop below uses the entry number as an index into glines and results, so the counts
        // have to agree before it starts.
        ASSERT_EQ(gfile.ngames, static_cast<int>(c.glines.size())) << c.file;
        std::string file = slurp(path);
        EXPECT_EQ(gfile.fsize, static_cast<long>(file.size()));
        for (int i = 1; i <= gfile.ngames; ++i) {
            EXPECT_STREQ(zInxEntry(i)->gline, c.glines[i - 1].c_str()) << c.file << " " << i;
            EXPECT_EQ(zInxEntry(i)->gameresult, c.results[i - 1]) << c.file << " " << i;
            // The span starts at the game's first line, and only line ends lie between
            // it and the next entry.
            std::string text = gameText(file, i);
            std::string first = text.substr(0, text.find('\n'));
            EXPECT_NE(first.find_first_not_of(" \t\r\n"), std::string::npos) << c.file << " " << i;
            // The last game has no entry after it; its gap runs to the end of the file.
            long next = i < gfile.ngames ? zInxEntry(i + 1)->startpos : static_cast<long>(file.size());
            // An empty gap passes as well, which is the case when one entry ends right where the
            // next begins.
            std::string gap = file.substr(zInxEntry(i)->startpos + zInxEntry(i)->size,
                                          next - zInxEntry(i)->startpos - zInxEntry(i)->size);
            EXPECT_EQ(gap.find_first_not_of("\r\n"), std::string::npos) << c.file << " " << i;
        }
    }
}

// A game of exactly size bytes, its last line end included.
std::string gameOf(std::size_t size, const std::string& white = "Tal") {
    // The filler stands in a brace comment, so it needs no legal moves. size must be at least the
    // fixed parts together, 16 + 6 = 22 bytes for the default name; below that the result is
    // longer than asked.
    std::string g = "[White \"" + white + "\"]\n\n{";
    // Each round adds up to 79 letters and a line end, and the last one is shortened to fit. For
    // 30000 bytes, 29978 are left to fill: 374 rounds of 80, then 57 letters and a line end. The
    // loop condition leaves at least one byte to fill, so the unsigned subtraction cannot wrap.
    const std::string end = "}\n1-0\n";
    while (g.size() + end.size() < size) g += std::string(std::min<std::size_t>(79, size - end.size() - g.size() - 1), 'x') + "\n";
    return g + end;
}

TEST_F(Scan, EveryGameOfTheFileIsListed) {
    // The store is not reset between the counts, so each scan also has to replace the entries of
    // the one before.
    for (int count : {5000, 5001, 40000}) {
        SCOPED_TRACE(count);
        std::string text;
        for (int i = 0; i < count; ++i) text += "1. e4 e5 1-0\n\n";
        const std::string path = write("many.txt", text);
        host.clear();
        EXPECT_EQ(gfile.zReadFile(path.c_str()), 0);
        ASSERT_EQ(gfile.ngames, count);
        EXPECT_EQ(gfile.readcc, 0);
        EXPECT_EQ(gfile.readonly, 0);
        // A game with its empty line is 14 bytes, so game 5001 starts at 5000 * 14 = 70000.
        EXPECT_EQ(long{zInxEntry(count)->startpos}, (count - 1) * 14L);
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(views.glist.msg2,
                  "Size: " + std::to_string(count * 14L) + " bytes,  Games: " + std::to_string(count) + ",  r/w");
    }
}

// MAXGAMETEXT is the longest game still handled whole; one byte more makes it huge. A huge game
// still gets a correct span, name and place in the list, and the game after it can be read. What
// changes is its status, the read-only file and the refusal to show it.
TEST_F(Scan, GamesAreIndexedWholeAtAnySize) {
    struct Case {
        std::size_t size;
        bool huge;
    } cases[] = {{30000, false}, {30001, false}, {MAXGAMETEXT, false}, {MAXGAMETEXT + 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string big = gameOf(c.size);
        ASSERT_EQ(big.size(), c.size);
        const std::string path = write("big.pgn", big + "\n" + kPgn2);
        host.clear();
        EXPECT_EQ(gfile.zReadFile(path.c_str()), 0);
        // The second game starts one byte after the first ends, past the empty line between them,
        // even when the first is too big to show.
        EXPECT_EQ(spans(), (std::vector<Span>{{0, static_cast<int>(c.size)}, {static_cast<long>(c.size) + 1, 36}}));
        EXPECT_STREQ(zInxEntry(1)->gline, "Tal - ");
        EXPECT_EQ(gfile.readonly, c.huge ? 1 : 0);
        EXPECT_EQ(zInxEntry(1)->status, c.huge ? GAME_HUGE : 0);
        const std::string tooBig = "game too big: game 1 is longer than 16777216 bytes.\r\nIt is kept as it is, but "
                                   "cannot be shown or changed, and the file is opened read-only.";
        EXPECT_EQ(boxes(), c.huge ? std::vector<std::string>{tooBig} : std::vector<std::string>{});
        // Compares the end of the status line only, from the access mode on, since the size in
        // front of it differs with each case.
        if (c.huge) EXPECT_EQ(views.glist.msg2.substr(views.glist.msg2.find(",  r/")), ",  r/o (game too big)");
        // Shown whole, or refused with the same words.
        host.clear();
        EXPECT_EQ(gfile.zReadGame(1), c.huge ? 1 : 0);
        // The edit window holds CRLF line ends, while the file was written with LF, so the
        // expected text is converted first.
        EXPECT_EQ(views.gtext.edit.text(), c.huge ? std::string() : platform::zToCrLf(big));
        EXPECT_EQ(boxes(), c.huge ? std::vector<std::string>{tooBig} : std::vector<std::string>{});
        EXPECT_EQ(gfile.zReadGame(2), 0);
    }
}

TEST_F(Scan, CancelStopsBeforeTheNextGame) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += kPgn1 + "\n";
    std::string path = write("ten.pgn", text);
    // Cancel comes while game 2 is the last one read.
    host.onPump = [&] {
        // The hook runs while the scan is at work. It raises the flag once two games are listed,
        // and the scan gives up before it lists a third.
        if (gfile.ngames == 2) gfile.CANCELIO = 1;
    };
    EXPECT_EQ(gfile.zReadFile(path.c_str()), 2);
    EXPECT_EQ(gfile.readcc, 3);
    EXPECT_EQ(gfile.ngames, 2);
    EXPECT_EQ(gfile.readonly, 1);
    // The size shown is that of the two listed games, 2 * 48, and not the 490 bytes of the whole
    // file.
    EXPECT_EQ(gfile.fsize, 96);
    EXPECT_EQ(gfile.state, OPENED);
    EXPECT_FALSE(views.glist.progress);
}

// The good file opened first must still be open, with its one game, after each failed attempt.
TEST_F(Scan, AFileThatCannotBeOpenedChangesNothing) {
    std::string good = write("good.pgn", kPgn1);
    ASSERT_EQ(gfile.zReadFile(good.c_str()), 0);
    host.clear();
    // Each box names the file and says why, in its text as well as its caption.
    const struct {
        // The binary text is given with its length of 16, because the constructor would otherwise
        // stop at the first NUL.
        std::string name;
        const char* reason;
    } cases[] = {
        {(dir / "missing.pgn").string(), "No such file or directory."},
        {dir.string(), "Is a directory."},
        {write("binary.pgn", std::string("[Event \"x\"]\n\0\0\x01\x02", 16)), "It is not a text file: it holds NUL bytes"},
    };
    for (const auto& c : cases) {
        host.clear();
        EXPECT_EQ(gfile.zReadFile(c.name.c_str()), 1);
        EXPECT_STREQ(gfile.filename, good.c_str());
        EXPECT_EQ(gfile.ngames, 1);
        auto shown = host.eventsOf(platform::HostEvent::MessageBox);
        // Must hold before shown[0] is read.
        ASSERT_EQ(shown.size(), 1u) << c.name;
        // rfind with position 0 looks at the very start only, so a result of 0 means that the text
        // begins with the name and the reason; words after them are left open.
        EXPECT_EQ(shown[0].text.rfind(c.name + "\r\n\r\n" + c.reason, 0), 0u) << shown[0].text;
        EXPECT_EQ(shown[0].caption, "unable to open file");
    }
}

// Plain games (as most files hold them) of at least n bytes in all.
std::string plainGames(std::size_t n) {
    // Adds whole games only, so the result may be longer than n, by less than one game. Callers
    // that need an exact offset must take the size from the string.
    std::string out;
    for (int i = 1; out.size() < n; ++i)
        out += "[Event \"Open " + std::to_string(i) + "\"]\n[White \"Tal\"]\n[Black \"Petrosian\"]\n\n1. e4 e5 2. Nf3 1-0\n\n";
    return out;
}

TEST_F(Scan, WithNoFileOpenAFileWithNulBytesLeavesEverythingAsItWas) {
    // Where the scan meets the NUL: in the first game, in plain games past the
    // first window of the file, after a game that the readers read (a "%" line
    // is none of the quick path's), and after the last game.
    const std::string plain = plainGames(70000);
    const std::string other = "% a line for other programs\n" + kPgn1 + "\n";
    const std::string nul(1, '\0');
    const struct {
        const char* what;
        std::string bytes;
        std::size_t at;   // the NUL's offset
    } cases[] = {
        {"in the first game", kPgn1.substr(0, 20) + nul + kPgn1.substr(20), 20},
        {"past the first window", plain + kPgn2.substr(0, 5) + nul + kPgn2.substr(5), plain.size() + 5},
        {"after a game the readers read", other + plain + nul + "\n" + kPgn2, other.size() + plain.size()},
        {"after the last game", plain + kPgn2 + nul, plain.size() + kPgn2.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Guards the table itself: the offset is used again below to remove the NUL.
        ASSERT_EQ(c.bytes[c.at], '\0');
        for (const OpenFor why : {FOR_EDIT, FOR_READING}) {
            zResetStore();
            ASSERT_EQ(zAllocGameIndex(), 1);
            // Both status lines are brought up to date first, so that the copies taken below are
            // what an untouched store shows.
            gfile.zUpdateMsg1();
            gfile.zUpdateMsg2();
            host.clear();
            views.gtext.edit.setText("typed game");
            // One error is on record before the attempt, and a refused file must not clear it or
            // add to it.
            ZRECORDERROR(ORIGIN_MOVES, 1, 1, 'x', 1, 1, 50, 0);
            const std::string path = write("nul.pgn", c.bytes);
            const std::string msg1 = views.glist.msg1, msg2 = views.glist.msg2;
            // Another program holds the file: still one message, the refusal.
            OpenFile other;
            // Stays open and locked during the attempt. If the scan reported the lock too, there
            // would be two boxes instead of one.
            ASSERT_TRUE(other.open(path.c_str()));
            ASSERT_TRUE(other.lock());
            EXPECT_EQ(gfile.zReadFile(path.c_str(), why), READ_FAILED);
            const std::vector<std::string> shown = boxes();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].rfind(path + "\r\n\r\nIt is not a text file: it holds NUL bytes", 0), 0u) << shown[0];
            EXPECT_EQ(gfile.state, CLOSED);
            EXPECT_EQ(gfile.ngames, 0);
            EXPECT_STREQ(gfile.filename, "");
            EXPECT_EQ(views.gtext.edit.text(), "typed game");
            EXPECT_EQ(ZGETERRORCOUNT(), 1);
            EXPECT_STREQ(normal.white_player, "");
            EXPECT_EQ(views.glist.msg1, msg1);
            EXPECT_EQ(views.glist.msg2, msg2);
            EXPECT_FALSE(views.glist.progress);
            EXPECT_EQ(host.cursor, platform::CursorShape::Arrow);
            // The file is not held: it is opened once its NUL is gone.
            std::string fixed = c.bytes;
            fixed[c.at] = ' ';
            // The other holder has to let go before the second attempt, which must end with no box
            // at all.
            other.close();
            host.clear();
            ASSERT_EQ(gfile.zReadFile(write("nul.pgn", fixed).c_str(), why), READ_DONE);
            EXPECT_TRUE(boxes().empty());
            EXPECT_GT(gfile.ngames, 0);
            EXPECT_EQ(gfile.state, OPENED);
        }
    }
}

TEST_F(Scan, ProgressStatusAndCursorAroundTheScan) {
    std::string path = write("two.pgn", kPgn1 + "\n" + kPgn2);
    // Put there to see that opening a file clears the game window.
    views.gtext.edit.setText("old game");
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    // The range is the size of the file in bytes: 48 + 1 + 36 = 85.
    EXPECT_EQ(views.glist.pbarRange, 85);
    EXPECT_FALSE(views.glist.progress);
    EXPECT_EQ(views.glist.goTops, 1);
    // One position per game and the last; a unit is 800 bytes of line text, counted from one.
    EXPECT_EQ(views.glist.posCount, 3);
    EXPECT_EQ(views.glist.lastPos, 1);
    EXPECT_EQ(views.glist.msg1, "Current file:  " + path);
    EXPECT_EQ(views.glist.msg2, "Size: 85 bytes,  Games: 2,  r/w");
    EXPECT_EQ(views.gtext.edit.text(), "");
    EXPECT_EQ(host.cursor, platform::CursorShape::Arrow);
    // The wait cursor has to be the first cursor set and the arrow the last, so both ends of the
    // sequence are checked.
    EXPECT_EQ(host.eventsOf(platform::HostEvent::Cursor).front().cursor, platform::CursorShape::Wait);
    EXPECT_EQ(gfile.selgame, -1);
    // The header record holds the last game read.
    EXPECT_STREQ(normal.white_player, "Smyslov");
    EXPECT_EQ(normal.gameresult, DRAW);
}

TEST_F(Scan, AMinimisedWindowIsToldWhenTheScanEnds) {
    // Set before the read, because the beep and the flash depend on the window being minimised
    // when the scan ends.
    host.minimized = true;
    std::string path = write("one.pgn", kPgn1);
    gfile.zReadFile(path.c_str());
    EXPECT_EQ(host.beepCount(), 1);
    ASSERT_EQ(host.eventsOf(platform::HostEvent::Flash).size(), 1u);
    EXPECT_EQ(host.eventsOf(platform::HostEvent::Flash)[0].answer, 3);
}

TEST_F(Scan, LongLinesKeepOffsetsAndTokens) {
    std::string moves;
    // Each move ends with a blank, so a line of more than 5000 characters can be split between
    // tokens, and the result added behind it stays a token of its own.
    for (int m = 1; moves.size() < 5000; ++m) moves += std::to_string(m) + ". Nf3 Nf6 ";
    std::string game = "[White \"Tal\"]\r\n\r\n" + moves + "0-1\r\n";
    // The 600 letters hold no blank at which they could be split, so their pieces are cut at full
    // length. With two line ends they take 602 bytes, which is where the long game starts.
    std::string path = write("long.pgn", std::string(600, 'x') + "\n\n" + game + "\n" + kPgn2);
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    // The 600-character line is one block (254 + 254 + 92 characters); then the long game.
    EXPECT_EQ(spans(), (std::vector<Span>{{0, 602},
                                          {602, static_cast<int>(game.size())},
                                          {603 + static_cast<long>(game.size()), 36}}));
    EXPECT_EQ(zInxEntry(2)->gameresult, BLACKWIN);

    // The file's pieces are the window's pieces.
    gfile.ifs.open(path.c_str());
    // Reads the same file a second time, piece by piece, to see where the long lines are split.
    // The stream is closed again below through gfile, which owns it.
    FileLineSource src(gfile.ifs);
    std::vector<std::string> pieces;
    char line[MAXLINE];
    int n;
    while (src.zNextPiece(line, n)) pieces.push_back(line);
    gfile.zCloseGameFile();
    ASSERT_GE(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].size(), 254u);
    EXPECT_EQ(pieces[1].size(), 254u);
    EXPECT_EQ(pieces[2].size(), 92u);
    std::string joined;
    // Pieces 0 to 2 are the long line of letters, 3 the empty line, 4 the tag pair and 5 the empty
    // line after it, so the moves begin at 6. The 3 in the limit is the length of the result.
    for (std::size_t k = 6; joined.size() < moves.size() + 3; ++k) {
        // Stops the test instead of running off the vector if pieces are missing.
        ASSERT_LT(k, pieces.size());
        // A piece must end with a blank, which means that no token was cut, unless it is the last
        // one of the line.
        ASSERT_TRUE(pieces[k].back() == ' ' || joined.size() + pieces[k].size() == moves.size() + 3) << pieces[k];
        joined += pieces[k];
    }
    EXPECT_EQ(joined, moves + "0-1");
}

// The bytes come from a fixed seed, so a failure comes back on the next run. Only the order and
// the limits of the spans are checked, since nobody can say which games such text holds.
TEST_F(Scan, ArbitraryBytesScanWithoutHarm) {
    std::string text;
    unsigned seed = 7;
    for (int i = 0; i < 60000; ++i) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same wherever unsigned
        // has the same width.
        seed = seed * 1103515245u + 12345u;
        unsigned r = (seed >> 16) % 40;
        static const char pick[] = "[]\"(){}-:*1 \n\n\nKey0 e4N\r";
        // Of the 40 values of r, two give the byte 1, three give a byte of any value and the
        // others pick a character that matters to the readers. sizeof less one leaves out the
        // closing NUL of pick; an r of 26 wraps to index 2, the quote.
        const char c = r < 2 ? '\x01' : r < 5 ? static_cast<char>(seed >> 8) : pick[r % (sizeof pick - 1)];
        // (NUL bytes would make it no text file, which is refused before any scan.)
        text += c == '\0' ? '\x01' : c;
    }
    std::string path = write("noise.bin", text);
    int result = gfile.zReadFile(path.c_str());
    EXPECT_TRUE(result == 0 || result == 2);
    // The end of the entry before. Each span must start at or after it, so entries keep the order
    // of the file and do not overlap, and none runs past the last byte.
    long end = 0;
    for (int i = 1; i <= gfile.ngames; ++i) {
        EXPECT_GE(long{zInxEntry(i)->startpos}, end);
        end = zInxEntry(i)->startpos + zInxEntry(i)->size;
        EXPECT_LE(end, static_cast<long>(text.size()));
    }
}

TEST_F(Scan, TheWholeFileDecidesItsStyle) {
    // Past the first piece the reader looks at, and across its edge at 65536 bytes.
    std::string filler;
    while (filler.size() < 65472) filler += std::string(62, 'a') + "\n\n";
    // The loop stops at 1023 blocks of 64 bytes, 65472; 63 letters more make 65535. A two-byte
    // character put behind them has its first byte in one piece and its second in the next.
    filler += std::string(63, 'a');
    const std::string games = kPgn1 + "\n" + kPgn2;
    // "é" at bytes 65535 and 65536, in a plain game's value.
    std::string acrossWindow = plainGames(65535 - 108);
    // Fills up to the edge with letters inside a tag value. The 874 plain games take 65442 bytes
    // and the opening of the tag 8, so 85 letters follow. The 108 bytes kept back above leave room
    // for the last whole game, which may overrun the size asked for.
    acrossWindow += "[Event \"" + std::string(65535 - acrossWindow.size() - 8, 'a');
    ASSERT_EQ(acrossWindow.size(), 65535u);
    acrossWindow += "\xC3\xA9\"]\n[White \"Tal\"]\n\n1. e4 1-0\n";
    // A single byte that does not fit UTF-8 makes the whole file Windows-1252, wherever it stands:
    // between two filler texts and their line ends it is at 131072, exactly two pieces in. A mark
    // at the start is noted in bom but does not decide the encoding.
    struct Case {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        bool crlf, bom;
    } cases[] = {
        {"ASCII is UTF-8", games, TextEncoding::Utf8, false, false},
        {"a letter in UTF-8 across the edge of a piece", filler + "\xC3\xA9\n" + games, TextEncoding::Utf8, false, false},
        {"one byte of Windows-1252 far into the file", filler + "\n\n" + filler + "\xE9\n" + games,
         TextEncoding::Windows1252, false, false},
        {"a sequence cut by the end of the file", games + "\xC3", TextEncoding::Windows1252, false, false},
        {"the mark and CRLF", "\xEF\xBB\xBF[White \"Tal\"]\r\n\r\n1. e4 1-0\r\n", TextEncoding::Utf8, true, true},
        {"a letter in UTF-8 across the edge of the first window, among plain games", acrossWindow, TextEncoding::Utf8,
         false, false},
        {"one byte of Windows-1252 among plain games past the first window",
         plainGames(70000) + "[White \"M\xFCller\"]\n\n1. e4 1-0\n", TextEncoding::Windows1252, false, false},
        {"Windows-1252 after a mark is still Windows-1252", "\xEF\xBB\xBF[White \"M\xFCller\"]\n", TextEncoding::Windows1252,
         false, true},
    };
    const std::string before = kPgn1 + "\n" + kPgn2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened with no file open (the check rides on the scan's read) and with one.
        for (const bool fresh : {true, false}) {
            SCOPED_TRACE(fresh ? "no file open" : "a file open");
            zResetStore();
            ASSERT_EQ(zAllocGameIndex(), 1);
            if (!fresh) {
                // This file is plain ASCII without a mark, so anything else found in filestyle
                // afterwards must come from the second file.
                ASSERT_EQ(gfile.zReadFile(write("before.pgn", before).c_str()), 0);
            }
            ASSERT_EQ(gfile.zReadFile(write("f.pgn", c.bytes).c_str()), 0);
            EXPECT_EQ(filestyle.encoding, c.encoding);
            EXPECT_EQ(filestyle.source, c.encoding);
            EXPECT_EQ(filestyle.crlf, c.crlf);
            EXPECT_EQ(filestyle.bom, c.bom);
        }
    }
}

}  // namespace

// A stream of games hands out each game's header and moves, read from its own
// text: the shown game (header, move tables) stays as it was.
TEST_F(StoreTest, GameStreamReadsAGameWithErrorsWhileTheShownGamesErrorsStay) {
    // Game 1, shown and verified: a bad date and a stray character in its moves.
    // Game 2: a bad date of its own.
    const std::string file = write("errors.pgn",
                                   "[White \"Tal\"]\n[Date \"1960\"]\n\n1. e4 e5 ) 1-0\n\n"
                                   "[White \"Smith\"]\n[Date \"x\"]\n\n1. d4 d5 0-1\n");
    // Each error as code@line:col.
    const auto zCodes = [](const tagErrorSink& errs) {
        // Copies the errors into strings, so the list can still be compared after the sink it came
        // from has changed.
        std::vector<std::string> out;
        for (int i = 1; i <= errs.zCount(); ++i) {
            const tagError_Record* e = errs.zAt(i);
            out.push_back(std::to_string(e->entry) + "@" + std::to_string(e->lineno) + ":" + std::to_string(e->colno) +
                          errs.zWords(i));
        }
        return out;
    };
    GameStream games;
    ASSERT_TRUE(games.zOpen(file.c_str()));
    ASSERT_TRUE(games.zNextGame());
    // Makes game 1 the shown game: its header goes to normal and its errors to the shown list,
    // which the rest of the test watches.
    ASSERT_EQ(games.zLoadGame(), LOAD_DONE);
    // Taken before the stream moves on, as the state to compare with at the end.
    const std::vector<std::string> shown = zCodes(zShownErrors());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(normal.ngerrors, 2);

    ASSERT_TRUE(games.zNextGame());
    // The stream's pass counts the lines of the file, a game read alone those of its text.
    EXPECT_EQ(zCodes(games.zErrors()), (std::vector<std::string>{"52@7:8"}));
    // The caller brings its own header, moves and error list, and zReadGame fills these instead of
    // the shown ones.
    Normal hdr;
    MoveText moves;
    tagErrorSink errs;
    ASSERT_EQ(games.zReadGame(hdr, moves, errs), 0);
    EXPECT_STREQ(hdr.white_player, "Smith");
    EXPECT_EQ(zCodes(errs), (std::vector<std::string>{"52@2:8"}));
    EXPECT_EQ(zCodes(zShownErrors()), shown);
    EXPECT_STREQ(normal.white_player, "Tal");
}

TEST_F(StoreTest, GameStreamHandsOutHeaderAndMovesOfEachGame) {
    const std::string file = write("two.pgn",
                                   "[White \"Tal\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 1-0\n\n"
                                   "Smith - Jones [C20]\n1.d4 d5 2.c4 dxc4 0-1\n");
    // Marks the shown header and the shown move table with values that neither game contains, so
    // any write to them is noticed at the end.
    normal.zAdd(WHITE_PLAYER, "Shown");
    zCopyField(nwhite[1], "a3");
    GameStream games;
    ASSERT_TRUE(games.zOpen(file.c_str()));
    // The two games are in different formats, so one stream has to change reader between them.
    // last is White's move at number 2, the final full or half move pair of each game.
    struct Want {
        const char* white;
        GameResult result;
        int nmoves;
        const char* last;
    } want[] = {{"Tal", WHITEWIN, 2, "Nf3"}, {"Smith", BLACKWIN, 2, "c4"}};
    for (const Want& w : want) {
        ASSERT_TRUE(games.zNextGame());
        // The header is already there after zNextGame, before zReadGame reads the moves.
        EXPECT_STREQ(games.zHeader().white_player, w.white);
        // New records for each game, so nothing from the game before can pass for a result of this
        // one.
        Normal hdr;
        MoveText moves;
        ASSERT_EQ(games.zReadGame(hdr, moves), 0);
        EXPECT_STREQ(hdr.white_player, w.white);
        EXPECT_EQ(hdr.gameresult, w.result);
        EXPECT_EQ(hdr.nmoves, w.nmoves);
        EXPECT_STREQ(moves.zMove(2, 1), w.last);
    }
    // After the last game the stream reports the end instead of handing out the same game again.
    EXPECT_FALSE(games.zNextGame());
    EXPECT_STREQ(normal.white_player, "Shown");
    EXPECT_STREQ(nwhite[1], "a3");
}
