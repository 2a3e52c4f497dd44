// The whole road of a game file: the bytes are scanned as a file, then every
// indexed game is read into the game text window, verified, played onto the
// board and exported in every format.
// Properties: the index covers every byte that is not blank between games;
// a game's byte range reads back exactly its text; errors name places inside
// the text; the plies replay to the same position; every export reads back to
// the same plies.
#include <cstring>
#include <string>

#include "fuzzsupport.h"
#include "formats/classify.h"
#include "store/filestyle.h"
#include "store/gfile.h"
#include "memory/memoryedit.h"

using namespace fuzz;

namespace {

// Games past this many are scanned but not played: the road of one game is
// what is exercised, and a file of hundreds of tiny games would only be slow.
constexpr int MAXPLAYED = 8;
// Each game is read back from two ways of export, a different pair for each
// game; fuzz_movetext reads one game back from all of them.
constexpr int WAYSPERGAME = 2;

// The bytes outside every game: a UTF-8 byte-order mark at the start, blanks
// and line ends between games, DOS end-of-file bytes at the end (a run of
// them ends the file at its first, as the scan reads it; a save writes none).
void zCheckIndex(const std::string& bytes) {
    std::size_t covered = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    bool cut = false;
    for (int n = 1; n <= gfile.ngames; ++n) {
        const tagTextGame* e = zInxEntry(n);
        const std::string where = "game " + std::to_string(n) + " at " + std::to_string(e->startpos) + " size " +
                                  std::to_string(e->size) + " of\n" + zShow(bytes);
        FUZZ_CHECK(e->startpos >= 0 && e->size >= 0, where);
        const std::size_t start = static_cast<std::size_t>(e->startpos);
        const std::size_t end = start + static_cast<std::size_t>(e->size);
        FUZZ_CHECK(start >= covered && end <= bytes.size(), where);
        if (!cut) {
            for (std::size_t i = covered; i < start; ++i) {
                FUZZ_CHECK(zIsBlank(bytes[i]), where + "\nbyte " + std::to_string(i) + " belongs to no game");
            }
        }
        cut = e->status & GAME_CUT;
        covered = end;
    }
    // A run of DOS end-of-file bytes ends the file.
    std::size_t end = bytes.size();
    while (end > covered && bytes[end - 1] == '\x1A') --end;
    if (!cut) {
        for (std::size_t i = covered; i < end; ++i) {
            FUZZ_CHECK(zIsBlank(bytes[i]), "byte " + std::to_string(i) + " after the last game belongs to no game:\n" +
                                               zShow(bytes));
        }
    }
}

// The index as the list shows it.
std::string zEntries() {
    std::string out = std::to_string(gfile.ngames) + " games, " + std::to_string(gfile.readonly) + "\n";
    for (int n = 1; n <= gfile.ngames; ++n) {
        const tagTextGame* e = zInxEntry(n);
        out += std::to_string(e->startpos) + "+" + std::to_string(e->size) + " " + std::to_string(e->status) + " " +
               std::to_string(e->gameresult) + " " + std::string(e->gline, strnlen(e->gline, sizeof e->gline)) + "\n";
    }
    return out;
}

// The scan's quick path gives the index the readers give.
void zCheckQuickScan(const std::string& path, const std::string& bytes) {
    const std::string quick = zEntries();
    gfile.quickScan = false;
    gfile.zReadFile(path.c_str());
    gfile.quickScan = true;
    const std::string readers = zEntries();
    FUZZ_CHECK(quick == readers, "the quick scan indexed\n" + quick + "the readers\n" + readers + "of\n" + zShow(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session& s = Session::get();
    s.reset();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = zWriteTemp("games.pgn", data, size);
    // A file holding a NUL byte is no text file: opening it is refused whole.
    if (bytes.find('\0') != std::string::npos) {
        FUZZ_CHECK(gfile.zReadFile(path.c_str()) == 1, "a file with NUL bytes was opened: " + path);
        return 0;
    }
    FUZZ_CHECK(gfile.zReadFile(path.c_str()) != 1, "the scan could not open " + path);
    zCheckIndex(bytes);
    zCheckQuickScan(path, bytes);

    for (int n = 1; n <= gfile.ngames && n <= MAXPLAYED; ++n) {
        const tagTextGame e = *zInxEntry(n);
        if (gfile.zReadGame(n) != 0) continue;
        // The window shows the game's bytes in UTF-8 (from the file's
        // encoding) with its line ends; the text buffer ends a text at its first NUL.
        std::string text = bytes.substr(static_cast<std::size_t>(e.startpos), static_cast<std::size_t>(e.size));
        text.resize(strnlen(text.c_str(), text.size()));
        text = zGameToWindow(text, filestyle.source);
        FUZZ_CHECK(s.edit().text() == platform::zToCrLf(text),
                   "game " + std::to_string(n) + " reads back as\n" + zShow(s.edit().text()) + "\ninstead of\n" +
                       zShow(text));
        zCheckErrorsInText(s.edit());

        const tagPlayed played = zPlayWindow();
        zCheckErrorsInText(s.edit());
        if (!played.verified) continue;
        zCheckReplay(played);
        zCheckExports(played, WAYSPERGAME * (n - 1), WAYSPERGAME);
    }
    return 0;
}
