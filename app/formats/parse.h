#pragma once
// The parse dispatcher: reads the rest of one game, by the reader of its
// notation, and finds where it ends.
#include "chess.h"
#include "ereport.h"
#include "formats/readline.h"
#include "normal.h"

// Reads the game whose first line, already read from src, is in line (len its
// length) into hdr, its errors into errs (a header reader empties errs
// first); line and len hold the piece read last when it returns.
void zParseGame(LineSource& src, Normal& hdr, tagErrorSink& errs, char* line, int& len, int record_errors,
                GameFormat format);
// The same for the shown game: the first line in scandata.line, into normal
// and the shown game's error list.
void zParseGame(LineSource& src, int record_errors, GameFormat format);
void zFindEndofPGNGame(LineSource& src, Normal& hdr, char* line, int& len);
void zFindEndofNICGame(LineSource& src, Normal& hdr, char* line, int& len);

enum VerifyResult : int {
    VERIFY_FOUND = 0,    // the window holds a game: its records are filled
    VERIFY_NOGAME = 1,   // empty, or no line the readers know starts a game
};
// Checks the game in the game text window: its header again and its move
// section with errors recorded, fills the shown game's records (normal,
// movetext), refreshes the ECO reference and shows the format.
VerifyResult zVerifyGameSyntax(int record_errors);
// Whether a verification plays the variations to check their moves (on
// unless turned off): off for a caller that shows no error of the text and
// plays the variations itself where it needs them.
void zSetVerifyVariations(bool on);
