#pragma once
// Exports of the header library.
#include "normal.h"

void ZNORMALBUILD(Normal* lpnormal, NormalNames nid, const char* strin);
void ZNORMALERASE(Normal* lpnormal);
