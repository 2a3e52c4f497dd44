/*
 * Opens small game files through the shared gfile object, edits the game list, saves, and compares
 * the result with written-out bytes. Edits first change the list: a deleted game keeps its number
 * until the save, and added or replaced texts are held in memory. Several tests then scan the
 * saved file again, or read games by the offsets the save left, to see that list and file agree.
 * Others cover encodings, refused or failed saves and very long games. Answers to questions and
 * dialogs are queued before the call that asks.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <deque>
#include <string>
#include <vector>

#include "edittest.h"
#include "store/fnames.h"
#include "store/filestyle.h"

namespace {

using Save = EditTest;
using V = std::vector<std::string>;

TEST(Names, BackupAndTemporaryNames) {
    struct Case {
        const char *name, *backup, *temp;
        int isBackup;
        const char *dir, *ext;
    } cases[] = {
        {"/d/games.pgn", "/d/games._gn", "/d/games.tmp", 0, "/d/", ".pgn"},
        {"/d/games._gn", "/d/games._gn", "/d/games.tmp", 1, "/d/", "._gn"},
        {"/d/games", "/d/games._", "/d/games.tmp", 0, "/d/", ""},
        {"/d/games._", "/d/games._", "/d/games.tmp", 1, "/d/", "._"},
        {"/d/games.", "/d/games._", "/d/games.tmp", 0, "/d/", "."},
        {"/d.x/games", "/d.x/games._", "/d.x/games.tmp", 0, "/d.x/", ""},
        {"/d/.games", "/d/.games._", "/d/.games.tmp", 0, "/d/", ""},
        {"/d/a.b.pgn", "/d/a.b._gn", "/d/a.b.tmp", 0, "/d/", ".pgn"},
        {"Games.PGN", "Games._GN", "Games.tmp", 0, "", ".PGN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zBackupName(c.name), c.backup);
        EXPECT_EQ(zTempName(c.name), c.temp);
        EXPECT_EQ(zIsBackupFile(c.name), c.isBackup);
        EXPECT_EQ(zIsBackupFile(c.backup), 1);
        EXPECT_EQ(zDirPart(c.name), c.dir);
        EXPECT_EQ(zExtPart(c.name), c.ext);
    }
    EXPECT_EQ(zIsBackupFile(nullptr), 0);
}

TEST_F(Save, TheBytesWritten) {
    const std::string g1 = pgn("g1", "x"), g2 = pgn("g2", "x"), g3 = pgn("g3", "x");
    const std::string m = "[White \"m\"]\n\n1. d4 d5 0-1";   // held as the text window holds it
    const std::string mm = platform::zToCrLf(m);
    const std::string g3open = g3.substr(0, g3.size() - 1);  // no line end at the end of the file
    struct Case {
        const char* what;
        std::string file;
        std::string ops;   // d<n> delete, a add m, m<i><j> move i after j
        std::string saved;
    } cases[] = {
        // A file keeps the line end it was read with ("\n" for games(n)).
        {"deleted games are left out", games(3), "d2", g1 + "\n" + g3},
        {"the lines between games are kept as they are", g1 + "\n\n\n" + g2 + " \t\n" + g3 + "\n" + g1, "d4",
         g1 + "\n\n\n" + g2 + " \t\n" + g3},
        {"games that followed on without an empty line still do", g1 + g2 + "\n" + g3, "d3", g1 + g2},
        {"what followed the last game follows the last one written", games(3) + "\n\n", "d2",
         g1 + "\n" + g3 + "\n\n"},
        {"... also when the last one was deleted", games(3) + "\n", "d3", g1 + "\n" + g2 + "\n"},
        {"the last two deleted: nothing after the last one written", games(3), "d2d3", g1},
        {"a text from memory gets its line end", games(3), "a", g1 + "\n" + g2 + "\n" + g3 + "\n" + m + "\n"},
        {"a text that ends in line ends gets no second one", games(1), "A", g1 + "\n" + m + "\n"},
        {"index order", games(3), "d3m31d3", g1 + "\n" + g3},
        {"a game that ended the file without a line end gets one", g1 + "\n" + g3open, "a",
         g1 + "\n" + g3open + "\n\n" + m + "\n"},
        {"line ends of the file are kept", "[White \"c\"]\r\n\r\n1. c4 1-0\r\n\r\n" + g2 + "\r\n", "d2",
         "[White \"c\"]\r\n\r\n1. c4 1-0\r\n\r\n"},
        {"a text added to a CRLF file", "[White \"c\"]\r\n\r\n1. c4 1-0\r\n", "a",
         "[White \"c\"]\r\n\r\n1. c4 1-0\r\n\r\n" + mm + "\r\n"},
        {"the byte-order mark is kept", "\xEF\xBB\xBF" + games(2), "d2a", "\xEF\xBB\xBF" + g1 + "\n" + m + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = open("f.pgn", c.file);
        // Game numbers are single digits, and the cases move i past the digits they consume.
        // Numbers do not close up after a delete: d2d3 deletes the original second and third game.
        // In d3m31d3 the third game is deleted, then put after the first, which gives g1, g3, g2,
        // so the second d3 deletes g2, and g1 and g3 are saved.
        for (std::size_t i = 0; i < c.ops.size(); ++i) {
            switch (c.ops[i]) {
            case 'd': ASSERT_EQ(gfile.zDeleteGame(c.ops[++i] - '0'), 1); break;
            case 'a': ASSERT_EQ(gfile.zAddGame(typed(m)), 1); break;
            // Adds m with two line ends of its own; the row that uses it expects m followed by a
            // single one.
            case 'A': ASSERT_EQ(gfile.zAddGame(typed(m + "\r\n\r\n")), 1); break;
            case 'm': ASSERT_EQ(gfile.zMoveGame(c.ops[i + 1] - '0', c.ops[i + 2] - '0', 1), 1); i += 2; break;
            }
        }
        ASSERT_EQ(gfile.zSaveFileRequested(), 0);
        EXPECT_EQ(slurp(path), c.saved);
    }
}

// The wrapped game has a result word at a line end inside a comment twice, the second time with
// the closing brace at the start of the next line. Neither may end the game, and deleting the game
// before or after it must leave its bytes alone.
TEST_F(Save, ACommentWrappedAfterAResultWordKeepsEveryByte) {
    for (const std::string word : {"1-0", "0-1", "1/2-1/2", "*"}) {
        SCOPED_TRACE(word);
        const std::string wrapped = "[White \"w\"]\n[Black \"x\"]\n\n1. e4 {Worth considering: " + word +
                                    "\nwas not yet in sight.} e5 2. Nf3 {and then " + word + "\n} Nc6 1/2-1/2\n";
        const std::string file = pgn("g1", "x") + "\n" + wrapped + "\n" + pgn("g3", "x") + "\n";
        for (int del : {1, 3}) {
            const std::string path = open("f.pgn", file);
            const int last = gfile.ngames;
            ASSERT_EQ(gfile.zDeleteGame(del == 1 ? 1 : last), 1);
            ASSERT_EQ(gfile.zSaveFileRequested(), 0);
            EXPECT_EQ(slurp(path), del == 1 ? wrapped + "\n" + pgn("g3", "x") + "\n"
                                            : pgn("g1", "x") + "\n" + wrapped + "\n");
        }
    }
}

// The index as the list and the reads use it: where each game lies, its result and list line.
V entries() {
    V out;
    // Game numbers run from 1 to ngames. An entry becomes one string of offset, size, result and
    // list line, so two states of the index can be compared in one step.
    for (int i = 1; i <= gfile.ngames; ++i) {
        const tagTextGame* e = zInxEntry(i);
        out.push_back(std::to_string(e->startpos) + "+" + std::to_string(e->size) + " " +
                      zResultText(e->gameresult) + " " + e->gline);
    }
    return out;
}

// After a save the index in memory has to describe the new file without a rescan, since later
// reads go by its offsets and sizes. The rows change the length or number of games on the way: a
// missing result may need a * line before the next game, and a text added as one game may turn out
// to be two.
TEST_F(Save, TheIndexAfterASaveIsWhatTheNextScanFinds) {
    const std::string g1 = pgn("g1", "x"), g2 = pgn("g2", "x"), g3 = pgn("g3", "x");
    struct Case {
        const char* what;
        std::string file;
        std::string ops;    // r<n> replace game n with text, a add text, m<i><j> move i after j
        std::string text;   // as typed
        std::string saved;
        int games;
    } cases[] = {
        {"moves without a result take the empty line after them", games(3), "r2", "1. c4 e5 2. Nc3\r\n",
         g1 + "\n1. c4 e5 2. Nc3\n\n" + g3, 3},
        {"a game without a result gets an end mark before the next game", games(3), "r2",
         "[White \"r\"]\r\n\r\n1. c4 e5", g1 + "\n[White \"r\"]\n\n1. c4 e5\n*\n\n" + g3, 3},
        {"... and none as the last game", games(2), "r2", "[White \"r\"]\r\n\r\n1. c4 e5",
         g1 + "\n[White \"r\"]\n\n1. c4 e5\n", 2},
        {"two games typed as one are two games", games(1), "a", "\r\n1. e4 1-0\r\n\r\n1. d4 0-1",
         g1 + "\n\n1. e4 1-0\n\n1. d4 0-1\n", 3},
        {"the file's last game without a result moved up", g1 + "\n[White \"o\"]\n\n1. e4 e5", "m21", "",
         g1 + "\n[White \"o\"]\n\n1. e4 e5\n", 2},
        {"a mark that begins the game now first is the file's", g1 + "\n\xEF\xBB\xBF" "1. d4 1-0\n", "m12", "",
         "\xEF\xBB\xBF" "1. d4 1-0\n\n" + g1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = open("f.pgn", c.file);
        for (std::size_t i = 0; i < c.ops.size(); ++i) {
            switch (c.ops[i]) {
            case 'r':
                // zReplaceGame takes its target from selgame, not from an argument.
                gfile.selgame = static_cast<int16_t>(c.ops[++i] - '0');
                ASSERT_EQ(gfile.zReplaceGame(typed(c.text)), 1);
                break;
            case 'a': ASSERT_EQ(gfile.zAddGame(typed(c.text)), 1); break;
            case 'm':
                // A move here is a cut and insert: game i is marked deleted, then put after game
                // j, and the save must write it once, at its new place.
                ASSERT_EQ(gfile.zDeleteGame(c.ops[i + 1] - '0'), 1);
                ASSERT_EQ(gfile.zMoveGame(c.ops[i + 1] - '0', c.ops[i + 2] - '0', 1), 1);
                i += 2;
                break;
            }
        }
        ASSERT_EQ(gfile.zSaveFileRequested(), 0);
        EXPECT_EQ(slurp(path), c.saved);
        const V saved = entries();
        EXPECT_EQ(gfile.ngames, c.games);
        ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
        EXPECT_EQ(entries(), saved);
    }
    // ... but not before another game, which it would read on into: the move is
    // refused and every byte stays (it once got an end mark it never had).
    const std::string open_ = g1 + "\n[White \"o\"]\n\n1. e4 e5";
    const std::string path = open("f.pgn", open_);
    host.clear();
    // Game 1 would go behind o, so o, which has no result, would no longer be last. In the m21 row
    // above the same kind of game stays last, and the move is accepted.
    EXPECT_EQ(gfile.zMoveGame(1, 2, 1), 0);
    EXPECT_EQ(order(), (V{"g1", "o"}));
    EXPECT_EQ(slurp(path), open_);
}

TEST_F(Save, AFileKeepsOneEncodingOrIsConvertedWholeWhenAsked) {
    // Game 1 names "Müller", in the file's encoding; game 2 is replaced by what is typed.
    const std::string cp = "[White \"M\xFCller\"]\n\n1. e4 1-0\n\n" + pgn("g2", "x");
    const std::string utf = "[White \"M\xC3\xBCller\"]\n\n1. e4 1-0\n\n" + pgn("g2", "x");
    // The d in the name is written \x64 because a plain d after \xB3 would be read as another hex
    // digit of that escape.
    const std::string lodz = "[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"]\r\n\r\n1. d4 0-1";   // Łódź, as the window gives it
    const std::string jose = "[White \"Jos\xC3\xA9\"]\r\n\r\n1. d4 0-1";                   // José: Windows-1252 has é
    struct Case {
        const char* what;
        std::string file, typed;
        std::deque<int> answers;   // to the question, when it comes
        std::string saved;         // "" when nothing was stored
    } cases[] = {
        {"a character Windows-1252 holds is written in it", cp, jose, {},
         "[White \"M\xFCller\"]\n\n1. e4 1-0\n\n[White \"Jos\xE9\"]\n\n1. d4 0-1\n"},
        {"one it cannot hold: go back, nothing is stored", cp, lodz, {platform::IDNO}, ""},
        {"... or convert every game to UTF-8", cp, lodz, {platform::IDYES},
         "[White \"M\xC3\xBCller\"]\n\n1. e4 1-0\n\n[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"]\n\n1. d4 0-1\n"},
        {"a UTF-8 file takes any character", utf, lodz, {},
         "[White \"M\xC3\xBCller\"]\n\n1. e4 1-0\n\n[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"]\n\n1. d4 0-1\n"},
        {"a text in Windows-1252 is taken as such into a UTF-8 file", utf, "[White \"Jos\xE9\"]\r\n\r\n1. d4 0-1", {},
         "[White \"M\xC3\xBCller\"]\n\n1. e4 1-0\n\n[White \"Jos\xC3\xA9\"]\n\n1. d4 0-1\n"},
        {"an ASCII file is UTF-8, and a mark before the text is dropped", games(2), "\xEF\xBB\xBF" + lodz, {},
         pgn("g1", "x") + "\n[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"]\n\n1. d4 0-1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = open("f.pgn", c.file);
        // The window shows the game in UTF-8, whatever the file's encoding.
        ASSERT_EQ(gfile.zReadGame(1), 0);
        // Müller is stored with the single byte FC in one file and the pair C3 BC in the other,
        // and must appear as C3 BC from both. The row built on games(2) shows g1 instead.
        EXPECT_EQ(views.gtext.edit.line(0), c.file.starts_with("[White \"M") ? "[White \"M\xC3\xBCller\"]" : "[White \"g1\"]");
        gfile.selgame = 2;
        host.clear();
        host.answers = c.answers;
        EXPECT_EQ(gfile.zReplaceGame(typed(c.typed)), c.saved.empty() ? 0 : 1);
        // As many boxes as answers, so a row with an empty queue also proves that no question was
        // asked.
        EXPECT_EQ(host.eventsOf(platform::HostEvent::MessageBox).size(), c.answers.size());
        if (c.saved.empty()) {
            // A No must leave no trace: the game does not count as edited nor the file as
            // modified, so there is nothing to save.
            EXPECT_FALSE(gfile.zIsEdited(2));
            EXPECT_EQ(gfile.modified, 0);
            continue;
        }
        ASSERT_EQ(gfile.zSaveFileRequested(), 0);
        EXPECT_EQ(slurp(path), c.saved);
    }
}

// Conversion has to reach texts still in memory as well as games in the file, and must read both
// as Windows-1252 even where the bytes would pass as UTF-8. The pair C3 A9 is two characters
// there, Ã and ©, so it becomes the four bytes C3 83 C2 A9 and is not left as it is.
TEST_F(Save, AConvertedFileConvertsTheTextsAlreadyInTheList) {
    // One encoding a file: a game of a Windows-1252 file whose bytes happen to
    // form UTF-8 ("\xDF\x92" is "ß’", "\xC3\xA9" is "Ã©") is Windows-1252 all the same.
    const std::string weiss = "[White \"JO\xC3\xA9\"]\n\n1. d4 {Wei\xDF\x92 Angriff scheitert} 1-0\n";
    const std::string path = open("f.pgn", "[White \"M\xFCller\"]\n\n1. e4 1-0\n\n" + weiss);
    ASSERT_EQ(gfile.zReadGame(2), 0);
    EXPECT_EQ(views.gtext.edit.line(0), "[White \"JO\xC3\x83\xC2\xA9\"]");
    // A game added while the file is still Windows-1252 is held in it, and written in UTF-8 with the rest.
    ASSERT_EQ(gfile.zAddGame(typed("[White \"Jos\xC3\xA9\"]\r\n\r\n1. d4 0-1")), 1);
    EXPECT_STREQ(zBlockText(zInxEntry(3)->hBlock), "[White \"Jos\xE9\"]\n\n1. d4 0-1");
    host.answers = {platform::IDYES};
    ASSERT_EQ(gfile.zAddGame(typed("[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"]\r\n\r\n1. c4 1-0")), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    EXPECT_EQ(slurp(path), "[White \"M\xC3\xBCller\"]\n\n1. e4 1-0\n\n"
                           "[White \"JO\xC3\x83\xC2\xA9\"]\n\n1. d4 {Wei\xC3\x9F\xE2\x80\x99 Angriff scheitert} 1-0\n"
                           "\n[White \"Jos\xC3\xA9\"]\n\n1. d4 0-1\n\n[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"]\n\n1. c4 1-0\n");
    // Read on from the saved file, game 1 is UTF-8 as the file now is.
    ASSERT_EQ(gfile.zReadGame(1), 0);
    EXPECT_EQ(views.gtext.edit.line(0), "[White \"M\xC3\xBCller\"]");
}

TEST_F(Save, AConversionThatWouldMakeAGameTooLongKeepsTheFileAsItWas) {
    const std::string path = open("f.pgn", "[White \"M\xFCller\"]\n\n1. e4 1-0\n");
    std::string long1252 = "[White \"x\"]\r\n\r\n{";
    // One é more than half the limit: with the 16777208 of the message below that is 8388605
    // characters, which fit as single bytes but come to 16777210 bytes in UTF-8, too many even
    // before the tag is counted.
    for (int i = 0; i < kMostStored / 2 + 1; ++i) long1252 += "\xC3\xA9";   // one byte each in Windows-1252, two in UTF-8
    ASSERT_EQ(gfile.zAddGame(typed(long1252 + "} 1-0")), 1);
    host.clear();
    host.answers = {platform::IDYES};
    EXPECT_EQ(gfile.zAddGame(typed("[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"]\r\n\r\n1. c4 1-0")), 0);
    // The box names game 2, which was accepted earlier and would outgrow the limit, not the short
    // game being added.
    EXPECT_EQ(boxes().back(), "Game 2 would have more than the 16777208 characters that a game may have in UTF-8. "
                              "The file stays Windows-1252.");
    EXPECT_EQ(gfile.ngames, 2);
    EXPECT_EQ(filestyle.encoding, TextEncoding::Windows1252);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    EXPECT_FALSE(zIsUtf8(slurp(path)));
}

// Every game of a file, as the game text window shows it, with its list line.
V shown() {
    V out;
    for (int i = 1; i <= gfile.ngames; ++i) {
        gfile.zReadGame(i);
        // Line ends at the end are cut off below, since a text held in memory may lack the one
        // that the save writes after it.
        std::string text = zGtextView()->zEdit().text();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        out.push_back(std::string(zInxEntry(i)->gline) + "|" + zResultText(zInxEntry(i)->gameresult) + "|" + text);
    }
    return out;
}

// The games must look the same in three states: edited, just saved, and scanned again. The first
// comparison tests the index the save left behind, the second the bytes on disk.
TEST_F(Save, ARoundTripFindsTheSameGames) {
    for (const char* sample : {"classics.pgn", "classics.nic", "classics.ntr", "miniatures.txt", "mixed.txt"}) {
        SCOPED_TRACE(sample);
        const std::string path = open(sample, slurp(std::string(CORVANE_SAMPLES) + "/" + sample));
        ASSERT_GE(gfile.ngames, 2);
        // Cut the first game and insert it after the last, add one and replace the second.
        ASSERT_EQ(gfile.zDeleteGame(1), 1);
        ASSERT_EQ(gfile.zMoveGame(1, gfile.ngames, 1), 1);
        ASSERT_EQ(gfile.zAddGame(typed(pgn("added", "y"))), 1);
        gfile.selgame = 2;
        ASSERT_EQ(gfile.zReplaceGame(typed(pgn("replaced", "z", "1. c4 c5 1/2-1/2"))), 1);
        const V before = shown();
        const int n = gfile.ngames;

        ASSERT_EQ(gfile.zSaveFileRequested(), 0);
        EXPECT_EQ(shown(), before);   // the index after the save
        ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
        EXPECT_EQ(gfile.ngames, n);
        EXPECT_EQ(shown(), before);   // the saved file scanned anew
    }
}

// A failed write must lose nothing: the list keeps its four entries, the deleted g2 among them,
// the file stays open and marked as modified, and the new game's text is still in memory for
// another try.
TEST_F(Save, AFullDiskFailsTheSave) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::string path = open("f.pgn", games(3));
    gfile.zDeleteGame(2);
    ASSERT_EQ(gfile.zAddGame(typed(pgn("new", "y"))), 1);
    host.clear();
    // zSaveFile returns 1 for success and 0 for failure, the reverse of zSaveFileRequested, where
    // 0 is success.
    EXPECT_EQ(gfile.zSaveFile("/dev/full"), 0);
    EXPECT_EQ(boxes(), V{"/dev/full\r\n\r\nNo space left on device."});
    EXPECT_EQ(captions(), V{"Unable to write file"});
    EXPECT_EQ(gfile.state, OPENED);
    EXPECT_EQ(gfile.modified, 1);
    EXPECT_EQ(order(), (V{"g1", "g2", "g3", "new"}));
    EXPECT_NE(zBlockText(zInxEntry(4)->hBlock), nullptr);
    // The target must still be the character device. Renaming a finished temporary file over it
    // would have left a regular file there.
    struct stat st;
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // Writing straight onto the file the games are read from is refused.
    EXPECT_EQ(gfile.zSaveFile(path.c_str()), 0);
    EXPECT_EQ(slurp(path), games(3));
}

TEST_F(Save, WritingToAnotherFileReadsOnFromIt) {
    const std::string path = open("f.pgn", games(3));
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    const std::string other = (dir / "other.pgn").string();
    ASSERT_EQ(gfile.zSaveFile(other.c_str()), 1);
    EXPECT_EQ(std::string(gfile.filename), other);
    EXPECT_EQ(order(), (V{"g2", "g3"}));
    // The entries' offsets are those of the new file: each game reads back whole.
    ASSERT_EQ(gfile.zReadGame(1), 0);
    // With g1 gone, g2 begins at the start of the new file; its offset in the old file would point
    // elsewhere.
    EXPECT_EQ(zGtextView()->zEdit().text(), platform::zToCrLf(pgn("g2", "x")));
    EXPECT_EQ(slurp(path), games(3));
}

TEST_F(Save, LongGamesSurviveASave) {
    // Longer than the game text buffer holds.
    std::string big = "[White \"big\"]\n\n";
    while (big.size() < 20000) big += "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5\n";
    big += "1-0\n";
    const std::string path = open("big.pgn", big + "\n" + games(1));
    ASSERT_EQ(gfile.zDeleteGame(2), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    EXPECT_EQ(slurp(path), big);

    // A game longer than the program shows makes the file read-only; under
    // another name it is saved byte for byte with the others.
    std::string longer = "[White \"huge\"]\n\n{";
    while (longer.size() <= static_cast<std::size_t>(MAXGAMETEXT)) longer += std::string(79, 'x') + "\n";
    longer += "} 1-0\n\n" + games(2);
    const std::string huge = write("huge.pgn", longer);
    ASSERT_EQ(gfile.zReadFile(huge.c_str()), 0);
    EXPECT_EQ(gfile.readonly, 1);
    ASSERT_EQ(gfile.zDeleteGame(2), 1);
    // A read-only file answers 5 and is not written, even though the list has been changed.
    EXPECT_EQ(gfile.zSaveFileRequested(), 5);
    // EXPECT_TRUE on the comparison keeps a failure from printing two texts of this size.
    EXPECT_TRUE(slurp(huge) == longer);
    const std::string other = (dir / "other.pgn").string();
    dialog.answers.push_back({other});
    ASSERT_EQ(gfile.zSaveAsRequested(), 0);
    const std::string kept = longer.substr(0, longer.size() - games(2).size()) + pgn("g2", "x");
    EXPECT_TRUE(slurp(other) == kept);
    EXPECT_EQ(gfile.ngames, 2);
    EXPECT_EQ(zInxEntry(1)->status, GAME_HUGE);
    ASSERT_EQ(gfile.zReadFile(other.c_str()), 0);
    EXPECT_EQ(gfile.ngames, 2);
    // A game's size takes in its own line end but not the empty line before the next game, hence
    // the 1 taken off.
    EXPECT_EQ(zInxEntry(1)->size, static_cast<int32_t>(kept.size() - pgn("g2", "x").size() - 1));
}

// By the rule checked in Names, the temporary name for g.tmp is g.tmp itself, so writing there
// would overwrite the games still being read. The save must get by without that, leave no
// g.tmp.tmp behind, and keep the two old games in the backup g._mp.
TEST_F(Save, AFileNamedLikeItsTemporaryFile) {
    const std::string path = open("g.tmp", games(2));
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    EXPECT_EQ(slurp(path), pgn("g2", "x"));
    EXPECT_EQ(slurp((dir / "g._mp").string()), games(2));
    EXPECT_FALSE(exists((dir / "g.tmp.tmp").string()));
}

}  // namespace
