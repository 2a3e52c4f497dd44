#pragma once
// Long physical lines are read as consecutive pieces that fit the readers'
// 255-byte line buffer. A piece never cuts a token: it ends at the last blank
// within its room, and only a run without any blank is cut at the room's end.
// Piece numbers are the line numbers the readers count and errors carry, so
// whoever shows a line must split it with this same function.

// Length of the first piece of the n characters at s, for pieces of at most
// maxpiece characters. Pieces of one line, concatenated, give the line back.
// For n <= maxpiece the piece is the whole rest; only s[0..maxpiece-1] is
// looked at otherwise, so a caller that does not know the full length may pass
// any n above maxpiece.
int zPieceLength(const char* s, int n, int maxpiece);

// Number of pieces of a physical line of n characters (an empty line is one piece).
int zPieceCount(const char* s, int n, int maxpiece);
