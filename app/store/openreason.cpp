/*
 * Builds the texts that tell the user why a file cannot be opened or written, from errno values,
 * file modes and the state of gfile. zCannotOpen tries the stat checks first and reads the content
 * only when they find nothing; an empty string from either means no objection.
 */
#include "store/openreason.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "store/fnames.h"
#include "store/gfile.h"

std::string zSystemReason(int err) { return err ? std::string(std::strerror(err)) : std::string(); }

std::string zWithReason(const std::string& name, const std::string& reason) {
    return reason.empty() ? name : name + "\r\n\r\n" + reason + ".";
}

std::string zNulReason() {
    return "It is not a text file: it holds NUL bytes, which no game file has. It was not opened";
}

std::string zCannotOpenByStat(const char* fname) {
    struct stat st;
    if (!fname || ::stat(fname, &st) != 0) return zSystemReason(fname ? errno : ENOENT);
    if (S_ISDIR(st.st_mode)) return zSystemReason(EISDIR);
    if (!S_ISREG(st.st_mode)) return "It is not a regular file";
    return {};
}

std::string zCannotOpen(const char* fname) {
    // Stat goes first because fopen on a pipe without a writer would wait.
    if (std::string reason = zCannotOpenByStat(fname); !reason.empty()) return reason;
    std::FILE* f = std::fopen(fname, "rb");
    if (!f) return zSystemReason(errno);
    // Game files are text: a NUL byte says this is something else (a program,
    // a picture, a database, or text in UTF-16).
    char chunk[65536];
    std::size_t n;
    bool nul = false;
    while (!nul && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0) nul = std::memchr(chunk, '\0', n) != nullptr;
    // errno is picked up before fclose can change it.
    const int err = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (err) return zSystemReason(err);
    if (nul) return zNulReason();
    return {};
}

void zShowSizeWritten() {
    struct stat st;
    if (gfile.state != OPENED || ::stat(gfile.filename, &st) != 0) return;
    gfile.fsize = st.st_size;
    gfile.zUpdateMsg2();
}

bool zNoWritePermission(const char* path) {
    // Other errors, such as ENOENT for a missing file, are not a matter of permission and give
    // false.
    if (::access(path, W_OK) != 0) return errno == EACCES || errno == EROFS || errno == EPERM;
    // A file nobody may write is kept as it is, even by a user whom the system lets write it.
    struct stat st;
    // Mode 0444 has none of the three write bits and gives true; 0644 has the owner's and gives
    // false.
    return ::stat(path, &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string zReadOnlyWhy() {
    if (!gfile.readonly || gfile.state == CLOSED || gfile.state == NEW) return {};
    // The first cause that fits wins: a cancelled scan of a file without write permission is told
    // as the cancelled scan.
    if (zIsBackupFile(gfile.filename)) return " (backup file)";
    if (gfile.readcc == 3) return " (scan cancelled)";
    if (gfile.readcc == 1) return " (memory full)";
    for (int i = 1; i <= gfile.ngames; ++i) {
        if (const tagTextGame* e = zInxEntry(i); e && (e->status & (GAME_CUT | GAME_HUGE))) return " (game too big)";
    }
    if (zNoWritePermission(gfile.filename)) return " (no write permission)";
    return {};
}
