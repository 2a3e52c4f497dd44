// Translating a move text against only the plays it can name: the readers
// narrow their list through zNamedPlays. A text that fails here is read again
// by the caller against the whole list, which says why (and keeps right a
// reader that does not narrow its list).
#include "erepmove.h"
#include "notaconv.h"
#include "notareaders.h"

namespace notaconv {

namespace {

PlaySource SOURCE = nullptr;
void* SOURCECONTEXT = nullptr;
tagPlay NAMED[MAXGPLAYS];  // the part of the list a reader asked for
int NNAMED = 0;

}  // namespace

void zNamedPlays(uint64_t from, uint64_t to, int& nplays, tagPlay*& plays) {
    if (!SOURCE) return;
    NNAMED = SOURCE(SOURCECONTEXT, from, to, NAMED);
    nplays = NNAMED;
    plays = NAMED;
}

}  // namespace notaconv

using namespace notaconv;

int ZTRANSLATEMOVE(Game* board, int color, tagPlay& play, PlaySource source, void* context, const char* strin) {
    if (!source) return 0;
    SOURCE = source;
    SOURCECONTEXT = context;
    NNAMED = 0;
    QUIET = 1;
    int playi = 0;
    const int named = ZTRANSLATEPLAYTOXY(nullptr, board, color, playi, 0, NAMED, strin, 0);
    SOURCE = nullptr;
    QUIET = 0;
    if (!named || playi < 1 || playi > NNAMED) return 0;
    play = NAMED[playi];
    return 1;
}
