#include "readline.h"

#include <cstring>

#include "gfile.h"
#include "gtextlines.h"

ScanData scandata;

int zReadLine(ReadFrom readfrom, char* line, int& len) {
    if (readfrom == FROMFILE) {
        if (gfile.ifs.eof() || !gfile.ifs.isOpen()) {
            line[0] = '\0';
            len = 0;
            return 0;
        }
        gfile.lastpos = gfile.ifs.tell();
        len = gfile.ifs.readPiece(line, MAXLINE - 1);
        if (len < 0) {
            len = 0;
            return 0;
        }
        scandata.done += len;
        ++normal.nglines;
        return 1;
    }
    int got = zGtextGetLine(line, MAXLINE);
    ++normal.nglines;
    if (!got) line[0] = '\0';
    len = static_cast<int>(strnlen(line, MAXLINE - 1));
    return got;
}
