#pragma once
// The position with its move history. Squares are (x, y), 0..7 each, B[x][y];
// piece codes 1 pawn, 2 rook, 3 knight, 4 bishop, 5 queen, 6 king, positive for
// the program's side and negative for the player's side. Games are always set
// up with progcolor -1: x is the file a..h, y the rank minus one, White's men
// negative.
#include <cstddef>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "chess.h"
#include "ply.h"

enum Player : int16_t { PROGRAM = 1, PLAYER = -1 };

enum Playresult : int16_t { NORMAL = 0, CHECK = 1, CHECKMATE = 2, STALEMATE = 3 };

constexpr int MAXPPLAYS = 80;   // entries of a generated-play buffer in the original sizing
// Entries of a buffer that receives generated plays: index 0 unused, room for
// 256 plays, more than the 218 of the richest legal position. Every buffer
// handed to the generator has this size.
constexpr int MAXGPLAYS = 257;
// The highest move number of a game: a ply holds it in 16 bits, and a command
// carries it in the high word of its argument.
constexpr int MAXMOVENO = 32767;

// Material value by code magnitude: empty, pawn, rook, knight, bishop, queen, king.
inline constexpr int Value[7] = {0, 1, 5, 3, 3, 9, 12};

// One play. For castling, (fx, fy) and (tx, ty) are the king's squares.
struct tagPlay {
    int16_t fx = 0, fy = 0;
    int16_t tx = 0, ty = 0;
    int16_t sfrom = 0;      // code of the man that moves
    int16_t sto = 0;        // code that stood on (tx, ty) before the play
    int16_t saveCKC = 0, saveCQC = 0, savePKC = 0, savePQC = 0;  // castling flags before the play
    int16_t castle = 0;     // 1 for castling
    int16_t castlecode = 0; // 8 / 9 program king / queen side, -8 / -9 player's
    int16_t promotion = 0;  // signed code of the man a pawn becomes, else 0
    int16_t enpassant = 0;  // 1 for an en passant capture; the victim is on (tx, fy)
};

// The plays of one side, indexed by move number, growing as plays are filed.
// A record not yet filed reads as no play (sfrom 0): the en passant test
// reads the record of the ply before the first.
class PlayTable {
public:
    const tagPlay& operator[](int move) const { return zHas(move) ? plays_.data()[move] : NOPLAY; }
    // The record of move (0..MAXMOVENO) to write, made when it is missing.
    tagPlay& operator[](int move) {
        if (!zHas(move)) zGrow(move);
        return plays_.data()[move];
    }
    // Files play as move's record; play may be a record of this table.
    void zPut(int move, const tagPlay& play) {
        if (zHas(move)) {
            plays_.data()[move] = play;
        } else {
            zPutGrowing(move, play);
        }
    }
    // Records held: moves 0 to zSize() - 1 (at least those filed).
    int zSize() const { return n_; }

private:
    // The records are read on every ply made and undone: one compare, with
    // the count kept rather than worked out from the vector.
    bool zHas(int move) const { return static_cast<unsigned>(move) < static_cast<unsigned>(n_); }
    static const tagPlay NOPLAY;
    void zGrow(int move);
    void zPutGrowing(int move, tagPlay play);   // by value: growing moves the records
    std::vector<tagPlay> plays_;
    int n_ = 0;   // plays_.size()
};

// Start position for progcolor -1, indexed like B.
inline constexpr int16_t IB[8][8] = {
    {-2, -1, 0, 0, 0, 0, 1, 2}, {-3, -1, 0, 0, 0, 0, 1, 3}, {-4, -1, 0, 0, 0, 0, 1, 4},
    {-5, -1, 0, 0, 0, 0, 1, 5}, {-6, -1, 0, 0, 0, 0, 1, 6}, {-4, -1, 0, 0, 0, 0, 1, 4},
    {-3, -1, 0, 0, 0, 0, 1, 3}, {-2, -1, 0, 0, 0, 0, 1, 2},
};

// The position a game is played from: the standard start unless a set-up
// gives another. Squares as Game::B for progcolor -1; castling rights as
// Game's (program, i.e. Black, and player, i.e. White; king and queen side).
struct tagStartPos {
    int16_t B[8][8];
    int16_t CCKC = 1, CCQC = 1, PCKC = 1, PCQC = 1;
    Ply fply;                // the first ply played from it: (1, 1) at the standard start
    int16_t epfile = -1;     // file of a pawn that has just made its double step, else -1
    bool standard = true;    // the standard start: the fields above are IB's

