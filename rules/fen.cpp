/*
 * Turns FEN text into a start position and sets up a Game from it. zReadFen splits the text into
 * fields and checks them in turn: a malformed or impossible position is a fault with a reason,
 * while a castling right or en passant square that does not fit the board is merely dropped.
 * zCleanFen uses those drops to rewrite the text, and zSetupFen passes the result on to
 * zSetupStart. Boards are indexed [file][rank] from 0, with White's men negative and Black's
 * positive.
 */
#include "fen.h"

#include <cstring>
#include <sstream>
#include <vector>

namespace {

constexpr char PieceLetters[] = " PRNBQK";  // index = code magnitude

// Returns 1 so that a caller can set the reason and leave in one statement.
int zFail(std::string& why, const std::string& text) {
    why = text;
    return 1;
}

FenFault zFault(FenFault fault, std::string& why, const std::string& text) {
    why = text;
    return fault;
}

std::string zSquareName(int x, int y) { return {static_cast<char>('a' + x), static_cast<char>('1' + y)}; }

// Reads the placement into b (White negative); 0 or 1 with why.
int zReadPlacement(const std::string& field, int16_t (&b)[8][8], std::string& why) {
    std::memset(b, 0, sizeof b);
    // FEN lists rank 8 first, so y counts down from 7.
    int x = 0, y = 7;
    for (char c : field) {
        if (c == '/') {
            if (x != 8) return zFail(why, "rank " + std::to_string(y + 1) + " does not hold 8 squares");
            if (--y < 0) return zFail(why, "the placement has more than 8 ranks");
            x = 0;
        } else if (c >= '1' && c <= '8') {
            x += c - '0';
            if (x > 8) return zFail(why, "rank " + std::to_string(y + 1) + " holds more than 8 squares");
        } else {
            // The search starts past the blank at index 0. strchr also finds the closing zero of
            // the string, which is why c == 0 is refused separately below.
            const char* p = std::strchr(PieceLetters + 1, c >= 'a' ? c - 'a' + 'A' : c);
            if (c == 0 || !p) return zFail(why, std::string("'") + c + "' is not a piece letter");
            // Tested before the write, which would otherwise land outside the file range of b.
            if (x > 7) return zFail(why, "rank " + std::to_string(y + 1) + " holds more than 8 squares");
            // 'n' is found as N at index 3, so a black knight is 3 and a white one -3.
            const int code = static_cast<int>(p - PieceLetters);
            b[x++][y] = static_cast<int16_t>(c >= 'a' ? code : -code);  // Black is the program's side
        }
    }
    // No slash follows the last rank, so its width is tested here; y above 0 means ranks are
    // missing, as in "8/8", which ends with y at 6.
    if (y != 0 || x != 8) return zFail(why, "the placement does not describe 8 ranks of 8 squares");
    return 0;
}

// The men of one side must be a set a game can have: one king, at most 8
// pawns, and no more extra pieces than pawns have gone.
FenFault zCheckMaterial(const int16_t (&b)[8][8], int sign, const char* name, std::string& why) {
    int count[7] = {};
    // Multiplying by sign makes just this side's men positive, and the product is then the index
    // into count.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (b[x][y] * sign > 0) ++count[b[x][y] * sign];
    if (count[6] != 1) return zFault(FEN_KINGS, why, std::string(name) + " must have exactly one king");
    const int start[7] = {0, 8, 2, 2, 2, 1, 1};
    int extra = 0;
    // Anything above the starting number must be a promoted pawn. Three queens and three rooks
    // give 2 + 1 = 3 extra, which leaves room for at most 5 pawns.
    for (int k = 2; k <= 5; ++k) extra += count[k] > start[k] ? count[k] - start[k] : 0;
    if (count[1] + extra > 8) return zFault(FEN_MATERIAL, why, std::string(name) + " has more men than a game can give");
    return FEN_OK;
}

}  // namespace

