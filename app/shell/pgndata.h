#pragma once
// The header dialog's rules: the eight header items it edits, what each
// field shows from the header record, and how the texts go back into it.
#include <array>
#include <string>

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