    tagStartPos() { for (int x = 0; x < 8; ++x) for (int y = 0; y < 8; ++y) B[x][y] = IB[x][y]; }
};

// Whether Black makes the first ply from start.
inline bool zBlackFirst(const tagStartPos& s) { return !s.standard && s.fply.color == -1; }
// Move texts are kept as written, the k-th of each side in slot k (Black's
// first move in slot 0 when Black begins): slot k is move k + zSlotShift of
// the game played from start.
inline int zSlotShift(const tagStartPos& s) { return s.standard ? 0 : s.fply.move - (zBlackFirst(s) ? 0 : 1); }

class Game {
public:
    int16_t B[8][8];
    int16_t progcolor;
    int16_t playercolor;
    Ply fply;
    Ply iply;   // last ply made on B; (0, -1) before the first
    Ply nply;   // furthest ply recorded in white and black
    int16_t bookvari = 0;
    int16_t bookmi = 0;
    int16_t INBOOK;
    GameResult gameresult;
    int16_t CCKC, CCQC, PCKC, PCQC;  // castling rights: program / player, king / queen side
    PlayTable white;   // White's plays by move number, 1 to MAXMOVENO
    PlayTable black;

    Game();
    void zInit(int color);
    void zSetup();

    // Rules (chessrules library).
    int zFindPlays(Player player, int& nPlays, tagPlay* Plays, int anyplays);
    void zMovePawn(int& nPlays, tagPlay* Plays);
    void zMoveRook(int& nPlays, tagPlay* Plays);
    void zMoveKnight(int& nPlays, tagPlay* Plays);
    void zMoveBishop(int& nPlays, tagPlay* Plays);
    void zMoveQueen(int& nPlays, tagPlay* Plays);
    void zMoveKing(int& nPlays, tagPlay* Plays);
    void zAddPlay(int x1, int y1, int x2, int y2, int& nPlays, tagPlay* Plays);
    void zAddEnPassant(int x1, int y1, int x2, int y2, int& nPlays, tagPlay* Plays);
    int zPrevPlayPawn2(int x, int& px);
    int zCanCastle(int kside, Player player, int& xf, int& yf, int& xt, int& yt);
    void zAddCastle(int castlecode, int x1, int y1, int x2, int y2, int& nPlays, tagPlay* Plays);
    void zCastle(int castlecode);
    void zUndoCastle(int castlecode);
    int zKingInCheck(int color);
    int zAttacked(int x, int y, int color);
    void zDoPlay(const tagPlay& play, int askprom);
    void zUndoLastPlay();

    // Questions the board caption asks (board view).
    Playresult zGetPlayerStatus();   // state of the side to move
    int zGetScore() const;           // program's material minus the player's
};

// The squares holding code, as a set: bit x * 8 + y. The generator asks this
// several times a ply, so it compares sixteen squares at a time.
inline uint64_t zSquaresOf(const Game& game, int code) {
    const int16_t* b = &game.B[0][0];
    uint64_t squares = 0;
#if defined(__SSE2__)
    const __m128i c = _mm_set1_epi16(static_cast<short>(code));
    for (int i = 0; i < 64; i += 16) {
        const __m128i lo = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)), c);
        const __m128i hi = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 8)), c);
        squares |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(lo, hi))) & 0xFFFFu)
                   << i;
    }
#else
    for (int s = 0; s < 64; ++s)
        if (b[s] == code) squares |= uint64_t{1} << s;
#endif
    return squares;
}

// The squares holding a man of side (1: positive codes, -1: negative).
inline uint64_t zSquaresOfSide(const Game& game, int side) {
    const int16_t* b = &game.B[0][0];
    uint64_t squares = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < 64; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 8));
        const __m128i lo = side > 0 ? _mm_cmpgt_epi16(a, zero) : _mm_cmplt_epi16(a, zero);
        const __m128i hi = side > 0 ? _mm_cmpgt_epi16(c, zero) : _mm_cmplt_epi16(c, zero);
        squares |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(lo, hi))) & 0xFFFFu)
                   << i;
    }
#else
    for (int s = 0; s < 64; ++s)
        if (b[s] * side > 0) squares |= uint64_t{1} << s;
#endif
    return squares;
}

// The set of one square; empty for a square off the board.
inline uint64_t zSquareBit(int x, int y) {
    return x >= 0 && x < 8 && y >= 0 && y < 8 ? uint64_t{1} << (x * 8 + y) : 0;
}

constexpr uint64_t ALLSQUARES = ~uint64_t{0};
