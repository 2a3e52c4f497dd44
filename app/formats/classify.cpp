#include "formats/classify.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "formats/movetree.h"
#include "formats/setupfen.h"

namespace {

constexpr int REJ = -1;

// Move section: rows are states, columns the classes of zGetMSInpt.
constexpr int MSFSM[10][9] = {
    //  sp    1-8   .     a-h   N     P     -     K,Q,EOL other
    {0, 1, REJ, 4, 6, 8, REJ, REJ, REJ},
    {3, 2, 3, REJ, REJ, REJ, REJ, REJ, REJ},
    {3, 2, 3, REJ, REJ, REJ, REJ, REJ, REJ},
    {3, REJ, REJ, 4, 6, 8, REJ, REJ, REJ},
    {REJ, 5, REJ, REJ, REJ, REJ, REJ, REJ, REJ},
    {MS, REJ, REJ, REJ, REJ, REJ, REJ, REJ, REJ},
    {REJ, REJ, REJ, 4, REJ, REJ, 7, REJ, REJ},
    {REJ, REJ, REJ, REJ, REJ, REJ, REJ, MS, REJ},
    {REJ, REJ, REJ, REJ, REJ, REJ, 9, REJ, REJ},
    {REJ, REJ, REJ, REJ, REJ, REJ, REJ, MS, REJ},
};
constexpr int MS_EOL = 7;

// NTR/USCF first line: columns are the classes of zGetNTRInpt.
constexpr int NUFSM[7][8] = {
    //  sp    name  -     (     )     [     ]     other/EOL
    {0, 1, REJ, REJ, REJ, REJ, REJ, REJ},
    {0, 2, REJ, REJ, REJ, REJ, REJ, REJ},
    {2, 2, NT, 3, REJ, REJ, REJ, REJ},
    {3, 3, REJ, 3, 4, REJ, REJ, REJ},
    {4, REJ, NT, REJ, REJ, 5, REJ, REJ},
    {5, 5, REJ, REJ, REJ, 5, 6, REJ},
    {6, REJ, US, REJ, REJ, REJ, REJ, REJ},
};
constexpr int NU_EOL = 7;

int zGetNTRInpt(char c) {
    if (c == ' ') return 0;
    // A name may be written in any script: bytes of 128 and above are letters.
    if (zIsLetter(c) || zIsDigit(c) || zIsHighByte(c)) return 1;
    switch (c) {
    case '_': case '\'': case ',': case '/': case '.': return 1;
    case '-': return 2;
    case '(': return 3;
    case ')': return 4;
    case '[': return 5;
    case ']': return 6;
    default: return 7;
    }
}

struct ResultToken {
    std::string_view token;
    GameResult result;
};

// Tried in this order: a longer token comes before the shorter one it ends with.
constexpr ResultToken kResults[] = {
    {"1-0", WHITEWIN},     {"0-1", BLACKWIN},     {"1/2-1/2", DRAW},     {"+-+", DRAW},
    {"ADJ", ADJ},          {"ABD", ABD},          {"PRG", PRG},          {"UNK", GRUNK},
    {"AJU", AJU},          {"*", PRG},            {"1/2", DRAW},         {"\xBD-\xBD", DRAW},
    {"\xAB-\xBB", DRAW},   {"\xAB-\xAB", DRAW},   {"(1-0)", WHITEWIN},   {"(0-1)", BLACKWIN},
    {"(draw)", DRAW},      {"(Draw)", DRAW},      {"DRAW", DRAW},        {"(DRAW)", DRAW},
};

// For each byte, the tokens that end with it (bit k: kResults[k]): a line
// that ends with another byte holds none.
struct tagLastBytes {
    uint32_t tokens[256];
};
static_assert(std::size(kResults) <= 32);
constexpr tagLastBytes zBuildLastBytes() {
    tagLastBytes t{};
    for (std::size_t k = 0; k < std::size(kResults); ++k)
        t.tokens[static_cast<unsigned char>(kResults[k].token.back())] |= uint32_t{1} << k;
    return t;
}
constexpr tagLastBytes ResultEnds = zBuildLastBytes();

}  // namespace

constexpr tagResultLastBytes ResultLastBytes = [] {
    tagResultLastBytes t{};
    for (int c = 0; c < 256; ++c) t.is[c] = ResultEnds.tokens[c] != 0;
    return t;
}();

int zGetMSInpt(char c) {
    if (c == ' ') return 0;
    if (c >= '1' && c <= '8') return 1;
    if (c == '.') return 2;
    if (c >= 'a' && c <= 'h') return 3;
    switch (c) {
    case 'N': return 4;
    case 'P': return 5;
    case '-': return 6;
    case 'K': case 'Q': return 7;
    default: return 8;
    }
}

int zIsPGNGame(const char* line, int len) {
    if (len < 6) return 0;
    int i = 0;
    while (i < len && line[i] == ' ') ++i;
    return i < len - 5 && line[i] == '[';
}

int zIsNICGame(const char* line, int len) {
    if (len < 7) return 0;
    int i = 0;
    while (i < len && zIsBlank(line[i])) ++i;
    return i < len - 7 && std::strncmp(line + i, "Keyco", 5) == 0;
}

