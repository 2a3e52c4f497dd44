// Opening, starting, closing and saving the game file. A save writes every
// game that is not deleted, in index order, into a temporary file next to the
// target, and only a complete, flushed temporary file replaces the target:
// at no moment is there no file under the target's name, and a failed or
// cancelled save leaves the file on disk and the index as they were.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command.h"
#include "fixedstr.h"
#include "fnames.h"
#include "fopendlg.h"
#include "gfile.h"
#include "glistview.h"
#include "gtextview.h"
#include "host.h"
#include "shellview.h"

namespace {

// The file dialog's request record.
tagFileOpenSaveParams fos;

constexpr int CMD_ADDMRU = 523;   // main window: put gfile.filename at the top of the recent files

int zBox(const std::string& text, const std::string& caption, unsigned flags) {
    return platform::host().messageBox(text, caption, flags);
}

void zFailBox(const std::string& name, const char* caption) {
    platform::host().beep();
    zBox(name, caption, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// The most recently used file, "" when there is none.
std::string zRecentFile() {
    Config* config = zStoreConfig();
    return config ? std::string(zFieldView(config->mrulist[0])) : std::string();
}

int zRunDialog(OCFUNCTION f, const std::string& spec, const std::string& ext) {
    fos = tagFileOpenSaveParams{};
    fos.ocfunction = f;
    zCopyField(fos.FileSpecIn, spec);
    zCopyField(fos.FileExtIn, ext);
    return ZDOFOPENDLG(zStoreGlobal(), zStoreConfig(), gfile.Wfopen, &fos);
}

bool zExists(const std::string& name) {
    struct stat st;
    return ::lstat(name.c_str(), &st) == 0;
}

// A name that exists as something other than a regular file (a directory,
// a device) is never written over or removed.
bool zIsOther(const std::string& name) {
    struct stat st;
    return ::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Removes a file of ours; leaves alone whatever is not a regular file.
void zRemoveFile(const std::string& name) {
    struct stat st;
    if (::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(name.c_str());
}

// The temporary file for target: never the target itself nor the open file.
std::string zTempFor(const std::string& target) {
    std::string temp = zTempName(target);
    while (zSameFile(temp, target) || zSameFile(temp, gfile.filename)) temp += ".tmp";
    return temp;
}

// Flushes f to the disk and closes it; false when any write failed.
bool zFinish(std::FILE* f) {
    bool ok = std::fflush(f) == 0 && !std::ferror(f);
    if (ok && ::fsync(::fileno(f)) != 0 && errno != EINVAL) ok = false;
    return (std::fclose(f) == 0) && ok;
}

bool zCopyBytes(const std::string& from, const std::string& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    char chunk[8192];
    bool ok = true;
    std::size_t n;
    while (ok && (n = std::fread(chunk, 1, sizeof chunk, in)) > 0) ok = std::fwrite(chunk, 1, n, out) == n;
    ok = ok && !std::ferror(in);
    std::fclose(in);
    ok = zFinish(out) && ok;
    if (!ok) zRemoveFile(to);
    return ok;
}

// Keeps the present contents of file under backup: the old backup goes, then
// a hard link to the file, or a copy where a link cannot be made.
bool zMakeBackup(const std::string& file, const std::string& backup) {
    if (zIsOther(backup)) return false;
    if (zExists(backup) && ::unlink(backup.c_str()) != 0) return false;
    if (::link(file.c_str(), backup.c_str()) == 0) return true;
    if (!zExists(file)) return true;   // nothing left to keep
    return zCopyBytes(file, backup);
}

}  // namespace

// ---- open, new, close ----

int Gfile::zDisposeCurrentFile() {
    if (zRefuseBusy()) return 0;
    const unsigned ask = platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION;
    if (state == OPENED && ngames > 0 && modified) {
        int answer = zBox("Save changes to the current file?", zAppName(), ask);
        if (answer == platform::IDCANCEL) return 0;
        if (answer == platform::IDNO) return 1;
        // A read-only file keeps its changes only under another name. A save
        // that did not happen keeps the file, so that no change is lost unasked.
        int r = readonly ? zSaveAsRequested() : zSaveFileRequested();
        return r == 0 ? 1 : 0;
    }
    if (state == NEW && ngames > 0) {
        int answer = zBox("Save new file before closing?", zAppName(), ask);
        if (answer == platform::IDCANCEL) return 0;
        if (answer == platform::IDYES) return zSaveAsRequested() == 0 ? 1 : 0;
    }
    return 1;
}

// An empty index under name, as closing and starting a new file leave it.
void Gfile::zStartEmpty(FileState s, const char* name) {
    zDeAllocMemFile();
    state = s;
    zCopyField(filename, name);
    fsize = 0;
    modified = 0;
    readonly = 0;
    ngames = 0;
    selgame = -1;
    zUpdateMsg1();
    zUpdateMsg2();
    zEraseLastFrame();
    zGlistGoTop();
}

void Gfile::zCloseCurrent() {
    zStartEmpty(CLOSED, "");
    zGtextClear();
}

int Gfile::zOpenChosen(const char* name) {
    zDeAllocMemFile();
    if (zReadFile(name) == 1) {
        // The games of the previous file held in memory are gone: close it.
        zCloseCurrent();
        return 0;
    }
    if (zIsBackupFile(name)) {
        readonly = 1;
        zUpdateMsg2();
    }
    return 1;
}

int Gfile::zOpenFileRequested() {
    if (!zDisposeCurrentFile()) return 0;
    if (!zRunDialog(OPEN, zDirPart(zRecentFile()) + "*.*", ".*")) return 0;
    if (!fos.FullNameOut[0]) return 0;
    return zOpenChosen(fos.FullNameOut);
}

int Gfile::zOpenMRUFileRequested(const char* infile) {
    if (!infile || !infile[0]) return 0;
    // The name may be a field of the recent-file list that a save can change.
    const std::string name = infile;
    if (!zDisposeCurrentFile()) return 0;
    return zOpenChosen(name.c_str());
}

int Gfile::zCloseFileRequested() {
    if (!zDisposeCurrentFile()) return 0;
    zCloseCurrent();
    return 1;
}

int Gfile::zNewFileRequested() {
    if (!zDisposeCurrentFile()) return 0;
    // The game text window is left to the main window.
    zStartEmpty(NEW, "New file");
    return 1;
}

// ---- saving ----

int Gfile::zSaveFileRequested() {
    if (state == CLOSED) return 1;
    // Another save would write into the running one's temporary file.
    if (zRefuseBusy()) return 2;
    if (!modified) return 3;
    if (readonly) {
        platform::host().beep();
        return 5;
    }
    zEnableFileIO(0);
    if (state == NEW) return zSaveAsRequested();
    if (!zSaveReplacing(filename, true)) return 4;
    modified = 0;
    zUpdateMsg1();
    zUpdateMsg2();
    return 0;
}

int Gfile::zSaveAsRequested() {
    if (state == CLOSED) return 1;
    if (ngames < 1) return 2;
    if (zRefuseBusy()) return 4;
    zEnableFileIO(0);
    const std::string start = state == NEW ? zRecentFile() : std::string(filename);
    const std::string spec = zDirPart(start) + "*.*";
    const std::string ext = zExtPart(start);
    std::string chosen;
    for (;;) {
        if (!zRunDialog(SAVEAS, spec, ext) || !fos.FullNameOut[0]) return 3;
        chosen = fos.FullNameOut;
        if (zIsBackupFile(chosen.c_str())) {
            zBox("Cannot save to a backup file", chosen, platform::MB_OK | platform::MB_ICONEXCLAMATION);
            continue;
        }
        if (fos.StatusOut == 1 && zBox("Overwrite\n" + chosen, "Verification",
                                       platform::MB_OKCANCEL | platform::MB_ICONQUESTION) == platform::IDCANCEL) {
            continue;
        }
        break;
    }
    if (chosen.size() >= sizeof filename) {
        zMsgOpenFail(chosen.c_str());
        return 4;
    }
    // Onto the open file itself it is a plain save: its games are read while
    // the new file is written, and the old contents are kept as the backup.
    const bool itself = state == OPENED && zSameFile(chosen, filename);
    if (!zSaveReplacing(chosen, itself)) return 4;
    zCopyField(filename, chosen);
    modified = 0;
    readonly = 0;
    zUpdateMsg1();
    zUpdateMsg2();
    if (tagGlobalParams* g = zStoreGlobal()) platform::zSendCommand(g->hWmain, CMD_ADDMRU, 0);
    return 0;
}

int Gfile::zSaveReplacing(const std::string& target, bool backup) {
    const std::string temp = zTempFor(target);
    for (const std::string& name : {target, temp}) {
        if (zIsOther(name)) {
            zMsgOpenFail(name.c_str());
            return 0;
        }
    }
    std::vector<tagTextGame> out;
    if (!zWriteGames(temp.c_str(), out)) {
        zRemoveFile(temp);
        return 0;
    }
    if (backup) {
        const std::string bname = zBackupName(target);
        if (!zMakeBackup(target, bname)) {
            zRemoveFile(temp);
            zFailBox(bname, "Unable to make backup file");
            return 0;
        }
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) ::chmod(temp.c_str(), st.st_mode & 07777);
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        zRemoveFile(temp);
        zFailBox(target, "Unable to replace file");
        return 0;
    }
    zTakeIndex(out);
    return 1;
}

int Gfile::zSaveFile(const char* destfile) {
    if (!destfile || !destfile[0]) return 0;
    // Writing over the file the games are read from would destroy them; Save
    // and Save As go through a temporary file for that.
    if (state == OPENED && zSameFile(destfile, filename)) {
        platform::host().beep();
        return 0;
    }
    // The index will refer to destfile, so its name must fit.
    if (std::strlen(destfile) >= sizeof filename) {
        zMsgOpenFail(destfile);
        return 0;
    }
    std::vector<tagTextGame> out;
    if (!zWriteGames(destfile, out)) return 0;
    zTakeIndex(out);
    // The games are now read from the file written.
    zCopyField(filename, destfile);
    zUpdateMsg1();
    return 1;
}

int Gfile::zWriteGames(const char* destfile, std::vector<tagTextGame>& out) {
    if (state != OPENED && state != NEW) {
        platform::host().beep();
        return 0;
    }
    // Only the start of a game longer than an entry records is known: writing
    // it would cut the game. It must be cut from the list first.
    for (int n = 1; n <= ngames; ++n) {
        const tagTextGame& e = index_[static_cast<std::size_t>(n)];
        if ((e.status & GAME_CUT) && !(e.status & GAME_DELETED) && !e.hBlock) {
            zFailBox("Game " + std::to_string(n) + " is longer than " + std::to_string(MAXBLOCK - 1) +
                         " bytes and would be saved cut. Cut it from the list to save the other games.",
                     zAppName());
            return 0;
        }
    }
    const FileState was = state;
    std::FILE* src = nullptr;
    if (state != NEW) {
        src = std::fopen(filename, "rb");
        if (!src) {
            zMsgOpenFail(filename);
            return 0;
        }
    }
    std::FILE* dst = std::fopen(destfile, "wb");
    if (!dst) {
        zMsgOpenFail(destfile);
        if (src) std::fclose(src);
        return 0;
    }
    std::vector<char> chunk;
    try {
        out.clear();
        out.reserve(static_cast<std::size_t>(ngames) + 1);
        out.emplace_back();
        chunk.resize(MAXBLOCK);
    } catch (const std::bad_alloc&) {
        platform::host().beep();
        zBox("htempindex alloc failed", zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        if (src) std::fclose(src);
        std::fclose(dst);
        return 0;
    }

    zGlistPbarOn(fsize);
    state = WRITING;
    zUpdateMsg1();
    long count = 800;
    CANCELIO = 0;

    // What went wrong, for the message after progress mode has ended.
    std::string failText, failCaption;
    long written = 0;
    auto put = [&](const char* p, std::size_t n) {
        if (!failCaption.empty()) return;
        if (std::fwrite(p, 1, n, dst) != n) {
            failText = destfile;
            failCaption = "Unable to write file";
        }
        written += static_cast<long>(n);
    };

    for (int n = 1; n <= ngames && failCaption.empty(); ++n) {
        zGlistPbarPos(count / 800);
        platform::host().pumpEvents();
        if (CANCELIO) break;
        const tagTextGame& e = index_[static_cast<std::size_t>(n)];
        if (e.status & GAME_DELETED) continue;
        tagTextGame ne{};
        ne.startpos = static_cast<int32_t>(written);
        const int size = e.size > 0 ? e.size : 0;
        if (e.hBlock) {
            const char* text = zBlockText(e.hBlock);
            if (!text) {
                failText = "The text of game " + std::to_string(n) + " is missing.";
                failCaption = zAppName();
                break;
            }
            put(text, std::strlen(text));
            put("\r\n", 2);
            count += 2;
        } else {
            if (!src || std::fseek(src, e.startpos, SEEK_SET) != 0 ||
                std::fread(chunk.data(), 1, static_cast<std::size_t>(size), src) != static_cast<std::size_t>(size)) {
                // The file is shorter than when it was read: it changed on disk.
                failText = filename;
                failCaption = "Unable to read file";
                break;
            }
            put(chunk.data(), static_cast<std::size_t>(size));
            // A game that ended the old file without a line end must not run into the next one.
            if (size > 0 && chunk[static_cast<std::size_t>(size) - 1] != '\n') {
                put("\r\n", 2);
                count += 2;
            }
        }
        count += size;
        if (n < ngames) {
            put("\r\n", 2);
            count += 2;
        }
        ne.size = static_cast<int16_t>(size);
        ne.gameresult = e.gameresult;
        std::memcpy(ne.gline, e.gline, sizeof ne.gline);
        out.push_back(ne);
    }

    if (src) std::fclose(src);
    if (!zFinish(dst) && failCaption.empty()) {
        failText = destfile;
        failCaption = "Unable to write file";
    }
    const bool ok = !CANCELIO && failCaption.empty();
    state = was;
    zUpdateMsg1();
    zGlistPbarOff();
    if (platform::host().isMainMinimized()) {
        platform::host().beep();
        platform::host().flashMain(3);
    }
    if (!failCaption.empty()) zFailBox(failText, failCaption.c_str());
    if (!ok) out.clear();
    return ok ? 1 : 0;
}

void Gfile::zTakeIndex(const std::vector<tagTextGame>& out) {
    zDeAllocMemFile();
    const int old = ngames;
    const int count = out.empty() ? 0 : static_cast<int>(out.size()) - 1;
    for (int n = 1; n <= count; ++n) index_[static_cast<std::size_t>(n)] = out[static_cast<std::size_t>(n)];
    for (int n = count + 1; n <= old; ++n) index_[static_cast<std::size_t>(n)] = tagTextGame{};
    ngames = static_cast<int16_t>(count);
    state = OPENED;
}
