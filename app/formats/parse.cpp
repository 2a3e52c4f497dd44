#include "formats/parse.h"

#include "formats/classify.h"
#include "ereport.h"
#include "formats/hrecord.h"
#include "formats/nicheader.h"
#include "formats/ntrreader.h"
#include "formats/pgnheader.h"
#include "formats/readline.h"
#include "tagbook.h"

namespace {

void zTakeResult(GameResult r) {
    normal.gameresult = r;
    ZNORMALBUILD(&normal, STRRESULT, zResultText(r));
}

}  // namespace

void zFindEndofPGNGame(LineSource& src, char* line) {
    normal.mstart = 0;
    int& len = scandata.len;
    GameResult r;
    int istop;
    while (zReadLine(src, line, len)) {
        if (len == 0) continue;
        if (normal.mstart == 0) normal.mstart = normal.nglines;
        if (zEndsWithResultAtEol(src, line, r, istop)) {
            zTakeResult(r);
            return;
        }
    }
}

void zFindEndofNICGame(LineSource& src, char* line) {
    normal.mstart = normal.nglines;
    int& len = scandata.len;
    GameResult r;
    int istop;
    bool found = false;
    // The header stopped at the first move line: a short game has its result there.
    if (len > 0 && zEndsWithResultAtEol(src, line, r, istop)) {
        zTakeResult(r);
        found = true;
    }
    while (zReadLine(src, line, len)) {
        if (len == 0) {
            if (found) return;
            continue;
        }
        if (zEndsWithResultAtEol(src, line, r, istop)) {
            zTakeResult(r);
            found = true;
        }
    }
}

void zParseGame(LineSource& src, int record_errors, GameFormat format) {
    char* line = scandata.line;
    ZNORMALERASE(&normal);
    normal.format = format;
    normal.nglines = 1;
    switch (format) {
    case GFPGN:
        zReadPGN_Header(src, line, record_errors);
        zFindEndofPGNGame(src, line);
        break;
    case GFNIC:
        zReadNIC_Header(src, line, record_errors);
        zFindEndofNICGame(src, line);
        break;
    case GFNTR:
        zReadNTRgame(src, line, record_errors);
        break;
    default: {
        // Unidentified text runs to an empty line or a line that ends with a
        // result. The first line does not end it, however long it is; but a
        // bare-move game keeps the result it ends with, on that line or later.
        GameResult r;
        int istop;
        int& len = scandata.len;
        src.zSkipRestOfLine(line, len);
        const bool moves = format == GFMOV;
        if (moves && len > 0 && zEndsWithResultAtEol(src, line, r, istop)) zTakeResult(r);
        while (zReadLine(src, line, len)) {
            if (len == 0) break;
            if (zEndsWithResultAtEol(src, line, r, istop)) {
                if (moves) zTakeResult(r);
                break;
            }
        }
        normal.mstart = 1;
        ZNORMALBUILD(&normal, WHITE_PLAYER, "Unidentified text block");
        break;
    }
    }
}
