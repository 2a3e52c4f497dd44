/*
 * Holds one file by its descriptor, together with the device, inode, size and times it had when it
 * was read. open, adopt and renew record that identity through remember, check compares it with
 * the file and the path as they are now, and readAt fetches bytes by offset. BlockReader puts a
 * one-block cache over readAt, which pays off when positions rise from call to call.
 */
#include "store/openfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

bool OpenFile::open(const char* path) {
    if (!path || !*path) {
        errno = ENOENT;
        return false;
    }
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // A directory opens for reading too, but holds no games.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after the close, which may itself change errno.
        errno = EISDIR;
        return false;
    }
    // The old file goes only once the new one has passed its tests, so a failed open leaves it in
    // place.
    close();
    fd_ = fd;
    remember(st);
    return true;
}

void OpenFile::adopt(int fd) {
    struct stat st {};
    ::fstat(fd, &st);
    close();
    fd_ = fd;
    remember(st);
}

void OpenFile::close() {
    if (fd_ >= 0) ::close(fd_);   // the lock goes with the last descriptor
    fd_ = -1;
}

void OpenFile::take(OpenFile& other) {
    if (this == &other) return;
    close();
    fd_ = other.fd_;
    dev_ = other.dev_;
    ino_ = other.ino_;
    size_ = other.size_;
    mtime_ = other.mtime_;
    ctime_ = other.ctime_;
    // The descriptor now has one owner; otherwise both destructors would close the same number.
    // The lock moves along with it.
    other.fd_ = -1;
}

void OpenFile::remember(const struct stat& st) {
    dev_ = st.st_dev;
    ino_ = st.st_ino;
    size_ = st.st_size;
    mtime_ = st.st_mtim;
    ctime_ = st.st_ctim;
}

void OpenFile::refresh() {
    struct stat st {};
    // When the size or the modification time differs too, the old change time stays, and check
    // still answers FILE_CHANGED.
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && st.st_size == size_ && st.st_mtim.tv_sec == mtime_.tv_sec &&
        st.st_mtim.tv_nsec == mtime_.tv_nsec)
        ctime_ = st.st_ctim;
}

void OpenFile::renew() {
    struct stat st {};
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0) remember(st);
}

bool OpenFile::lock() {
    if (fd_ < 0) return false;
    int r;
    do {
        r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    return r == 0 || errno != EWOULDBLOCK;
}

FileCheck OpenFile::check(const char* path) const {
    struct stat st;
    // The descriptor is looked at before the path: a file both written to and renamed answers
    // FILE_CHANGED.
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return FILE_GONE;
    auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
    if (st.st_size != size_ || !same(st.st_mtim, mtime_)) return FILE_CHANGED;
    // A move or a deletion changes the change time too: it is told as what it is.
    const timespec changed = st.st_ctim;
    if (!path || ::stat(path, &st) != 0) return FILE_GONE;
    if (st.st_dev != dev_ || st.st_ino != ino_) return FILE_REPLACED;
    // A program that writes in place and puts the old time back (rsync, cp -p)
    // still changes the change time, which no program can set.
    return same(changed, ctime_) ? FILE_SAME : FILE_CHANGED;
}

bool OpenFile::isFile(const char* path) const {
    struct stat st;
    return fd_ >= 0 && path && ::stat(path, &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_;
}

long OpenFile::readAt(long pos, char* buf, long n) const {
    if (fd_ < 0 || pos < 0 || n < 0) return -1;
    long got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd_, buf + got, static_cast<size_t>(n - got), pos + got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        // End of file: the caller gets the shorter count, not an error.
        if (r == 0) break;
        got += r;
    }
    return got;
}

bool zLockedElsewhere(const char* path) {
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer. The lock belongs to this
    // new open, so one held by an OpenFile of this very process shows up too.
    const int fd = path ? ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);   // and with it our lock, if we took one
    return held;
}

const char* BlockReader::view(long pos, long n) {
    if (n > kBlock || pos < 0) return nullptr;
    // With bytes 0 to 1048575 held, 1000 bytes at 1048000 end at 1049000, so the block is refilled
    // from 1048000. A refill makes pointers from earlier calls stale.
    if (pos < base_ || pos + n > base_ + held_) {
        buf_.resize(static_cast<std::size_t>(kBlock));
        base_ = pos;
        held_ = std::max(file_.readAt(pos, buf_.data(), kBlock), -1L);
        if (held_ < 0) held_ = 0;
    }
    return pos + n <= base_ + held_ ? buf_.data() + (pos - base_) : nullptr;
}

long BlockReader::read(long pos, long n, std::string& out) {
    if (pos < base_ || pos + n > base_ + held_) {
        if (n > kBlock) {
            // A long game is read on its own, not through the block.
            out.resize(static_cast<std::size_t>(n));
            const long got = file_.readAt(pos, out.data(), n);
            out.resize(static_cast<std::size_t>(std::max(got, 0L)));
            return got;
        }
        buf_.resize(static_cast<std::size_t>(kBlock));
        base_ = pos;
        held_ = std::max(file_.readAt(pos, buf_.data(), kBlock), -1L);
        if (held_ < 0) {
            held_ = 0;
            return -1;
        }
    }
    // When the file ends 300 bytes after pos, a request for 500 returns 300.
    const long got = std::min(n, base_ + held_ - pos);
    out.assign(buf_.data() + (pos - base_), static_cast<std::size_t>(std::max(got, 0L)));
    return got;
}
