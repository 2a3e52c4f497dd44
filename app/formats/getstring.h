#pragma once
// The string collector of the character-level readers (PGN header, NTR first
// line, move text): collects a value character by character and closes it;
// the reader stores the text where it belongs.

constexpr int STRVALUE = 80;      // size of a collection buffer
constexpr int STRVALUE_MAX = 78;  // a collected text holds at most this many characters

enum { GS_START = 1, GS_CONTINUE = 2, GS_END = 3 };

// xcase 1 starts the buffer with inchar, 2 appends it (a NUL is never
// appended), 3 to 5 close the buffer and drop trailing spaces. Other values
// do nothing.
void zGetString(int xcase, char* strvalue, int& n, char inchar);
void zStartString(char* strvalue, int& n, char inchar);
void zContinueString(char* strvalue, int& n, char inchar);
void zEndString(char* strvalue, int& n);
