#pragma once
// The open game file and its index: scanning a file into one index entry per
// game, the entries' status, reading one game back into the game text window,
// the two status lines that describe the file, the edits of the game list
// (gfileedit.cpp) and opening, closing and saving (gfilesave.cpp).
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "chess.h"
#include "config.h"
#include "editcontrol.h"
#include "global.h"
#include "store/memblock.h"
#include "store/textbuf.h"
#include "formats/hrecord.h"
#include "normal.h"
#include "store/openfile.h"
#include "formats/textstream.h"

// The longest text a game held in memory may have: a save may add a line end,
// the empty line after the game and an end mark "*", and the game must still
// be one the program shows.
constexpr int kMostStored = MAXGAMETEXT - 8;
// The longest span an entry's size holds; a longer game is recorded cut.
constexpr long kMostIndexed = INT32_MAX;
constexpr int MAXFNAME = PATH_MAX;         // file names are real paths, kept as given

// Status flags of an index entry.
// GAME_CUT: the scan recorded only the first kMostIndexed bytes of a longer game.
// GAME_HUGE: a game of the file longer than MAXGAMETEXT, indexed whole: it is
// saved byte for byte but never shown or changed.
enum : uint8_t { GAME_GONE = 1, GAME_DELETED = 2, GAME_ADDED = 4, GAME_EDITED = 8, GAME_CUT = 16, GAME_HUGE = 32 };

// What File Save returns. Save on a new file returns what Save As returns,
// so a caller sees 2 for "busy" from one and "no games" from the other.
enum SaveResult : int {
    SAVE_DONE = 0,
    SAVE_NOFILE = 1,       // no file is open
    SAVE_BUSY = 2,         // a scan or save is running
    SAVE_UNMODIFIED = 3,   // nothing to save
    SAVE_FAILED = 4,       // failed or cancelled
    SAVE_READONLY = 5,
};
// What opening and scanning a file returns.
enum ReadFileResult : int {
    READ_DONE = 0,      // the whole file was indexed
    READ_FAILED = 1,    // it could not be opened (said in a message)
    READ_PARTIAL = 2,   // the scan stopped early: the file is read-only
};
// What File Save As returns.
enum SaveAsResult : int {
    SAVEAS_DONE = 0,
    SAVEAS_NOFILE = 1,     // no file is open
    SAVEAS_NOGAMES = 2,    // the list is empty
    SAVEAS_CANCELLED = 3,  // the dialog was cancelled
    SAVEAS_FAILED = 4,     // failed or cancelled, or a scan or save is running
};

// Why a file is opened: to edit it (it is locked against a second writer,
// or opened read-only when another program holds it) or only to read it.
enum OpenFor { FOR_EDIT, FOR_READING };

// One index entry: 60 bytes a game (packed: a million games take 60 MB).
#pragma pack(push, 4)
struct tagTextGame {
    int64_t startpos = 0;    // offset of the game's first byte in the file; -1 for a game held in memory
    int32_t size = 0;        // bytes of the game's text
    HBLOCK hBlock = 0;       // memory block with the text, 0 when it is in the file
    uint8_t status = 0;
    GameResult gameresult = GRUNK;
    char gline[40] = {};     // display line: "White - Black", at most 39 characters
};
#pragma pack(pop)
static_assert(sizeof(tagTextGame) <= 64, "an index entry takes at most 64 bytes");

class Gfile {
public:
    char filename[MAXFNAME];
    TextStream ifs;          // open only while a scan runs, on the open file
    int64_t lastpos;         // offset of the line read last
    int16_t CANCELIO;        // set by Cancel; the running scan or save stops before its next game
    int16_t modified;
    int16_t readonly;
    int16_t readcc;          // 0 complete, 1 stopped when memory ran out, 3 cancelled
    FileState state;
    int32_t ngames;
    int64_t fsize;           // the size the status line shows
    tagWhere Wfopen;
    unsigned hindex;         // non-zero once the index exists
    int32_t selgame;         // -1 when none
    // When set, the scan adds each game's format (GameFormat) to it: corvane-cli's listing.
    std::vector<uint8_t>* scanFormats = nullptr;
    // The scan reads plain PGN games by its quick path (formats/quickpgn.h);
    // off, the readers read every game (tests compare the two).
    bool quickScan = true;

    Gfile();
    ~Gfile();
    Gfile(const Gfile&) = delete;
    Gfile& operator=(const Gfile&) = delete;

    // Opens and scans fname. The file stays open, and its games are read from
    // it, until another file is opened, a save replaces it or the store is reset.
    ReadFileResult zReadFile(const char* fname, OpenFor why = FOR_EDIT);
    int zFindGames();
    void zCloseGameFile();

    // Shows game gamei in the game text window; 0 when a text was shown.
    int zReadGame(int gamei);
    // Reads n bytes at pos of the open file (whatever became of its name):
    // the number read, -1 when no file is open or reading failed.
    long zReadAt(long pos, char* buf, long n) const { return file_.readAt(pos, buf, n); }
    // The open file, for a pass that reads every game through a BlockReader.
    const OpenFile& zOpenFile() const { return file_; }
    // Whether the open file is still as it was read, and still under filename.
    FileCheck zCheckFile() const;
    void zSetModified(int on);
    void zUpdateMsg1();
    void zUpdateMsg2();

