#pragma once
// Reading a FEN into the position a game is played from, and setting a Game up
// from such a position, with progcolor -1. The side to move is told through
// iply and the en passant square through a double-step record filed at iply,
// so the generator sees both as after a real play.
#include <string>

#include "game.h"

// What is wrong with a FEN, each with a code of its own for the report.
enum FenFault : int {
    FEN_OK = 0,
    FEN_MALFORMED,   // a field missing, too many, or not of its form
    FEN_KINGS,       // a side without its one king
    FEN_PAWNRANK,    // a pawn on the first or last rank
    FEN_MATERIAL,    // more men than a game can give
    FEN_CASTLING,    // a castling field that is not - or a set of KQkq
    FEN_ENPASSANT,   // an en passant field that is not - or a square
    FEN_CHECK,       // the side not to move is in check
};

// What the placement rules out of a FEN that is otherwise a position: the
// reader drops it, as every chess library does, and the game is played.
struct tagFenDrops {
    std::string rights;      // castling rights without their king and rook at home, e.g. "Kq"
    std::string square;      // an en passant square no double step can have left
    std::string rightsWhy;   // each told in words
    std::string squareWhy;
    bool zAny() const { return !rights.empty() || !square.empty(); }
};

// Reads the four position fields of a FEN and the move number (its sixth
// field; 1 when it is missing or 0) into start. FEN_OK, or the fault with the
// reason in why; start is then left as it was. What the reader dropped goes
// into drops when given.
FenFault zReadFen(const std::string& fen, tagStartPos& start, std::string& why, tagFenDrops* drops = nullptr);

// fen as it is read: with the rights and the square zReadFen drops replaced
// ("-" where nothing is left); fen as written when nothing is dropped or it is
// no position.
std::string zCleanFen(const std::string& fen);

// Sets game up at start: its position, castling rights, the ply before
// start.fply as the last one made, and the double step of an en passant
// square. 0, or 1 when the move records have no room for that ply (the game
// is left as it was).
int zSetupStart(Game& game, const tagStartPos& start);

// The position of a FEN on game, its move number aside (the side to move
// makes the first ply of move 1 or 2): what a position search and perft want.
// 0, or 1 with the reason in why; the game is then left as it was.
int zSetupFen(Game* lpgame, const std::string& fen, std::string& why);
