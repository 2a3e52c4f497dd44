#include "board/randomgame.h"

#include <vector>

#include "board/boardcore.h"
#include "chessrules.h"
#include "playlist.h"

std::string zRandomGame(std::mt19937& rng, long round) {
    Board& b = *vboard;
    b.zBoardReset(-1);
    ZPLISTRESET();
    std::vector<tagPlay> plays(MAXGPLAYS);
    const int length = 20 + static_cast<int>(rng() % 81);
    while (b.iply.zNext().move <= length) {
        const int color = b.iply.zNext().color;
        int n = 0;
        ZFINDPLAYS(&b, color == b.progcolor ? PROGRAM : PLAYER, n, plays.data(), 0);
        if (n == 0) break;
        b.zMakeAPlay(plays[1 + rng() % static_cast<unsigned>(n)], n, plays.data(), 0);
    }
    // A mate or stalemate decides the result; otherwise any of the four.
    static const char* const results[] = {"1-0", "0-1", "1/2-1/2", "*"};
    const Playresult status = b.zGetPlayerStatus();
    const char* result = status == CHECKMATE   ? (b.iply.color == 1 ? "1-0" : "0-1")
                         : status == STALEMATE ? "1/2-1/2"
                                               : results[rng() % 4];
    std::string text = "[Event \"Generated\"]\n[Site \"Corvane\"]\n[Date \"2001.02.03\"]\n[Round \"" +
                       std::to_string(round) + "\"]\n[White \"Player, White\"]\n[Black \"Player, Black\"]\n" +
                       "[Result \"" + result + "\"]\n\n";
    std::string line;
    for (Ply p(1, 1); p <= b.iply; p.zSetNext()) {
        char strplay[STRPLAYLEN];
        ZGETSTRPLAY(GFPGN, "SAN", p.move, p.color, strplay);
        const std::string piece = (p.color == 1 ? std::to_string(p.move) + ". " : "") + strplay + " ";
        if (line.size() + piece.size() > 79) {
            text += line + "\n";
            line.clear();
        }
        line += piece;
    }
    return text + line + result + "\n\n";
}
