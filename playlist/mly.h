#pragma once
// A ply of the play list: move number and colour (1 White, -1 Black), with
// zSet, zNext, zPrev, zSetNext, zSetPrev, equality and "before" (<). It steps
// and orders exactly as the game's own ply counter, so it is that type.
#include "ply.h"

using Mly = Ply;