FenFault zReadFen(const std::string& fen, tagStartPos& start, std::string& why, tagFenDrops* drops) {
    std::istringstream in(fen);
    std::vector<std::string> f;
    for (std::string w; in >> w;) f.push_back(w);
    // The two move counters may be left out.
    if (f.size() < 4 || f.size() > 6)
        return zFault(FEN_MALFORMED, why, "expected placement, side to move, castling and en passant fields");

    int16_t b[8][8];
    if (zReadPlacement(f[0], b, why)) return FEN_MALFORMED;
    if (f[1] != "w" && f[1] != "b") return zFault(FEN_MALFORMED, why, "side to move must be w or b");
    // At most four digits, and digits only, so the std::stoi further down can neither fail nor
    // overflow.
    for (size_t i = 4; i < f.size(); ++i)
        if (f[i].empty() || f[i].size() > 4 || f[i].find_first_not_of("0123456789") != std::string::npos)
            return zFault(FEN_MALFORMED, why, "move counter '" + f[i] + "' is not a number below 10000");
    for (int x = 0; x < 8; ++x)
        if (b[x][0] == -1 || b[x][0] == 1 || b[x][7] == -1 || b[x][7] == 1)
            return zFault(FEN_PAWNRANK, why, "a pawn stands on the first or last rank");
    // This must come before the check test below, because zKingInCheck gives 0 for a side that has
    // no king.
    for (const int sign : {-1, 1})
        if (const FenFault k = zCheckMaterial(b, sign, sign < 0 ? "White" : "Black", why)) return k;
    const bool whiteToMove = f[1] == "w";

    // Rights: K Q for White (the player's side), k q for Black; each needs its
    // king and rook at home, or it is dropped.
    struct tagRight {
        char letter;
        int kx, rx, row, code;
    };
    // The order here is the order of have[], which is copied into PCKC, PCQC, CCKC and CCQC at the
    // end.
    static const tagRight rights[] = {{'K', 4, 7, 0, -1}, {'Q', 4, 0, 0, -1}, {'k', 4, 7, 7, 1}, {'q', 4, 0, 7, 1}};
    int16_t have[4] = {0, 0, 0, 0};
    bool seen[4] = {false, false, false, false};
    tagFenDrops dropped;
    if (f[2] != "-") {
        for (char c : f[2]) {
            int i = 0;
            while (i < 4 && rights[i].letter != c) ++i;
            if (i == 4 || seen[i])
                return zFault(FEN_CASTLING, why, "castling field '" + f[2] + "' is not - or a set of KQkq");
            // Marked before the board is looked at, so a repeated letter is a fault even if its
            // right was dropped the first time.
            seen[i] = true;
            const tagRight& r = rights[i];
            if (b[r.kx][r.row] != 6 * r.code || b[r.rx][r.row] != 2 * r.code) {
                dropped.rights += c;
                dropped.rightsWhy = std::string("castling right ") + c + " dropped: it needs the king on " +
                                    zSquareName(r.kx, r.row) + " and the rook on " + zSquareName(r.rx, r.row);
                continue;
            }
            have[i] = 1;
        }
        // Each drop overwrites the reason, so two or more get one common text.
        if (dropped.rights.size() > 1)
            dropped.rightsWhy = "castling rights " + dropped.rights + " dropped: each needs its king and rook at home";
    }

    // En passant: the square behind a pawn that has just made its double step;
    // a square that cannot be one is dropped.
    int epfile = -1;
    if (f[3] != "-") {
        const std::string& e = f[3];
        if (e.size() != 2 || e[0] < 'a' || e[0] > 'h' || e[1] < '1' || e[1] > '8')
            return zFault(FEN_ENPASSANT, why, "en passant field '" + e + "' is not - or a square");
        const char rank = whiteToMove ? '6' : '3';
        const int ex = e[0] - 'a';
        const int dir = whiteToMove ? -1 : 1;  // from the en passant square towards the pawn
        const int ey = e[1] - '1';
        const int pawn = whiteToMove ? 1 : -1;
        // The rank is tested first, as it keeps ey + dir and ey - dir on the board. For e6 with
        // White to move, ey is 5 and dir -1: a black pawn must stand on e5, with e6 and e7 empty.
        if (e[1] != rank) {
            dropped.square = e;
            dropped.squareWhy = "en passant square " + e + " dropped: with " + (whiteToMove ? "White" : "Black") +
                                " to move it can only be on rank " + rank;
        } else if (b[ex][ey + dir] != pawn || b[ex][ey] != 0 || b[ex][ey - dir] != 0) {
            dropped.square = e;
            dropped.squareWhy = "en passant square " + e + " dropped: no pawn has just made a double step past it";
        } else {
            epfile = ex;
        }
    }

    // The side not to move must not be in check: its king could be taken.
    Game g;
    // The codes in b take Black as the program's side, so this scratch game is started with
    // Black's colour, -1.
    g.zInit(-1);
    std::memcpy(g.B, b, sizeof b);
    if (g.zKingInCheck(whiteToMove ? -1 : 1)) return zFault(FEN_CHECK, why, "the side not to move is in check");

    // The move number is the sixth field; the fifth is checked but not kept. A number of 0 counts
    // as 1.
    int move = f.size() >= 6 ? std::stoi(f[5]) : 1;
    if (move < 1) move = 1;
    // start and drops are written from here on only, so after a fault the caller's values are
    // unchanged.
    std::memcpy(start.B, b, sizeof b);
    start.PCKC = have[0];
    start.PCQC = have[1];
    start.CCKC = have[2];
    start.CCQC = have[3];
    start.fply = Ply(move, whiteToMove ? 1 : -1);
    start.epfile = static_cast<int16_t>(epfile);
    start.standard = false;
    if (drops) *drops = dropped;
    return FEN_OK;
}

