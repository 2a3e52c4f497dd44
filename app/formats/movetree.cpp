#include "formats/movetree.h"

#include <string_view>

namespace {

const char* const Suffixes[] = {nullptr, "!", "?", "!!", "??", "!?", "?!"};

bool zIsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool zIsDigitChar(char c) { return c >= '0' && c <= '9'; }
// Characters that end a move: blanks and the openers and closers of notes.
bool zEndsToken(char c) {
    switch (c) {
    case ' ': case '\t': case '\n': case '\r':
    case '{': case '}': case '(': case ')': case ';': case '$': case '[': case '<': case '\0':
        return true;
    default:
        return false;
    }
}

std::string zTrimmed(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && zIsSpace(s[a])) ++a;
    while (b > a && zIsSpace(s[b - 1])) --b;
    return s.substr(a, b - a);
}

std::string zCommentText(const std::string& text, std::size_t from, std::size_t to) {
    return zNoteText(text.substr(from, to - from));
}

bool zIsResult(const std::string& t) {
    // Every token is asked: most are moves, which never begin as a result does.
    if (t.empty() || (t[0] != '1' && t[0] != '0' && t[0] != '*')) return false;
    const std::string_view v(t);
    return v == "1-0" || v == "0-1" || v == "1/2-1/2" || v == "1/2" || v == "*";
}

// Where the parenthesis that closes the one at open stands (text.size()
// when it is never closed): comments in between do not count.
std::size_t zClosing(const std::string& text, std::size_t open) {
    tagVariationScan scan;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\n') {
            scan.zLineEnd();
        } else if (scan.zTake(text[i])) {
            return i;
        }
    }
    return text.size();
}

// line: a variation depth deep (1 for one of the main line's).
void zReadRange(const std::string& text, const std::vector<tagTextAt>& at, std::size_t from, std::size_t to,
                MoveLine& line, int depth) {
    auto where = [&](std::size_t i) { return i < at.size() ? at[i] : tagTextAt{}; };
    // As in the main line, a number where a move is due is a move (moves in
    // numeric coordinates are digits): after a move number, and after White's
    // move; after a note a number is a move number again.
    bool moveNext = false;
    int side = 0;   // who makes the next move: 1 White, -1 Black, 0 not known
    // Room for a short variation's moves at once rather than by doubling.
    line.moves.reserve(8);
    line.at.reserve(8);
    std::size_t i = from;
    while (i < to) {
        const char c = text[i];
        const int ply = static_cast<int>(line.moves.size());
        // A NUL ends a token but begins none: passed over as a blank.
        if (zIsSpace(c) || c == ')' || c == '}' || c == '*' || c == '\0') {
            ++i;
        } else if (c == '{') {
            std::size_t e = zBraceEnd(text, i);
            if (e > to) e = to;
            line.zAddComment(ply, zCommentText(text, i + 1, e));
            line.commentlines.emplace(ply, where(i).line);
            moveNext = false;
            i = e + 1;
        } else if (c == ';') {
            std::size_t e = text.find('\n', i + 1);
            if (e == std::string::npos || e > to) e = to;
            line.zAddComment(ply, zCommentText(text, i + 1, e));
            line.commentlines.emplace(ply, where(i).line);
            moveNext = false;
            i = e + 1;
        } else if (c == '(') {
            std::size_t e = zClosing(text, i);
            if (e > to) e = to;
            if (depth >= MAXVARIATIONDEPTH) {
                line.toodeep.push_back(where(i));
            } else {
                tagVariation v;
                v.ply = ply;
                v.at = where(i);
                zReadRange(text, at, i + 1, e, v.line, depth + 1);
                line.variations.push_back(std::move(v));
            }
            moveNext = false;
            i = e + 1;
        } else if (c == '[' || c == '<') {
            std::size_t e = text.find(c == '[' ? ']' : '>', i + 1);
            i = e == std::string::npos || e > to ? to : e + 1;
        } else if (c == '$') {
            std::size_t e = i + 1;
            int nag = 0;
            while (e < to && zIsDigitChar(text[e]) && nag < 1000) nag = nag * 10 + (text[e++] - '0');
            if (e > i + 1) line.nags[ply].push_back(nag);
            moveNext = false;
            i = e;
        } else {
            std::size_t e = i;
            while (e < to && !zEndsToken(text[e])) ++e;
            std::string token = text.substr(i, e - i);
            if (token.find_first_not_of("!?") == std::string::npos) {
                // A glyph written apart from its move.
                if (const int nag = zGlyphOfSuffix(token); nag && ply > 0) line.nags[ply].push_back(nag);
                i = e;
                continue;
            }
            if (zIsDigitChar(c)) {
                // A move number ("12.", "12...") or a result, else castling with
                // zeros or a move in numeric coordinates.
                std::size_t d = 0;
                while (d < token.size() && zIsDigitChar(token[d])) ++d;
                if (zIsResult(token)) {
                    i = e;
                    continue;
                }
                if ((d == token.size() && !moveNext) || (d < token.size() && token[d] == '.')) {
                    std::size_t p = d;
                    while (p < token.size() && token[p] == '.') ++p;
                    side = p - d >= 2 ? -1 : 1;
                    moveNext = true;
                    // The move may follow its number's points without a blank.
                    i = d < token.size() && token[d] == '.' && p < token.size() ? i + p : e;
                    continue;
                }
                if (token.rfind("0-0", 0) == 0) {
                    token[0] = 'O';
                    token[2] = 'O';
                    if (token.rfind("O-O-0", 0) == 0) token[4] = 'O';
                }
            }
            const int nag = zSplitGlyph(token);
            if (!token.empty() && !zIsResult(token)) {
                // White's move is answered by Black's, a number or not; Black's by a number.
                moveNext = side == 1;
                side = side == 1 ? -1 : 1;
                line.moves.push_back(token);
                line.at.push_back(where(i));
                if (nag) line.nags[static_cast<int>(line.moves.size())].push_back(nag);
            }
            i = e;
        }
    }
}

}  // namespace

std::size_t zBraceEnd(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return i;
    }
    return text.size();
}

std::string zNoteText(const std::string& text) {
    std::string c = text;
    // A NUL byte is no text a writer can carry: it would end the comment
    // before its closing brace.
    for (char& ch : c)
        if (ch == '\n' || ch == '\r' || ch == '\t' || ch == '\0') ch = ' ';
    return zTrimmed(c);
}

void MoveLine::zAddComment(int ply, const std::string& text) {
    std::string& c = comments[ply];
    if (!c.empty() && !text.empty()) c += ' ';
    c += text;
}

int zGlyphOfSuffix(const std::string& suffix) {
    for (int n = 1; n <= 6; ++n)
        if (suffix == Suffixes[n]) return n;
    return 0;
}

const char* zSuffixOfGlyph(int nag) { return nag >= 1 && nag <= 6 ? Suffixes[nag] : nullptr; }

int zSplitGlyph(std::string& move) {
    std::size_t n = 0;
    while (n < 2 && n < move.size() && (move[move.size() - 1 - n] == '!' || move[move.size() - 1 - n] == '?')) ++n;
    if (n == 0 || n == move.size()) return 0;
    const int nag = zGlyphOfSuffix(move.substr(move.size() - n));
    if (nag) move.resize(move.size() - n);
    return nag;
}

void zReadVariationText(const std::string& text, const std::vector<tagTextAt>& at, MoveLine& line) {
    zReadRange(text, at, 0, text.size(), line, 1);
}
