#pragma once
// The header record of the game read or verified last: every reader fills it,
// the index and the writers read it.
#include "normal.h"

extern Normal normal;
