#include "fen.h"

#include <cstring>
#include <sstream>
#include <vector>

namespace {

constexpr char PieceLetters[] = " PRNBQK";  // index = code magnitude

int zFail(std::string& why, const std::string& text) {
    why = text;
    return 1;
}

std::string zSquareName(int x, int y) { return {static_cast<char>('a' + x), static_cast<char>('1' + y)}; }

// Reads the placement into b (White negative); 0 or 1 with why.
int zReadPlacement(const std::string& field, int16_t (&b)[8][8], std::string& why) {
    std::memset(b, 0, sizeof b);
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
            const char* p = std::strchr(PieceLetters + 1, c >= 'a' ? c - 'a' + 'A' : c);
            if (c == 0 || !p) return zFail(why, std::string("'") + c + "' is not a piece letter");
            if (x > 7) return zFail(why, "rank " + std::to_string(y + 1) + " holds more than 8 squares");
            const int code = static_cast<int>(p - PieceLetters);
            b[x++][y] = static_cast<int16_t>(c >= 'a' ? code : -code);  // Black is the program's side
        }
    }
    if (y != 0 || x != 8) return zFail(why, "the placement does not describe 8 ranks of 8 squares");
    return 0;
}

// The men of one side must be a set a game can have: one king, at most 8
// pawns, and no more extra pieces than pawns have gone.
int zCheckMaterial(const int16_t (&b)[8][8], int sign, const char* name, std::string& why) {
    int count[7] = {};
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (b[x][y] * sign > 0) ++count[b[x][y] * sign];
    if (count[6] != 1) return zFail(why, std::string(name) + " must have exactly one king");
    const int start[7] = {0, 8, 2, 2, 2, 1, 1};
    int extra = 0;
    for (int k = 2; k <= 5; ++k) extra += count[k] > start[k] ? count[k] - start[k] : 0;
    if (count[1] + extra > 8) return zFail(why, std::string(name) + " has more men than a game can give");
    return 0;
}

}  // namespace

int zSetupFen(Game* lpgame, const std::string& fen, std::string& why) {
    if (!lpgame) return zFail(why, "no game");
    std::istringstream in(fen);
    std::vector<std::string> f;
    for (std::string w; in >> w;) f.push_back(w);
    if (f.size() < 4 || f.size() > 6)
        return zFail(why, "expected placement, side to move, castling and en passant fields");

    int16_t b[8][8];
    if (zReadPlacement(f[0], b, why)) return 1;
    for (int x = 0; x < 8; ++x)
        if (b[x][0] == -1 || b[x][0] == 1 || b[x][7] == -1 || b[x][7] == 1)
            return zFail(why, "a pawn stands on the first or last rank");
    if (zCheckMaterial(b, -1, "White", why) || zCheckMaterial(b, 1, "Black", why)) return 1;

    if (f[1] != "w" && f[1] != "b") return zFail(why, "side to move must be w or b");
    const bool whiteToMove = f[1] == "w";

    // Rights: K Q for White (the player's side), k q for Black; each needs its
    // king and rook at home.
    struct tagRight {
        char letter;
        int kx, rx, row, code;
    };
    static const tagRight rights[] = {{'K', 4, 7, 0, -1}, {'Q', 4, 0, 0, -1}, {'k', 4, 7, 7, 1}, {'q', 4, 0, 7, 1}};
    int16_t have[4] = {0, 0, 0, 0};
    if (f[2] != "-") {
        for (char c : f[2]) {
            int i = 0;
            while (i < 4 && rights[i].letter != c) ++i;
            if (i == 4 || have[i]) return zFail(why, "castling field '" + f[2] + "' is not - or a set of KQkq");
            const tagRight& r = rights[i];
            if (b[r.kx][r.row] != 6 * r.code || b[r.rx][r.row] != 2 * r.code)
                return zFail(why, std::string("castling right ") + c + " needs the king on " + zSquareName(r.kx, r.row) +
                                      " and the rook on " + zSquareName(r.rx, r.row));
            have[i] = 1;
        }
    }

    // En passant: the square behind a pawn that has just made its double step.
    tagPlay last;
    if (f[3] != "-") {
        const std::string& e = f[3];
        const char rank = whiteToMove ? '6' : '3';
        if (e.size() != 2 || e[0] < 'a' || e[0] > 'h' || e[1] != rank)
            return zFail(why, "en passant square '" + e + "' must be - or a square on rank " + rank);
        const int ex = e[0] - 'a';
        const int dir = whiteToMove ? -1 : 1;  // from the en passant square towards the pawn
        const int ey = e[1] - '1';
        const int pawn = whiteToMove ? 1 : -1;
        if (b[ex][ey + dir] != pawn || b[ex][ey] != 0 || b[ex][ey - dir] != 0)
            return zFail(why, "en passant square " + e + " does not follow a double step");
        last.fx = last.tx = static_cast<int16_t>(ex);
        last.fy = static_cast<int16_t>(ey - dir);
        last.ty = static_cast<int16_t>(ey + dir);
        last.sfrom = static_cast<int16_t>(pawn);
    }
    for (size_t i = 4; i < f.size(); ++i)
        if (f[i].find_first_not_of("0123456789") != std::string::npos)
            return zFail(why, "move counter '" + f[i] + "' is not a number");

    Game g;
    g.zInit(-1);
    std::memcpy(g.B, b, sizeof b);
    g.PCKC = have[0];
    g.PCQC = have[1];
    g.CCKC = have[2];
    g.CCQC = have[3];
    last.saveCKC = g.CCKC;
    last.saveCQC = g.CCQC;
    last.savePKC = g.PCKC;
    last.savePQC = g.PCQC;
    // The side not to move must not be in check: its king could be taken.
    if (g.zKingInCheck(whiteToMove ? -1 : 1)) return zFail(why, "the side not to move is in check");

    Game& t = *lpgame;
    t.zInit(-1);
    std::memcpy(t.B, g.B, sizeof t.B);
    t.PCKC = g.PCKC;
    t.PCQC = g.PCQC;
    t.CCKC = g.CCKC;
    t.CCQC = g.CCQC;
    t.iply.zSet(1, whiteToMove ? -1 : 1);
    t.nply = t.iply;
    t.white[1] = whiteToMove ? tagPlay{} : last;
    t.black[1] = whiteToMove ? last : tagPlay{};
    return 0;
}
