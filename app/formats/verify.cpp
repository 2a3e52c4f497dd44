#include <vector>

#include "classify.h"
#include "eco.h"
#include "ereport.h"
#include "gfile.h"
#include "gtextlines.h"
#include "gtextview.h"
#include "host.h"
#include "movesection.h"
#include "parse.h"
#include "readline.h"
#include "tagbook.h"

namespace {

// The header readers count lines from the game's first line; the window counts
// from its own first line. Moves the header's line numbers by the empty lines
// in front of the game, so that every line number names a line of the window.
void zShiftHeaderLines(int offset) {
    if (offset <= 0) return;
    if (normal.mstart > 0) normal.mstart = static_cast<int16_t>(normal.mstart + offset);
    std::vector<tagError_Record> kept;
    for (int i = 1; i <= ZGETERRORCOUNT(); ++i) kept.push_back(*ZGETERRORRECORD(i));
    ZRESETERRORCOUNT();
    for (const tagError_Record& e : kept) {
        ZRECORDERROR(e.origin, e.left, e.inpt, e.inchar, e.lineno + offset, e.colno, e.entry, e.recover_entry);
    }
}

}  // namespace

int zVerifyGameSyntax(int record_errors) {
    zGtextReset();
    char* line = scandata.line;
    int& len = scandata.len;
    int got;
    int first = 0;   // window line of the game's first line
    do {
        got = zReadLine(FROMEDIT, line, len);
        ++first;
    } while (got && len == 0);
    if (!got) return 1;

    // Nothing of the game verified before may survive into this text: not its
    // moves and comment marks, nor its errors, which name lines of its text.
    zClearMoveSection();
    ZRESETERRORCOUNT();
    GameFormat format;
    if (!zIsStartOfGame(line, format)) {
        zSetStatusFormat("UNK");
        ZNORMALERASE(&normal);
        normal.mstart = 0;
        platform::host().beep();
        return 1;
    }
    zParseGame(FROMEDIT, record_errors, format);
    zShiftHeaderLines(first - 1);
    if (normal.mstart > 0) {
        // The move section is always checked with its errors recorded.
        char mline[MAXLINE];
        if (!zGtextGoGetLine(normal.mstart, mline, MAXLINE)) mline[0] = '\0';
        zReadMoveSection(mline, 1);
    }
    normal.ngerrors = static_cast<int16_t>(ZGETERRORCOUNT());
    if (normal.ngerrors > 0) platform::host().beep();
    ZUPDATEECO(&normal);
    zSetStatusFormat(zFormatText(normal.format));
    return 0;
}
