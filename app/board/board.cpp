// The program's one board: reset, caption, and the redraws it hands to its window.
#include <cassert>
#include <cstdlib>
#include <cstring>

#include "board/boardcore.h"
#include "board/boarddraw.h"
#include "board/boardview.h"
#include "board/lineview.h"
#include "board/cursor.h"
#include "chessrules.h"
#include "command.h"
#include "commands.h"
#include "fixedstr.h"
#include "playlist.h"

namespace {

Board theboard;
const Config* lpconfig = nullptr;
char strcaption[CAPTIONLEN] = "";

const char* zNotation() { return lpconfig ? lpconfig->notation : DEFAULT_NOTATION; }

}  // namespace

Board* gboard = &theboard;
Board* vboard = &theboard;

void zSetBoardConfig(const Config* config) { lpconfig = config; }

int zMovementSlides() {
    const char* m = lpconfig ? lpconfig->movement : DEFAULT_MOVEMENT;
    return std::strcmp(m, "slide") == 0 || std::strcmp(m, "slash") == 0;
}

const char* zBoardCaption() { return strcaption; }

void Board::zBoardReset(int color) {
    zInit(color);
    // The shown board's game is another one now: no variations to stand in.
    if (this == vboard) boardlines.zReset();
    INBOOK = 0;
    // The result belonged to the game played; a new one has none yet.
    gameresult = GRUNK;
    assert(ZGAMEISOK(this));
    if (hWnd) {
        zDisplayBoard();
        zUpdateCaption();
    }
}

std::string zComposeCaption(Board& board, const char* notation) {
    const int score = board.zGetScore();
    std::string caption;
    if (board.iply < board.fply) {
        // The start, standard or set up: no ply made yet.
        caption = board.fply.color == 1 ? "White to play" : "Black to play";
    } else {
        // In a variation: its own text of the ply, and never the game's result.
        const int line = &board == vboard ? boardlines.zLine() : 0;
        char movestring[MOVESTRINGLEN];
        if (line != 0) {
            ZGETLINEMOVESTRING(line, GFPGN, notation, board.iply.move, board.iply.color, movestring);
            caption = "Variation  ";
        } else {
            ZGETMOVESTRING(GFPGN, notation, board.iply.move, board.iply.color, movestring);
        }
        caption += movestring;
        const Playresult status = board.zGetPlayerStatus();
        if (status == NORMAL || status == CHECK) {
            if (line != 0 || board.iply < board.nply || board.gameresult == GRUNK) {
                caption += board.iply.color == 1 ? "     Black to play" : "     White to play";
            } else {
                caption += "   ";
                caption += zResultText(board.gameresult);
            }
        } else {
            caption += status == CHECKMATE ? "     Checkmate" : "     Stalemate";
        }
        caption += "  ( " + std::to_string(-score) + " )";
    }
    if (caption.size() > CAPTIONLEN - 1) caption.resize(CAPTIONLEN - 1);
    return caption;
}

void Board::zUpdateCaption() {
    zCopyField(strcaption, zComposeCaption(*this, zNotation()));
    // No caption window is ever created; the caption reaches the user
    // through the main window.
    platform::zSendCommand(hWparent, CMD_BOARDCAPTION, reinterpret_cast<intptr_t>(strcaption));
}

void Board::zDisplayBoard() {
    if (!hWnd) return;
    // A play still sliding would otherwise hold its squares over the new picture.
    if (cursor.zAnimating()) cursor.zEndAnimatePiece(this);
    hWnd->zDisplayBoard();
}

void Board::zDisplayPlay(tagPlay play) {
    if (hWnd) hWnd->zDisplayPlay(*this, play);
}

void Board::zReDrawSquare(int x, int y) {
    if (hWnd) hWnd->zReDrawSquare(x, y);
}

const char* zPlayresultName(Playresult status) {
    static constexpr const char* names[] = {"NORMAL", "CHECK", "CHECKMATE", "STALEMATE"};
    static_assert(std::size(names) == STALEMATE + 1);
    return status >= NORMAL && status <= STALEMATE ? names[status] : "NORMAL";
}

std::string zBoardToFen(const Game& game) {
    static const char letters[] = " PRNBQK";  // by code magnitude
    std::string fen;
    for (int y = 7; y >= 0; --y) {
        int empty = 0;
        for (int x = 0; x < 8; ++x) {
            const int code = game.B[x][y];
            const int m = std::abs(code);
            if (m == 0 || m > 6) {
                ++empty;
                continue;
            }
            if (empty) fen += static_cast<char>('0' + empty);
            empty = 0;
            // White's men are the player's, negative.
            fen += code < 0 ? letters[m] : static_cast<char>(letters[m] - 'A' + 'a');
        }
        if (empty) fen += static_cast<char>('0' + empty);
        if (y) fen += '/';
    }
    const Ply next = game.iply.zNext();
    fen += next.color == 1 ? " w " : " b ";
    std::string rights;
    if (game.PCKC) rights += 'K';
    if (game.PCQC) rights += 'Q';
    if (game.CCKC) rights += 'k';
    if (game.CCQC) rights += 'q';
    fen += rights.empty() ? "-" : rights;
    fen += ' ';
    // En passant: the last play was a pawn's double step.
    if (game.iply.move >= 1) {
        const tagPlay& last = (game.iply.color == 1 ? game.white : game.black)[game.iply.move];
        if (std::abs(last.sfrom) == 1 && last.fx == last.tx && std::abs(last.ty - last.fy) == 2 &&
            last.fx >= 0 && last.fx < 8) {
            fen += static_cast<char>('a' + last.fx);
            fen += static_cast<char>('1' + (last.fy + last.ty) / 2);
            return fen;
        }
    }
    fen += '-';
    return fen;
}
