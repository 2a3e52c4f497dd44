#include "classify.h"
#include "ereport.h"
#include "gfile.h"
#include "gtextlines.h"
#include "gtextview.h"
#include "host.h"
#include "parse.h"
#include "readline.h"
#include "tagbook.h"

int zVerifyGameSyntax(int record_errors) {
    zGtextReset();
    char* line = scandata.line;
    int& len = scandata.len;
    int got;
    do {
        got = zReadLine(FROMEDIT, line, len);
    } while (got && len == 0);
    if (!got) return 1;

    GameFormat format;
    if (!zIsStartOfGame(line, format)) {
        zSetStatusFormat("UNK");
        ZNORMALERASE(&normal);
        platform::host().beep();
        return 1;
    }
    ZRESETERRORCOUNT();
    zParseGame(FROMEDIT, record_errors, format);
    // Header only for now: the move-section reader and the ECO look-up join here.
    normal.ngerrors = static_cast<int16_t>(ZGETERRORCOUNT());
    if (normal.ngerrors > 0) platform::host().beep();
    zSetStatusFormat(zFormatText(normal.format));
    return 0;
}
