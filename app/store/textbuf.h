#pragma once
// The game text buffer: the one buffer through which a game's text travels
// between the game file, an index entry's memory block, the game text window
// and the clipboard. It holds between MINBUFFER and MAXBUFFER bytes, grows only
// when a transfer needs more room, and is never shrunk. A text that does not
// fit is refused whole, never cut.
#include <cstdio>

#include "editcontrol.h"
#include "store/memblock.h"

// The longest game the program shows, edits and stores: 16 MiB.
constexpr int MAXGAMETEXT = 16 * 1024 * 1024;
constexpr int MINBUFFER = 4000;
constexpr int MAXBUFFER = MAXGAMETEXT + 1;
constexpr int FUDGE = 2000;

// Makes sure a buffer for reqsize bytes exists and empties it; 1 on success.
int zAllocateBuffer(int reqsize);
void zFreeBuffer();
void zClearBuffer();

// Each transfer returns 1 on success and 0 when refused (no buffer, no source,
// or a text longer than MAXBUFFER - 1 characters, which is said in a message).
int zFileToBuffer(std::FILE* hFile, int bsize);
// The same from bytes in memory (a game read from a pipe).
int zBytesToBuffer(const char* bytes, int bsize);
int zBufferToFile(std::FILE* hFile);
int zBufferToEdit(platform::EditControl& edit);
int zEditToBuffer(const platform::EditControl& edit);
int zBufferToBuffer(HBLOCK hFromBuf);
void zEditToClip(const platform::EditControl& edit);
// 0 copied, 1 the clipboard holds no text, 2 the text does not fit, 3 the clipboard is busy.
int zClipToBuffer();

// The buffer's text ("" without a buffer) and its size in bytes (0 without one).
const char* zBufferText();
int zBufferSize();
