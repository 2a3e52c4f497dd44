#pragma once
// The board view's core: the program's one Board, playing the verified game
// onto it, the caption of the position shown, and the position as FEN.
#include <string>

#include "board.h"
#include "config.h"
#include "formats/movetext.h"

// The one board: gboard (the game played through) and vboard (the board
// viewed) point at the same object.
extern Board* gboard;
extern Board* vboard;

// Sets board up at start and plays moves onto it, nmoves moves, the last one
// White's alone when lastcolor is 1; 1 when the whole game was played (or
// nmoves is below 1), 0 when it stopped at a move that failed. Nothing is
// drawn.
int zGameToBoard(Board* board, const tagStartPos& start, const MoveText& moves, int nmoves, int lastcolor,
                 GameResult result);
// The same for the game verified last (movetext) from the standard start.
int zGameToBoard(Board* board, int nmoves, int lastcolor, GameResult result);

// The texts the play-through writes for each ply it adds to the play list:
// both (the program, where the notation can change at any time), or only
// those a batch run shows.
enum : int { WRITEALGEBRAIC = 1, WRITEDESCRIPTIVE = 2 };
void zSetPlayTexts(int texts);

// The settings the caption reads (the notation); the main window hands its
// record over at start-up. Without one the caption is written in SAN.
void zSetBoardConfig(const Config* config);

constexpr int CAPTIONLEN = 50;  // the caption holds at most 49 characters

// The caption of the position on board, as zUpdateCaption sends it.
std::string zComposeCaption(Board& board, const char* notation);
// The caption sent last; command 621 carries a pointer to it.
const char* zBoardCaption();

// The position as the first four fields of a FEN: placement, side to move,
// castling rights, en passant square (the square behind a pawn that has just
// made its double step). The board must be set up with progcolor -1.
std::string zBoardToFen(const Game& game);

// "NORMAL", "CHECK", "CHECKMATE" or "STALEMATE".
const char* zPlayresultName(Playresult status);