std::string zCleanFen(const std::string& fen) {
    tagStartPos start;
    std::string why;
    tagFenDrops drops;
    // Text that is faulty or needs no change goes back exactly as given, spacing included; cleaned
    // text is joined with single spaces.
    if (zReadFen(fen, start, why, &drops) != FEN_OK || !drops.zAny()) return fen;
    std::istringstream in(fen);
    std::vector<std::string> f;
    for (std::string w; in >> w;) f.push_back(w);
    if (!drops.rights.empty()) {
        std::string kept;
        for (char c : f[2])
            if (drops.rights.find(c) == std::string::npos) kept += c;
        f[2] = kept.empty() ? "-" : kept;
    }
    if (!drops.square.empty()) f[3] = "-";
    std::string out;
    for (const std::string& w : f) out += (out.empty() ? "" : " ") + w;
    return out;
}

int zSetupStart(Game& game, const tagStartPos& start) {
    // The game stands one ply before the first one to be played: for White's move 2 that is
    // Black's move 1.
    const Ply before = start.fply.zPrev();
    // Tested before zInit, so a move number out of range leaves the game untouched.
    if (before.move < 0 || before.move > MAXMOVENO) return 1;
    game.zInit(-1);
    // For the standard start zInit is enough, and the other fields of start are not read.
    if (start.standard) return 0;
    std::memcpy(game.B, start.B, sizeof game.B);
    game.PCKC = start.PCKC;
    game.PCQC = start.PCQC;
    game.CCKC = start.CCKC;
    game.CCQC = start.CCQC;
    game.fply = start.fply;
    game.iply = before;
    game.nply = before;
    // The ply before the first one is filed as the double step that left the
    // en passant square, or as no play at all.
    tagPlay last;
    if (start.epfile >= 0) {
        const bool whiteToMove = start.fply.color == 1;
        // With White to move and file e, this files Black's e7 to e5: rank index 6 to 4, piece 1.
        last.fx = last.tx = start.epfile;
        last.fy = static_cast<int16_t>(whiteToMove ? 6 : 1);
        last.ty = static_cast<int16_t>(whiteToMove ? 4 : 3);
        last.sfrom = static_cast<int16_t>(whiteToMove ? 1 : -1);
    }
    // zUndoLastPlay takes the rights from the play it undoes, so this ply carries those of the
    // position.
    last.saveCKC = game.CCKC;
    last.saveCQC = game.CCQC;
    last.savePKC = game.PCKC;
    last.savePQC = game.PCQC;
    (before.color == 1 ? game.white : game.black)[before.move] = last;
    return 0;
}

int zSetupFen(Game* lpgame, const std::string& fen, std::string& why) {
    if (!lpgame) return zFail(why, "no game");
    tagStartPos start;
    // No drops are asked for, so a right or en passant square that does not fit is left out and
    // the set-up goes on.
    if (zReadFen(fen, start, why) != FEN_OK) return 1;
    // The position alone: the first ply belongs to move 1 when Black is to
    // move, to move 2 when White is.
    start.fply = start.fply.color == 1 ? Ply(2, 1) : Ply(1, -1);
    return zSetupStart(*lpgame, start);
}
