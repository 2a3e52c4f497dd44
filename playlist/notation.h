#pragma once
// The play list's own record of every ply of the game on the board: the move
// in algebraic and descriptive form, its squares, promotion, check state and
// comment marker, and the rendering of a ply in one of four notations with the
// piece letters of one of 17 languages.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chess.h"
#include "game.h"
#include "mly.h"

constexpr int DTEXTLEN = 12;        // descriptive text with its NUL
constexpr int ATEXTLEN = 10;        // algebraic text with its NUL
constexpr int STRPLAYLEN = 20;      // room for one rendered ply, with its NUL
constexpr int MOVESTRINGLEN = 30;   // room for a ply with its move number, with its NUL
constexpr int STRPLAYMAX = 24;      // the longest rendered ply (a descriptive text, "=Q+"), with its NUL

// Piece letters in the order pawn, knight, bishop, rook, queen, king, a blank
// and the language's name.
constexpr int NLANGS = 17;
extern const char langs[NLANGS][20];
inline constexpr char ENGLISHLETTERS[] = "PNBRQK";

// The play list's record of one ply.
struct tagPlRecord {
    char dtext[DTEXTLEN] = "";   // descriptive
    char atext[ATEXTLEN] = "";   // algebraic
    int16_t c[4] = {};           // from x, from y, to x, to y
    int16_t promo = 0;           // promotion piece code, 0 for none
    Playresult status = NORMAL;  // state of the side to move after the ply
    int16_t comment = 0;         // game-text line of the comment after the ply, 0 for none

    bool operator==(const tagPlRecord&) const = default;
};

class Notation {
public:
    int16_t fmove = 1, fcolor = 1;  // first ply
    int16_t imove = 0, icolor = 1;  // current ply: the board shows its position; move 0 is the start
    int16_t nmove = 0, ncolor = 1;  // last ply stored; move 0 means none

    // The plies of each side by move number (0..MAXMOVENO), growing as plies
    // and comment marks come; a ply not recorded reads as an empty record.
    std::vector<tagPlRecord> wplies;
    std::vector<tagPlRecord> bplies;

    void zResetCounters();
    Mly zFirstPly() const { return Mly(fmove, fcolor); }
    // The ply before the first: where the board stands at the game's start.
    Mly zStartPly() const { return zFirstPly().zPrev(); }
    bool zHasPlies() const { return zLastPly() >= zFirstPly(); }
    // Rows of the list: one a move from the first ply's to the last.
    int zRows() const { return zHasPlies() ? nmove - fmove + 1 : 0; }
    // A game from a set-up position: its first ply, the list empty before it.
    void zSetFirst(int move, int color);
    Mly zCurrentPly() const { return Mly(imove, icolor); }
    Mly zLastPly() const { return Mly(nmove, ncolor); }

    // Storing. Calls for a move number outside 0..MAXMOVENO are ignored;
    // colour 1 is White's table, any other value Black's.
    void zPlistAdd(int move, int color, const char* san, const char* descriptive, int fx, int fy, int tx,
                   int ty);
    Playresult zAnnotate(int promotion, Playresult status, int move, int color);
    void zPlistAddComment(int move, int color, int value);
    int zPlistIsComment(int move, int color) const;
    void zClearComments();
    // The record of ply in from becomes this one's (comment mark included).
    void zCopyPly(const Notation& from, Mly ply) { zRecordToWrite(ply.move, ply.color) = from.zRecord(ply.move, ply.color); }

    // Rendering. lang is the six piece letters to show (nullptr: English). A
    // ply outside the tables renders as an empty text.
    std::string zGetStrplay(GameFormat format, const char* notation, int move, int color,
                            const char* lang) const;
    // The same text into out (room for STRPLAYMAX bytes), with its NUL; returns its length.
    std::size_t zGetStrplay(char* out, GameFormat format, const char* notation, int move, int color,
                            const char* lang) const;
    std::string zGetStrann(GameFormat format, int move, int color) const;
    // The annotation appended at out (room for 4 bytes, no NUL); returns its length.
    std::size_t zAppendStrann(char* out, GameFormat format, int move, int color) const;
    std::string zGetMoveString(GameFormat format, const char* notation, int move, int color,
                               const char* lang) const;

    // Widths in characters, for the frame around a ply in the list.
    int zGetStrLen(const char* notation, int move, int color) const;
    int zGetAnnLen(int move, int color) const;

private:
    // The record of a ply; an empty one for a ply not recorded.
    const tagPlRecord& zRecord(int move, int color) const;
    // The record of a ply to write, made when missing (move within 0..MAXMOVENO).
    tagPlRecord& zRecordToWrite(int move, int color);
};

// Replaces each English piece letter by the letter of the same piece in lang;
// a lang of fewer than six letters leaves the text in English.
void zXlateStrplay(std::string& strplay, const char* lang);

// "12 Nf3  ..." for White's 12th move, "12  ... Nf6" for Black's.
std::string zMakeAMoveString(int move, int color, const std::string& strplay);
