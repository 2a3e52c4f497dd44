#include "formats/classify.h"
#include "eco.h"
#include "ereport.h"
#include "formats/gtextlines.h"
#include "formats/hrecord.h"
#include "host.h"
#include "formats/movesection.h"
#include "formats/parse.h"
#include "formats/readline.h"
#include "formats/variations.h"
#include "tagbook.h"

namespace {

// The readers count the game's lines from its first line; the window counts
// from its own first line. Moves the start of the move section by the empty
// lines in front of the game. (Errors name the window's physical lines already.)
void zShiftHeaderLines(int offset) {
    if (offset > 0 && normal.mstart > 0) normal.mstart = static_cast<int16_t>(normal.mstart + offset);
}

bool VERIFYVARIATIONS = true;

}  // namespace

void zSetVerifyVariations(bool on) { VERIFYVARIATIONS = on; }

VerifyResult zVerifyGameSyntax(int record_errors) {
    zGtextReset();
    LineSource& src = zGtextLines();
    char line[MAXLINE];
    int len = 0;
    int got;
    int first = 0;   // window line of the game's first line
    do {
        got = zReadLine(src, line, len);
        ++first;
    } while (got && len == 0);

    // Nothing of the game verified before may survive into this text: not its
    // moves and comment marks, nor its errors, which name lines of its text;
    // an empty window holds no game, and Play must not play the last one.
    zClearMoveSection();
    ZRESETERRORCOUNT();
    if (!got) {
        ZNORMALERASE(&normal);
        normal.mstart = 0;
        normal.nmoves = 0;
        return VERIFY_NOGAME;
    }
    GameFormat format;
    if (!zIsStartOfGame(line, format)) {
        zSetStatusFormat("UNK");
        ZNORMALERASE(&normal);
        normal.mstart = 0;
        platform::host().beep();
        return VERIFY_NOGAME;
    }
    zParseGame(src, normal, zShownErrors(), line, len, record_errors, format);
    zShiftHeaderLines(first - 1);
    if (normal.mstart > 0) {
        // The move section is always checked with its errors recorded.
        char mline[MAXLINE];
        if (!zGtextGoGetLine(normal.mstart, mline, MAXLINE)) mline[0] = '\0';
        zReadMoveSection(src, mline, 1);
        // The variations are played from where they branch: a move of one that
        // names no play is an error of the text, where it stands.
        if (VERIFYVARIATIONS && !movetext.notes.variations.empty())
            zCheckVariations(zVariationStart(normal), movetext, normal.nmoves, normal.lastcolor, zShownErrors());
    }
    normal.ngerrors = static_cast<int16_t>(ZGETERRORCOUNT());
    if (normal.ngerrors > 0) platform::host().beep();
    ZUPDATEECO(&normal);
    zSetStatusFormat(zFormatText(normal.format));
    return VERIFY_FOUND;
}
