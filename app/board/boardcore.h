#pragma once
// The board view's core: the program's one Board, playing the verified game
// onto it, the caption of the position shown, and the position as FEN.
#include <string>

#include "board.h"
#include "config.h"
#include "formats/movetext.h"
#include "normal.h"

// The one board: gboard (the game played through) and vboard (the board
// viewed) point at the same object.
extern Board* gboard;
extern Board* vboard;

// Where and why a play-through stopped.
struct tagPlayStop {
    MakePlayResult code = PLAY_MADE;  // PLAY_MADE: the whole game was played
    Ply ply;                          // the ply that failed
    std::string text;                 // why, when the text names no play: the move-error message
    std::string caption;              // its caption, the move with its number
    std::string move;                 // the move text that failed
};

// Sets board up at start and plays moves onto it, nmoves moves, the last one
// White's alone when lastcolor is 1. The board stands at the last play made.
// Nothing is drawn and no message is shown: the stop record says what stopped
// it (code PLAY_MADE when the whole game was played or nmoves is below 1).
// From a set-up position, Black's first move is black[0] when Black has the
// first move, and the move numbers are the position's.
tagPlayStop zGameToBoard(Board* board, const tagStartPos& start, const MoveText& moves, int nmoves, int lastcolor,
                         GameResult result);
// The same from the start position of hdr (its FEN, when it has one), with
// its moves, result and the counts hdr has of moves. A FEN that gives no
// legal position plays nothing: the stop says why (PLAY_NOSTART), and the
// board stands at the standard start.
tagPlayStop zGameToBoard(Board* board, const Normal& hdr, const MoveText& moves);
// Whether hdr and moves hold a move to play: a White move, or Black's first
// from a set-up position.
bool zHasMovesToPlay(const Normal& hdr, const MoveText& moves);
// The same for the game verified last (normal, movetext), its move-error
// message shown in a box; 1 when the whole game was played, else 0.
int zGameToBoard(Board* board, int nmoves, int lastcolor, GameResult result);
// Shows the move-error message of stop in a box, when it has one.
void zShowPlayStop(const tagPlayStop& stop);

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