    void zSetDeleted(int gamei, int on);
    void zSetEdited(int gamei, int on);
    void zSetAdded(int gamei, int on);
    int zIsGone(int gamei);
    int zIsDeleted(int gamei);
    int zIsAdded(int gamei);
    int zIsEdited(int gamei);

    // Back to the state of a new program: no file, no games, blocks freed.
    void zReset();

    // Whether the index is sound: the entries of games in the file lie inside
    // the file and share no byte (fileOrder: and stand in the file's order,
    // as after a scan or a save); a game held in memory has its block, of its
    // size; the flags agree with where each text is. The scan, every edit and
    // every save assert it; a false here is a fault of ours, not of the input.
    bool zIndexIsOk(bool fileOrder = false) const;

    // ---- edits of the game list: 1 on success, 0 when refused ----
    int zDeleteGame(int gamei);
    int zUndoGame(int gamei);
    // hgtext is the game text window's edit control: its text becomes a game
    // held in memory, and its header gives the entry's players and result.
    int zAddGame(platform::EditControl* hgtext);
    int zReplaceGame(platform::EditControl* hgtext);
    // Moves entry gamei to just before (AFTER 0) or just after (AFTER 1) gamej.
    int zMoveGame(int gamei, int gamej, int AFTER);
    int zBuildBlock(platform::EditControl* hgtext, int gamei, int& bsize);
    // Frees the memory blocks of all entries.
    void zDeAllocMemFile();
    // The file turns UTF-8: every memory block but that of game except is
    // converted; 0 (the file stays as it was) when one would be too long.
    int zConvertBlocks(int except);

    // ---- the file: open, new, close, save ----
    int zOpenFileRequested();             // 1 when a file was opened
    int zOpenMRUFileRequested(const char* infile);
    int zNewFileRequested();              // 1 when a new file was started
    int zCloseFileRequested();            // 1 when the file was closed
    // Asks about unsaved changes; 0 when the caller must not go on.
    int zDisposeCurrentFile();
    // A SaveResult; a new file is saved as zSaveAsRequested saves it, with
    // its SaveAsResult.
    int zSaveFileRequested();
    // A SaveAsResult.
    int zSaveAsRequested();
    // Writes the games to destfile and makes the index refer to it; 1 on
    // success, 0 on failure or cancel.
    int zSaveFile(const char* destfile);

private:
    friend int zAllocGameIndex();
    friend tagTextGame* zInxEntry(int gamei);
    friend int zInxGrow(int gamei);
    std::vector<tagTextGame> index_;   // entry 0 unused; it grows with the games
    OpenFile file_;                    // the file the index's offsets point into
    int32_t savesel_ = -1;             // the selected game's number in the index a save wrote

    void zFreeBlocks();
    void zReserveIndex(long at);
    int zBusy() const { return state == READING || state == WRITING; }
    int zRefuseBusy();
    int zMayEdit();
    void zStartEmpty(FileState s, const char* name);
    void zCloseCurrent();
    int zOpenChosen(const char* name);
    int zWriteGames(int fd, const std::string& destfile, std::vector<tagTextGame>& out);
    void zTakeIndex(std::vector<tagTextGame>& out);
    int zSaveReplacing(const std::string& target, bool backup);
    int zRefuseFolder(const std::string& target, int err);
    bool zWriteInPlace(int fd, std::string& temp, const std::string& target, const struct stat& was, bool backup,
                       std::vector<tagTextGame>& out);
    bool offerSaveAs_ = false;   // the user asked to save under another name after a refused save
    bool zIncomplete() const;
    bool zHasFileGames() const;
    int zRefuseChanged(FileCheck how);
    bool zGamesStillThere() const;
    FileCheck zCheckFileForSave(bool saveAs);
    bool memoryOnly_ = false;   // a save writes only the games held in memory
    void zSetFlag(int gamei, uint8_t flag, int on);
    int zFlag(int gamei, uint8_t flag);
};

extern Gfile gfile;

// The index. Entries are numbered 1..gfile.ngames; the index grows with the
// file, as far as memory goes.
int zAllocGameIndex();
// Makes room for entry gamei: 0 when memory has run out (the index is as it was).
int zInxGrow(int gamei);
void zInxDefine(int gamei, HBLOCK hblock, long sp, int bs, int nm, GameResult gr, const char* wp, const char* bp);
// Entry gamei of the index (1..gfile.ngames, or one made room for), or nullptr.
tagTextGame* zInxEntry(int gamei);
// Asks for the pages of a large array of entries, filled front to back, in
// 2 MiB pieces where the system gives them: a few hundred page faults a
// million games instead of fifteen thousand.
void zAskLargePages(void* p, std::size_t bytes);
void zGetGlistInfo(int gamei, GameResult& gr, char* gl, int& fg, int& fe, int& fa, int& fd);

// The application's records, handed over by the main window at start-up:
// the file dialog gets them, the recent files give its starting directory,
// and hWmain hears command 523 after Save As. Either may be nullptr.
void zSetStoreParams(tagGlobalParams* global, Config* config);
tagGlobalParams* zStoreGlobal();
Config* zStoreConfig();

// The caption of the store's message boxes.
const char* zAppName();
// "Unable to open file" with the file name.
void zMsgOpenFail(const char* fname);

// Resets gfile, normal, the text buffer, the error list and the records given
// by zSetStoreParams (tests start from here).
void zResetStore();
