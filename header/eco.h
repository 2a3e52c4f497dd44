#pragma once
// The ECO opening reference: a table of code ranges and the look-up that names
// the opening, variation and sub-variation of a code such as "B33".
#include <cstdint>

#include "normal.h"

struct tagECOentry {
    char letter;      // 'A' to 'E'
    int16_t n1;       // first number of the range
    int16_t n2;       // last number of the range, included
    const char* str;  // name shown for the range
};

constexpr int NECOENTRIES = 220;
extern const tagECOentry ECO[NECOENTRIES];

// Size of each look-up line; the longest name is well below it.
constexpr int ECOSTRLEN = 50;

// Looks a code up. Returns 0 for a well-formed code (a letter A to E and two
// digits), 1 when it is not exactly 3 characters, 2 for a bad letter, 3 or 4
// for a bad first or second digit. For a well-formed code each output (ECOSTRLEN
// bytes, may be nullptr) gets the name of the first, second and third matching
// entry in table order, or stays empty.
int zGetECOString(const char* strcodein, char* strout1, char* strout2, char* strout3);

// What the reference window shows for the text of its code field: the field
// holds upper case only, and a code that cannot be looked up reads "unknown
// code" on line 1 with lines 2 and 3 empty. Returns zGetECOString's code.
int zEcoLookupLines(const char* fieldtext, char* line1, char* line2, char* line3);

// The reference window as the look-up reaches it. The window registers itself
// with zEcoRefSetView while it is open and withdraws (nullptr) when it closes.
class EcoRefView {
public:
    virtual ~EcoRefView() = default;
    virtual void zSetCodeText(const char* code) = 0;
    virtual void zSetLines(const char* line1, const char* line2, const char* line3) = 0;
};

void zEcoRefSetView(EcoRefView* view);
EcoRefView* zEcoRefView();

// After every verification: when the reference window is open, put the
// record's ECO code into its field and look it up; otherwise nothing.
void ZUPDATEECO(const Normal* lpnormal);
