#pragma once
// One style per file: a game file keeps the encoding (UTF-8 where the whole
// file is valid UTF-8, else Windows-1252), the line end and the UTF-8
// byte-order mark it was read with. The game text window works in UTF-8 with
// "\r\n" line ends; its text is stored in the file's style, and a character
// the file's encoding cannot hold leads to a question, never to a "?".
#include <string>
#include <string_view>

#include "textcode.h"

struct tagFileStyle {
    bool crlf = true;   // line end "\r\n", else "\n"
    bool bom = false;   // the file starts with a UTF-8 byte-order mark
    // What the next save writes and the memory blocks hold.
    TextEncoding encoding = TextEncoding::Utf8;
    // What the games still read from the open file are in: the file's own
    // encoding until a save writes the file converted.
    TextEncoding source = TextEncoding::Utf8;
    const char* lineEnd() const { return crlf ? "\r\n" : "\n"; }
};

// The style of the open file; a new file's is UTF-8, "\r\n" and no mark.
extern tagFileStyle filestyle;

// Takes the style of the file open on fd from its bytes: the mark, the first
// line end (a file without one keeps the style of new files) and the
// encoding, which the whole file decides.
void zExamineStyle(int fd);
// The same when the caller knows already whether the file is valid UTF-8.
void zExamineStyle(int fd, bool utf8);
// What decides whether a file is opened, and in which encoding: whether its
// bytes hold a NUL, and whether they are valid UTF-8. Given the bytes in file
// order, in pieces of any size (a sequence may be cut between two pieces).
class ByteCheck {
public:
    void see(const char* p, std::size_t n);
    // The end of the file: a sequence cut there is no UTF-8.
    void finish();
    bool nul() const { return nul_; }
    bool utf8() const { return utf8_; }

private:
    unsigned char carry_[4] = {};   // the start of a sequence that the last piece cut
    std::size_t carryLen_ = 0;
    bool nul_ = false;
    bool utf8_ = true;
};

// One read of the whole file on fd: whether it holds a NUL byte (the read
// stops there) and whether it is valid UTF-8. The errno of a failed read, else 0.
int zExamineBytes(int fd, bool& nul, bool& utf8);
// The rest of such a read: the bytes of fd from offset at to its end go to
// check, which has seen those before them; finished at the end. The errno of
// a failed read, else 0.
int zExamineRest(int fd, long at, ByteCheck& check);
void zNewFileStyle();
// Whether bytes (a whole file, its mark left out) are valid UTF-8, read in pieces.
bool zIsUtf8File(int fd, long from);

// A game of the file (bytes in encoding from) as the window shows it and a
// file converted to UTF-8 holds it. Every game of a Windows-1252 file is
// Windows-1252, even where its bytes happen to form valid UTF-8.
std::string zGameToWindow(std::string_view bytes, TextEncoding from);

// What zWindowToGame made of a window's text.
enum class StyleResult { Done, Converted, Refused };
// A window's text as a game of the open file: in its encoding and line end,
// without line ends at its end (the save puts one after every game). The
// window's text is UTF-8; a text that is not is taken as Windows-1252. A
// character the file's encoding cannot hold asks whether to convert the file
// to UTF-8 (all its games, on the next save): Yes sets the file's encoding
// to UTF-8 (Converted: the caller converts its memory blocks), No goes back
// to the text (Refused).
StyleResult zWindowToGame(std::string_view text, std::string& out);
