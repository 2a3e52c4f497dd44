// One game text in the game text window: the header readers, the move-section
// reader and the verifier, then the play-through and the export writers.
// Properties: errors name places inside the text; the stored moves fit their
// slots; the plies replay to the same position; every export reads back to
// the same plies; verifying the same text again gives the same game.
#include <cstring>
#include <string>

#include "fuzzsupport.h"
#include "ereport.h"
#include "store/gfile.h"
#include "formats/movesection.h"

using namespace fuzz;

namespace {

void zCheckMoveTables(const std::string& text) {
    FUZZ_CHECK(normal.nmoves >= 0 && normal.nmoves <= MAXMOVENO, "nmoves " + std::to_string(normal.nmoves));
    // The tables hold the moves stored and no slot beyond them.
    FUZZ_CHECK(nwhite.zSize() <= normal.nmoves + 1 && nblack.zSize() <= normal.nmoves + 1,
               "move slots past nmoves " + std::to_string(normal.nmoves) + ":\n" + zShow(text));
    const MoveSlots& w = nwhite;
    const MoveSlots& b = nblack;
    for (int k = 0; k < w.zSize() || k < b.zSize(); ++k) {
        FUZZ_CHECK(memchr(w[k], '\0', MOVESLOT) && memchr(b[k], '\0', MOVESLOT),
                   "move slot " + std::to_string(k) + " without its end:\n" + zShow(text));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session& s = Session::get();
    s.reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    s.edit().setText(text);
    const tagPlayed played = zPlayWindow();
    zCheckErrorsInText(s.edit());
    zCheckMoveTables(text);
    const int errors = ZGETERRORCOUNT();
    if (!played.verified) return 0;
    zCheckReplay(played);
    zCheckExports(played);

    // The same text once more, after other games went through the window:
    // nothing of them may stay behind.
    s.edit().setText(text);
    const tagPlayed again = zPlayWindow();
    FUZZ_CHECK(again.plies == played.plies && again.fen == played.fen && ZGETERRORCOUNT() == errors,
               "verified again differently:\n" + zShow(text));
    return 0;
}