namespace {

// A move in a coordinate notation at s: XYa "e2e4" or, only after a move
// number, XYn "5254"; followed by a blank or a promotion sign.
bool zCoordMoveAt(const char* s, int n, bool numbered) {
    if (n < 5) return false;
    auto rank = [](char c) { return c >= '1' && c <= '8'; };
    auto file = [](char c) { return c >= 'a' && c <= 'h'; };
    const bool xya = file(s[0]) && rank(s[1]) && file(s[2]) && rank(s[3]);
    const bool xyn = numbered && rank(s[0]) && rank(s[1]) && rank(s[2]) && rank(s[3]);
    return (xya || xyn) && (s[4] == ' ' || s[4] == '=');
}

}  // namespace

int zIsNoteBeforeMoves(const char* line, int len) {
    int i = 0;
    while (i < len && zIsBlank(line[i])) ++i;
    if (i >= len || line[i] != '{') return 0;
    // One comment or several, each closed before the next opens; braces nest
    // in a comment, as the move-text readers take them.
    const std::string_view text(line, static_cast<std::size_t>(len));
    while (i < len && line[i] == '{') {
        const std::size_t close = zBraceEnd(text, static_cast<std::size_t>(i));
        // A long comment runs on over the next lines: the moves follow it there.
        if (close >= text.size()) return 1;
        i = static_cast<int>(close) + 1;
        while (i < len && zIsBlank(line[i])) ++i;
    }
    // A comment on a line of its own stands before moves on the next line.
    if (i >= len) return 1;
    if (!zIsDigit(line[i])) return 0;
    if (zIsMoveSection(line + i, len - i)) return 1;
    // Black's first move, in a game from a set-up position ("34... Kd7"),
    // or a move number whose move is on the next line, or in the next piece
    // of a long line ("1." and no more).
    while (i < len && zIsDigit(line[i])) ++i;
    const int from = i;
    while (i < len && line[i] == '.') ++i;
    const int dots = i - from;
    if (dots == 0) return 0;
    while (i < len && zIsBlank(line[i])) ++i;
    if (i >= len) return 1;
    return dots == 3 && (zIsLetter(line[i]) || zIsDigit(line[i]));
}

int zIsMoveSection(const char* line, int len) {
    if (len > 0 && zIsNoteBeforeMoves(line, len)) return 1;
    int state = 0;
    for (int i = 0; i <= len; ++i) {
        int c = i < len ? zGetMSInpt(line[i]) : MS_EOL;
        state = MSFSM[state][c];
        if (state == MS) return 1;
        if (state == REJ) break;
    }
    // Move text in a coordinate notation: blanks, an optional move number of
    // the digits the machine takes and its points, blanks, then the move.
    int i = 0;
    while (i < len && line[i] == ' ') ++i;
    const int digits = i;
    while (i < len && line[i] >= '1' && line[i] <= '8') ++i;
    const int points = i;
    while (i < len && line[i] == '.') ++i;
    const bool numbered = i > points && points > digits;
    if (!numbered) i = digits;
    while (i < len && line[i] == ' ') ++i;
    return zCoordMoveAt(line + i, len - i, numbered) ? 1 : 0;
}

int zIsNTRorUSCFGame(const char* line, int len, GameFormat& format) {
    int state = 0;
    for (int i = 0; i <= len; ++i) {
        int c = i < len ? zGetNTRInpt(line[i]) : NU_EOL;
        state = NUFSM[state][c];
        if (state == NT) {
            format = GFNTR;
            return 1;
        }
        // A USCF line starts a game, but there is no reader for its header.
        if (state == US) return 1;
        if (state == REJ) return 0;
    }
    return 0;
}

int zIsStartOfGame(const char* line, GameFormat& format) {
    format = GFUNK;
    int n = static_cast<int>(std::strlen(line));
    if (zIsPGNGame(line, n)) {
        format = GFPGN;
        return 1;
    }
    if (zIsNICGame(line, n)) {
        format = GFNIC;
        return 1;
    }
    std::string fen;
    int col;
    // A move text written from a set-up position opens with its comment.
    if (zIsMoveSection(line, n) || zFindSetupComment(line, n, fen, col)) {
        format = GFMOV;
        return 1;
    }
    return zIsNTRorUSCFGame(line, n, format);
}

int zEndsWithResult(const char* line, GameResult& result, int& istop) {
    return zEndsWithResult(line, static_cast<int>(std::strlen(line)), result, istop);
}

int zEndsWithResult(const char* line, int len, GameResult& result, int& istop) {
    int last = len - 1;
    while (last >= 0 && zIsBlank(line[last])) --last;
    // Every line of a game is tried: the last character rules out most lines
    // and most tokens at once.
    if (last < 0) return 0;
    // Only the tokens that end with the line's last byte, in the order of the table.
    for (uint32_t left = ResultEnds.tokens[static_cast<unsigned char>(line[last])]; left; left &= left - 1) {
        const ResultToken& t = kResults[__builtin_ctz(left)];
        const int n = static_cast<int>(t.token.size());
        if (n - 1 > last) continue;
        // Tokens are short: a loop is cheaper than a call to compare them.
        int k = 0;
        while (k < n && line[last - n + 1 + k] == t.token[k]) ++k;
        if (k == n) {
            result = t.result;
            istop = last - n + 1;
            return 1;
        }
    }
    return 0;
}
