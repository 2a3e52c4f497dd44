#pragma once
// Game text is bytes in one of two encodings: UTF-8 where the whole text is
// valid UTF-8, else Windows-1252. These are the conversions between the two,
// for the windows (which work in UTF-8) and for files that keep their own.
#include <string>
#include <string_view>

enum class TextEncoding { Utf8, Windows1252 };

bool zIsUtf8(std::string_view bytes);
inline TextEncoding zDetectEncoding(std::string_view bytes) {
    return zIsUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}
// The length of the UTF-8 sequence that starts with lead: 1 to 4, or 0 for a
// byte that cannot start one.
int zUtf8Length(unsigned char lead);
// The length of the valid UTF-8 character at the start of s: 1 to 4, or 0
// (an empty s, a stray or missing continuation byte, an overlong form, a
// surrogate, a value past U+10FFFF). The one rule of every UTF-8 check.
int zUtf8At(std::string_view s);

// The character a Windows-1252 byte stands for; the five unassigned bytes
// stand for the C1 controls of the same value, so that every byte survives.
char32_t zCp1252Char(unsigned char b);
// Appends character c in UTF-8.
void zPutUtf8(std::string& out, char32_t c);
// The Windows-1252 byte of a character, or -1 when it has none.
int zCp1252Byte(char32_t c);

std::string zCp1252ToUtf8(std::string_view bytes);
// Bytes in the encoding given, as UTF-8.
std::string zToUtf8(std::string_view bytes, TextEncoding enc);
// UTF-8 text in the encoding given. False when a character has no byte in
// Windows-1252: out is then incomplete and bad holds that character.
bool zFromUtf8(std::string_view utf8, TextEncoding enc, std::string& out, std::string* bad = nullptr);
