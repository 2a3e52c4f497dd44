// corvane-cli play --json and verify --json on games with comments, glyphs
// and variations: the new keys only where a game has notes, the old ones as
// they were.
#include "clitest.h"

namespace {

using clitest::CliTest;
class NotesTest : public CliTest {
protected:
    // Every export of game game of src, in every format, notation and
    // layout, read back: its moves, start and notes as they were.
    void zExpectEveryExportReadsBack(const std::string& src, int game);
};

const char* const Annotated =
    "[Event \"Linares\"]\n[White \"Anand, Viswanathan\"]\n[Black \"Kasparov, Garry\"]\n[Result \"*\"]\n\n"
    "{Intro} 1. e4! e5 (1... Nf6 2. Qh5 (2. e5 Nd5) Nxe4 {wins}) 2. Nf3 $14\n"
    "(2. f4 exf4 (2... d5)) Nc6 *\n\n"
    "1. P-K4 P-K4 (1... P-QB4 2. N-KB3 P-Q3 ; Sicilian\n2. P-Q4) 2. N-KB3 *\n\n"
    "1. d4 d5 *\n";

TEST_F(NotesTest, PlayJsonCarriesCommentsGlyphsAndVariationsInSan) {
    const clitest::Ran r = run("play '" + write("a.pgn", Annotated) + "' --json");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> lines;
    for (std::size_t at = 0, nl; (nl = r.out.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(r.out.substr(at, nl - at));
    ASSERT_EQ(lines.size(), 3u) << r.out;
    const std::string tail1 =
        "\"error\": null, \"comments\": {\"0\": \"Intro\"}, \"nags\": {\"1\": [1], \"3\": [14]}, \"variations\": ["
        "{\"ply\": 2, \"moves\": [\"Nf6\", \"Qh5\", \"Nxe4\"], \"comments\": {\"3\": \"wins\"}, \"nags\": {}, "
        "\"variations\": [{\"ply\": 2, \"moves\": [\"e5\", \"Nd5\"], \"comments\": {}, \"nags\": {}, \"variations\": []}]}, "
        "{\"ply\": 3, \"moves\": [\"f4\", \"exf4\"], \"comments\": {}, \"nags\": {}, "
        "\"variations\": [{\"ply\": 2, \"moves\": [\"d5\"], \"comments\": {}, \"nags\": {}, \"variations\": []}]}]}";
    EXPECT_NE(lines[0].find(tail1), std::string::npos) << lines[0];
    // A descriptive game: its variation's moves come out in SAN.
    EXPECT_NE(lines[1].find("\"variations\": [{\"ply\": 2, \"moves\": [\"c5\", \"Nf3\", \"d6\", \"d4\"], "
                            "\"comments\": {\"3\": \"Sicilian\"}"),
              std::string::npos)
        << lines[1];
    EXPECT_EQ(lines[1].find("\"comments\": {\"0\""), std::string::npos) << lines[1];
    // A game without notes has none of the keys.
    EXPECT_EQ(lines[2].find("comments"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[2].find("variations"), std::string::npos) << lines[2];
}

TEST_F(NotesTest, VerifyJsonReportsAVariationsMoveWithItsLineColumnAndCode) {
    const clitest::Ran r =
        run("verify '" + write("b.pgn", "1. e4 e5 2. Nf3\n(2. Ke3 Nc6) Nc6 *\n") + "' --json");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.out.find("{\"origin\": 8, \"code\": 60, \"line\": 2, \"col\": 5, \"caption\": \"Error 1 of 1.  Variation "
                         "Error.  V60\", \"line1\": \"\", \"line2\": \" ERROR AT:  line 2, col. 5\", \"line3\": \" in a "
                         "variation after 1... e5: 2. Ke3: Illegal move\"}"),
              std::string::npos)
        << r.out;
}

}  // namespace

namespace {

// What play --json says of a game's moves and notes: "moves", the "start"
// of a set-up position and everything from "comments" on.
std::string zMovesAndNotes(const std::string& line) {
    const std::size_t m = line.find("\"moves\": ");
    const std::size_t s = line.find(", \"status\"");
    if (m == std::string::npos || s == std::string::npos) return "(no moves) " + line;
    std::string got = line.substr(m, s - m);
    if (const std::size_t f = line.find(", \"start\""); f != std::string::npos)
        got += line.substr(f, line.find(", \"error\"", f) - f);
    const std::size_t c = line.find(", \"comments\"");
    return got + (c == std::string::npos ? " (no notes)\n" : line.substr(c));
}

void NotesTest::zExpectEveryExportReadsBack(const std::string& src, int game) {
    const clitest::Ran want = run("play '" + src + "' --json --game " + std::to_string(game));
    ASSERT_EQ(want.code, 0) << want.err;
    for (const char* format : {"pgn", "nic", "ntr", "mov"}) {
        for (const char* notation : {"SAN", "EDN", "XYA", "XYN"}) {
            for (const char* columnar : {"", " --columnar"}) {
                const std::string how = "game " + std::to_string(game) + ": " + format + " " + notation + columnar;
                const clitest::Ran out = run("export '" + src + "' --game " + std::to_string(game) + " --format " +
                                               format + " --notation " + notation + columnar);
                ASSERT_EQ(out.code, 0) << how << out.err;
                const clitest::Ran back = run("play '" + write("back", out.out) + "' --json");
                EXPECT_EQ(zMovesAndNotes(back.out), zMovesAndNotes(want.out)) << how << "\n" << out.out;
            }
        }
    }
}

TEST_F(NotesTest, EveryExportReadsBackWithItsVariationsCommentsAndGlyphs) {
    const std::string src = write("a.pgn", Annotated);
    for (int game : {1, 2}) zExpectEveryExportReadsBack(src, game);
}

TEST_F(NotesTest, LongCommentsReadBackWhereverTheirLinesEnd) {
    // A comment before the first move that runs over lines (or, in the
    // columnar layout, past the pieces the readers cut a long line into), or
    // stands on a line of its own; a long comment whose words include results,
    // which end a game when a line ends with one, or begin with "%", which
    // makes the readers skip a line that begins with it; a set-up position's
    // game, whose start the move text and NTR give in a comment of their own.
    auto words = [](std::string_view word, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += (i ? " " : "") + std::string(word) + " " + std::to_string(i);
        return text;
    };
    std::string percent;   // every word begins with "%"
    for (int i = 0; i < 30; ++i) percent += (i ? " %" : "%") + std::to_string(i);
    const std::string head = "[Event \"Linares\"]\n[White \"Anand, Viswanathan\"]\n[Black \"Kasparov, Garry\"]\n";
    const std::string src = write(
        "long.pgn",
        head + "[Result \"1-0\"]\n\n{" + words("before the first move", 8) + "} 1. e4 e5 2. Nf3 {" +
            words("won 1-0 or drawn 1/2 or *", 12) + "} Nc6 (2... d6 {" + words("lost 0-1", 14) + "} 3. Bb5 {" +
            percent + "}) 3. Bb5 1-0\n\n" + head + "[Result \"*\"]\n\n{" + words("a very long comment", 15) +
            "} 1. d4 d5 *\n\n" + head + "[Result \"*\"]\n\n{" + std::string(120, 'x') + "} 1. c4 e5 *\n\n" + head +
            "[Result \"*\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 34\"]\n\n{Black to move} 34... Kd7 "
            "(34... Ke7 {" + words("also", 20) + "}) 35. e4 *\n\n" + head +
            "[Result \"*\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 34\"]\n\n34. Kd2 Kd7 *\n");
    for (int game = 1; game <= 5; ++game) zExpectEveryExportReadsBack(src, game);
}

TEST_F(NotesTest, ABraceWithoutItsPartnerInACommentIsWrittenAsAParenthesis) {
    // A comment to the line's end may hold a lone brace; written between braces
    // as it is, it would swallow the moves after it.
    const std::string src = write("b.pgn", "[Event \"Linares\"]\n[White \"Anand, Viswanathan\"]\n"
                                           "[Black \"Kasparov, Garry\"]\n[Result \"*\"]\n\n"
                                           "1. e4 e5 ; see {below\n2. Nf3 d6 ; a } too\n3. Nc3 {kept {nested} braces} g6 *\n");
    for (const char* format : {"pgn", "nic", "ntr", "mov"}) {
        const clitest::Ran out = run("export '" + src + "' --format " + format);
        ASSERT_EQ(out.code, 0) << out.err;
        const clitest::Ran back = run("play '" + write("back", out.out) + "' --json");
        EXPECT_EQ(zMovesAndNotes(back.out),
                  "\"moves\": [\"e4\", \"e5\", \"Nf3\", \"d6\", \"Nc3\", \"g6\"], \"comments\": {\"2\": \"see (below\", "
                  "\"4\": \"a ) too\", \"5\": \"kept {nested} braces\"}}\n")
            << format << "\n" << out.out;
    }
}

TEST_F(NotesTest, CommentsReadBackWhateverTheyHold) {
    // A variation's comments may hold any parenthesis; a comment may hold
    // braces that nest, runs of blanks, or begin as a set-up position's does;
    // a comment before the first move of 248 characters puts the end of the
    // readers' first piece of a one-line layout just after "1.".
    std::string cut = "The opening";
    while (cut.size() < 248) cut += cut.size() + 6 > 248 ? std::string(248 - cut.size(), 'x') : " again";
    const std::string head = "[Event \"Linares\"]\n[White \"Anand, Viswanathan\"]\n[Black \"Kasparov, Garry\"]\n";
    const std::string src = write(
        "odd.pgn", head + "[Result \"*\"]\n\n1. e4 e5 (1... c5 {threats: 1) Nf3, 2) d4} 2. Nf3 ; a ( b\n) 2. Nf3 Nc6 *\n\n" +
                       head + "[Result \"*\"]\n\n{FEN: is how a position is given} 1. e4 {two  blanks,   three} e5 *\n\n" +
                       head + "[Result \"*\"]\n\n{A {nested} comment " + std::string(300, 'n') + "} 1. c4 e5 *\n\n" +
                       head + "[Result \"*\"]\n\n{" + cut + "} 1. d4 d5 *\n");
    const clitest::Ran r = run("play '" + src + "' --json --game 1");
    EXPECT_NE(r.out.find("\"moves\": [\"e4\", \"e5\", \"Nf3\", \"Nc6\"]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"variations\": [{\"ply\": 2, \"moves\": [\"c5\", \"Nf3\"], \"comments\": {\"1\": "
                         "\"threats: 1) Nf3, 2) d4\", \"2\": \"a ( b\"}"),
              std::string::npos)
        << r.out;
    for (int game = 1; game <= 4; ++game) zExpectEveryExportReadsBack(src, game);
}

TEST_F(NotesTest, VariationsNestedTooDeepAreReportedAndLeftOut) {
    // Nested far deeper than any study, as a damaged or hostile file may be:
    // every command still ends, the variations past the limit reported.
    std::string text = "1. e4 ";
    for (int d = 0; d < 50000; ++d) text += "(1. d4 ";
    text += std::string(50000, ')') + " e5 *\n";
    const std::string src = write("deep.pgn", text);
    const clitest::Ran v = run("verify '" + src + "' --json");
    EXPECT_EQ(v.code, 1) << v.err;
    EXPECT_NE(v.out.find("\"code\": 63, \"line\": 1, \"col\": 707,"), std::string::npos) << v.out.substr(0, 2000);
    const clitest::Ran p = run("play '" + src + "' --json");
    EXPECT_EQ(p.code, 0) << p.err;
    EXPECT_NE(p.out.find("\"moves\": [\"e4\", \"e5\"]"), std::string::npos) << p.out.substr(0, 2000);
    const clitest::Ran e = run("export '" + src + "' --format nic --notation EDN");
    EXPECT_EQ(e.code, 0) << e.err;
}

}  // namespace

namespace {

// A study from a set-up position: its variations are played from that
// position, numbered from its move number, and kept by the exports.
TEST_F(NotesTest, VariationsOfASetUpPositionArePlayedFromIt) {
    const std::string src = write(
        "s.pgn", "[Event \"Study\"]\n[White \"Anand, Viswanathan\"]\n[Black \"Kasparov, Garry\"]\n[Result \"*\"]\n"
                 "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 34\"]\n\n"
                 "34... Kd7 (34... Ke7 35. e4 {also} Ke6) 35. e4 (35. e3 Ke6) 35... Ke6 *\n");
    const clitest::Ran v = run("verify '" + src + "' --json");
    EXPECT_EQ(v.code, 0) << v.out;
    const clitest::Ran p = run("play '" + src + "' --json");
    ASSERT_EQ(p.code, 0) << p.err;
    EXPECT_NE(p.out.find("\"variations\": [{\"ply\": 1, \"moves\": [\"Ke7\", \"e4\", \"Ke6\"], \"comments\": {\"2\": "
                         "\"also\"}"),
              std::string::npos)
        << p.out;
    const clitest::Ran e = run("export '" + src + "' --format pgn");
    EXPECT_NE(e.out.find("34... Kd7 (34... Ke7 35. e4 {also} 35... Ke6) 35. e4 (35. e3 Ke6) 35... Ke6 *"),
              std::string::npos)
        << e.out;
}

}  // namespace
