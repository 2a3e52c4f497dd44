#include <cstdint>

#include "ereport.h"

namespace {
tagError_Record errors[MAXERRORS];
int nerrors = 0;
}  // namespace

void ZRESETERRORCOUNT() { nerrors = 0; }

int ZGETERRORCOUNT() { return nerrors; }

void ZRECORDERROR(int origin, int left, int inpt, char inchar, int lineno, int colno, int entry, int recover_entry) {
    // A verification keeps its first 19 errors; later ones are dropped.
    if (nerrors >= MAXERRORS - 1) return;
    tagError_Record& e = errors[++nerrors];
    e.origin = static_cast<int16_t>(origin);
    e.left = static_cast<int16_t>(left);
    e.inpt = static_cast<int16_t>(inpt);
    e.inchar = inchar;
    e.lineno = static_cast<int16_t>(lineno);
    e.colno = static_cast<int16_t>(colno);
    e.entry = static_cast<int16_t>(entry);
    e.recover_entry = static_cast<int16_t>(recover_entry);
}

const tagError_Record* ZGETERRORRECORD(int i) { return (i >= 1 && i <= nerrors) ? &errors[i] : nullptr; }
