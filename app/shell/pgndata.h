#pragma once
// The header dialog's rules: the eight header items it edits, what each
// field shows from the header record, and how the texts go back into it.
#include <array>
#include <string>
#include <vector>

#include "formats/headerfields.h"
#include "normal.h"

// The rows of the header-field table that have a dialog label.
constexpr int NPGNFIELDS = zDialogFieldCount();

struct tagPGNField {
    int id;              // the field's control id, 101 to 108
    const char* label;   // its label in the dialog
    NormalNames nid;     // the record item it edits (the date: the year)
    int most;            // characters taken back at most
};
extern const std::array<tagPGNField, NPGNFIELDS> pgnFields;

// The texts the eight fields show for the record, as the record's bytes.
void zPGNdataFill(const Normal& n, std::string out[NPGNFIELDS]);
// Takes the eight texts back into the record: each is cut to its number of
// characters and to its item's width; the date is split into year, month and
// day by position; the result text sets gameresult and strresult. With utf8
// set the texts are UTF-8 and no cut splits a character.
void zPGNdataTake(Normal& n, const std::string in[NPGNFIELDS], bool utf8);
// The dialog's result rule: "1/2-1/2" draw, "*" in progress, else an exact
// result name ("1-0", "1/2", "ADJ", ...), else unknown.
GameResult zPGNdataResult(const std::string& text);

// A header edit goes into the game's own text. `text` is that text ("\r\n"
// line ends), its move section starting at line mstart (1-based, 0: none) and
// its format as read; `before` the eight texts the dialog showed, n the record
// after OK. Only the items the user changed are written: in PGN each changed
// tag line is replaced (or added after the last tag), every other byte stays;
// NIC and NTR get their header lines written anew from the record; a text
// without a header of its own gets a PGN header in front. The move section
// stays byte for byte. PGN values are escaped (\" and \\). `lost` names the
// changed items the format has no place for, and those a NIC or NTR header
// would not give back as they are (with what it reads back).
std::string zHeaderIntoText(const std::string& text, int mstart, GameFormat format,
                            const std::string before[NPGNFIELDS], const Normal& n, std::vector<std::string>& lost);
// Asks through the host whether to write a header edit all the same when
// lost names what the game's format cannot keep; true to go on (and when
// nothing is lost).
bool zAskHeaderLoss(GameFormat format, const std::vector<std::string>& lost);
