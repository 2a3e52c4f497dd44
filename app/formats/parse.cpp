#include "parse.h"

#include "classify.h"
#include "ereport.h"
#include "gfile.h"
#include "nicheader.h"
#include "ntrreader.h"
#include "pgnheader.h"
#include "readline.h"
#include "tagbook.h"

namespace {

void zTakeResult(GameResult r) {
    normal.gameresult = r;
    ZNORMALBUILD(&normal, STRRESULT, zResultText(r));
}

}  // namespace

void zFindEndofPGNGame(ReadFrom readfrom, char* line) {
    normal.mstart = 0;
    int& len = scandata.len;
    GameResult r;
    int istop;
    while (zReadLine(readfrom, line, len)) {
        if (len == 0) continue;
        if (normal.mstart == 0) normal.mstart = normal.nglines;
        if (zEndsWithResult(line, r, istop)) {
            zTakeResult(r);
            return;
        }
    }
}

void zFindEndofNICGame(ReadFrom readfrom, char* line) {
    normal.mstart = normal.nglines;
    int& len = scandata.len;
    GameResult r;
    int istop;
    bool found = false;
    // The header stopped at the first move line: a short game has its result there.
    if (len > 0 && zEndsWithResult(line, r, istop)) {
        zTakeResult(r);
        found = true;
    }
    while (zReadLine(readfrom, line, len)) {
        if (len == 0) {
            if (found) return;
            continue;
        }
        if (zEndsWithResult(line, r, istop)) {
            zTakeResult(r);
            found = true;
        }
    }
}

void zParseGame(ReadFrom readfrom, int record_errors, GameFormat format) {
    char* line = scandata.line;
    ZNORMALERASE(&normal);
    normal.format = format;
    normal.nglines = 1;
    switch (format) {
    case GFPGN:
        zReadPGN_Header(readfrom, line, record_errors);
        zFindEndofPGNGame(readfrom, line);
        break;
    case GFNIC:
        zReadNIC_Header(readfrom, line, record_errors);
        zFindEndofNICGame(readfrom, line);
        break;
    case GFNTR:
        zReadNTRgame(readfrom, line, record_errors);
        break;
    default: {
        // Unidentified text runs to an empty line or a line that ends with a result.
        GameResult r;
        int istop;
        int& len = scandata.len;
        while (zReadLine(readfrom, line, len)) {
            if (len == 0) break;
            if (zEndsWithResult(line, r, istop)) break;
        }
        normal.mstart = 1;
        ZNORMALBUILD(&normal, WHITE_PLAYER, "Unidentified text block");
        break;
    }
    }
}
