/*
 * Holds the scan's quick path against the line readers. One test scans each text twice through
 * gfile.zReadFile, with quickScan off and then on, has zScanState turn what the scan left in the
 * globals into text, and compares the two texts. The other calls zQuickPgnGame on an open stream
 * and checks which games it accepts and where it leaves the stream. The scan works on shared
 * globals (gfile, scandata, normal, the error list), so the first test resets the store before
 * each pass.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ereport.h"
#include "formats/quickpgn.h"
#include "formats/readline.h"
#include "formats/textstream.h"
#include "storetest.h"

// The scan's quick path must index a file exactly as the readers do: every
// entry, the header record and the error list it leaves, the status lines.
namespace {

using QuickScan = StoreTest;

// One complete game that ends with the line end after its result. No empty line follows, so the
// cases below add the separating line ends themselves, and the case without a final line end only
// has to drop the last byte.
const std::string kPlain =
    "[Event \"Spring Open\"]\n[Site \"Wijk aan Zee NED\"]\n[Date \"2002.08.13\"]\n[Round \"2.40\"]\n"
    "[White \"Gupta, Rita\"]\n[Black \"Urbanek, Magnus\"]\n[Result \"1-0\"]\n\n"
    "1. e4 b6 2. f3 e6 3. c3 Be7 4. b4 g6 5. Bb5 g5 6. Bb2 h6 7. Qc2 Bc5 8. a3 Ne7\n9. Bc4 1-0\n";

// Everything a scan leaves behind, as text.
std::string zScanState(const MemoryViews& views, const std::vector<uint8_t>& formats) {
    // One string for the whole state lets a single comparison cover it, and a failure prints both
    // states, which shows the line where they part.
    std::ostringstream os;
    os << "games " << gfile.ngames << " readonly " << gfile.readonly << " lastpos " << gfile.lastpos << " fs "
       << scandata.fs << "\n";
    // Entries count from 1 and formats from 0, so game 1 has its format in formats[0]. A game
    // without a noted format prints -1 instead of reading past the end of the vector.
    for (int i = 1; i <= gfile.ngames; ++i) {
        const tagTextGame* e = zInxEntry(i);
        // formats holds uint8_t, which a stream would print as a character; int{} makes it a
        // number.
        os << i << ": " << static_cast<long>(e->startpos) << "+" << static_cast<int>(e->size) << " status "
           << int{e->status} << " result " << int{e->gameresult} << " format "
           << (static_cast<std::size_t>(i) <= formats.size() ? int{formats[static_cast<std::size_t>(i) - 1]} : -1)
           << " [" << zFieldView(e->gline) << "]\n";
    }
    // The record is filled anew by each game, so this compares what the last one left. nglines and
    // mstart are in it too: the quick path has to set the line counts as well as the names.
    os << "normal: " << zFieldView(normal.white_player) << " | " << zFieldView(normal.black_player) << " | "
       << zFieldView(normal.event_name) << " | " << zFieldView(normal.event_site) << " | "
       << zFieldView(normal.game_start_year) << "." << zFieldView(normal.game_start_month) << "."
       << zFieldView(normal.game_start_day) << " | " << zFieldView(normal.strresult) << " | result "
       << int{normal.gameresult} << " lines " << normal.nglines << " mstart " << normal.mstart << " format "
       << int{normal.format} << "\n";
    // Errors count from 1 as well. Their line numbers would differ if the quick path lost count of
    // the lines in a game it took.
    for (int i = 1; i <= ZGETERRORCOUNT(); ++i) {
        const tagError_Record* r = ZGETERRORRECORD(i);
        os << "error " << r->entry << " at " << r->lineno << ":" << r->colno << " state " << r->left << "\n";
    }
    os << views.glist.msg1 << "\n" << views.glist.msg2 << "\n";
    return os.str();
}

TEST_F(QuickScan, IndexesEveryShapeAsTheReadersDo) {
    // With its closing blank this is 241 characters. The result and forty blanks behind it make
    // 284, more than the 254 of one piece, so the split falls among the blanks and the last piece
    // holds nothing else.
    const std::string longLine = "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O "
                                 "9. h3 Nb8 10. d4 Nbd7 11. c4 c6 12. cxb5 axb5 13. Nc3 Bb7 14. Bg5 b4 15. Nb1 h6 "
                                 "16. Bh4 c5 17. dxe5 Nxe4 18. Bxe7 Qxe7 19. exd6 Qf6 20. Nbd2 Nxd6 21. Nc4 Nxc4 ";
    // Many texts put kPlain after the odd game, so that a wrong stopping place in the first game
    // also shows in the span of the next. The long game has 1500 lines of 53 bytes, 79500 bytes in
    // all, to outgrow what the stream shows at once.
    struct Case {
        const char* what;
        // For the long names, 36 letters and two characters of two bytes each make 40 bytes, so a
        // cut after 37 or 39 bytes would fall inside a character.
        std::string text;
    } cases[] = {
        {"plain games", kPlain + "\n" + kPlain + "\n\n\n" + kPlain},
        {"carriage returns, doubled too", "[White \"A\"]\r\n[Black \"B\"]\r\r\n\r\n1. e4 1-0\r\n\r\n" + kPlain},
        {"blanks around the parts of a tag pair",
         "  [ White   \"  A  b  \" ]  [Black\t\"B\"]\t\n \t \n1. e4 *\n\n" + kPlain},
        {"a first line that begins with a tab", "\t[White \"A\"]\n\n1. e4 1-0\n\n" + kPlain},
        {"an unknown tag", "[Opponent \"x\"]\n[White \"A\"]\n\n1. e4 0-1\n\n" + kPlain},
        {"an unknown tag with a bracket after it", "[Opponent \"x [y]\"]\n[White \"A\"]\n\n1. e4 0-1\n"},
        {"brackets in a value", "[White \"A [b] c\"]\n[Black \"B\"]\n\n1. e4 1/2-1/2\n"},
        {"a tag and its quote without a blank", "[White\"A\"]\n\n1. e4 1-0\n"},
        {"a value over two lines", "[White \"A\nB\"]\n\n1. e4 1-0\n"},
        {"empty and blank values", "[White \"\"]\n[Black \"   \"]\n\n1. e4 1-0\n"},
        {"the same tag twice", "[White \"A\"]\n[White \"C\"]\n[Black \"B\"]\n\n1. e4 1-0\n"},
        {"long names, cut in a character",
         "[White \"" + std::string(36, 'a') + "\xC3\xA9\xC3\xA9\"]\n[Black \"" + std::string(90, 'b') +
             "\"]\n\n1. e4 1-0\n"},
        {"a value past the collector's room", "[Black \"" + std::string(77, 'b') + "   c\"]\n\n1. e4 1-0\n"},
        {"bad values of a date and a result", "[Date \"1999\"]\n[Result \"2-0\"]\n\n1. e4 *\n"},
        {"a % line in the header", "[White \"A\"]\n% note\n[Black \"B\"]\n\n1. e4 1-0\n\n" + kPlain},
        {"a header line longer than a piece", "[Event \"" + std::string(300, 'e') + "\"]\n\n1. e4 1-0\n\n" + kPlain},
        {"a long move line ending with a result", "[White \"A\"]\n\n" + longLine + "1-0\n\n" + kPlain},
        {"a long move line whose last piece is blanks", "[White \"A\"]\n\n" + longLine.substr(0, 250) + "1-0" +
                                                             std::string(40, ' ') + "\n1. e4 0-1\n\n" + kPlain},
        {"a result inside a line", "[White \"A\"]\n\n1. e4 1-0 {won} e5\n2. d4 *\n\n" + kPlain},
        {"results of every kind", "[White \"A\"]\n\n1. e4 (0-1)\n\n[White \"B\"]\n\n1. e4 +-+\n\n[White \"C\"]\n\n"
                                  "1. e4 e5 DRAW\n\n[White \"D\"]\n\n1. e4 1/2\n"},
        {"moves right after the header", "[White \"A\"]\n1. e4 1-0\n\n" + kPlain},
        {"a game without a result", kPlain + "\n[White \"A\"]\n\n1. e4 e5\n"},
        {"no line end at the end", kPlain + "\n" + kPlain.substr(0, kPlain.size() - 1)},
        {"other formats between", kPlain + "\nKeycode: KG\nWhite: Tal\n1.e4 e5\n   1-0\n\nTal - Botvinnik\n"
                                           "1.e4 e5 1-0\n\nstray words\n\n" + kPlain},
        {"a game longer than the stream shows at once",
         kPlain + "\n[White \"Long\"]\n\n" + [] {
             std::string s;
             for (int i = 0; i < 1500; ++i) s += "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 {a comment}\n";
             return s;
         }() + "1-0\n\n" + kPlain},
        {"comments wrapped after result words",
         "[White \"A\"]\n\n1. e4 {good: 1-0\nor not} e5 {a {nested} 0-1\n} 2. d4 *\n\n" + kPlain},
        {"semicolon comments ending with a result", "[White \"A\"]\n\n1. e4 ; 1-0\n; {0-1\ne5 1/2-1/2\n\n" + kPlain},
        {"an unclosed brace before the next game", "[White \"A\"]\n\n1. e4 {open 1-0\n\n" + kPlain + "\n" + kPlain},
        {"a tag-like line in a comment", "[White \"A\"]\n\n1. e4 {x\n[%clk 0:01:00] 1-0\n} e5 0-1\n\n" + kPlain},
        {"a % line in a comment", "[White \"A\"]\n\n1. e4 {x\n%y } 1-0\nz} 0-1\n\n" + kPlain},
        {"a comment line longer than a piece", "[White \"A\"]\n\n1. e4 {" + longLine + "1-0\n} e5 1-0\n\n" + kPlain},
        {"a DOS end-of-file byte", kPlain + "\x1A"},
        {"a byte-order mark", "\xEF\xBB\xBF" + kPlain},
    };
    for (const Case& c : cases) {
        // Indexed by the flag itself: state[0] comes from the readers, state[1] from the quick
        // path.
        std::string state[2];
        for (const bool quick : {false, true}) {
            zResetStore();
            ASSERT_EQ(zAllocGameIndex(), 1);
            gfile.quickScan = quick;
            std::vector<uint8_t> formats;
            gfile.scanFormats = &formats;
            // Both passes use the same file name, because the path is part of the first status
            // line and two names would make the states differ.
            const std::string path = write("quick.pgn", c.text);
            gfile.zReadFile(path.c_str());
            // formats ends with this pass, so gfile must let go of its address before the next
            // scan. quickScan is left on, whichever pass this was.
            gfile.scanFormats = nullptr;
            gfile.quickScan = true;
            state[quick] = zScanState(views, formats);
        }
        EXPECT_EQ(state[1], state[0]) << c.what;
    }
}

// Which games the quick path takes itself; it reads nothing of the others.
TEST_F(QuickScan, TakesThePlainShapeOnly) {
    // For a game that is not taken, result and white are fillers that no check reads. The text
    // with a NUL byte is built with an explicit length, since a plain literal would end at the
    // NUL.
    struct Case {
        const char* what;
        std::string text;
        bool taken;
        GameResult result;
        const char* white;
    } cases[] = {
        {"a plain game", kPlain, true, WHITEWIN, "Gupta, Rita"},
        {"empty lines before it", "\n  \n" + kPlain, true, WHITEWIN, "Gupta, Rita"},
        {"an unknown tag", "[Opponent \"x\"]\n[White \"A\"]\n\n1. e4 0-1\n", true, BLACKWIN, "A"},
        {"two pairs on a line", "[White \"A\"] [Black \"B\"]\n\n1. e4 *\n", true, PRG, "A"},
        {"a % line", "[White \"A\"]\n%x\n\n1. e4 1-0\n", false, GRUNK, ""},
        {"brackets in a value", "[White \"A [b]\"]\n\n1. e4 1-0\n", false, GRUNK, ""},
        {"no empty line after the header", "[White \"A\"]\n1. e4 1-0\n", false, GRUNK, ""},
        {"no result before the end", "[White \"A\"]\n\n1. e4\n", false, GRUNK, ""},
        {"no line end after the result", "[White \"A\"]\n\n1. e4 1-0", false, GRUNK, ""},
        {"a NUL byte", std::string("[White \"A\"]\n\n1. e4 \0 1-0\n", 26), false, GRUNK, ""},
        {"a NIC game", "Keycode: KG\nWhite: Tal\n1.e4 e5\n   1-0\n", false, GRUNK, ""},
    };
    for (const Case& c : cases) {
        TextStream in;
        ASSERT_TRUE(in.open(write("shape.pgn", c.text).c_str()));
        Normal hdr;
        QuickGame g;
        EXPECT_EQ(zQuickPgnGame(in, hdr, g), c.taken) << c.what;
        if (c.taken) {
            // Each text that is taken ends with its only game, so end is the size of the whole
            // text. That holds with empty lines in front too: end counts from the start of the
            // file, not of the game.
            EXPECT_EQ(g.end, static_cast<long>(c.text.size())) << c.what;
            EXPECT_EQ(in.tell(), g.end) << c.what;
            EXPECT_EQ(g.result, c.result) << c.what;
            EXPECT_STREQ(hdr.white_player, c.white) << c.what;
        } else {
            // After a refusal the stream stands at the first byte, so the readers can read the
            // same game from its beginning.
            EXPECT_EQ(in.tell(), 0) << c.what;
        }
    }
}

}  // namespace
