#pragma once
// What the fuzz targets share: one session of the program's core without
// windows (memory host, game list and text window, board, play list), reset
// before every input, and the properties every road must keep. A property
// that does not hold aborts with a message, so libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board.h"
#include "board/boardview.h"
#include "chess.h"
#include "config.h"
#include "global.h"
#include "memory/memoryhost.h"
#include "store/memviews.h"

[[noreturn]] void zFuzzFail(const char* what, const std::string& detail);
#define FUZZ_CHECK(cond, detail)                     \
    do {                                             \
        if (!(cond)) zFuzzFail(#cond, (detail));     \
    } while (0)

namespace fuzz {

// The program's records and memory windows, set up once for the process.
struct Session {
    platform::MemoryHost host;
    MemoryViews views;
    MemoryBoardView boardview;
    Config config;
    tagGlobalParams global;
    std::string tmpdir;   // a directory of this process, removed at exit

    static Session& get();
    // Back to a program without a file: store, text window, play list, board,
    // recorded host events; notation SAN, English letters.
    void reset();
    platform::EditControl& edit() { return views.gtext.edit; }

private:
    Session();
};

// One ply as the board recorded it.
struct tagPlied {
    int fx, fy, tx, ty, promotion;
    bool operator==(const tagPlied&) const = default;
};

struct tagPlayed {
    int verified = 0;            // the window held a game
    int whole = 0;               // every stored move was played
    std::vector<tagPlied> plies; // plies made on the board, from the first
    std::string fen;             // the position reached
    tagStartPos start;           // the position played from
};

// Verifies the window's text as a selected game is verified and plays it onto
// the board as the Play command does.
tagPlayed zPlayWindow();

// Every error recorded by the last verification names a place inside the
// window's text: a physical line that exists and a column within it (or just
// past its end, where something is missing).
void zCheckErrorsInText(const platform::EditControl& edit);

// The plies on the board replay from the start position, each one legal
// where it is made, to the position on the board; stepping the board back
// to the start and forward again reaches that position too.
void zCheckReplay(const tagPlayed& played);

// The ways of writing a game that must read back to the same plies.
struct tagExportWay {
    GameFormat format;
    int columnar;
    const char* notation;
};
const std::vector<tagExportWay>& zExportWays();

// The game on the board exported in every way, each text verified and played
// again: the same plies, to the same position. The board and the window are
// left with the last export. Only count ways (0: all), from way first on,
// where a target checks many games.
void zCheckExports(const tagPlayed& played, int first = 0, int count = 0);

// Writes bytes to a file of the session's directory; returns its path.
std::string zWriteTemp(const std::string& name, const uint8_t* data, std::size_t size);
std::string zSlurpFile(const std::string& path);

// A short, printable excerpt of bytes for messages.
std::string zShow(const std::string& bytes);

}  // namespace fuzz
