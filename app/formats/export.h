#pragma once
// The export writers: the game on the viewing board rewritten in PGN, NIC, NTR
// or bare move form, the header from the header record and the moves from the
// play list in the chosen notation and piece letters.
#include <string>

#include "chess.h"
#include "config.h"
#include "editcontrol.h"

class Board;

constexpr int EXPORTLINE = 79;   // the running layout's line width
constexpr int EXPORTSLACK = 500; // room beyond the window's text

// Writes the game on board in format (header from normal, moves from the play
// list up to board's last play) and puts the text into hwork, replacing its text.
// The notation comes from config; the piece letters are the play list's.
// columnar: 1 one move pair a line, 0 lines of at most 79 characters.
void zExportGame(const Board& board, platform::EditControl& hwork, GameFormat format, const Config& config, int columnar);

// The writers below append to the export buffer of the running export.
// The move section of the game on board up to its last play nply.
void zExportMoveSection(const Board& board, GameFormat format, int COL, const Config& config);
// "[tname \"tvalue\"]"; nothing when mandatory is 0 and tvalue is empty.
void zPutTagPair(int mandatory, const char* tname, const char* tvalue);
// The result token of format for result.
std::string zGetResultString(GameFormat format, GameResult result);
// Removes every lower-case x from a move text, in place.
void zConvertToNIC(char* strplay);
// Appends line and "\r\n" when they fit; 1 when appended, 0 when the buffer
// is full or there is none.
int zAddToBuffer(const char* line);

// The export buffer, for the writers' callers and tests: a running export
// opens it sized bufsize and closes it when the text has gone to the window.
void zOpenExportBuffer(int bufsize);
void zCloseExportBuffer();
const std::string& zExportBufferText();
