#pragma once
// Exports of the header library.
#include "normal.h"

// Stores strin, cut to the field's width, in field nid of the record.
void ZNORMALBUILD(Normal* lpnormal, NormalNames nid, const char* strin);
// Empties every field of the record and resets its counters.
void ZNORMALERASE(Normal* lpnormal);
