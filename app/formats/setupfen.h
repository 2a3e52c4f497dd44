#pragma once
// The position a game starts from, as its text gives it: the PGN "FEN" tag,
// the NIC "FEN:" keyword, or, in NTR and bare move text, a comment of its own
// before the first move: {FEN: <the FEN>}. The header record keeps the FEN as
// written; the start position is read from it when the game is played.
#include <string>
#include <string_view>

#include "ereport.h"
#include "fen.h"
#include "normal.h"

// The NIC keyword, and the comment's opening before the FEN.
inline constexpr char SETUPKEYWORD[] = "FEN";
inline constexpr std::string_view SETUPCOMMENT = "{FEN: ";

// The comment that carries fen in move text.
std::string zSetupComment(std::string_view fen);
// Whether line (len bytes) begins, after blanks, with that comment, closed on
// the line; then fen is its FEN and col the 0-based position of its "{".
bool zFindSetupComment(const char* line, int len, std::string& fen, int& col);

// Reads hdr's FEN into start (the standard start when it has none). FEN_OK, or
// what is wrong with it, with why.
FenFault zGameStart(const Normal& hdr, tagStartPos& start, std::string& why);
// Checks hdr's FEN; a fault is recorded into errs (origin 7, code 52 plus the fault) at
// line, col of the game text, a right or square the reader drops is noted
// there as a warning (SW_CASTLING, SW_ENPASSANT). Returns the fault.
FenFault zCheckGameStart(const Normal& hdr, tagErrorSink& errs, int line, int col);
// hdr's FEN as a writer puts it out: as it is read, without what the reader
// drops (zCleanFen); the game text keeps it as written.
std::string zExportFen(const Normal& hdr);
