/*
 * Reaches the text fields of a Normal record by number. A table holds the offset and width of each
 * field's array, and reading, writing and erasing all take the place of a field from it. A number
 * outside 1..NNORMALNAMES reaches no field: a write is dropped and a read gives an empty string.
 * The two exported functions only add a null check before they call the record's methods.
 */
#include <cstddef>
#include <cstring>
#include <iterator>

#include "fixedstr.h"
#include "normal.h"
#include "tagbook.h"

namespace {

struct FieldSlot {
    std::size_t offset;
    std::size_t width;
};

#define NFIELD(f) FieldSlot{offsetof(Normal, f), sizeof(Normal::f)}
// Indexed by NormalNames; slot 0 names no field.
constexpr FieldSlot kFields[] = {
    {0, 0},
    NFIELD(white_player), NFIELD(white_rating), NFIELD(white_ratingid), NFIELD(white_affiliation),
    NFIELD(white_title), NFIELD(white_na), NFIELD(white_type),
    NFIELD(black_player), NFIELD(black_rating), NFIELD(black_ratingid), NFIELD(black_affiliation),
    NFIELD(black_title), NFIELD(black_na), NFIELD(black_type),
    NFIELD(event_name), NFIELD(event_site), NFIELD(event_sponsor), NFIELD(section), NFIELD(stage),
    NFIELD(board), NFIELD(round), NFIELD(event_start_date), NFIELD(game_start_year),
    NFIELD(game_start_month), NFIELD(game_start_day), NFIELD(game_start_time), NFIELD(strresult),
    NFIELD(annotator), NFIELD(normal_mode), NFIELD(opening_niccode), NFIELD(opening_ecocode),
    NFIELD(opening_text), NFIELD(time_control), NFIELD(nic_source), NFIELD(nic_info), NFIELD(start_fen),
};
#undef NFIELD
// Catches a missing or extra entry, but not two entries in the wrong order: the table must follow
// NormalNames line by line.
static_assert(std::size(kFields) == NNORMALNAMES + 1 && START_FEN == NNORMALNAMES);

bool zValidName(int nid) { return nid >= 1 && nid <= NNORMALNAMES; }

}  // namespace

std::size_t Normal::zFieldWidth(int nid) { return zValidName(nid) ? kFields[nid].width : 0; }

char* Normal::zField(int nid) {
    return zValidName(nid) ? reinterpret_cast<char*>(this) + kFields[nid].offset : nullptr;
}

const char* Normal::zField(int nid) const {
    return zValidName(nid) ? reinterpret_cast<const char*>(this) + kFields[nid].offset : nullptr;
}

void Normal::zAdd(NormalNames nid, const char* str) {
    char* f = zField(nid);
    if (!f) return;
    // A few bytes past the width are enough to see whether the cut splits a character.
    const std::size_t w = kFields[nid].width;
    // A null str stores an empty text.
    zCopyText(f, w, str ? std::string_view(str, strnlen(str, w + 4)) : std::string_view());
}

void Normal::zGet(NormalNames nid, char* strout) const {
    if (!strout) return;
    if (const char* f = zField(nid)) {
        // The bound is the field's width, not the size of strout, so the caller must supply a
        // buffer at least as wide as the field.
        zCopyBounded(strout, kFields[nid].width, f);
    } else {
        strout[0] = '\0';
    }
}

void Normal::zErase() {
    char* const base = reinterpret_cast<char*>(this);
    // Only the first byte of each field is cleared; the old text behind it stays in the array.
    // Starting at 1 matters, as slot 0 has offset 0 and would hit the record's first byte.
    for (int nid = 1; nid <= NNORMALNAMES; ++nid) base[kFields[nid].offset] = '\0';
    format = GFUNK;
    ngerrors = 0;
    nglines = 0;
    gameresult = GRUNK;
    nmoves = 0;
    lastcolor = -1;
    // mstart is left alone: the game parser sets it for each game.
}

void ZNORMALBUILD(Normal* lpnormal, NormalNames nid, const char* strin) {
    if (lpnormal) lpnormal->zAdd(nid, strin);
}

void ZNORMALERASE(Normal* lpnormal) {
    if (lpnormal) lpnormal->zErase();
}
