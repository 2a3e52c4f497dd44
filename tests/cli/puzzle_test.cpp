// corvane-cli on puzzle and practice files: a set-up position with no moves is
// a whole game, a castling right or en passant square the placement rules out
// is dropped with a warning and the game is played, and every game comes back
// the same from an export.
#include <regex>
#include <string>
#include <vector>

#include "clitest.h"

namespace {

using namespace clitest;

// Runs the command-line program on a fixture of six games and compares exit codes, text and JSON
// with exact expected strings. A repeated phrase is counted with zCount and held against kGames,
// while zGames cuts the JSON of play down to a few fields so that two runs can be compared as
// plain strings. For the round trip, the output of an export is written to a file, played again
// and compared with what the fixture itself gave.
class CliPuzzles : public CliTest {
protected:
    static std::string fixture() { return std::string(CORVANE_TEST_DATA) + "/puzzles.pgn"; }
    // Must equal the number of games in puzzles.pgn, since several tests expect a phrase exactly
    // this often. Tests also pick games 2, 5 and 6 by number, so a new game belongs at the end of
    // the fixture.
    static constexpr int kGames = 6;
};

// Moves on by one character after each hit, so overlapping hits count too: "aa" is found twice in
// "aaa". The piece must not be empty, as an empty one matches at every position.
int zCount(const std::string& text, const std::string& piece) {
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// Per game of play --json: whether it was played, its moves, its final
// position and its comments, one line a game.
std::string zGames(const std::string& json) {
    // The gaps exclude line breaks, so fields of one game are never joined with those of the next.
    // The fields must come in the order ok, moves, fen, comments; a line lacking one of the first
    // three gives no match and drops out of the result. The last group takes the line break when a
    // game has no comments.
    static const std::regex game(
        "\"ok\": (true|false)[^\\n]*?(\"moves\": \\[[^\\]]*\\])[^\\n]*?(\"fen\": \"[^\"]*\")[^\\n]*?"
        "(\"comments\": \\{[^}]*\\}|\\n)");
    std::string out;
    // A game without comments has the line break itself as its fourth field, so its record is
    // followed by a blank line. That does no harm as long as both sides of a comparison come from
    // this function.
    for (auto it = std::sregex_iterator(json.begin(), json.end(), game); it != std::sregex_iterator(); ++it)
        out += (*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str() + " " + (*it)[4].str() + "\n";
    return out;
}

TEST_F(CliPuzzles, APositionWithoutMovesIsAWholeGame) {
    const Ran v = run("verify " + fixture());
    EXPECT_EQ(v.code, 0) << v.out;
    // The blanks before the 0 keep "10 errors" from being counted. Games 5 and 6 count as well,
    // because their warnings are listed apart from errors.
    EXPECT_EQ(zCount(v.out, "  0 errors\n"), kGames) << v.out;
    EXPECT_NE(v.out.find("Game 1: PGN, nmoves 0"), std::string::npos) << v.out;

    const Ran p = run("play " + fixture() + " --json");
    EXPECT_EQ(p.code, 0) << p.out;
    EXPECT_EQ(zCount(p.out, "\"ok\": true"), kGames) << p.out;
    EXPECT_EQ(p.out.find("No moves found"), std::string::npos) << p.out;
    // The board shows the position, whoever is to move.
    EXPECT_NE(p.out.find("\"fen\": \"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - -\""), std::string::npos) << p.out;
    // The quote right after the en passant field is part of the search: play gives four FEN fields
    // here, without move counters.
    EXPECT_NE(p.out.find("\"fen\": \"3r2k1/5ppp/8/8/8/8/5PPP/6K1 b - -\""), std::string::npos) << p.out;
    const Ran text = run("play " + fixture() + " --game 2");
    EXPECT_EQ(text.code, 0);
    EXPECT_NE(text.out.find("Game 2: played, 0 plies, NORMAL\n"), std::string::npos) << text.out;

    for (const char* format : {"pgn", "nic", "ntr", "mov"}) {
        SCOPED_TRACE(format);
        const Ran e = run("export " + fixture() + " --format " + format);
        EXPECT_EQ(e.code, 0) << e.err;
        // Games 5 and 6 have a right or a square dropped, yet export is expected to print nothing
        // about it; only verify reports it.
        EXPECT_EQ(e.err, "");
        // Exactly one hit shows that the comment is neither lost nor written twice in a format
        // that also puts the position in a comment.
        EXPECT_EQ(zCount(e.out, "White to move and mate in one."), 1) << e.out;
    }
}

// Without a set-up position, a lack of moves still makes play fail with exit code 1, while export
// only notes it on the error stream.
TEST_F(CliPuzzles, AGameWithoutAPositionAndWithoutMovesIsAsBefore) {
    const std::string file = write("empty.pgn", "[Event \"None\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n*\n");
    const Ran p = run("play " + file + " --json");
    EXPECT_EQ(p.code, 1);
    EXPECT_NE(p.out.find("\"ok\": false"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("No moves found"), std::string::npos) << p.out;
    const Ran e = run("export " + file + " --format pgn");
    EXPECT_NE(e.err.find("No moves found; exported without moves"), std::string::npos) << e.err;
}

TEST_F(CliPuzzles, ARightOrSquareThePlacementRulesOutIsDroppedWithAWarning) {
    const struct {
        int game;
        const char* warning;   // the text lines of verify
        const char* json;      // the warning of verify --json
        const char* played;
        const char* cleaned;   // the FEN an export writes
    } cases[] = {
        {5,
         "  0 errors\n  1 warning\n    Warning 1 of 1.  Set-up Position Warning.  W57\n"
         "     WARNING AT:  line 9, col. 7\n"
         "     castling rights Kq dropped: each needs its king and rook at home; the game is played\n",
         "\"warnings\": [{\"origin\": 7, \"code\": 57, \"line\": 9, \"col\": 7, \"text\": \"castling rights Kq dropped",
         "Game 5: played, 2 plies, NORMAL\n  1. Kd2 O-O\n", "4k2r/8/8/8/8/8/8/2K4R w k - 0 1"},
        {6,
         "  0 errors\n  1 warning\n    Warning 1 of 1.  Set-up Position Warning.  W58\n"
         "     WARNING AT:  line 9, col. 7\n"
         "     en passant square c6 dropped: no pawn has just made a double step past it; the game is played\n",
         "\"warnings\": [{\"origin\": 7, \"code\": 58, \"line\": 9, \"col\": 7, \"text\": \"en passant square c6",
         "Game 6: played, 2 plies, NORMAL\n  4. O-O Nxe4\n",
         "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        const std::string game = " --game " + std::to_string(c.game);
        const Ran v = run("verify " + fixture() + game);
        EXPECT_EQ(v.code, 0) << v.out;
        EXPECT_NE(v.out.find(c.warning), std::string::npos) << v.out;
        const Ran j = run("verify " + fixture() + game + " --json");
        // The empty error list directly before the warning is part of the search, so an error
        // reported beside the warning fails the test. The expected text stops early and leaves the
        // rest of the message open.
        EXPECT_NE(j.out.find("\"errors\": [], " + std::string(c.json)), std::string::npos) << j.out;

        const Ran p = run("play " + fixture() + game);
        EXPECT_EQ(p.code, 0) << p.out;
        EXPECT_NE(p.out.find(c.played), std::string::npos) << p.out;

        // The game text keeps the FEN as written; every export writes it as read.
        EXPECT_EQ(v.out.find(c.cleaned), std::string::npos) << v.out;
        const std::string cleaned(c.cleaned);
        // Each expected text includes the quote, line break or brace that closes the FEN, so
        // anything added after the move number is noticed.
        for (const auto& [format, written] :
             std::vector<std::pair<std::string, std::string>>{{"pgn", "[FEN \"" + cleaned + "\"]"},
                                                              {"nic", "FEN: " + cleaned + "\n"},
                                                              {"ntr", "{FEN: " + cleaned + "}"},
                                                              {"mov", "{FEN: " + cleaned + "}"}}) {
            const Ran e = run("export " + fixture() + game + " --format " + format);
            EXPECT_EQ(e.code, 0) << format << e.err;
            EXPECT_NE(e.out.find(written), std::string::npos) << format << "\n" << e.out;
        }
    }
}

TEST_F(CliPuzzles, ExportedAndReadBackTheGamesComeBackTheSame) {
    const std::string original = zGames(run("play " + fixture() + " --json").out);
    // Guards the comparisons below: if the pattern in zGames matched nothing, the original and
    // every game read back would be equal empty strings.
    ASSERT_EQ(zCount(original, "true "), kGames) << original;
    ASSERT_NE(original.find("Find the mate."), std::string::npos) << original;
    const struct {
        const char* format;
        const char* options;
    } cases[] = {
        {"pgn", ""}, {"pgn", " --notation EDN"}, {"nic", " --notation EDN"}, {"nic", ""},
        {"ntr", ""}, {"mov", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + c.options);
        const Ran e = run("export " + fixture() + " --format " + c.format + c.options);
        const std::string back = write(std::string("back.") + c.format, e.out);
        EXPECT_EQ(zGames(run("play " + back + " --json").out), original) << e.out;
    }
}

}  // namespace
