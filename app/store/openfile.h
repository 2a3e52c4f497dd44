#pragma once
// The game file held open for the life of its index. Games are read through
// this descriptor, so they stay readable when another program moves or
// deletes the file; an advisory lock keeps a second writer out; and what
// identified the file when it was read tells whether it changed since.
#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

// What became of the open file and its name since it was read.
enum FileCheck {
    FILE_SAME,      // the bytes and the name are as they were
    FILE_CHANGED,   // another program wrote into it: the index's offsets are stale
    FILE_REPLACED,  // the name now names another file
    FILE_GONE,      // the name names nothing any more
};

class OpenFile {
public:
    OpenFile() = default;
    ~OpenFile() { close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Opens a regular file for reading; false (errno set) when it cannot be.
    bool open(const char* path);
    // Takes over fd, a file of ours (the one a save has just written).
    void adopt(int fd);
    void close();
    // Moves other's file into this one, closing the file this one held.
    void take(OpenFile& other);
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Our own change of the file's names (a backup made as a link) changed its
    // change time: takes it as the file's again, where nothing else changed.
    void refresh();

    // Takes the advisory lock: false when another program holds it. A file
    // system that has no locks counts as taken.
    bool lock();

    // Takes the file as it is now as the file read: another program touched
    // it without moving a game (its time, its permissions).
    void renew();

    // Whether the bytes read are still there and path still names this file.
    FileCheck check(const char* path) const;
    // True when path names this very file.
    bool isFile(const char* path) const;
    // The size the file had when it was opened or adopted: what the index's
    // byte ranges lie in.
    off_t size() const { return size_; }
    // Reads n bytes at pos; the number read, or -1 on an error.
    long readAt(long pos, char* buf, long n) const;

private:
    int fd_ = -1;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    off_t size_ = 0;
    timespec mtime_{};
    timespec ctime_{};
    void remember(const struct stat& st);
};

// Reads a file's games front to back in large blocks: a pass over every game
// of a file costs one read a mebibyte, not one a game.
class BlockReader {
public:
    explicit BlockReader(const OpenFile& file) : file_(file) {}
    // Puts the n bytes at pos into out; the number read, -1 on an error.
    long read(long pos, long n, std::string& out);
    // The n bytes at pos where one block can hold them, without a copy;
    // nullptr otherwise, or when the file ends before them.
    const char* view(long pos, long n);

private:
    static constexpr long kBlock = 1L << 20;
    const OpenFile& file_;
    std::vector<char> buf_;
    long base_ = 0;
    long held_ = 0;
};

// True when another program holds the advisory lock on the file path names.
bool zLockedElsewhere(const char* path);
