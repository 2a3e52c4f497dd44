#pragma once
// The record of the last failure of each move reader, and the message box
// that names it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform { class CommandTarget; }
struct tagMoveMessage;

struct tagMove_Error {
    int16_t ecode = 0;    // one of the codes below
    int16_t origin = 0;   // 1 algebraic reader, 2 descriptive reader
    int16_t left = 0;     // the reader's state when it stopped
    int16_t inpt = 0;     // class of the last character read
    int16_t entry = 0;    // the table entry that stopped it
    int16_t charpos = 0;  // position of the offending character, from 1 (from 0 for an ambiguity)
    char inchar = ' ';    // the last character read; a blank at the end of the text
    int16_t fx1 = 0, fy1 = 0, tx1 = 0, ty1 = 0;  // the two plays that fit (ambiguity only)
    int16_t fx2 = 0, fy2 = 0, tx2 = 0, ty2 = 0;
};

// Error codes.
enum : int {
    MEOTHERCHAR = 1,  // a character no move has
    MEBADCHAR = 2,    // a character that cannot stand there, or a broken castling
    MENOPIECE = 3,    // descriptive: no man fits the description of the moving man
    MENOTARGET = 4,   // descriptive: no square fits the description of the target
    MEAMBIGUOUS = 5,  // two legal plays fit
    MEILLEGAL = 6,    // no legal play fits
};

enum : int { ORIGINSAN = 1, ORIGINDESCRIPTIVE = 2 };

constexpr std::size_t MOVESTRLEN = 40;  // room for a move caption, with its NUL

namespace notaconv {

extern tagMove_Error Aerror;  // last failure of the algebraic reader
extern tagMove_Error Derror;  // last failure of the descriptive reader

// Fills Aerror (origin 1) or Derror (origin 2); any other origin is ignored.
void zRecordMoveError(int ecode, int origin, int left, int inpt, int entry, int charpos, char inchar, int fx1,
                      int fy1, int tx1, int ty1, int fx2, int fy2, int tx2, int ty2);

// The message for merror; empty for a code that has none. Codes 1 and 2
// quote both readers' records.
std::string zMoveErrorText(const tagMove_Error& merror);

// Nonzero while no message box may be shown (a translation that will be
// tried again on the whole list).
extern int QUIET;

// Shows the message for merror in a box with an OK button, the move as its
// caption, or puts both into said when it is given; does nothing for a code
// that has no message, or while QUIET.
void zDisplayMoveError(platform::CommandTarget* hWmain, const tagMove_Error& merror, const char* strplay, int nmove,
                       int color, tagMoveMessage* said = nullptr);

// "12 Nf3  ..." for White's 12th move, "12  ... Nf6" for Black's, cut to size.
void zMakeAMoveString(char* strmove, std::size_t size, const char* strplay, int nmove, int color);

}  // namespace notaconv
