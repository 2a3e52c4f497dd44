#pragma once
// One style per file: a game file keeps the line end and the UTF-8
// byte-order mark it was read with. Text from the game text window (lines
// joined by "\r\n") is stored in that style.
#include <string>
#include <string_view>

struct tagFileStyle {
    bool crlf = true;   // line end "\r\n", else "\n"
    bool bom = false;   // the file starts with a UTF-8 byte-order mark
    const char* lineEnd() const { return crlf ? "\r\n" : "\n"; }
};

// The style of the open file; a new file's is "\r\n" and no mark.
extern tagFileStyle filestyle;

// Takes the style of the file open on fd from its first bytes: the mark,
// and the first line end (a file without one keeps the style of new files).
void zExamineStyle(int fd);
void zNewFileStyle();

// A window's text as a game of the open file: its line end, and none at the
// end (the save puts one after every game).
std::string zWindowToGame(std::string_view text);
