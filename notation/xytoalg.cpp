// Short algebraic text of a play: just enough of the from-square to tell it
// from the other plays of the same kind of man to the same square.
#include <cstdlib>

#include "notaconv.h"
#include "notatext.h"

using namespace notaconv;

namespace {

char ALGTEXT[WRITERTEXTLEN];

constexpr char PIECELETTERS[] = " PRNBQK";  // by code magnitude
constexpr char FILES[] = "abcdefgh";
constexpr char RANKS[] = "12345678";

}  // namespace

const char* ZXYTOALGEBRAIC(const tagPlay& play, int nplays, const tagPlay* plays) {
    tagTextOut out(ALGTEXT);
    const int man = std::abs(play.sfrom);
    if (play.castle == 1) {
        const char* c = zCastleText(play.castlecode);
        out.zAdd(c ? c : "?");
        return ALGTEXT;
    }
    if (man < 1 || man > 6 || !zOnBoard(play.fx, play.fy) || !zOnBoard(play.tx, play.ty)) {
        out.zAdd('?');
        return ALGTEXT;
    }

    int rivals = 0, sameFile = 0, sameRank = 0;
    if (plays) {
        for (int i = 1; i <= nplays; ++i) {
            const tagPlay& r = plays[i];
            if (r.fx == play.fx && r.fy == play.fy) continue;
            if (r.sfrom != play.sfrom || r.tx != play.tx || r.ty != play.ty) continue;
            ++rivals;
            sameFile += r.fx == play.fx;
            sameRank += r.fy == play.fy;
        }
    }
    const bool capture = play.sto != 0 || play.enpassant == 1;
    const bool byFile = rivals && (!sameFile || sameRank);
    const bool byRank = rivals && sameFile;

    if (man != 1) out.zAdd(PIECELETTERS[man]);
    if (byFile || (man == 1 && capture && !rivals)) out.zAdd(FILES[play.fx]);
    if (byRank) out.zAdd(RANKS[play.fy]);
    if (capture) out.zAdd('x');
    out.zAdd(FILES[play.tx]);
    out.zAdd(RANKS[play.ty]);
    return ALGTEXT;
}
