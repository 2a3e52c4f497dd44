#pragma once
// The parse dispatcher: reads the rest of one game whose first line is in
// scandata.line, by the reader of its notation, and finds where it ends.
#include "chess.h"
#include "formats/readline.h"

void zParseGame(LineSource& src, int record_errors, GameFormat format);
void zFindEndofPGNGame(LineSource& src, char* line);
void zFindEndofNICGame(LineSource& src, char* line);

// Checks the game in the game text window: its header again and its move
// section with errors recorded, fills the move tables, refreshes the ECO
// reference and shows the format; 0 when a game was found, 1 otherwise.
int zVerifyGameSyntax(int record_errors);
