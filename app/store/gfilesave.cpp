// Opening, starting, closing and saving the game file. A save writes every
// game that is not deleted, in index order, into a temporary file of a fresh
// name next to the target, owner-only while it is written; only a complete,
// synced temporary file takes the target's name, after the old file was kept
// as the backup. At no moment is there no file under the target's name, a
// failed or cancelled save leaves the file on disk and the index as they
// were, and a save killed at any step leaves every game in the file or in
// the backup and nothing that a later save would read.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "command.h"
#include "commands.h"
#include "store/filestyle.h"
#include "fixedstr.h"
#include "store/fnames.h"
#include "fopendlg.h"
#include "store/gfile.h"
#include "store/glistview.h"
#include "store/gtextview.h"
#include "store/gamespans.h"
#include "formats/linepieces.h"
#include "host.h"
#include "store/openreason.h"
#include "store/savesteps.h"
#include "store/shellview.h"

namespace {

// The file dialog's request record.
tagFileOpenSaveParams fos;

SaveStepHook stepHook;

// The step is done; 0 to go on, else the errno it fails with (the test seam's say).
int zStep(SaveStep step) { return stepHook ? stepHook(step) : 0; }

int zBox(const std::string& text, const std::string& caption, unsigned flags) {
    return platform::host().messageBox(text, caption, flags);
}

// Every failure of a save is told here: the name of the file concerned, what
// could not be done, and the system's reason (errno, 0 when there is none).
void zSaveFailed(const std::string& name, const char* caption, int err) {
    platform::host().beep();
    zBox(zWithReason(name, zSystemReason(err)), caption, platform::MB_OK | platform::MB_ICONEXCLAMATION);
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

// A save's temporary files live next to the file they stand in for, under
// names that fit whatever the file's own name, and carry a mark that only a
// save writes: only what has both is ever removed as a save's leftover.
const char kTempPrefix[] = ".corvane-save.";
const char kMarkAttr[] = "user.corvane";
const char kMarkValue[] = "save";

std::string zDirOf(const std::string& target) {
    const std::string d = zDirPart(target);
    return d.empty() ? std::string(".") : d;
}

// Six letters or digits that no earlier call gave.
std::string zRandomTail() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char raw[6];
    if (::getrandom(raw, sizeof raw, 0) != static_cast<ssize_t>(sizeof raw)) {
        static unsigned long counter = 0;
        unsigned long v = static_cast<unsigned long>(::getpid()) * 2654435761UL + ++counter;
        for (unsigned char& c : raw) c = static_cast<unsigned char>(v >>= 5);
    }
    std::string out;
    for (unsigned char c : raw) out += kChars[c % (sizeof kChars - 1)];
    return out;
}

bool zHasMark(int fd) {
    char value[sizeof kMarkValue] = {};
    const ssize_t n = ::fgetxattr(fd, kMarkAttr, value, sizeof value);
    return n == static_cast<ssize_t>(sizeof kMarkValue - 1) && std::memcmp(value, kMarkValue, sizeof kMarkValue - 1) == 0;
}

// Leftovers of saves that were killed part-way, in the directory of target:
// of our name, marked, ours, and held by no running save (a save locks its
// temporary file from the start). Anything else is left alone, whatever its name.
void zRemoveStaleTemps(const std::string& target) {
    const std::string dirpart = zDirPart(target);
    const std::string prefix = kTempPrefix;
    DIR* d = ::opendir(zDirOf(target).c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n.size() != prefix.size() + 6 || n.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string full = dirpart + n;
        const int fd = ::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && zHasMark(fd) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(full.c_str());
        ::close(fd);
    }
    ::closedir(d);
}

// A new, empty file in dir that has no name yet (or, where the file system
// cannot make one without a name, a fresh name of ours), readable by its
// owner alone, marked and locked as a save's. Returns its descriptor and
// sets temp to its name ("" while it has none), or -1 with errno.
int zOpenTemp(const std::string& dir, std::string& temp) {
    temp.clear();
    int fd = -1;
#ifdef O_TMPFILE
    // Linking a nameless file needs /proc to name its descriptor.
    if (::access("/proc/self/fd", X_OK) == 0) fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return -1;
#endif
    if (fd < 0) {
        std::string pattern = (dir == "." ? std::string() : dir) + kTempPrefix + "XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        temp = name.data();
    }
    ::fsetxattr(fd, kMarkAttr, kMarkValue, sizeof kMarkValue - 1, 0);   // no mark where the file system keeps none
    // Held while this save runs: a later save removes only what nobody holds.
    ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

// Gives the file open on fd (made by zOpenTemp) a name of ours in dir, if it
// has none yet. False with errno when it cannot.
bool zNameTemp(int fd, const std::string& dir, std::string& temp) {
    if (!temp.empty()) return true;
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    for (int tries = 0; tries < 100; ++tries) {
        const std::string name = (dir == "." ? std::string() : dir) + kTempPrefix + zRandomTail();
        if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// Puts the complete file open on fd under dest in one step: whoever opens
// dest finds the old file or this one, never a part.
// seam: a step of the test seam once it has a name; mode: the permissions it
// gets on the way in (0 keeps them), which a leftover of a save killed before
// never has.
bool zPlaceAs(int fd, std::string& temp, const std::string& dest, bool seam = false, mode_t mode = 0) {
    if (!zNameTemp(fd, zDirOf(dest), temp)) return false;
    if (seam) {
        if (const int err = zStep(SaveStep::Linked)) {
            errno = err;
            return false;
        }
    }
    if (mode && (::fchmod(fd, mode) != 0 || (::fsync(fd) != 0 && errno != EINVAL))) return false;
    if (std::rename(temp.c_str(), dest.c_str()) != 0) return false;
    temp.clear();
    return true;
}

// Makes the temporary file for target in target's directory. Returns its
// descriptor and sets temp (see zOpenTemp), or -1 with errno.
int zCreateTemp(const std::string& target, std::string& temp) {
    zRemoveStaleTemps(target);
    const int fd = zOpenTemp(zDirOf(target), temp);
    if (fd < 0) return -1;
    if (const int err = zStep(SaveStep::Created)) {
        ::close(fd);
        if (!temp.empty()) ::unlink(temp.c_str());
        errno = err;
        return -1;
    }
    return fd;
}

// ---- the journal of a file written in place ----
// A file with more names than one is written into, not replaced. Until that
// write is done, a journal next to it holds the whole new text: a save killed
// part-way is finished from it when the file is opened again. Its name says
// which file it is for; its first block says it is a journal, for which file,
// and how long the text is.

const char kJournalPrefix[] = ".corvane-journal.";
const char kJournalMagic[] = "Corvane save journal 1\n";
constexpr off_t kJournalHead = 4096;

std::string zJournalName(const std::string& target, const struct stat& st) {
    return zDirPart(target) + kJournalPrefix + std::to_string(st.st_dev) + "." + std::to_string(st.st_ino);
}

std::string zJournalHead(const struct stat& st, off_t textLen) {
    std::string head = kJournalMagic + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " " +
                       std::to_string(textLen) + "\n";
    head.resize(static_cast<std::size_t>(kJournalHead), '\0');
    return head;
}

// The permissions a new file of ours gets: those of the file it replaces, or
// what the user's file-creation mask leaves of read and write for all.
mode_t zModeFor(const std::string& target) {
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the directory's entries (the rename) as lasting as the file's bytes.
void zSyncDir(const std::string& name) {
    std::string d = zDirPart(name);
    if (d.empty()) d = ".";
    const int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);   // some file systems cannot sync a directory: the rename stands all the same
    ::close(fd);
}

// Copies the first `size` bytes from offset `from` of the file open on in to
// the start of the file open on out, which then holds them alone, and syncs
// it. 0, or the errno of the failure. step: the test seam's step after each piece.
int zCopyInto(int in, off_t from, int out, off_t size, SaveStep step) {
    std::vector<char> chunk(1 << 16);
    for (off_t at = 0; at < size;) {
        const ssize_t n = ::pread(in, chunk.data(), static_cast<std::size_t>(std::min<off_t>(chunk.size(), size - at)),
                                  from + at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::pwrite(out, chunk.data() + done, static_cast<size_t>(n - done), at + done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return w < 0 ? errno : EIO;
            done += w;
        }
        at += n;
        if (const int err = zStep(step)) return err;
    }
    if (::ftruncate(out, size) != 0) return errno;
    if (::fsync(out) != 0 && errno != EINVAL) return errno;
    return 0;
}

// A file with more than one name keeps its backup as a copy: a link would
// be one more name of the file that is about to be written into. The copy is
// complete and synced before it takes the backup's name, so the backup is
// always a whole earlier version of the file.
bool zCopyBackup(const std::string& file, const std::string& backup) {
    if (zIsOther(backup)) {
        errno = EISDIR;
        return false;
    }
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    std::string temp;
    const int out = zOpenTemp(zDirOf(backup), temp);
    struct stat st {};
    int err = out < 0 ? errno : ::fstat(in, &st) == 0 ? 0 : errno;
    if (!err) err = zCopyInto(in, 0, out, st.st_size, SaveStep::BackupCopy);
    if (!err && ::fchmod(out, st.st_mode & 07777) != 0) err = errno;
    if (!err && !zPlaceAs(out, temp, backup)) err = errno ? errno : EIO;
    ::close(in);
    if (out >= 0) ::close(out);
    if (!temp.empty()) zRemoveFile(temp);
    errno = err;
    return err == 0;
}

// Keeps the present contents of file under backup: a hard link to the file
// takes the backup's name, or a copy where a link cannot be made. Until the
// new file is in place the file itself holds every game.
bool zMakeBackup(const std::string& file, const std::string& backup) {
    if (zIsOther(backup)) {
        errno = EISDIR;
        return false;
    }
    if (zExists(backup) && ::unlink(backup.c_str()) != 0) return false;
    if (::link(file.c_str(), backup.c_str()) == 0) return true;
    if (!zExists(file)) return true;   // nothing left to keep
    return zCopyBackup(file, backup);
}

// The new file gets the owner and group of the one it replaces (a file of
// another user saved by root, a file of a shared group). What could not be
// kept is named in `lost`, "" when all was kept.
std::string zKeepOwner(int fd, const struct stat& was) {
    const bool owner = was.st_uid != ::geteuid(), group = was.st_gid != ::getegid();
    if (!owner && !group) return {};
    const int seam = zStep(SaveStep::Owned);
    if (!seam && ::fchown(fd, was.st_uid, was.st_gid) == 0) return {};
    // Not permitted: the group alone, where the user belongs to it.
    const bool groupKept = !seam && group && ::fchown(fd, static_cast<uid_t>(-1), was.st_gid) == 0;
    if (owner && (groupKept || !group)) return "owner";
    if (owner) return "owner and group";
    return groupKept ? std::string() : "group";
}

// Buffered writes to a descriptor; the first failure is kept with its errno.
// Bytes that come unchanged from another file are copied by the system, file
// to file, without passing through here: runs of them that follow on in that
// file are copied as one.
class GameWriter {
public:
    explicit GameWriter(int fd) : fd_(fd) { buf_.reserve(kSize); }
    void put(const char* p, std::size_t n) {
        if (n > 0 && rangeLen_ > 0) flushRange();
        written_ += static_cast<long>(n);
        while (n > 0 && !err_) {
            const std::size_t k = std::min(n, kSize - buf_.size());
            buf_.insert(buf_.end(), p, p + k);
            p += k;
            n -= k;
            if (buf_.size() == kSize) flushBuffer();
        }
    }
    // The n bytes at offset from of the file open on src.
    void putRange(int src, long from, long n) {
        if (n <= 0) return;
        if (!buf_.empty()) flushBuffer();
        written_ += n;
        if (rangeLen_ > 0 && src == rangeSrc_ && from == rangeFrom_ + rangeLen_) {
            rangeLen_ += n;
            return;
        }
        flushRange();
        rangeSrc_ = src;
        rangeFrom_ = from;
        rangeLen_ = n;
    }
    // Writes what is held; false once a write failed.
    bool flush() {
        flushRange();
        flushBuffer();
        return !err_;
    }
    long written() const { return written_; }
    int error() const { return err_; }

private:
    static constexpr std::size_t kSize = 1 << 16;
    int fd_;
    std::vector<char> buf_;
    long written_ = 0;
    int err_ = 0;
    int rangeSrc_ = -1;
    long rangeFrom_ = 0;
    long rangeLen_ = 0;
    bool noCopyRange_ = false;   // the system cannot copy between these files: read and write

    bool flushBuffer() {
        std::size_t done = 0;
        while (!err_ && done < buf_.size()) {
            const ssize_t w = ::write(fd_, buf_.data() + done, buf_.size() - done);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) {
                err_ = errno;
            } else if (const int e = zStep(SaveStep::Write)) {
                err_ = e;
            } else {
                done += static_cast<std::size_t>(w);
            }
        }
        buf_.clear();
        return !err_;
    }

    void flushRange() {
        constexpr long kPiece = 1L << 24;   // a step of the test seam each 16 MiB
        while (!err_ && rangeLen_ > 0) {
            const long want = std::min(rangeLen_, kPiece);
            ssize_t w = -1;
            if (!noCopyRange_) {
                loff_t from = rangeFrom_;
                w = ::copy_file_range(rangeSrc_, &from, fd_, nullptr, static_cast<std::size_t>(want), 0);
                if (w < 0 && errno == EINTR) continue;
                if (w < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
                              errno == EBADF)) {
                    noCopyRange_ = true;
                    continue;
                }
            } else {
                w = zCopyPiece(want);
            }
            if (w < 0) {
                err_ = errno;
            } else if (w == 0) {
                // The file is shorter than when it was read.
                err_ = EIO;
            } else if (const int e = zStep(SaveStep::Write)) {
                err_ = e;
            } else {
                rangeFrom_ += w;
                rangeLen_ -= w;
            }
        }
        rangeLen_ = 0;
    }

    // Reads and writes up to n bytes of the range; the number written, -1 with errno.
    ssize_t zCopyPiece(long n) {
        std::vector<char> piece(static_cast<std::size_t>(std::min(n, 1L << 20)));
        ssize_t r;
        do {
            r = ::pread(rangeSrc_, piece.data(), piece.size(), rangeFrom_);
        } while (r < 0 && errno == EINTR);
        if (r <= 0) return r;
        ssize_t done = 0;
        while (done < r) {
            const ssize_t w = ::write(fd_, piece.data() + done, static_cast<std::size_t>(r - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return -1;
            done += w;
        }
        return done;
    }
};

}  // namespace

std::string zFinishInterruptedSave(const char* path) {
    struct stat st;
    if (!path || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    const std::string jname = zJournalName(path, st);
    const int j = ::open(jname.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (j < 0) return {};
    // Only a journal of ours, for this very file, and complete, is followed.
    struct stat jst {};
    std::string head(static_cast<std::size_t>(kJournalHead), '\0');
    const bool ours = ::fstat(j, &jst) == 0 && S_ISREG(jst.st_mode) && jst.st_size >= kJournalHead &&
                      ::pread(j, head.data(), head.size(), 0) == static_cast<ssize_t>(head.size()) &&
                      head == zJournalHead(st, jst.st_size - kJournalHead);
    if (!ours) {
        ::close(j);
        return {};
    }
    const int into = ::open(path, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    const int err = into < 0 ? errno : zCopyInto(j, kJournalHead, into, jst.st_size - kJournalHead, SaveStep::InPlace);
    if (into >= 0) ::close(into);
    ::close(j);
    if (err) {
        return zWithReason(path, zSystemReason(err)) + "\r\nwas being saved when that save was interrupted, and it " +
               "could not be finished now. Its backup holds the version before that save.";
    }
    ::unlink(jname.c_str());
    zSyncDir(jname);
    return std::string(path) + "\r\nwas being saved when that save was interrupted: that save has now been finished.";
}

SaveStepHook zSetSaveStepHook(SaveStepHook hook) {
    SaveStepHook old = std::move(stepHook);
    stepHook = std::move(hook);
    return old;
}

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
        if (answer == platform::IDYES) return zSaveAsRequested() == SAVEAS_DONE ? 1 : 0;
    }
    return 1;
}

// An empty index under name, as closing and starting a new file leave it.
void Gfile::zStartEmpty(FileState s, const char* name) {
    zDeAllocMemFile();
    file_.close();
    state = s;
    zNewFileStyle();
    zCopyField(filename, name);
    fsize = 0;
    modified = 0;
    readonly = 0;
    ngames = 0;
    selgame = -1;
    zAllocGameIndex();
    zUpdateMsg1();
    zUpdateMsg2();
    zEraseLastFrame();
    zGlistGoTop();
    zGlistIndexRenewed();
}

void Gfile::zCloseCurrent() {
    zStartEmpty(CLOSED, "");
    zGtextClear();
}

int Gfile::zOpenChosen(const char* name) {
    zDeAllocMemFile();
    if (zReadFile(name) == READ_FAILED) {
        // The games of the previous file held in memory are gone: close it.
        zCloseCurrent();
        return 0;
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

// The index holds only part of the file: the scan stopped early, or a game
// was longer than an entry records.
bool Gfile::zIncomplete() const {
    if (state != OPENED) return false;
    if (readcc != 0) return true;
    for (int n = 1; n <= ngames; ++n) {
        if (index_[static_cast<std::size_t>(n)].status & GAME_CUT) return true;
    }
    return false;
}

// Some game still to be saved is read from the open file.
bool Gfile::zHasFileGames() const {
    for (int n = 1; n <= ngames; ++n) {
        const tagTextGame& e = index_[static_cast<std::size_t>(n)];
        if (!e.hBlock && !(e.status & GAME_DELETED)) return true;
    }
    return false;
}

// Tells what another program did to the open file, and offers to open it
// again where there is a file to open. Always 0: the save or read is refused.
int Gfile::zRefuseChanged(FileCheck how) {
    const std::string name = filename;
    const char* again = "\r\n\r\nOpen it again? Changes not saved yet will be lost.";
    const unsigned ask = platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2;
    int answer = platform::IDNO;
    platform::host().beep();
    switch (how) {
    case FILE_CHANGED:
        answer = zBox(name + "\r\nhas been changed by another program since it was read: its games are no longer "
                             "where the list has them, so nothing is read from it or saved over it." + again,
                      zAppName(), ask);
        break;
    case FILE_REPLACED:
        answer = zBox(name + "\r\nhas been replaced by another program since it was read: saving would write over "
                             "that program's version. Save As keeps the games under another name." + again,
                      zAppName(), ask);
        break;
    case FILE_GONE:
        zBox(name + "\r\nhas been moved or deleted by another program since it was read.\r\nSave As saves its "
                    "games under a name.",
             zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        break;
    case FILE_SAME: break;
    }
    if (answer == platform::IDYES) zOpenChosen(name.c_str());
    return 0;
}

// Every game still to be read from the file is where the list has it, as
// the list has it: another program changed the file's times or permissions,
// or added to its end, and moved nothing.
bool Gfile::zGamesStillThere() const {
    if (state != OPENED) return true;
    BlockReader in(file_);
    std::string bytes;
    for (int n = 1; n <= ngames; ++n) {
        const tagTextGame& e = index_[static_cast<std::size_t>(n)];
        if (e.hBlock || (e.status & GAME_DELETED)) continue;
        if (e.size <= 0 || in.read(e.startpos, e.size, bytes) != e.size) return false;
        const std::vector<tagTextGame> found = zScanSpans(bytes);
        if (found.size() != 1 || found[0].startpos != 0 || found[0].size != e.size ||
            found[0].gameresult != e.gameresult || std::strcmp(found[0].gline, e.gline) != 0)
            return false;
    }
    return true;
}

// What another program did to the file, as a save sees it: a file only
// touched (its time, its permissions) is the same file; one with games added
// at its end can still be saved under another name.
FileCheck Gfile::zCheckFileForSave(bool saveAs) {
    FileCheck how = zCheckFile();
    if (how != FILE_CHANGED) return how;
    struct stat st {};
    const bool sameSize = ::fstat(file_.fd(), &st) == 0 && st.st_size == file_.size();
    if ((sameSize || saveAs) && zGamesStillThere()) {
        if (!sameSize) return FILE_SAME;
        file_.renew();
        return zCheckFile();
    }
    return how;
}

int Gfile::zSaveFileRequested() {
    if (state == CLOSED) return SAVE_NOFILE;
    // Another save would write into the running one's temporary file.
    if (zRefuseBusy()) return SAVE_BUSY;
    if (!modified) return SAVE_UNMODIFIED;
    if (readonly) {
        platform::host().beep();
        return SAVE_READONLY;
    }
    FileIOOff off;
    if (state == NEW) return zSaveAsRequested();
    // Written over, the file another program changed or put there would be lost.
    if (const FileCheck how = zCheckFileForSave(false); how != FILE_SAME) return zRefuseChanged(how), SAVE_FAILED;
    offerSaveAs_ = false;
    if (!zSaveReplacing(filename, true)) {
        // Its folder takes no new file: the user may keep the games under another name.
        if (std::exchange(offerSaveAs_, false)) return zSaveAsRequested() == SAVEAS_DONE ? SAVE_DONE : SAVE_FAILED;
        return SAVE_FAILED;
    }
    modified = 0;
    zUpdateMsg1();
    zUpdateMsg2();
    return SAVE_DONE;
}

int Gfile::zSaveAsRequested() {
    if (state == CLOSED) return SAVEAS_NOFILE;
    if (ngames < 1) return SAVEAS_NOGAMES;
    if (zRefuseBusy()) return SAVEAS_FAILED;
    FileIOOff off;
    // The games left in the file can be read whatever became of its name, but
    // not from places another program wrote over: then only the games held
    // in memory (added or changed) can be kept, and the user is asked.
    memoryOnly_ = false;
    if (zHasFileGames() && zCheckFileForSave(true) == FILE_CHANGED) {
        int held = 0;
        for (int n = 1; n <= ngames; ++n) {
            const tagTextGame& e = index_[static_cast<std::size_t>(n)];
            if (e.hBlock && !(e.status & GAME_DELETED)) ++held;
        }
        platform::host().beep();
        if (held == 0) return zRefuseChanged(FILE_CHANGED), SAVEAS_FAILED;
        const std::string text = std::string(filename) +
                                 "\r\nhas been changed by another program since it was read: its games are no "
                                 "longer where the list has them.\r\n\r\nSave " +
                                 (held == 1 ? std::string("the game") : "the " + std::to_string(held) + " games") +
                                 " you added or changed under another name? The other games stay in the file.";
        if (zBox(text, zAppName(), platform::MB_YESNO | platform::MB_ICONEXCLAMATION) != platform::IDYES)
            return SAVEAS_CANCELLED;
        memoryOnly_ = true;
    }
    struct MemoryOnlyOff {
        bool& flag;
        ~MemoryOnlyOff() { flag = false; }
    } memoryOnlyOff{memoryOnly_};
    const std::string start = state == NEW ? zRecentFile() : std::string(filename);
    const std::string spec = zDirPart(start) + "*.*";
    const std::string ext = zExtPart(start);
    const unsigned warn = platform::MB_OK | platform::MB_ICONEXCLAMATION;
    std::string chosen;
    bool itself = false;
    // The dialog makes a new name's file, empty, to know the system takes the
    // name: where nothing is written into it after all, it goes again.
    bool made = false;
    auto unmake = [&] {
        struct stat st;
        if (made && ::lstat(chosen.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
            ::unlink(chosen.c_str());
        made = false;
    };
    for (;;) {
        unmake();
        if (!zRunDialog(SAVEAS, spec, ext) || !fos.FullNameOut[0]) return SAVEAS_CANCELLED;
        chosen = fos.FullNameOut;
        made = fos.StatusOut == 0;
        if (zIsBackupFile(chosen.c_str())) {
            zBox("Cannot save to a backup file", chosen, warn);
            continue;
        }
        itself = state == OPENED && file_.isFile(chosen.c_str());
        if (itself && zIncomplete()) {
            zBox("The list holds only the first " + std::to_string(ngames) + " games of\r\n" + chosen +
                     "\r\nSaved over it, the others would be lost. Choose another name.",
                 zAppName(), warn);
            continue;
        }
        if (fos.StatusOut == 1 && zBox("Overwrite\n" + chosen, "Verification",
                                       platform::MB_OKCANCEL | platform::MB_ICONQUESTION) == platform::IDCANCEL) {
            continue;
        }
        if (!itself && zLockedElsewhere(chosen.c_str())) {
            zBox(chosen + "\r\nis in use by another copy of " + zAppName() +
                     " or by corvane-cli edit. Choose another name.",
                 zAppName(), warn);
            continue;
        }
        break;
    }
    if (chosen.size() >= sizeof filename) {
        zMsgOpenFail(chosen.c_str());
        unmake();
        return SAVEAS_FAILED;
    }
    // Onto the open file itself it is a plain save: the old contents are kept
    // as the backup.
    if (!zSaveReplacing(chosen, itself)) {
        unmake();
        return SAVEAS_FAILED;
    }
    zCopyField(filename, chosen);
    modified = 0;
    readonly = 0;
    zUpdateMsg1();
    zUpdateMsg2();
    if (tagGlobalParams* g = zStoreGlobal()) platform::zSendCommand(g->hWmain, CMD_ADDMRU, 0);
    return SAVEAS_DONE;
}

// The file a name stands for: a symbolic link is saved through to the file
// it points to (replacing the link itself would leave that file as it was).
static std::string zSaveTarget(const std::string& name) {
    struct stat st;
    if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
    char* real = ::realpath(name.c_str(), nullptr);
    if (!real) return name;
    std::string out = real;
    std::free(real);
    return out;
}

int Gfile::zSaveReplacing(const std::string& name, bool backup) {
    const std::string target = zSaveTarget(name);
    if (zIsOther(target)) {
        zMsgOpenFail(target.c_str());
        return 0;
    }
    // Its backup would be the file itself: deleted to make room for itself.
    if (zIsBackupFile(target.c_str())) {
        zBox("Cannot save to a backup file", target, platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return 0;
    }
    struct stat was {};
    const bool had = ::stat(target.c_str(), &was) == 0 && S_ISREG(was.st_mode);
    // A file with other names (hard links) is written into, so that every name
    // shows the new games; a new file under the name would leave them the old.
    const bool linked = had && was.st_nlink > 1;
    // A save of it that was killed part-way must be finished before the file
    // is read or kept as a backup.
    if (linked && zExists(zJournalName(target, was))) {
        zBox(target + "\r\nwas being saved when that save was interrupted. Open it again to finish that save first.",
             zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return 0;
    }
    std::string temp;
    const int fd = zCreateTemp(target, temp);
    if (fd < 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM || err == EROFS) return zRefuseFolder(target, err);
        zSaveFailed(target, "Unable to open file", err);
        return 0;
    }
    // Whatever goes wrong from here, the temporary file goes.
    auto fail = [&](const std::string& name, const char* caption, int err) {
        ::close(fd);
        if (!temp.empty()) zRemoveFile(temp);
        if (caption) zSaveFailed(name, caption, err);
        // A failed save leaves the index as it was.
        assert(zIndexIsOk());
        return 0;
    };
    // The text that another program wrote into the file meanwhile would be
    // lost under the new one: checked after the writing, just before the new
    // text takes the file's place.
    auto changed = [&] {
        const FileCheck how = backup && state == OPENED ? zCheckFile() : FILE_SAME;
        if (how == FILE_SAME) return false;
        fail(target, nullptr, 0);
        zRefuseChanged(how);
        return true;
    };
    // Written into the file, the new text follows the journal's first block.
    if (linked && ::lseek(fd, kJournalHead, SEEK_SET) != kJournalHead) return fail(target, "Unable to write file", errno);
    std::vector<tagTextGame> out;
    if (!zWriteGames(fd, target, out)) return fail(target, nullptr, 0);
    int err = ::fsync(fd) == 0 ? zStep(SaveStep::Synced) : errno;
    if (err && err != EINVAL) return fail(target, "Unable to write file", err);
    if (backup) {
        const std::string bname = zBackupName(target);
        err = (linked ? zCopyBackup(target, bname) : zMakeBackup(target, bname)) ? zStep(SaveStep::BackupMade) : errno;
        file_.refresh();   // the link made for the backup is ours
        if (err) return fail(bname, "Unable to make backup file", err);
    }
    if (linked) return zWriteInPlace(fd, temp, target, was, backup, out) ? 1 : fail(target, nullptr, 0);
    // Only now, on the way in, does it get the owner, group and permissions of the file it replaces.
    const std::string lost = had ? zKeepOwner(fd, was) : std::string();
    if (changed()) return 0;
    if (!zPlaceAs(fd, temp, target, true, zModeFor(target))) return fail(target, "Unable to replace file", errno);
    zStep(SaveStep::Renamed);   // done: a failure here cannot be undone
    zSyncDir(target);
    // The index now reads from the new file, which the old one's lock gives way to.
    file_.adopt(fd);
    zTakeIndex(out);
    assert(zIndexIsOk(true));
    if (!lost.empty()) {
        zBox(target + "\r\nwas saved, but its " + lost + " could not be kept: it now belongs to you.", zAppName(),
             platform::MB_OK | platform::MB_ICONINFORMATION);
    }
    return 1;
}

// The file's directory does not let a file be made in it: a save there would
// have to write into the file itself, and one interrupted would leave it
// half new. Says so, and offers to save under another name.
int Gfile::zRefuseFolder(const std::string& target, int err) {
    platform::host().beep();
    const std::string text = zWithReason(target, zSystemReason(err)) +
                             "\r\n\r\nIts folder does not let a new file be made in it, so the file cannot be "
                             "saved safely there. Save it under another name?";
    if (zBox(text, "Unable to save file",
             platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2) == platform::IDYES)
        offerSaveAs_ = true;
    return 0;
}

// The new text, in fd after the journal's first block, goes into the file
// itself; out: the index of the new text.
bool Gfile::zWriteInPlace(int fd, std::string& temp, const std::string& target, const struct stat& was, bool backup,
                          std::vector<tagTextGame>& out) {
    struct stat tst {};
    if (::fstat(fd, &tst) != 0) {
        zSaveFailed(target, "Unable to write file", errno);
        return false;
    }
    const off_t len = tst.st_size - kJournalHead;
    const std::string head = zJournalHead(was, len);
    if (::pwrite(fd, head.data(), head.size(), 0) != static_cast<ssize_t>(head.size()) ||
        (::fsync(fd) != 0 && errno != EINVAL)) {
        zSaveFailed(target, "Unable to write file", errno);
        return false;
    }
    // Text another program wrote into the file meanwhile would be lost.
    if (const FileCheck how = backup && state == OPENED ? zCheckFile() : FILE_SAME; how != FILE_SAME) {
        zRefuseChanged(how);
        return false;
    }
    const int into = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (into < 0) {
        zSaveFailed(target, "Unable to open file", errno);
        return false;
    }
    // The space the new text needs is found before a byte of the file changes.
    int err = 0;
    if (len > was.st_size && ::fallocate(into, FALLOC_FL_KEEP_SIZE, 0, len) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        err = errno;
    if (!err) err = zStep(SaveStep::Reserved);
    if (err) {
        ::close(into);
        zSaveFailed(target, "Unable to write file", err);
        return false;
    }
    // From here the journal holds the new text until the file does.
    const std::string jname = zJournalName(target, was);
    if (!zPlaceAs(fd, temp, jname)) err = errno ? errno : EIO;
    if (!err) {
        zSyncDir(jname);
        err = zStep(SaveStep::Journaled);
    }
    if (err) {
        ::close(into);
        zSaveFailed(target, "Unable to write file", err);
        return false;
    }
    err = zCopyInto(fd, kJournalHead, into, len, SaveStep::InPlace);
    if (err) {
        // Back to the old text, which the backup holds whole; where that cannot
        // be done, the journal stays and finishes the save at the next open.
        const int old = backup ? ::open(zBackupName(target).c_str(), O_RDONLY | O_CLOEXEC) : -1;
        const bool undone = old >= 0 && zCopyInto(old, 0, into, was.st_size, SaveStep::Undo) == 0;
        if (old >= 0) ::close(old);
        ::close(into);
        if (undone) {
            ::unlink(jname.c_str());
            zSaveFailed(target, "Unable to write file", err);
        } else {
            platform::host().beep();
            zBox(zWithReason(target, zSystemReason(err)) +
                     "\r\n\r\nThe file is only partly saved. Its save will be finished from " + jname +
                     " when the file is opened again.",
                 "Unable to write file", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        }
        return false;
    }
    ::unlink(jname.c_str());
    zSyncDir(jname);
    ::close(fd);
    zStep(SaveStep::Renamed);
    // The old descriptor held the lock on this same file: it goes first.
    file_.adopt(into);
    ::flock(into, LOCK_EX | LOCK_NB);
    zTakeIndex(out);
    assert(zIndexIsOk(true));
    return true;
}

int Gfile::zSaveFile(const char* destfile) {
    if (!destfile || !destfile[0]) return 0;
    // Writing over the file the games are read from would destroy them; Save
    // and Save As go through a temporary file for that.
    if (state == OPENED && (zSameFile(destfile, filename) || file_.isFile(destfile))) {
        platform::host().beep();
        return 0;
    }
    // The index will refer to destfile, so its name must fit.
    if (std::strlen(destfile) >= sizeof filename) {
        zMsgOpenFail(destfile);
        return 0;
    }
    const int fd = ::open(destfile, O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        zSaveFailed(destfile, "Unable to open file", errno);
        return 0;
    }
    std::vector<tagTextGame> out;
    if (!zWriteGames(fd, destfile, out)) {
        ::close(fd);
        return 0;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        ::flock(fd, LOCK_EX | LOCK_NB);
        file_.adopt(fd);
        zTakeIndex(out);
        assert(zIndexIsOk(true));
    } else {
        ::close(fd);
        zTakeIndex(out);
    }
    // The games are now read from the file written.
    zCopyField(filename, destfile);
    zUpdateMsg1();
    return 1;
}

// ---- writing the games ----

namespace {

// One save's writing: where it stands, and what went wrong, for the message
// after progress mode has ended.
struct WriteRun {
    WriteRun(int fd, const OpenFile& file) : dst(fd), in(file), src(file.fd()) {}
    GameWriter dst;
    BlockReader in;
    int src;                  // the old file
    std::string eol;          // the file's line end
    std::string own;          // the game being written
    int lastWritten = 0;      // the last game that is written
    long oldEnd = -1;         // where the old file ended
    long selAt = -1;          // where the selected game is written
    std::string carry;        // written games that read on into the next one, not yet in the index
    long carryAt = 0;
    std::vector<long> starts;   // where the old file's games begin, in file order
    std::vector<int> nextWritten;   // the game written after game n, 0 for none
    std::string after;        // what is written after the game being written
    std::string tail;         // the empty lines after the old file's last game
    std::string nextFirst;    // the first line with text of the game written after this one
    bool newNeighbour = false;   // the game written after this one did not follow it in the old file
    const std::vector<tagTextGame>* index = nullptr;   // the index being written
    std::string failText;
    const char* failCaption = nullptr;
    int failErr = 0;
    bool failed() const { return failCaption || dst.error(); }
};

// What lies in the old file after game e up to the next game, or up to the
// file's end after its last game: its empty lines, kept as they are.
std::string zGapAfter(WriteRun& run, const tagTextGame& e) {
    const long end = e.startpos + std::max<long>(e.size, 0);
    const long start = e.startpos;
    const auto it = std::upper_bound(run.starts.begin(), run.starts.end(), start);
    const long next = it == run.starts.end() ? run.oldEnd : *it;
    std::string gap;
    if (next > end && run.in.read(end, next - end, gap) != next - end) gap.clear();
    // Only empty lines lie between games; anything else is not taken for them.
    if (gap.find_first_not_of(" \t\r\n") != std::string::npos) return run.eol;
    return gap;
}

// The empty lines after the old file's last game: what follows the line end
// of its last line that holds more than blanks.
std::string zOldTail(WriteRun& run) {
    const long from = std::max(0L, run.oldEnd - 65536);
    std::string end;
    if (run.oldEnd <= 0 || run.in.read(from, run.oldEnd - from, end) != run.oldEnd - from) return {};
    const std::size_t last = end.find_last_not_of(" \t\r\n");
    if (last == std::string::npos) return {};
    const std::size_t eol = end.find('\n', last);
    return eol == std::string::npos ? std::string() : end.substr(eol + 1);
}

// What is written after game n: what followed it in the old file where it
// comes from there, so that a save changes no byte but those of the games
// it changes; a line end between other games; after the last game, what
// followed the old file's last game.
std::string zAfterGame(WriteRun& run, const std::vector<tagTextGame>& index, int n, bool fromFile) {
    const tagTextGame& e = index[static_cast<std::size_t>(n)];
    const int next = run.nextWritten[static_cast<std::size_t>(n)];
    if (!fromFile) return next ? run.eol : std::string();
    if (!next) return run.tail;
    if (!e.hBlock) {
        std::string gap = zGapAfter(run, e);
        if (!gap.empty()) return gap;
        // Two games that followed on without an empty line still do.
        const tagTextGame& f = index[static_cast<std::size_t>(next)];
        if (!f.hBlock && f.startpos == e.startpos + e.size) return gap;
    }
    return run.eol;
}

// The first line with text of the game written after game n, "" when none
// follows: where a game whose brace was left open ends depends on it.
std::string zNextFirstLine(WriteRun& run, const std::vector<tagTextGame>& index, int n) {
    const int next = run.nextWritten[static_cast<std::size_t>(n)];
    if (!next) return {};
    const tagTextGame& f = index[static_cast<std::size_t>(next)];
    std::string head;
    if (f.hBlock) {
        const char* text = zBlockText(f.hBlock);
        head = text ? std::string(text).substr(0, 4096) : std::string();
    } else {
        const long want = std::min<long>(std::max<long>(f.size, 0), 4096);
        if (run.in.read(f.startpos, want, head) != want) head.clear();
    }
    std::size_t at = 0;
    while (at < head.size()) {
        const std::size_t end = head.find('\n', at);
        std::string line = head.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos) return line;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return {};
}

// The first game the index holds only the start of (its rest would be lost
// in the new file) and that is still to be written; 0 when there is none.
int zCutGameWritten(const std::vector<tagTextGame>& index, int ngames) {
    for (int n = 1; n <= ngames; ++n) {
        const tagTextGame& e = index[static_cast<std::size_t>(n)];
        if ((e.status & GAME_CUT) && !(e.status & GAME_DELETED) && !e.hBlock) return n;
    }
    return 0;
}

// The entry of a game written as it was, now at offset at of the new file.
tagTextGame zEntryWrittenAt(const tagTextGame& e, long at) {
    tagTextGame ne{};
    ne.startpos = at;
    ne.size = e.size;
    ne.gameresult = e.gameresult;
    ne.status = e.status & GAME_HUGE;
    std::memcpy(ne.gline, e.gline, sizeof ne.gline);
    return ne;
}

// Puts game n's bytes as written, its own line end included, into run.own;
// false when they cannot be had. rescan: whether the scan must say again
// where the game begins and ends.
bool zGameBytes(WriteRun& run, const tagTextGame& e, int n, bool fromFile, const std::string& source,
                bool& rescan) {
    std::string& own = run.own;
    rescan = true;
    if (e.hBlock) {
        const char* text = zBlockText(e.hBlock);
        if (!text) {
            run.failText = "The text of game " + std::to_string(n) + " is missing.";
            run.failCaption = zAppName();
            return false;
        }
        own.assign(text);
        own += run.eol;
        return true;
    }
    const long size = std::max<long>(e.size, 0);
    const long got = fromFile ? run.in.read(e.startpos, size, own) : -1;
    if (got != size) {
        // The file is shorter than when it was read: it changed on disk.
        run.failText = source;
        run.failCaption = "Unable to read file";
        run.failErr = got < 0 ? errno : 0;
        return false;
    }
    // A game that ended the old file without a line end must not run into the next one.
    const bool ended = size > 0 && own.back() == '\n';
    if (!ended) own += run.eol;
    rescan = !ended || e.startpos + size >= run.oldEnd;
    // A file converted to UTF-8 is written converted, every game of it.
    if (filestyle.source != filestyle.encoding) {
        own = zGameToWindow(own, filestyle.source);
        rescan = true;
    }
    return true;
}

// Writes run.own, the bytes of game e at number n of ngames, and enters the
// games they hold in out.
void zPlaceGame(WriteRun& run, const tagTextGame& e, int n, bool rescan, std::vector<tagTextGame>& out) {
    std::string& own = run.own;
    const long at = run.dst.written();
    const std::string& sep = run.after;
    // A game that begins with a byte-order mark and comes first in the file
    // gives that mark to the file: the scan skips it.
    const std::size_t mark = at == 0 && own.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    if (!rescan && !mark && run.carry.empty()) {
        out.push_back(zEntryWrittenAt(e, at));
    } else {
        // Games that read on into this one are found together with it.
        const long from = run.carry.empty() ? at + static_cast<long>(mark) : run.carryAt;
        std::string text = run.carry + own.substr(mark);
        bool runsOn = false;
        std::vector<tagTextGame> found =
            zSpansOfWritten(text, sep, n < run.lastWritten, run.eol, runsOn, run.nextFirst);
        own = own.substr(0, mark) + text.substr(run.carry.size());
        if (runsOn) {
            if (run.carry.empty()) run.carryAt = at + static_cast<long>(mark);
            run.carry += own.substr(mark) + sep;
        } else {
            run.carry.clear();
            for (tagTextGame& g : found) {
                g.startpos += from;
                out.push_back(g);
            }
        }
    }
    run.dst.put(own.data(), own.size());
    run.dst.put(sep.data(), sep.size());
}

// Game n as the old file holds it, when that is how it is written: not held
// in memory, not converted, ending with a line end before the old file's end,
// no games before it that read on into it, and no mark to give to the file.
// Its bytes (and the line end after it, when the file has that one) go from
// file to file; its entry needs no new scan. False, with nothing done, for
// any other game.
bool zCopyUnchanged(WriteRun& run, const tagTextGame& e, int n, int selgame,
                    std::vector<tagTextGame>& out) {
    if (e.hBlock || filestyle.source != filestyle.encoding || !run.carry.empty() || e.size <= 0) return false;
    const long size = e.size;
    const long start = e.startpos;
    if (start + size >= run.oldEnd) return false;
    // A game whose brace was left open ends where the next game's tags begin:
    // its end stands where the game after it is the one that followed it in
    // the old file, or one that begins with a tag pair; else it is found anew.
    const int next = run.nextWritten[static_cast<std::size_t>(n)];
    const auto it = std::upper_bound(run.starts.begin(), run.starts.end(), start);
    const tagTextGame* f = next ? &(*run.index)[static_cast<std::size_t>(next)] : nullptr;
    if (!f || f->hBlock || it == run.starts.end() || *it != static_cast<long>(f->startpos)) {
        run.nextFirst = zNextFirstLine(run, *run.index, n);
        if (!f || !zStartsTagPair(run.nextFirst.data(), static_cast<int>(run.nextFirst.size()))) {
            run.newNeighbour = true;
            return false;
        }
    }
    const std::string& sep = run.after;
    const long seplen = static_cast<long>(sep.size());
    const bool sepFollows = start + size + seplen <= run.oldEnd;
    const char* bytes = run.in.view(start, size + (sepFollows ? seplen : 0));
    if (!bytes || bytes[size - 1] != '\n') return false;
    const long at = run.dst.written();
    if (at == 0 && size >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) return false;
    if (n == selgame) run.selAt = at;
    out.push_back(zEntryWrittenAt(e, at));
    if (sepFollows && std::memcmp(bytes + size, sep.data(), sep.size()) == 0) {
        run.dst.putRange(run.src, start, size + seplen);
    } else {
        run.dst.putRange(run.src, start, size);
        run.dst.put(sep.data(), sep.size());
    }
    return true;
}

// The number in out of the game whose first byte is at selAt, -1 for none.
int zGameAt(const std::vector<tagTextGame>& out, long selAt) {
    if (selAt < 0 || out.size() < 2) return -1;
    const auto it = std::upper_bound(out.begin() + 1, out.end(), selAt, [](long at, const tagTextGame& g) {
        return at < g.startpos + static_cast<long>(g.size);
    });
    return it == out.end() ? -1 : static_cast<int>(it - out.begin());
}

// The last writes and the step that follows them; what failed goes into run.
void zEndWrite(WriteRun& run, const std::string& destfile, bool cancelled) {
    if (!run.failed() && !cancelled && run.dst.flush()) {
        if (const int err = zStep(SaveStep::Written)) {
            run.failText = destfile;
            run.failCaption = "Unable to write file";
            run.failErr = err;
        }
    }
    if (run.dst.error() && !run.failCaption) {
        run.failText = destfile;
        run.failCaption = "Unable to write file";
        run.failErr = run.dst.error();
    }
}

}  // namespace

int Gfile::zWriteGames(int fd, const std::string& destfile, std::vector<tagTextGame>& out) {
    if (state != OPENED && state != NEW) {
        platform::host().beep();
        return 0;
    }
    // Only the start of a game longer than an entry records is known: writing
    // it would cut the game. It must be cut from the list first.
    if (const int n = zCutGameWritten(index_, ngames)) {
        platform::host().beep();
        zBox("Game " + std::to_string(n) + " is longer than " + std::to_string(kMostIndexed) +
                 " bytes and would be saved cut. Cut it from the list to save the other games.",
             zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return 0;
    }
    try {
        out.clear();
        out.reserve(static_cast<std::size_t>(ngames) + 1);
        zAskLargePages(out.data(), out.capacity() * sizeof(tagTextGame));
        out.emplace_back();
    } catch (const std::bad_alloc&) {
        platform::host().beep();
        zBox("htempindex alloc failed", zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return 0;
    }
    const FileState was = state;
    zGlistPbarOn(fsize);
    state = WRITING;
    zUpdateMsg1();
    long count = 800;
    CANCELIO = 0;

    WriteRun run(fd, file_);
    run.index = &index_;
    const std::string source = filename;
    // The file keeps its style: the mark it began with and its line end.
    run.eol = filestyle.lineEnd();
    if (filestyle.bom) run.dst.put("\xEF\xBB\xBF", 3);
    // A game that ran to the end of the old file may read on into what now follows it.
    const auto isWritten = [&](int n) {
        const tagTextGame& e = index_[static_cast<std::size_t>(n)];
        return !(e.status & GAME_DELETED) && !(memoryOnly_ && !e.hBlock);
    };
    for (int n = 1; n <= ngames; ++n)
        if (isWritten(n)) run.lastWritten = n;
    // Where the old file ended when it was read: what another program added
    // after it is no game of the list.
    if (was != NEW) run.oldEnd = static_cast<long>(file_.size());
    run.nextWritten.assign(static_cast<std::size_t>(ngames) + 1, 0);
    for (int n = ngames, next = 0; n >= 1; --n) {
        run.nextWritten[static_cast<std::size_t>(n)] = next;
        if (isWritten(n)) next = n;
    }
    if (was != NEW) {
        for (int n = 1; n <= ngames; ++n) {
            const tagTextGame& e = index_[static_cast<std::size_t>(n)];
            if (!e.hBlock) run.starts.push_back(static_cast<long>(e.startpos));
        }
        std::sort(run.starts.begin(), run.starts.end());
        run.tail = zOldTail(run);
    }

    for (int n = 1; n <= ngames && !run.failed(); ++n) {
        zGlistPbarPos(count / 800);
        platform::host().pumpEvents();
        if (CANCELIO) break;
        const tagTextGame& e = index_[static_cast<std::size_t>(n)];
        if (e.status & GAME_DELETED) continue;
        if (memoryOnly_ && !e.hBlock) continue;
        const long before = run.dst.written();
        run.after = zAfterGame(run, index_, n, was != NEW);
        run.nextFirst.clear();
        run.newNeighbour = false;
        if (was != NEW && zCopyUnchanged(run, e, n, selgame, out)) {
            count += run.dst.written() - before;
            continue;
        }
        bool rescan = true;
        if (!zGameBytes(run, e, n, was != NEW, source, rescan)) break;
        if (run.nextFirst.empty()) run.nextFirst = zNextFirstLine(run, index_, n);
        if (run.newNeighbour) rescan = true;
        if (n == selgame) run.selAt = run.dst.written();
        zPlaceGame(run, e, n, rescan, out);
        count += run.dst.written() - before;
    }
    // The selected game is the one its first byte now belongs to.
    savesel_ = zGameAt(out, run.selAt);
    zEndWrite(run, destfile, CANCELIO != 0);
    const bool ok = !CANCELIO && !run.failed();
    state = was;
    zUpdateMsg1();
    zGlistPbarOff();
    if (platform::host().isMainMinimized()) {
        platform::host().beep();
        platform::host().flashMain(3);
    }
    if (run.failCaption) zSaveFailed(run.failText, run.failCaption, run.failErr);
    if (!ok) out.clear();
    return ok ? 1 : 0;
}

void Gfile::zTakeIndex(std::vector<tagTextGame>& out) {
    zDeAllocMemFile();
    // The file on disk is now in the encoding it was saved in.
    filestyle.source = filestyle.encoding;
    // The selected game keeps its selection under its new number (the save
    // found it); a deleted one is gone, and so is its selection.
    const int newsel = savesel_;
    const bool lost = selgame > 0 && newsel < 0;
    if (out.empty()) out.emplace_back();
    index_.swap(out);
    out.clear();
    ngames = static_cast<int32_t>(index_.size()) - 1;
    state = OPENED;
    readcc = 0;
    selgame = newsel;
    // The text of a game no longer in the file is not shown as if it were,
    // unless the user has typed into it.
    if (lost) {
        GtextView* g = zGtextView();
        if (!g || !g->zEdit().isModified()) zGtextClear();
    }
    zGlistIndexRenewed();
}
