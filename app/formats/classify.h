#pragma once
// Recognising where a game starts and in which notation, and the result token
// that ends a line.
#include "chess.h"

constexpr int MS = 20;   // move-section machine: accept
constexpr int NT = 20;   // NTR/USCF machine: accepted as NTR
constexpr int US = 21;   // NTR/USCF machine: accepted as USCF

// White space of the readers: space, tab, line feed, vertical tab, form feed,
// carriage return. Bytes of 128 and above never are.
constexpr bool zIsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool zIsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool zIsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// A character of a PGN tag name.
constexpr bool zIsTagNameChar(char c) { return zIsLetter(c) || zIsDigit(c) || c == '_'; }
// A byte of 128 or above: part of a letter of some script wherever a name is read.
inline bool zIsHighByte(char c) { return static_cast<unsigned char>(c) >= 128; }

// 1 and the format when line can start a game; 0 with GFUNK otherwise.
int zIsStartOfGame(const char* line, GameFormat& format);
int zIsPGNGame(const char* line, int len);
int zIsNICGame(const char* line, int len);
// 1 when the line begins with a comment that stands before the first move:
// closed on the line ("{...}") and followed by the move text's move number or
// by nothing, or running on over the next lines.
int zIsNoteBeforeMoves(const char* line, int len);
int zIsMoveSection(const char* line, int len);
int zIsNTRorUSCFGame(const char* line, int len, GameFormat& format);
int zGetMSInpt(char c);

// 1 when the line ends with a result token (trailing white space aside), with
// the result and the 0-based position where the token begins.
int zEndsWithResult(const char* line, GameResult& result, int& istop);
// The same for the len bytes at line.
int zEndsWithResult(const char* line, int len, GameResult& result, int& istop);
// The bytes a result token ends with: a line whose last byte (trailing white
// space aside) is none of them ends with no result.
struct tagResultLastBytes {
    bool is[256];
};
extern const tagResultLastBytes ResultLastBytes;
