#pragma once
// The header fields, one row each: the PGN tag, the header-record field it
// fills, how its value is read, where the export writes it and how the header
// dialog shows it. The PGN reader's tag list and targets, the export's tag
// lists and the dialog's fields all come from this table: a new field is a
// new row.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "normal.h"

// How a tag's value goes into the record.
enum FieldRead : int8_t {
    FR_TEXT,     // the text, into its field (and the rating list, for a rating)
    FR_DATE,     // "YYYY.MM.DD" split into year, month and day
    FR_RESULT,   // the result: gameresult and its short text
    FR_DROP,     // read and dropped
    FR_FEN,      // the start position: kept as written, and checked
};

// Where the PGN export writes a field.
enum FieldGroup : int8_t {
    FG_NONE,          // not written: the tag is only read
    FG_SEVEN,         // the seven tags every game has, written first, "?" when empty
    FG_WHITE,         // White's optional tags, then White's rating
    FG_WHITERATING,   // White's rating, under the tag of its list
    FG_BLACK,
    FG_BLACKRATING,
    FG_EVENT,         // the optional tags after the players'
    FG_SETUP,         // the start position, after the seven, with "SetUp" "1" before it
};

struct tagHeaderField {
    const char* tag;          // the PGN tag name
    NormalNames nid;          // the field the value fills; 0 for none
    FieldRead read;
    NormalNames idnid;        // a rating: the field of its list; 0 otherwise
    const char* ratingid;     // and the list ("FIDE", "USCF")
    FieldGroup group;         // the export writes the rows of a group in table order
    const char* label;        // the header dialog's label; nullptr where the dialog has no field
    int most;                 // the dialog takes back at most this many characters
};

inline constexpr tagHeaderField HeaderFields[] = {
    {"Event", EVENT_NAME, FR_TEXT, NormalNames{}, nullptr, FG_SEVEN, "[Event: ", 79},
    {"Site", EVENT_SITE, FR_TEXT, NormalNames{}, nullptr, FG_SEVEN, "[Site:", 79},
    {"Date", GAME_START_YEAR, FR_DATE, NormalNames{}, nullptr, FG_SEVEN, "[Date:", 19},
    {"Round", EVENT_ROUND, FR_TEXT, NormalNames{}, nullptr, FG_SEVEN, "[Round:", 19},
    {"White", WHITE_PLAYER, FR_TEXT, NormalNames{}, nullptr, FG_SEVEN, "[White:", 39},
    {"Black", BLACK_PLAYER, FR_TEXT, NormalNames{}, nullptr, FG_SEVEN, "[Black:", 39},
    {"Result", STRRESULT, FR_RESULT, NormalNames{}, nullptr, FG_SEVEN, "[Result:", 19},
    {"WhiteTitle", WHITE_TITLE, FR_TEXT, NormalNames{}, nullptr, FG_WHITE, nullptr, 0},
    {"WhiteNA", WHITE_NA, FR_TEXT, NormalNames{}, nullptr, FG_WHITE, nullptr, 0},
    {"WhiteType", WHITE_TYPE, FR_TEXT, NormalNames{}, nullptr, FG_WHITE, nullptr, 0},
    {"WhiteUSCF", WHITE_RATING, FR_TEXT, WHITE_RATINGID, "USCF", FG_WHITERATING, nullptr, 0},
    {"WhiteElo", WHITE_RATING, FR_TEXT, WHITE_RATINGID, "FIDE", FG_WHITERATING, nullptr, 0},
    {"BlackTitle", BLACK_TITLE, FR_TEXT, NormalNames{}, nullptr, FG_BLACK, nullptr, 0},
    {"BlackNA", BLACK_NA, FR_TEXT, NormalNames{}, nullptr, FG_BLACK, nullptr, 0},
    {"BlackType", BLACK_TYPE, FR_TEXT, NormalNames{}, nullptr, FG_BLACK, nullptr, 0},
    {"BlackUSCF", BLACK_RATING, FR_TEXT, BLACK_RATINGID, "USCF", FG_BLACKRATING, nullptr, 0},
    {"BlackElo", BLACK_RATING, FR_TEXT, BLACK_RATINGID, "FIDE", FG_BLACKRATING, nullptr, 0},
    {"EventSponsor", EVENT_SPONSOR, FR_TEXT, NormalNames{}, nullptr, FG_EVENT, nullptr, 0},
    {"Section", EVENT_SECTION, FR_TEXT, NormalNames{}, nullptr, FG_EVENT, nullptr, 0},
    {"Stage", EVENT_STAGE, FR_TEXT, NormalNames{}, nullptr, FG_EVENT, nullptr, 0},
    {"Board", EVENT_BOARD, FR_TEXT, NormalNames{}, nullptr, FG_EVENT, nullptr, 0},
    {"EventDate", EVENT_START_DATE, FR_TEXT, NormalNames{}, nullptr, FG_EVENT, nullptr, 0},
    {"Annotator", ANNOTATOR, FR_TEXT, NormalNames{}, nullptr, FG_EVENT, nullptr, 0},
    {"Mode", NORMAL_MODE, FR_TEXT, NormalNames{}, nullptr, FG_EVENT, nullptr, 0},
    {"NIC", OPENING_NICCODE, FR_TEXT, NormalNames{}, nullptr, FG_EVENT, nullptr, 0},
    {"ECO", OPENING_ECOCODE, FR_TEXT, NormalNames{}, nullptr, FG_EVENT, "[ECO:", 19},
    {"Opening", OPENING_TEXT, FR_TEXT, NormalNames{}, nullptr, FG_EVENT, nullptr, 0},
    {"TimeControl", TIME_CONTROL, FR_TEXT, NormalNames{}, nullptr, FG_EVENT, nullptr, 0},
    {"Variation", OPENING_TEXT, FR_TEXT, NormalNames{}, nullptr, FG_NONE, nullptr, 0},
    {"SubVariation", OPENING_TEXT, FR_TEXT, NormalNames{}, nullptr, FG_NONE, nullptr, 0},
    {"Time", GAME_START_TIME, FR_TEXT, NormalNames{}, nullptr, FG_NONE, nullptr, 0},
    {"Termination", STRRESULT, FR_TEXT, NormalNames{}, nullptr, FG_NONE, nullptr, 0},
    {"UTCTime", NormalNames{}, FR_DROP, NormalNames{}, nullptr, FG_NONE, nullptr, 0},
    {"UTCDate", NormalNames{}, FR_DROP, NormalNames{}, nullptr, FG_NONE, nullptr, 0},
    {"SetUp", NormalNames{}, FR_DROP, NormalNames{}, nullptr, FG_NONE, nullptr, 0},
    {"FEN", START_FEN, FR_FEN, NormalNames{}, nullptr, FG_SETUP, nullptr, 0},
};
constexpr int NTAGNAMES = static_cast<int>(std::size(HeaderFields));

// The row of a PGN tag name (exact, case counts), or nullptr for a name no
// row has.
const tagHeaderField* zFieldByTag(std::string_view name);

// The fields the header dialog edits: the rows with a label, in table order.
constexpr int zDialogFieldCount() {
    int n = 0;
    for (const tagHeaderField& f : HeaderFields)
        if (f.label) ++n;
    return n;
}
