// The move-section reader keeps comments, glyphs and variations as a tree
// beside the main line, which it reads exactly as before.
#include <gtest/gtest.h>

#include <string>

#include "formats/movetree.h"
#include "verifytest.h"

namespace {

using MoveTree = VerifyTest;

// A line's notes in one text: "c<ply>{text}", "n<ply>=<nag>", a variation as
// "v<ply>@line:col(moves notes)", moves as "m:Nf3" with ":line:col" for the
// first only.
std::string zDump(const MoveLine& l) {
    std::string out;
    for (std::size_t i = 0; i < l.moves.size(); ++i) {
        out += (out.empty() ? "" : " ") + l.moves[i];
        if (i == 0 && i < l.at.size()) out += "@" + std::to_string(l.at[i].line) + ":" + std::to_string(l.at[i].col);
    }
    for (const auto& [ply, text] : l.comments) out += (out.empty() ? "" : " ") + ("c" + std::to_string(ply) + "{" + text + "}");
    for (const auto& [ply, nags] : l.nags)
        for (int n : nags) out += (out.empty() ? "" : " ") + ("n" + std::to_string(ply) + "=" + std::to_string(n));
    for (const tagVariation& v : l.variations)
        out += (out.empty() ? "" : " ") + ("v" + std::to_string(v.ply) + "@" + std::to_string(v.at.line) + ":" +
                                           std::to_string(v.at.col) + "(" + zDump(v.line) + ")");
    return out;
}

TEST_F(MoveTree, CommentsGlyphsAndVariationsStandAtTheirPlies) {
    struct Case {
        std::string text;
        std::string notes;
    } cases[] = {
        {"1. e4 e5 2. Nf3 *\n", ""},
        // A comment before the first move, after a move, ';' to the end of its line, braces nested.
        {"{Intro} 1. e4 {best\nby test} e5 ; a line comment\n2. Nf3 {a {nested} one} *\n",
         "c0{Intro} c1{best by test} c2{a line comment} c3{a {nested} one}"},
        // Glyphs in both forms: suffixes are read as $1-$6 and the move keeps its text.
        {"1. e4! e5? 2. Nf3!! Nc6?? 3. Bb5!? a6?! 4. Ba4 $14 $32 *\n",
         "n1=1 n2=2 n3=3 n4=4 n5=5 n6=6 n7=14 n7=32"},
        // A variation at the first ply and at the last, nested three deep, with their own notes.
        {"1. e4 (1. d4 d5 (1... Nf6 2. c4 (2. Nf3 g6!) e6) 2. c4 {QGD}) 1... e5 2. Nf3 (2. f4 $1) *\n",
         "v1@1:7(d4@1:11 d5 c4 c3{QGD} v2@1:17(Nf6@1:23 c4 e6 v2@1:33(Nf3@1:37 g6 n2=1))) v3@1:78(f4@1:82 n1=1)"},
        // Move numbers glued to their moves, castling with zeros, a comment before a variation's first move.
        {"1. e4 e5 (1...c5 2.Nf3 {Sicilian} 0-0) 2. Nf3 *\n", "v2@1:10(c5@1:15 Nf3 O-O c2{Sicilian})"},
        // A descriptive game with a variation.
        {"1. P-K4 P-K4 2. N-KB3 (2. P-KB4 PxP) N-QB3 *\n", "v3@1:23(P-KB4@1:27 PxP)"},
    };
    for (const Case& c : cases) {
        readMoves(c.text);
        EXPECT_EQ(zDump(movetext.notes), c.notes) << c.text;
    }
}

TEST_F(MoveTree, AVariationNeverClosedKeepsWhatItHolds) {
    readMoves("1. e4 ( e5\n");
    EXPECT_EQ(zDump(movetext.notes), "v1@1:7(e5@1:9)");
    EXPECT_EQ(whites(), (std::vector<std::string>{"e4"}));
}

TEST(MoveGlyphs, SuffixesAndNumbers) {
    struct Case {
        const char* move;
        const char* left;
        int nag;
    } cases[] = {{"e4", "e4", 0},         {"e4!", "e4", 1},     {"Qxf7+?", "Qxf7+", 2}, {"O-O!!", "O-O", 3},
                 {"e8=Q??", "e8=Q", 4},   {"Nf3!?", "Nf3", 5},  {"Nf3?!", "Nf3", 6},
                 {"!", "!", 0}};
    for (const Case& c : cases) {
        std::string m = c.move;
        EXPECT_EQ(zSplitGlyph(m), c.nag) << c.move;
        EXPECT_EQ(m, c.left) << c.move;
    }
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(zGlyphOfSuffix(zSuffixOfGlyph(n)), n);
    EXPECT_EQ(zSuffixOfGlyph(7), nullptr);
}

}  // namespace

