#pragma once
// The header record of the shown game: the game text window's, verified last.
// Readers fill the record they are given; the shown game's wrappers give them
// this one.
#include "normal.h"

extern Normal normal;
