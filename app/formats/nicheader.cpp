#include "formats/nicheader.h"

#include <cstring>
#include <iterator>

#include "formats/classify.h"
#include "ereport.h"
#include "fixedstr.h"
#include "formats/readline.h"
#include "formats/setupfen.h"
#include "tagbook.h"

const char* const NICKeywords[N_NIC_KEYWORDS] = {
    "Keycode", "Source", "White", "Black", "Place", "Elo", "Title", "Year", "Round", "Info", "Annotator",
    SETUPKEYWORD,
};

namespace {

// What a keyword fills: on a line that also holds "White", and on any other line.
struct NicTarget {
    int whiteLine;
    int otherLine;
    bool fide;   // a rating: the rating list is FIDE
};
constexpr NicTarget kNicTargets[] = {
    {OPENING_NICCODE, OPENING_NICCODE, false}, {NIC_SOURCE, NIC_SOURCE, false},
    {WHITE_PLAYER, WHITE_PLAYER, false},       {BLACK_PLAYER, BLACK_PLAYER, false},
    {EVENT_SITE, EVENT_SITE, false},           {WHITE_RATING, BLACK_RATING, true},
    {WHITE_TITLE, BLACK_TITLE, false},         {GAME_START_YEAR, GAME_START_YEAR, false},
    {EVENT_ROUND, EVENT_ROUND, false},         {NIC_INFO, NIC_INFO, false},
    {ANNOTATOR, ANNOTATOR, false},             {START_FEN, START_FEN, false},
};

static_assert(std::size(kNicTargets) == N_NIC_KEYWORDS);

constexpr int MAXPAIRS = 9;
constexpr int MAXKEYWORD = 79;
constexpr int KW_WHITE = 2;
constexpr int KW_FEN = N_NIC_KEYWORDS - 1;

}  // namespace

char zGetFirstNonblank(const char* line, int len) {
    for (int i = 0; i < len; ++i) {
        if (!zIsBlank(line[i])) return line[i];
    }
    return ' ';
}

int zIdentifyNICKeyword(const char* str, int& nicid) {
    for (int i = 0; i < N_NIC_KEYWORDS; ++i) {
        if (std::strcmp(str, NICKeywords[i]) == 0) {
            nicid = i;
            return 1;
        }
    }
    nicid = -1;
    return 0;
}

int zGetKeyword(const char* line, int k, int& last) {
    int j = k - 1;
    while (j >= 0 && !zIsBlank(line[j])) --j;
    last = j;
    int start = j + 1;
    int n = k - start;
    if (n > MAXKEYWORD) return -1;
    char word[MAXKEYWORD + 1];
    std::memcpy(word, line + start, static_cast<std::size_t>(n));
    word[n] = '\0';
    int nicid;
    return zIdentifyNICKeyword(word, nicid) ? nicid : -1;
}

void zGetValue(const char* line, int first, int last, char* strval) {
    while (first <= last && zIsBlank(line[first])) ++first;
    while (last >= first && zIsBlank(line[last])) --last;
    int n = last >= first ? last - first + 1 : 0;
    if (n > MAXLINE - 1) n = MAXLINE - 1;
    zCopyBounded(strval, MAXLINE, std::string_view(line + first, static_cast<std::size_t>(n)));
}

void zNICToNormal(Normal& hdr, int nicid, const char* strvalue, int iswhite) {
    if (nicid < 0 || nicid >= N_NIC_KEYWORDS) return;
    const NicTarget& t = kNicTargets[nicid];
    int nid = iswhite ? t.whiteLine : t.otherLine;
    ZNORMALBUILD(&hdr, static_cast<NormalNames>(nid), strvalue);
    if (t.fide) ZNORMALBUILD(&hdr, iswhite ? WHITE_RATINGID : BLACK_RATINGID, "FIDE");
}

namespace {

// Whether a keyword that begins at start begins a field of its line.
bool zStartsField(const char* line, int start) {
    if (start <= 0) return true;
    int blanks = 0;
    int j = start - 1;
    bool tab = false;
    while (j >= 0 && zIsBlank(line[j])) {
        tab |= line[j] == '\t';
        ++blanks;
        --j;
    }
    return j < 0 || blanks >= 2 || tab;
}

}  // namespace

int zParseLine(Normal& hdr, const char* line, int len) {
    struct Pair {
        int nicid, first, last;
    } pairs[MAXPAIRS];
    int npairs = 0;
    int iswhite = 0;
    int fencol = -1;
    // Pairs are found from the right: a value runs from its colon to the
    // blanks before the next keyword. A keyword starts a field only, at the
    // line's start or after the blanks that part the fields ("Place: Hastings
    // Round: 3"): a value may hold a keyword's word and colon (a player named
    // "FEN:Rubinstein") and still read back as written.
    int end = len;       // the value of the next pair found ends before this
    int from = len - 1;  // where the search for its colon begins
    while (from >= 0) {
        int i = from;
        while (i >= 0 && line[i] != ':') --i;
        if (i < 0) break;
        int before;
        const int nicid = zGetKeyword(line, i, before);
        // The start position has a line of its own: a value never sets one up.
        const bool fenInside = nicid == KW_FEN && zGetFirstNonblank(line, before + 1) != ' ';
        if (!zStartsField(line, before + 1) || fenInside) {
            // A word and colon inside a value: the value goes on to its left.
            from = i - 1;
            continue;
        }
        if (nicid >= 0 && npairs < MAXPAIRS) {
            pairs[npairs++] = {nicid, i + 1, end - 1};
            if (nicid == KW_WHITE) iswhite = 1;
            if (nicid == KW_FEN) fencol = before + 1;
        }
        end = before;
        from = before - 1;
    }
    char value[MAXLINE];
    for (int p = npairs - 1; p >= 0; --p) {
        zGetValue(line, pairs[p].first, pairs[p].last, value);
        zNICToNormal(hdr, pairs[p].nicid, value, iswhite);
    }
    return fencol;
}

int zReadNIC_Header(LineSource& src, Normal& hdr, tagErrorSink& errs, char* line, int& len, int) {
    if (len <= 0 && !zReadLine(src, line, len)) return 0;
    errs.zReset();
    while (len > 0) {
        // The move text begins a line, with its first move number or a comment
        // (no header line begins with a brace); a piece further on in a long
        // line does not start it.
        const char first = zGetFirstNonblank(line, len);
        if (src.zStartsLine() && (zIsDigit(first) || first == '{')) return 0;
        // The start position is checked where it stands.
        if (const int k = zParseLine(hdr, line, len); k >= 0)
            zCheckGameStart(hdr, errs, src.physline, src.pieceCol + k + 1);
        if (!zReadLine(src, line, len)) return 0;
    }
    return 0;
}
