#pragma once
// The export writers: the game on the viewing board rewritten in PGN, NIC, NTR
// or bare move form, the header from the header record and the moves from the
// play list in the chosen notation and piece letters.
#include <string>
#include <string_view>

#include "chess.h"
#include "config.h"
#include "editcontrol.h"
#include "normal.h"

class Board;
struct MoveText;

constexpr int EXPORTLINE = 79;   // the running layout's line width
constexpr int EXPORTSLACK = 500; // room beyond the window's text

// The text of one export: lines ended by "\r\n", as many as fit in its size.
class ExportBuffer {
public:
    // Room for bufsize bytes (std::bad_alloc when there is none).
    explicit ExportBuffer(int bufsize);
    const std::string& zText() const { return text_; }

private:
    friend int zAddToBuffer(ExportBuffer& buf, const char* line);
    std::string text_;
    int bufsize_;
};

// Writes the game on board in format (header from hdr, moves from the play
// list up to board's last play) and puts the text into hwork, replacing its text.
// The notation comes from config; the piece letters are the play list's.
// columnar: 1 one move pair a line, 0 lines of at most 79 characters.
// moves: the text the game was played from, whose comments, glyphs and
// variations are written with it (nullptr: the moves alone).
void zExportGame(const Board& board, const Normal& hdr, platform::EditControl& hwork, GameFormat format,
                 const Config& config, int columnar, const MoveText* moves = nullptr);
// The same with the shown game's header record and move text, normal and movetext.
void zExportGame(const Board& board, platform::EditControl& hwork, GameFormat format, const Config& config, int columnar);

// The writers below append to buf.
// The move section of the game on board up to its last play nply; result from hdr.
// With moves that hold comments, glyphs or variations, they are written where
// they stand, each variation's moves in the notation and letters chosen.
void zExportMoveSection(ExportBuffer& buf, const Board& board, const Normal& hdr, GameFormat format, int COL,
                        const Config& config, const MoveText* moves = nullptr);
// A tag value as PGN writes it: a quote and a backslash escaped with a backslash.
std::string zPgnEscape(std::string_view value);
// "[tname \"tvalue\"]", tvalue escaped; nothing when mandatory is 0 and tvalue is empty.
void zPutTagPair(ExportBuffer& buf, int mandatory, const char* tname, const char* tvalue);
// The result token of format for result.
std::string zGetResultString(GameFormat format, GameResult result);
// Removes every lower-case x from a move text, in place.
void zConvertToNIC(char* strplay);
// Appends line and "\r\n" when they fit; 1 when appended, 0 when the buffer
// is full.
int zAddToBuffer(ExportBuffer& buf, const char* line);
