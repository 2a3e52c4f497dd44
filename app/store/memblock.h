#pragma once
// Memory blocks of game texts held in memory (added or changed games): each
// holds one zero-terminated text and is known by a handle, 0 for none. A
// handle that names no block reads as no block.
#include <cstdint>
#include <string_view>

using HBLOCK = uint32_t;

// A new block holding text; 0 when it cannot be made.
HBLOCK zBlockAlloc(std::string_view text);
void zBlockFree(HBLOCK h);
// The block's text, or nullptr for a handle that names no block.
const char* zBlockText(HBLOCK h);
// Length of the block's text, 0 for no block.
int zBlockLength(HBLOCK h);
// Number of blocks alive (for checks).
int zBlockCount();
