#pragma once
// The diagnostic report's error list: the readers record every deviation
// they recover from here, one verification at a time.
#include <cstdint>
#include <string>
#include <vector>

// One recorded error: the raw state of the reader's machine when it happened.
struct tagError_Record {
    int16_t origin;         // 4 PGN header, 5 NTR first line, 6 move text, 7 start position
    int16_t inpt;           // class of the offending character
    int16_t left;           // the reader's state when it arrived
    char inchar;            // the offending character
    int32_t lineno;         // 1-based line within the game's text (a game may run to 16 MiB)
    int32_t colno;          // 1-based column
    int16_t entry;          // error code: the state gone to, or 50, 51, 52
    int16_t recover_entry;  // recovery action taken
    char inseq[5];          // the whole character when inchar starts a UTF-8 sequence, zero-terminated
};

constexpr int MAXERRORS = 20;      // slots 1..19 hold errors, slot 0 is never used
constexpr int ORIGIN_PGN = 4;
constexpr int ORIGIN_NTR1 = 5;
constexpr int ORIGIN_MOVES = 6;
// The position a game starts from (a FEN tag, keyword or comment) is no legal
// one: the codes follow the PGN header's value errors, 53 and up.
constexpr int ORIGIN_SETUP = 7;
constexpr int SETUPCODE0 = 52;   // code of a FEN fault: SETUPCODE0 plus the fault
constexpr int ORIGIN_VARIATION = 8;   // a move of a variation, played from where the variation branches

// What a reader put right and went on with: noted beside the errors, never
// counted with them. The codes of the start position's warnings are those of
// the errors they once were.
struct tagWarning {
    int origin = 0;
    int code = 0;
    int lineno = 0;
    int colno = 0;
    std::string text;   // what was found and what the reader did about it
};
enum : int {
    SW_CASTLING = 57,    // a castling right without its king and rook at home: dropped
    SW_ENPASSANT = 58,   // an en passant square no double step left: dropped
};

// The codes of variation errors.
enum : int {
    VE_NOPLAY = 60,   // the move names no legal play (unreadable, ambiguous or illegal)
    VE_NOMOVE = 61,   // the side to move is mated or stalemated: no move can follow
    VE_TOOLONG = 62,  // the line runs past the moves a game can hold
    VE_TOODEEP = 63,  // variations nested deeper than the readers keep
};

// The error list of one reading: the records, their count and the words of
// each error told in words. A reader records into the list it is given; the
// shown game's list (zShownErrors) is the one the diagnostic report shows.
struct tagErrorSink {
    tagError_Record errors[MAXERRORS] = {};   // 1..nerrors
    std::string words[MAXERRORS];
    int nerrors = 0;
    std::vector<tagWarning> warnings;   // at most MAXERRORS - 1, in the order noted

    // Empties the list and its warnings.
    void zReset() {
        nerrors = 0;
        warnings.clear();
    }
    // Notes a warning; nothing once MAXERRORS - 1 are noted.
    void zWarn(int origin, int code, int lineno, int colno, const std::string& text);
    // The errors recorded since the list was emptied, at most MAXERRORS - 1.
    int zCount() const { return nerrors; }
    // Records one error (its reader, machine state, character, line, column,
    // table entry and recovery); nothing once the list is full.
    void zRecord(int origin, int left, int inpt, char inchar, int lineno, int colno, int entry, int recover_entry);
    // Records an error that its reader tells in words (what a variation's move
    // is, and why it names no play), at a line and column of the game's text.
    void zRecordText(int origin, int code, int lineno, int colno, const std::string& text);
    // The words of error i; empty for an error a reader's machine recorded.
    const std::string& zWords(int i) const;
    // Error i (1..count) as recorded, or nullptr.
    const tagError_Record* zAt(int i) const;
};

// The shown game's error list: what the last verification of the game text
// window found.
tagErrorSink& zShownErrors();

// The same operations on the shown game's list.
void ZRESETERRORCOUNT();
int ZGETERRORCOUNT();
void ZRECORDERROR(int origin, int left, int inpt, char inchar, int lineno, int colno, int entry, int recover_entry);
void ZRECORDTEXTERROR(int origin, int code, int lineno, int colno, const std::string& words);
const std::string& ZGETERRORWORDS(int i);
const tagError_Record* ZGETERRORRECORD(int i);
