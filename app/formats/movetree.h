#pragma once
// What a game's move text holds beside its main line: the comments, the
// annotation glyphs and the variations, each attached to the ply it belongs
// to, a variation holding a line of its own with its own notes, to any depth.
// Plies of a line are counted from 1 for its first move; 0 stands before it.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Where a move stands in the game's text: physical line and column, from 1.
struct tagTextAt {
    int line = 0;
    int col = 0;
};

struct tagVariation;

// How deep variations nest at most: one nested deeper is left out of the
// tree (and reported), so that no text can make the readers, the checks and
// the writers, which follow the tree, run out of stack.
constexpr int MAXVARIATIONDEPTH = 100;

struct MoveLine {
    // The moves of a variation as written, without their glyph suffixes, and
    // where each stands. The main line's moves are the move tables' own:
    // there these stay empty.
    std::vector<std::string> moves;
    std::vector<tagTextAt> at;
    // Comments by ply (0: before the first move); several at one ply are
    // joined by a blank.
    std::map<int, std::string> comments;
    // Where the first comment at each ply stands in a variation's text (its
    // physical line); the main line's comments are marked by the reader.
    std::map<int, int> commentlines;
    // Glyphs by ply: $n, and the suffixes ! ? !! ?? !? ?! as 1 to 6.
    std::map<int, std::vector<int>> nags;
    // The variations, in the order written.
    std::vector<tagVariation> variations;
    // Where each variation nested deeper than MAXVARIATIONDEPTH opens: left out.
    std::vector<tagTextAt> toodeep;

    bool zEmpty() const { return moves.empty() && comments.empty() && nags.empty() && variations.empty(); }
    // Adds a comment at ply, after any already there.
    void zAddComment(int ply, const std::string& text);
};

struct tagVariation {
    int ply = 0;        // the ply of the line it stands in that it replaces
    tagTextAt at;       // where its opening parenthesis stands
    MoveLine line;
};

// The glyph number of a suffix (! 1, ? 2, !! 3, ?? 4, !? 5, ?! 6); 0 for
// anything else.
int zGlyphOfSuffix(const std::string& suffix);
// The suffix of glyphs 1 to 6; nullptr for any other.
const char* zSuffixOfGlyph(int nag);
// Splits the glyph suffix off a move as written ("Nf3!?" -> "Nf3", 5); 0 when
// it has none.
int zSplitGlyph(std::string& move);

// Where the brace that closes the one at open stands, braces nesting as the
// move-text readers nest them (text.size() when it is never closed).
std::size_t zBraceEnd(std::string_view text, std::size_t open);

// Where a variation ends, read a character at a time after its opening
// parenthesis: its own parentheses count, those of its comments do not
// ("{...}", braces nesting, and ";" to the line's end).
struct tagVariationScan {
    int parens = 1;
    int braces = 0;
    bool semi = false;

    // True when c closes the variation.
    bool zTake(char c) {
        if (semi) return false;
        if (braces > 0) {
            braces += c == '{' ? 1 : c == '}' ? -1 : 0;
            return false;
        }
        switch (c) {
        case '{': ++braces; return false;
        case ';': semi = true; return false;
        case '(': ++parens; return false;
        case ')': return --parens == 0;
        default: return false;
        }
    }
    void zLineEnd() { semi = false; }
};

// A comment's text as shown: its line ends, tabs and NUL bytes as blanks, trimmed.
std::string zNoteText(const std::string& text);

// The notes of a variation's text, the characters between its parentheses,
// with where each character stands (at[i] for text[i]; a line end is '\n').
void zReadVariationText(const std::string& text, const std::vector<tagTextAt>& at, MoveLine& line);
