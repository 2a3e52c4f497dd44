#include "store/gfile.h"
#include "store/filestyle.h"
#include "store/gfilter.h"

#include <sys/mman.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/classify.h"
#include "ereport.h"
#include "fixedstr.h"
#include "store/fnames.h"
#include "global.h"
#include "store/glistview.h"
#include "store/openreason.h"
#include "store/savesteps.h"
#include "store/gtextview.h"
#include "host.h"
#include "formats/parse.h"
#include "formats/quickpgn.h"
#include "formats/readline.h"
#include "tagbook.h"
#include "store/textbuf.h"

Gfile gfile;

namespace {

tagGlobalParams* lpglobal = nullptr;
Config* lpconfig = nullptr;

// A game of the last scan was longer than an entry can record: saving the
// file under its own name would drop the rest of that game.
bool gameCut = false;
// A game of the last scan is longer than the program shows: the file is read-only.
bool gameHuge = false;

// The check of a file's bytes (NUL bytes, encoding) that rides on the scan's
// own read of the file, where no file is open that a refusal would have to
// give back: the file is then read once, not twice. The scan completes it
// before anything of it shows (a message, the readers' error list, the header
// record), reading the bytes it has not read yet.
struct RideCheck {
    bool on = false;
    bool done = false;
    long covered = 0;   // the bytes from the file's start that check has seen
    int err = 0;        // errno of a failed read
    ByteCheck check;
};
RideCheck ride;

// Scan result: the file failed the check that rode on the scan.
constexpr int kScanRefused = 4;

// "game too big", with the game and the limit it is over.
std::string zTooBigText(int gamei) {
    return "game too big: game " + std::to_string(gamei) + " is longer than " + std::to_string(MAXGAMETEXT) +
           " bytes.\r\nIt is kept as it is, but cannot be shown or changed, and the file is opened read-only.";
}

}  // namespace

void zSetStoreParams(tagGlobalParams* global, Config* config) {
    lpglobal = global;
    lpconfig = config;
}

tagGlobalParams* zStoreGlobal() { return lpglobal; }
Config* zStoreConfig() { return lpconfig; }

const char* zAppName() {
    static const tagGlobalParams defaults;
    return lpglobal ? lpglobal->szappname : defaults.szappname;
}