namespace {

using Variations = VerifyTest;

struct WordsAt {
    int code, line, col;
    std::string words;
    bool operator==(const WordsAt&) const = default;
};

std::ostream& operator<<(std::ostream& os, const WordsAt& w) {
    return os << "V" << w.code << "@" << w.line << ":" << w.col << " " << w.words;
}

std::vector<WordsAt> zVariationErrors() {
    std::vector<WordsAt> out;
    for (int i = 1; i <= ZGETERRORCOUNT(); ++i) {
        const tagError_Record* e = ZGETERRORRECORD(i);
        if (e->origin == ORIGIN_VARIATION) out.push_back({e->entry, e->lineno, e->colno, ZGETERRORWORDS(i)});
    }
    return out;
}

TEST_F(Variations, VerificationPlaysEachVariationFromWhereItBranches) {
    // Variations nested two deeper than the readers keep: the first left out
    // is reported where it opens (line 1, column 6 + 100 * 7 + 1).
    std::string deep = "1. e4 ";
    for (int d = 0; d < MAXVARIATIONDEPTH + 2; ++d) deep += "(1. d4 ";
    deep += std::string(MAXVARIATIONDEPTH + 2, ')') + " e5 *\n";
    // An error past column 32767 of a long line (a game may run to 16 MiB).
    const std::string wide = "1. e4 e5 {" + std::string(40000, 'x') + "} 2. Nf3 (2. Ke3) Nc6 *\n";
    struct Case {
        std::string text;
        std::vector<WordsAt> errors;
    } cases[] = {
        // Legal at every depth, in algebraic and in descriptive notation.
        {"1. e4 e5 (1... Nf6 2. Qh5 (2. e5 Nd5) Nxe4) 2. Nf3 (2. f4 exf4 (2... d5)) Nc6 *\n", {}},
        {"1. P-K4 P-K4 2. N-KB3 (2. P-KB4 PxP) N-QB3 *\n", {}},
        // An illegal move two deep, an unreadable one, one at the first ply.
        {"1. e4 e5 (1... Nf6 2. Qh5 (2. Ke3) Nxe4) 2. Nf3 *\n",
         {{VE_NOPLAY, 1, 31, "in a variation after 1... Nf6: 2. Ke3: Illegal move"}}},
        {"1. e4 (1. e5) e5 2. Nf3\n(2. Zz9 Nc6) *\n",
         {{VE_NOPLAY, 1, 11, "in a variation after the start: 1. e5: Illegal move"},
          {VE_NOPLAY, 2, 5, "in a variation after 1... e5: 2. Zz9: Algebraic: Unexpected char 'Z' at posn 1; Descriptive: Unexpected char 'Z' at posn 1"}}},
        // A variation, and a comment with braces inside it, over several lines.
        {"1. e4 e5 (1... Nf6 {a {nested}\n note} 2. e5\n Nd5 3. Kxe8) 2. Nf3 *\n",
         {{VE_NOPLAY, 3, 9, "in a variation after 1. e4: 3. Kxe8: Illegal move"}}},
        // The main line's own fault after the last variation leaves it checked;
        // one before a variation leaves that variation unplayed, and silent.
        {"1. e4 e5 2. Nf3 (2. Ke3) Nc6 3. Bb9 *\n",
         {{VE_NOPLAY, 1, 21, "in a variation after 1... e5: 2. Ke3: Illegal move"}}},
        {"1. e4 e5 2. Ke3 Nc6 (2... Ke7 3. Zz9) *\n", {}},
        // Moves after mate.
        {"1. f3 e5 2. g4 (2. Kf2 Qh4+ 3. g3) Qh4# (2... Qh4# 3. Kf2) *\n",
         {{VE_NOMOVE, 1, 55, "in a variation after 2. g4: 3. Kf2: The side to move is checkmated: no move follows."}}},
        {wide, {{VE_NOPLAY, 1, 40024, "in a variation after 1... e5: 2. Ke3: Illegal move"}}},
        {deep, {{VE_TOODEEP, 1, 707, "a variation nested more than 100 deep is left out"}}},
    };
    for (const Case& c : cases) {
        verify(c.text);
        EXPECT_EQ(zVariationErrors(), c.errors) << c.text;
        EXPECT_EQ(normal.ngerrors, ZGETERRORCOUNT()) << c.text;
    }
}

}  // namespace
