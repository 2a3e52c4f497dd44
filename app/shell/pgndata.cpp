#include "shell/pgndata.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "fixedstr.h"
#include "tagbook.h"
#include "textcode.h"

namespace {

enum : int { F_DATE = 2, F_RESULT = 6 };

// The characters of a text: UTF-8 sequences whole, or single bytes.
std::vector<std::string> zChars(const std::string& s, bool utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const int at = utf8 ? zUtf8At(std::string_view(s).substr(i)) : 0;
        const std::size_t n = at > 0 ? static_cast<std::size_t>(at) : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// The first `most` characters of chars[from..to), cut further to fit `width`
// bytes with the NUL.
std::string zCut(const std::vector<std::string>& chars, std::size_t from, std::size_t to, std::size_t width) {
    std::string out;
    for (std::size_t i = from; i < to && i < chars.size(); ++i) {
        if (width && out.size() + chars[i].size() > width - 1) break;
        out += chars[i];
    }
    return out;
}

void zBuild(Normal& n, NormalNames nid, const std::string& text) { ZNORMALBUILD(&n, nid, text.c_str()); }

}  // namespace

constexpr std::array<tagPGNField, NPGNFIELDS> pgnFieldRows = [] {
    std::array<tagPGNField, NPGNFIELDS> out{};
    int i = 0;
    for (const tagHeaderField& f : HeaderFields) {
        if (!f.label) continue;
        out[static_cast<std::size_t>(i)] = {101 + i, f.label, f.nid, f.most};
        ++i;
    }
    return out;
}();
// The date and the result are taken back by rules of their own.
static_assert(pgnFieldRows[F_DATE].nid == GAME_START_YEAR && pgnFieldRows[F_RESULT].nid == STRRESULT);

const std::array<tagPGNField, NPGNFIELDS> pgnFields = pgnFieldRows;

GameResult zPGNdataResult(const std::string& text) {
    if (text == "1/2-1/2") return DRAW;
    if (text == "*") return PRG;
    for (int r = 0; r < NGAMERESULTS; ++r) {
        if (text == strGameResult[r]) return static_cast<GameResult>(r);
    }
    return GRUNK;
}

void zPGNdataFill(const Normal& n, std::string out[NPGNFIELDS]) {
    for (int i = 0; i < NPGNFIELDS; ++i) {
        const char* f = n.zField(pgnFields[i].nid);
        out[i] = f ? std::string(f, strnlen(f, Normal::zFieldWidth(pgnFields[i].nid))) : std::string();
    }
    out[F_DATE] = std::string(zFieldView(n.game_start_year)) + "." + std::string(zFieldView(n.game_start_month)) +
                  "." + std::string(zFieldView(n.game_start_day));
    switch (n.gameresult) {
    case WHITEWIN: out[F_RESULT] = "1-0"; break;
    case BLACKWIN: out[F_RESULT] = "0-1"; break;
    case DRAW: out[F_RESULT] = "1/2-1/2"; break;
    default: out[F_RESULT] = "*"; break;
    }
}

void zPGNdataTake(Normal& n, const std::string in[NPGNFIELDS], bool utf8) {
    for (int i = 0; i < NPGNFIELDS; ++i) {
        const tagPGNField& f = pgnFields[i];
        const std::vector<std::string> chars = zChars(in[i], utf8);
        const std::size_t most = static_cast<std::size_t>(f.most);
        if (i == F_DATE) {
            // By position: year 1-4, month 6-7, day 9-10, each only when the text reaches it.
            const std::size_t len = std::min(chars.size(), most);
            zBuild(n, GAME_START_YEAR, len >= 4 ? zCut(chars, 0, 4, sizeof n.game_start_year) : "");
            zBuild(n, GAME_START_MONTH, len >= 7 ? zCut(chars, 5, 7, sizeof n.game_start_month) : "");
            zBuild(n, GAME_START_DAY, len >= 10 ? zCut(chars, 8, 10, sizeof n.game_start_day) : "");
        } else if (i == F_RESULT) {
            n.gameresult = zPGNdataResult(zCut(chars, 0, most, 0));
            zBuild(n, STRRESULT, zResultText(n.gameresult));
        } else {
            zBuild(n, f.nid, zCut(chars, 0, most, Normal::zFieldWidth(f.nid)));
        }
    }
}