void zMsgOpenFail(const char* fname) {
    const int err = errno;
    platform::host().beep();
    platform::host().messageBox(zWithReason(fname ? fname : "", zSystemReason(err)), "Unable to open file",
                                platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// ---- the index ----

int zAllocGameIndex() {
    try {
        // Entry 0 is unused; the others come as the games do.
        std::vector<tagTextGame>(1).swap(gfile.index_);
    } catch (const std::bad_alloc&) {
        platform::host().beep();
        platform::host().messageBox("hindex alloc failed", "", platform::MB_OK);
        return 0;
    }
    gfile.hindex = 1;
    return 1;
}

int zInxGrow(int gamei) {
    if (gamei < 1) return 0;
    const auto want = static_cast<std::size_t>(gamei) + 1;
    if (gfile.index_.size() >= want) return 1;
    try {
        gfile.index_.resize(want);
    } catch (const std::bad_alloc&) {
        return 0;
    } catch (const std::length_error&) {
        return 0;
    }
    return 1;
}

tagTextGame* zInxEntry(int gamei) {
    if (gamei < 1 || static_cast<std::size_t>(gamei) >= gfile.index_.size()) return nullptr;
    return &gfile.index_[static_cast<std::size_t>(gamei)];
}

void zInxDefine(int gamei, HBLOCK hblock, long sp, int bs, int, GameResult gr, const char* wp, const char* bp) {
    // The scan and the edits make room first, and say so when there is none.
    tagTextGame* e = zInxGrow(gamei) ? zInxEntry(gamei) : nullptr;
    if (!e) return;
    e->hBlock = hblock;
    e->startpos = sp;
    e->size = bs;
    e->gameresult = gr;
    e->status = 0;
    // "White - Black", as far as the line's cut looks (one byte past its room).
    char text[sizeof e->gline + 1];
    std::size_t n = 0;
    const auto add = [&](const char* s) {
        if (!s) return;
        const std::size_t k = strnlen(s, sizeof text - n);
        std::memcpy(text + n, s, k);
        n += k;
    };
    add(wp);
    add(" - ");
    add(bp);
    zCopyText(e->gline, sizeof e->gline, std::string_view(text, n));
}

bool Gfile::zIndexIsOk(bool fileOrder) const {
    if (ngames < 0) return false;
    if (ngames > 0 && index_.size() < static_cast<std::size_t>(ngames) + 1) return false;
    if (state == CLOSED && ngames != 0) return false;
    const long filesize = file_.isOpen() ? static_cast<long>(file_.size()) : -1;
    constexpr uint8_t known = GAME_GONE | GAME_DELETED | GAME_ADDED | GAME_EDITED | GAME_CUT | GAME_HUGE;
    std::vector<std::pair<long, long>> spans;   // [start, end) of the games in the file
    for (int n = 1; n <= ngames; ++n) {
        const tagTextGame& e = index_[static_cast<std::size_t>(n)];
        if (e.status & ~known) return false;
        if (e.hBlock) {
            // Held in memory, added or changed, until a save writes it.
            if (e.startpos != -1 || (e.status & (GAME_CUT | GAME_HUGE)) || e.size < 1) return false;
            // Its size is the text's, and no more than a stored game may have.
            const long length = zBlockText(e.hBlock) ? zBlockLength(e.hBlock) : -1;
            if (length < 1 || e.size != length || length > kMostStored) return false;
        } else {
            if (e.status & (GAME_ADDED | GAME_EDITED)) return false;
            if (e.startpos < 0 || e.size < 0) return false;
            if (!(e.status & GAME_HUGE) != (e.size <= MAXGAMETEXT)) return false;
            if (filesize < 0 || e.startpos + static_cast<long>(e.size) > filesize) return false;
            // Copies: the entry's fields are packed and may not be bound to a reference.
            const long start = e.startpos;
            if (fileOrder && !spans.empty() && start < spans.back().second) return false;
            spans.emplace_back(start, start + static_cast<long>(e.size));
        }
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t k = 1; k < spans.size(); ++k) {
        if (spans[k].first < spans[k - 1].second) return false;
    }
    return true;
}

void zGetGlistInfo(int gamei, GameResult& gr, char* gl, int& fg, int& fe, int& fa, int& fd) {
    if (gamei < 1 || gamei > gfile.ngames) return;
    const tagTextGame* e = zInxEntry(gamei);
    if (!e) return;
    gr = e->gameresult;
    if (gl) zCopyBounded(gl, sizeof e->gline, e->gline);
    fg = e->status & GAME_GONE;
    fe = e->status & GAME_EDITED;
    fa = e->status & GAME_ADDED;
    fd = e->status & GAME_DELETED;
}

// ---- Gfile ----

Gfile::Gfile()
    : filename{}, lastpos(0), CANCELIO(0), modified(0), readonly(0), readcc(0), state(CLOSED), ngames(0),
      fsize(0), Wfopen{}, hindex(0), selgame(-1) {}

Gfile::~Gfile() { zFreeBlocks(); }

void Gfile::zFreeBlocks() {
    for (int i = 1; i <= ngames; ++i) {
        if (tagTextGame* e = zInxEntry(i); e && e->hBlock) {
            zBlockFree(e->hBlock);
            e->hBlock = 0;
        }
    }
}

void Gfile::zReset() {
    zFreeBlocks();
    ifs.close();
    file_.close();
    filename[0] = '\0';
    lastpos = 0;
    CANCELIO = modified = readonly = readcc = 0;
    state = CLOSED;
    ngames = 0;
    fsize = 0;
    selgame = -1;
    if (!index_.empty()) zAllocGameIndex();
}

void Gfile::zCloseGameFile() { ifs.close(); }

ReadFileResult Gfile::zReadFile(const char* fname, OpenFor why) {
    // A save of the file that was interrupted while it wrote into the file is finished first.
    if (const std::string done = why == FOR_EDIT ? zFinishInterruptedSave(fname) : std::string(); !done.empty())
        platform::host().messageBox(done, zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    std::string reason = zCannotOpenByStat(fname);
    OpenFile opened;
    if (reason.empty() && std::strlen(fname) >= sizeof filename) reason = zSystemReason(ENAMETOOLONG);
    if (reason.empty() && !opened.open(fname)) reason = zSystemReason(errno);
    // NUL bytes and the encoding: with a file open, one read of the whole
    // file before the scan, since a refusal must leave that file as it was;
    // with none, the check rides on the scan's read.
    ride = RideCheck{};
    ride.on = reason.empty() && state == CLOSED;
    bool nul = false, utf8 = true;
    const auto examine = [&](int fd) {
        if (const int err = zExamineBytes(fd, nul, utf8)) reason = zSystemReason(err);
        else if (nul) reason = zNulReason();
    };
    if (reason.empty() && !ride.on) examine(opened.fd());
    const auto refuse = [&] {
        platform::host().messageBox(zWithReason(fname ? fname : "", reason), "unable to open file",
                                    platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return READ_FAILED;
    };
    if (!reason.empty()) return refuse();
    // The file open before lets go of its lock first: opening the same file
    // again must not find it held.
    file_.take(opened);
    const bool held = why == FOR_EDIT && !file_.lock();
    if (held && ride.on) {
        // Its message comes only for a file that is opened.
        ride.on = false;
        examine(file_.fd());
        if (!reason.empty()) {
            file_.close();
            return refuse();
        }
    }
    if (!ride.on) zExamineStyle(file_.fd(), utf8);
    if (!ifs.open(file_.fd())) {
        file_.close();
        platform::host().messageBox(fname, "unable to open file", platform::MB_OK);
        return READ_FAILED;
    }
    if (ride.on) {
        ifs.watch([](long at, const char* p, std::size_t n) {
            // Bytes read again after a seek were seen; past a gap the rest is read for the check.
            if (at > ride.covered || at + static_cast<long>(n) <= ride.covered) return;
            const auto seen = static_cast<std::size_t>(ride.covered - at);
            ride.check.see(p + seen, n - seen);
            ride.covered = at + static_cast<long>(n);
        });
    }
    char before[sizeof filename];
    std::memcpy(before, filename, sizeof filename);
    const ScanData scanBefore = scandata;
    const int16_t flagsBefore[] = {modified, readonly, readcc};
    const int64_t sizeBefore = fsize, lastBefore = lastpos;
    const int32_t selBefore = selgame;
    zCopyField(filename, fname);
    ngames = 0;
    // The index of the file before gives its memory back.
    zAllocGameIndex();
    if (!ride.on) zGtextClear();
    selgame = -1;
    fsize = ifs.size();
    ifs.skipBom();
    if (held) {
        platform::host().beep();
        platform::host().messageBox(std::string(filename) + "\r\nis in use by another copy of " + zAppName() +
                                        " or by corvane-cli edit.\r\nIt is opened read-only: its changes can "
                                        "be saved only under another name.",
                                    zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    }

    platform::host().setCursor(platform::CursorShape::Wait);
    zGlistPbarOn(fsize);
    modified = 0;
    readonly = 0;
    state = READING;
    zUpdateMsg1();
    zUpdateMsg2();

    ReadFileResult result = READ_DONE;
    const int cc = zFindGames();
    ifs.watch(nullptr);
    if (cc == kScanRefused) {
        // Back to no file, as if it had not been read.
        ifs.close();
        file_.close();
        zAllocGameIndex();
        std::memcpy(filename, before, sizeof filename);
        scandata = scanBefore;
        ngames = 0;
        modified = flagsBefore[0];
        readonly = flagsBefore[1];
        readcc = flagsBefore[2];
        fsize = sizeBefore;
        lastpos = lastBefore;
        selgame = selBefore;
        state = CLOSED;
        zUpdateMsg1();
        zUpdateMsg2();
        platform::host().setCursor(platform::CursorShape::Arrow);
        zGlistPbarOff();
        zGlistIndexRenewed();
        reason = ride.err ? zSystemReason(ride.err) : zNulReason();
        return refuse();
    }
    if (ride.on) {
        zExamineStyle(file_.fd(), ride.check.utf8());
        zGtextClear();
    }
    readcc = static_cast<int16_t>(cc);
    if (readcc != 0) {
        fsize = scandata.fs;
        readonly = 1;
        result = READ_PARTIAL;
    }
    // A backup is never saved under its own name, and a file another copy
    // holds is not written by this one.
    if (gameCut || gameHuge || held || zIsBackupFile(filename) || zNoWritePermission(filename)) readonly = 1;

    state = OPENED;
    zUpdateMsg1();
    zUpdateMsg2();
    zCloseGameFile();
    platform::host().setCursor(platform::CursorShape::Arrow);
    zGlistPbarOff();
    zGlistGoTop();
    zGlistIndexRenewed();
    if (platform::host().isMainMinimized()) {
        platform::host().beep();
        platform::host().flashMain(3);
    }
    assert(zIndexIsOk(true));
    return result;
}

int Gfile::zFindGames() {
    ngames = 0;
    scandata.done = 800;
    scandata.fs = 0;
    CANCELIO = 0;
    gameCut = gameHuge = false;
    if (scanFormats) scanFormats->clear();
    char* line = scandata.line;
    int& len = scandata.len;
    FileLineSource src(ifs);
    // Each game's header, for its index entry; the header record holds the
    // last one parsed when the scan ends, however it ends.
    Normal hdr;
    bool parsed = false;
    // The last game read by the quick path, read again by the readers at the
    // end for the header record: where it begins, and the line before it.
    long quickStart = -1;
    int quickLine = 0;
    const auto zKeepLast = [&] {
        if (quickStart >= 0) {
            // Read again by the readers: the record gets every field, and the
            // error list the errors, that they give it.
            const ScanData kept = scandata;
            FileLineSource again(ifs);
            again.zCountLinesRead(quickLine);
            GameFormat format;
            if (ifs.seek(quickStart) && zReadLine(again, line, len) && len > 0 && zIsStartOfGame(line, format)) {
                zParseGame(again, hdr, zShownErrors(), line, len, 0, format);
                parsed = true;
            }
            scandata = kept;
        }
        if (parsed) normal = hdr;
    };
    // The check that rides on the scan, completed: false when the file failed it.
    const auto zPassed = [&] {
        if (!ride.on) return true;
        if (!ride.done) {
            ifs.watch(nullptr);
            ride.err = zExamineRest(file_.fd(), ride.covered, ride.check);
            ride.done = true;
        }
        return !ride.err && !ride.check.nul();
    };
    while (!ifs.eof() && !CANCELIO) {
        platform::host().pumpEvents();
        if (CANCELIO) break;
        QuickGame quick;
        const int before = src.physline;
        const bool isQuick = quickScan && src.endsLine && zQuickPgnGame(ifs, hdr, quick);
        GameFormat format = GFPGN;
        if (isQuick) {
            src.zCountLinesRead(quick.lines);
            scandata.done += quick.textBytes;
            lastpos = quick.start;
        } else {
            // The source hands a line of blanks over as an empty line.
            if (!zReadLine(src, line, len) || len == 0) continue;
            lastpos = src.lastpos;
            zIsStartOfGame(line, format);
        }
        zGlistPbarPos(scandata.done / 800);
        // The readers leave their errors in the list.
        if (!isQuick && !zPassed()) return kScanRefused;
        if (!zInxGrow(ngames + 1)) {
            if (!zPassed()) return kScanRefused;
            // What was read stays listed; the file is not saved over with part of it.
            platform::host().beep();
            platform::host().messageBox("Memory is full: " + std::to_string(ngames) + " games of\r\n" + filename +
                                            "\r\nwere read. The file is opened read-only to protect it.",
                                        zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
            zKeepLast();
            return 1;
        }
        ++ngames;
        const long start = lastpos;
        if (ngames == 4096) zReserveIndex(start);
        if (scanFormats) scanFormats->push_back(static_cast<uint8_t>(format));
        if (isQuick) {
            hdr.gameresult = quick.result;
            quickStart = quick.start;
            quickLine = before + quick.emptyBefore;
            parsed = false;
        } else {
            zParseGame(src, hdr, zShownErrors(), line, len, 0, format);
            quickStart = -1;
            parsed = true;
        }
        long span = ifs.tell() - start;
        const bool cut = span > kMostIndexed;
        if ((cut || span > MAXGAMETEXT) && !zPassed()) return kScanRefused;
        if (cut) {
            platform::host().beep();
            platform::host().messageBox("game too big", zAppName(), platform::MB_OK);
            span = kMostIndexed;
            gameCut = true;
        }
        const bool huge = !cut && span > MAXGAMETEXT;
        if (huge) {
            platform::host().beep();
            platform::host().messageBox(zTooBigText(ngames), zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
            gameHuge = true;
        }
        scandata.fs += span;
        zInxDefine(ngames, 0, start, static_cast<int>(span), hdr.nmoves, hdr.gameresult, hdr.white_player,
                   hdr.black_player);
        if (cut) zSetFlag(ngames, GAME_CUT, 1);
        if (huge) zSetFlag(ngames, GAME_HUGE, 1);
    }
    zGlistPbarPos(scandata.done / 800);
    if (!zPassed()) return kScanRefused;
    zKeepLast();
    // A grown index gives back what it took beyond its games.
    try {
        if (index_.capacity() > index_.size() + index_.size() / 16) index_.shrink_to_fit();
    } catch (const std::bad_alloc&) {
    }
    return CANCELIO ? 3 : 0;
}

void zAskLargePages(void* p, std::size_t bytes) {
    constexpr std::uintptr_t kLarge = std::uintptr_t{1} << 21;
    const auto from = (reinterpret_cast<std::uintptr_t>(p) + kLarge - 1) & ~(kLarge - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(kLarge - 1);
    if (p && to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

// Room for as many games as the rest of the file holds at the size of those
// read so far: the index is not copied as it grows, and holds little more
// than its games.
void Gfile::zReserveIndex(long at) {
    if (at <= 0 || fsize <= at) return;
    const double each = static_cast<double>(at) / (ngames - 1);
    const double more = static_cast<double>(fsize - at) / each;
    const auto want = static_cast<std::size_t>(ngames + more * 1.02 + 16);
    try {
        if (want > index_.capacity()) index_.reserve(want);
    } catch (const std::exception&) {
        // It grows game by game as far as memory goes.
    }
    zAskLargePages(index_.data(), index_.capacity() * sizeof(tagTextGame));
}

int Gfile::zReadGame(int gamei) {
    if (gamei < 1 || gamei > ngames) {
        platform::host().beep();
        return 1;
    }
    tagTextGame* e = zInxEntry(gamei);
    // Games 1..ngames have entries once a file is scanned.
    assert(e);
    if (!e) {
        platform::host().beep();
        return 1;
    }
    selgame = gamei;
    zGtextClear();
    if (e->status & GAME_DELETED) return 1;
    if (e->status & (GAME_HUGE | GAME_CUT)) {
        platform::host().beep();
        platform::host().messageBox(zTooBigText(gamei), zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return 1;
    }
    // The window shows every game in UTF-8, whatever the file's encoding.
    if (e->hBlock) {
        const char* held = zBlockText(e->hBlock);
        if (!held) return 1;
        const std::string shown = zToUtf8(held, filestyle.encoding);
        if (!zBytesToBuffer(shown.data(), static_cast<int>(shown.size()))) return 1;
    } else {
        // Offsets into a file that another program wrote since are not this game any more.
        if (const FileCheck how = zCheckFile(); how == FILE_CHANGED) {
            zRefuseChanged(how);
            return 1;
        }
        std::string bytes(static_cast<std::size_t>(std::max<int32_t>(e->size, 0)), '\0');
        const long got = file_.readAt(e->startpos, bytes.data(), static_cast<long>(bytes.size()));
        if (got < 0) {
            zMsgOpenFail(filename);
            return 1;
        }
        bytes.resize(static_cast<std::size_t>(got));
        const std::string shown = zGameToWindow(bytes, filestyle.source);
        if (!zBytesToBuffer(shown.data(), static_cast<int>(shown.size()))) return 1;
    }
    zGtextShowBuffer(1);
    zVerifyGameSyntax(1);
    zSetStatusModified(0);
    return 0;
}

FileCheck Gfile::zCheckFile() const {
    if (state == NEW || state == CLOSED) return FILE_SAME;
    return file_.check(filename);
}

void Gfile::zSetModified(int on) { modified = static_cast<int16_t>(on); }

void Gfile::zUpdateMsg1() {
    std::string text;
    switch (state) {
    case OPENED: text = std::string(gfilter.zIsOn() ? "Found games of:  " : "Current file:  ") + filename; break;
    case NEW: text = gfilter.zIsOn() ? "Found games of a new file" : "New file"; break;
    case READING: text = std::string("Reading:  ") + filename; break;
    case WRITING: text = std::string("Saving:  ") + filename; break;
    case CLOSED: break;
    }
    zGlistSetmsg1(text.c_str());
}

void Gfile::zUpdateMsg2() {
    std::string text;
    if (state != CLOSED) {
        if (fsize < 0) fsize = 0;
        text = "Size: " + std::to_string(static_cast<unsigned long>(fsize));
        if (ngames >= 1) {
            text += " bytes,  ";
            text += gfilter.zIsOn() ? zFilterStatus(gfilter.zRows(), ngames) : "Games: " + std::to_string(ngames);
        }
        text += readonly ? ",  r/o" + zReadOnlyWhy() : ",  r/w";
        if (modified) text += ",  mod.";
    }
    zGlistSetmsg2(text.c_str());
}

void Gfile::zSetFlag(int gamei, uint8_t flag, int on) {
    if (tagTextGame* e = zInxEntry(gamei)) {
        if (on) {
            e->status |= flag;
        } else {
            e->status &= static_cast<uint8_t>(~flag);
        }
    }
}

int Gfile::zFlag(int gamei, uint8_t flag) {
    const tagTextGame* e = zInxEntry(gamei);
    return e ? (e->status & flag) : 0;
}

void Gfile::zSetDeleted(int gamei, int on) {
    tagTextGame* e = zInxEntry(gamei);
    if (!e) return;
    // The size moves only when the flag does, so that setting it twice does not count twice.
    if (!(e->status & GAME_DELETED) == !on) return;
    zSetFlag(gamei, GAME_DELETED, on);
    fsize += on ? -e->size : e->size;
}

void Gfile::zSetEdited(int gamei, int on) { zSetFlag(gamei, GAME_EDITED, on); }
void Gfile::zSetAdded(int gamei, int on) { zSetFlag(gamei, GAME_ADDED, on); }
int Gfile::zIsGone(int gamei) { return zFlag(gamei, GAME_GONE); }
int Gfile::zIsDeleted(int gamei) { return zFlag(gamei, GAME_DELETED); }
int Gfile::zIsAdded(int gamei) { return zFlag(gamei, GAME_ADDED); }
int Gfile::zIsEdited(int gamei) { return zFlag(gamei, GAME_EDITED); }

void zResetStore() {
    gfile.zReset();
    zNewFileStyle();
    normal.zErase();
    normal.mstart = 0;
    zFreeBuffer();
    scandata = ScanData{};
    ZRESETERRORCOUNT();
    lpglobal = nullptr;
    lpconfig = nullptr;
}
