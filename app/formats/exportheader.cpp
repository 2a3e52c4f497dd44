// The header writers: the header record written as PGN tag pairs, NIC keyword
// lines or the two NTR lines.
#include <string>

#include "formats/classify.h"
#include "formats/export.h"
#include "formats/headerfields.h"
#include "formats/setupfen.h"
#include "fixedstr.h"
#include "normal.h"

namespace {

std::string zOr(std::string_view value, const char* empty) { return value.empty() ? empty : std::string(value); }

std::string zField(const Normal& n, NormalNames nid) {
    const char* f = n.zField(nid);
    return f ? std::string(f, strnlen(f, Normal::zFieldWidth(nid))) : std::string();
}

constexpr int zSevenRows() {
    int n = 0;
    for (const tagHeaderField& f : HeaderFields) n += f.group == FG_SEVEN;
    return n;
}
static_assert(zSevenRows() == 7, "every game is written with the seven tags of the roster");

// The value of one of the seven tags every game has: what the record holds,
// or the value that says it is unknown.
std::string zSevenValue(const Normal& n, const tagHeaderField& f) {
    switch (f.read) {
    case FR_DATE:
        return zOr(zFieldView(n.game_start_year), "????") + "." + zOr(zFieldView(n.game_start_month), "??") + "." +
               zOr(zFieldView(n.game_start_day), "??");
    case FR_RESULT:
        return zGetResultString(GFPGN, n.gameresult);
    default:
        return zOr(zField(n, f.nid), "?");
    }
}

// The optional tags of a group, in table order, each when its field is set.
void zPutOptional(ExportBuffer& buf, const Normal& n, FieldGroup group) {
    for (const tagHeaderField& f : HeaderFields)
        if (f.group == group) zPutTagPair(buf, 0, f.tag, zField(n, f.nid).c_str());
}

// The rating goes back under the tag of the list it came from; a rating of
// no known list is an Elo rating.
void zPutRating(ExportBuffer& buf, const Normal& n, FieldGroup group) {
    const tagHeaderField* pick = nullptr;
    const tagHeaderField* elo = nullptr;
    for (const tagHeaderField& f : HeaderFields) {
        if (f.group != group) continue;
        if (zField(n, f.idnid) == f.ratingid) pick = &f;
        if (std::string_view(f.ratingid) == "FIDE") elo = &f;
    }
    if (!pick) pick = elo;
    zPutTagPair(buf, 0, pick->tag, zField(n, pick->nid).c_str());
}

// "  Title: GM" and "  Elo: 2700" after a NIC player's name, each when known.
std::string zNicPlayer(const char* key, std::string_view name, std::string_view title, std::string_view rating,
                       std::string_view ratingid) {
    std::string line = std::string(key) + ": " + std::string(name) + "  ";
    if (!title.empty()) line += "  Title: " + std::string(title);
    if (ratingid == "FIDE") line += "  Elo: " + std::string(rating);
    return line;
}

// A player's name as the NTR first line can carry it: that line starts a game
// only when White's name opens with two characters of a name, and a name
// opens with a letter or digit. An unknown player ("", "?") is "N.N.", a
// one-letter White name takes a full stop ("A" is "A.").
std::string zNtrName(std::string_view name, bool white) {
    if (name.find_first_not_of("? ") == std::string_view::npos) return "N.N.";
    std::string n(name);
    auto inName = [](char c) {
        return zIsLetter(c) || zIsDigit(c) || zIsHighByte(c) || std::string_view("_',/.").find(c) != std::string_view::npos;
    };
    if (white && inName(n[0]) && (n.size() == 1 || !inName(n[1]))) n.insert(1, ".");
    return n;
}

}  // namespace

void Normal::zNormalToPGN(ExportBuffer& buf) const {
    for (const tagHeaderField& f : HeaderFields)
        if (f.group == FG_SEVEN) zPutTagPair(buf, 1, f.tag, zSevenValue(*this, f).c_str());
    // A reader that knows the FEN tag only when SetUp says so gets both.
    for (const tagHeaderField& f : HeaderFields) {
        const std::string value = f.nid == START_FEN ? zExportFen(*this) : ::zField(*this, f.nid);
        if (f.group != FG_SETUP || value.empty()) continue;
        zPutTagPair(buf, 1, "SetUp", "1");
        zPutTagPair(buf, 1, f.tag, value.c_str());
    }
    zPutOptional(buf, *this, FG_WHITE);
    zPutRating(buf, *this, FG_WHITERATING);
    zPutOptional(buf, *this, FG_BLACK);
    zPutRating(buf, *this, FG_BLACKRATING);
    zPutOptional(buf, *this, FG_EVENT);
    zAddToBuffer(buf, "");
}

void Normal::zNormalToNIC(ExportBuffer& buf) const {
    zAddToBuffer(buf, ("Keycode: " + std::string(zFieldView(opening_niccode))).c_str());
    if (!zFieldView(nic_source).empty()) zAddToBuffer(buf, ("Source: " + std::string(zFieldView(nic_source))).c_str());
    zAddToBuffer(buf, zNicPlayer("White", zFieldView(white_player), zFieldView(white_title), zFieldView(white_rating),
                            zFieldView(white_ratingid))
                     .c_str());
    zAddToBuffer(buf, zNicPlayer("Black", zFieldView(black_player), zFieldView(black_title), zFieldView(black_rating),
                            zFieldView(black_ratingid))
                     .c_str());
    const std::string place(zFieldView(event_site).empty() ? zFieldView(event_name) : zFieldView(event_site));
    zAddToBuffer(buf, ("Place: " + place + "  Round: " + std::string(zFieldView(round)) +
                  "  Year: " + std::string(zFieldView(game_start_year)))
                     .c_str());
    if (!zFieldView(start_fen).empty())
        zAddToBuffer(buf, (std::string(SETUPKEYWORD) + ": " + zExportFen(*this)).c_str());
}

void Normal::zNormalToNTR(ExportBuffer& buf) const {
    std::string line = zNtrName(zFieldView(white_player), true);
    if (!zFieldView(white_rating).empty()) line += " (" + std::string(zFieldView(white_rating)) + ")";
    line += " - " + zNtrName(zFieldView(black_player), false);
    if (!zFieldView(black_rating).empty()) line += " (" + std::string(zFieldView(black_rating)) + ")";
    if (!zFieldView(opening_ecocode).empty()) line += " [" + std::string(zFieldView(opening_ecocode)) + "]";
    zAddToBuffer(buf, line.c_str());

    // The site stands in for an event that is missing or unknown ("?...").
    const std::string_view event = zFieldView(event_name);
    const std::string_view site = zFieldView(event_site);
    std::string place(event.empty() || (event[0] == '?' && !site.empty()) ? site : event);
    if (!zFieldView(round).empty()) place += " (" + std::string(zFieldView(round)) + ")";
    place += ", " + std::string(zFieldView(game_start_year));
    zAddToBuffer(buf, place.c_str());
}
