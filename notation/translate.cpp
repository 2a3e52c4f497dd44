#include "erepmove.h"
#include "notaconv.h"
#include "notareaders.h"

using namespace notaconv;

int ZTRANSLATEPLAYTOXY(platform::CommandTarget* hWmain, Game* board, int color, int& playi, int nplays,
                       tagPlay* plays, const char* strin, int nmove, tagMoveMessage* said) {
    // Coordinates have a shape of their own, which no algebraic or
    // descriptive move has: read them as such, and everything else as before.
    const int c = zCoordToXY(board, color, playi, nplays, plays, strin);
    if (c == 0) return 1;
    if (c != MEBADCHAR) {
        zDisplayMoveError(hWmain, Aerror, strin, nmove, color, said);
        return 0;
    }
    const int a = zSANToXY(board, color, playi, nplays, plays, strin);
    if (a == 0) return 1;
    if (a == MEOTHERCHAR || a == MEBADCHAR) {
        // Not algebraic: perhaps descriptive. Its record is the one to show,
        // and for a character error the message quotes both.
        if (zDescriptiveToXY(board, color, playi, nplays, plays, strin) == 0) return 1;
        zDisplayMoveError(hWmain, Derror, strin, nmove, color, said);
        return 0;
    }
    zDisplayMoveError(hWmain, Aerror, strin, nmove, color, said);
    return 0;
}
