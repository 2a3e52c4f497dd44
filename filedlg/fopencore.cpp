/*
 * Makes the file dialog's decisions with strings and system calls, without a window. zInit sets
 * the start directory and wildcard; after that zOk, zEnterDir and zFilter go through zList, which
 * replaces curdir, filespec, files and dirs together, and only when the directory could be opened.
 * A choice ends in zChoose, which stores the answer, and a refusal in zRefuse, which stores the
 * reason and beeps. zInit must come first, since relative names are joined to curdir.
 */
#include "fopencore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <strings.h>

#include "host.h"

namespace {

// Folds only A to Z, so the result does not depend on the locale and the bytes of UTF-8 characters
// stay as they are.
char zLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool zMatch(const char* p, const char* n) {
    // Iterative glob with one back-track point for the last '*'.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*n) {
        if (*p == '*') {
            star = p++;
            resume = n;
        } else if (*p == '?' || (*p && zLower(*p) == zLower(*n))) {
            ++p;
            ++n;
        } else if (star) {
            // The last star takes in one more byte and matching starts again behind it. With
            // "*.pgn" on "a.b.pgn" the first dot matches, 'b' fails against 'p', and the search
            // goes on to the second dot.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*') ++p;
    return *p == '\0';
}

std::string zBaseName(const std::string& full) {
    const std::size_t slash = full.find_last_of('/');
    return slash == std::string::npos ? full : full.substr(slash + 1);
}

std::string zDirName(const std::string& full) {
    const std::size_t slash = full.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : full.substr(0, slash);
}

std::string zNormal(const std::string& path) {
    // Works on the text alone and never looks at links: "/a/b/../c/" becomes "/a/c".
    std::string n = std::filesystem::path(path).lexically_normal().string();
    while (n.size() > 1 && n.back() == '/') n.pop_back();
    return n.empty() ? "/" : n;
}

bool zIsDir(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool zFits(const std::string& full) { return full.size() < static_cast<std::size_t>(FOSNAMELEN); }

std::string zWhy(int err) { return std::strerror(err); }

// Names sort as a reader expects: without regard to case, then as bytes.
bool zByName(const std::string& a, const std::string& b) {
    // The byte order settles names that differ only in case, so "A.pgn" and "a.pgn" do not change
    // places with the order the directory returns them in.
    const int c = ::strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
}

}  // namespace

bool zWildMatch(const std::string& pattern, const std::string& name) {
    // The glob alone would ask for a dot in "*.*" and leave out a name such as README.
    if (pattern == "*.*" || pattern == "*") return true;
    return zMatch(pattern.c_str(), name.c_str());
}

bool zHasWild(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

void FopenCore::zInit(OCFUNCTION f, const char* specin, const char* extin) {
    ocfunction = f;
    const std::string spec = specin ? specin : "";
    fileext = extin ? extin : "";
    // A lone dot, a missing dot or a wildcard makes the extension useless for completing a name,
    // so none is kept.
    if (fileext.size() < 2 || fileext[0] != '.' || zHasWild(fileext)) fileext.clear();
    std::string dir = spec.find('/') != std::string::npos ? zDirName(spec) : std::string();
    filespec = zBaseName(spec);
    if (filespec.empty()) filespec = "*.*";
    std::error_code ec;
    const std::string cwd = std::filesystem::current_path(ec).string();
    curdir = zNormal(cwd.empty() ? "/" : cwd);
    if (!dir.empty() && dir[0] != '/') dir = curdir + "/" + dir;
    // zList answers 0 for success, so the working directory is listed when specin names no
    // directory or its directory cannot be opened.
    if (dir.empty() || zList(zNormal(dir), filespec) != 0) zList(curdir, filespec);
    message.clear();
}

std::string FopenCore::zFullName(const std::string& typed) const {
    std::string name = typed;
    // Only "~" itself and "~/" are expanded; "~name" is an ordinary name in curdir, and so is
    // "~/x" when HOME is unset or empty.
    if (name == "~" || name.rfind("~/", 0) == 0) {
        const char* home = std::getenv("HOME");
        if (home && *home) name = std::string(home) + name.substr(1);
    }
    if (name.empty() || name[0] != '/') name = curdir + "/" + name;
    return zNormal(name);
}

int FopenCore::zList(const std::string& dir, const std::string& pattern) {
    DIR* d = ::opendir(dir.c_str());
    // EIO stands in when errno is 0, because a return of 0 would tell the caller that the listing
    // worked.
    if (!d) return errno ? errno : EIO;
    std::vector<std::string> f, ds;
    // A wildcard that begins with a dot also lists hidden files; hidden directories stay out in
    // either case.
    const bool hidden = !pattern.empty() && pattern[0] == '.';
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        // A link counts as what it points at; a broken one as a file.
        const bool isdir = ::fstatat(::dirfd(d), e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        if (isdir) {
            if (name[0] != '.') ds.push_back(name);
        } else if ((hidden || name[0] != '.') && zWildMatch(pattern, name)) {
            f.push_back(name);
        }
    }
    ::closedir(d);
    std::sort(f.begin(), f.end(), zByName);
    std::sort(ds.begin(), ds.end(), zByName);
    // Added after the sort so that it stays first, ahead of names that would sort before a dot.
    if (dir != "/") ds.insert(ds.begin(), "..");
    // The members change only from here on, so a directory that cannot be opened leaves the old
    // listing usable. Callers may pass curdir and filespec themselves as the arguments, so neither
    // may be changed earlier in this method.
    files = std::move(f);
    dirs = std::move(ds);
    curdir = dir;
    filespec = pattern;
    return 0;
}

FopenCore::Step FopenCore::zRefuse(std::string why) {
    message = std::move(why);
    platform::host().beep();
    return REFUSED;
}

FopenCore::Step FopenCore::zChoose(const std::string& full) {
    fnameout = zBaseName(full);
    pnameout = full;
    return CHOSEN;
}

FopenCore::Step FopenCore::zOk(const std::string& typed) {
    message.clear();
    std::string name = typed;
    if (name.empty()) return zRefuse("Type a file name, a directory or a wildcard.");
    // The system calls take C strings and would stop at the NUL, acting on a shorter name than the
    // one typed.
    if (name.find('\0') != std::string::npos) return zRefuse("A file name cannot hold a NUL character.");
    if (name.back() == '/') name += filespec;

    if (zHasWild(zBaseName(name))) {
        const std::size_t slash = name.find_last_of('/');
        const std::string dirpart = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
        const std::string pattern = zBaseName(name);
        if (zHasWild(dirpart)) return zRefuse("Wildcards work only in the file name, not in a directory.");
        const std::string dir = dirpart.empty() ? curdir : zFullName(dirpart);
        if (!zFits(dir)) return zRefuse("The name is too long for this system.");
        if (const int err = zList(dir, pattern)) {
            return zRefuse(err == ENOENT    ? "No such directory: " + dir
                           : err == ENOTDIR ? "Not a directory: " + dir
                                            : "Cannot read the directory " + dir + ": " + zWhy(err));
        }
        return ADOPTED;
    }

    std::string full = zFullName(name);
    if (!zFits(full)) return zRefuse("The name is too long for this system.");
    if (zIsDir(full)) {
        if (const int err = zList(full, filespec)) return zRefuse("Cannot read the directory " + full + ": " + zWhy(err));
        return ADOPTED;
    }
    const std::string dir = zDirName(full);
    if (!zIsDir(dir)) return zRefuse("No such directory: " + dir);
    // Added only after the directory test, and only to a name without a dot: with ".pgn", "game"
    // becomes "game.pgn" while "game.v2" stays. The longer name then needs the length check again.
    if (!fileext.empty() && zBaseName(full).find('.') == std::string::npos) full += fileext;
    if (!zFits(full)) return zRefuse("The name is too long for this system.");

    struct stat st;
    const bool exists = ::stat(full.c_str(), &st) == 0;
    if (ocfunction == OPEN) {
        if (!exists) return zRefuse(errno == EACCES ? "Cannot reach " + full + ": " + zWhy(errno) : "File not found: " + full);
        if (!S_ISREG(st.st_mode)) return zRefuse("Not a file that holds games: " + full);
        if (::access(full.c_str(), R_OK) != 0) return zRefuse("Cannot read " + full + ": " + zWhy(errno));
        status = 0;
        return zChoose(full);
    }
    // Save As: an existing file must take writing; a new one is made empty
    // now, so that a name the system refuses is known before the save.
    if (exists) {
        if (!S_ISREG(st.st_mode)) return zRefuse("Not a file that can hold games: " + full);
        // Opened without O_TRUNC, so testing for write access leaves the contents alone.
        const int fd = ::open(full.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return zRefuse("Cannot write " + full + ": " + zWhy(errno));
        ::close(fd);
        // The caller learns from status whether the file was there before: 1 for an existing file,
        // 0 for one created here.
        status = 1;
        return zChoose(full);
    }
    // O_EXCL makes this fail if the name has come into being since the stat, or is a broken link,
    // instead of opening what is there.
    const int fd = ::open(full.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return zRefuse("Cannot create " + full + ": " + zWhy(errno));
    ::close(fd);
    status = 0;
    return zChoose(full);
}

FopenCore::Step FopenCore::zEnterDir(const std::string& name) {
    message.clear();
    // The entry ".." needs no case of its own: "/a/b/.." is reduced to "/a".
    const std::string dir = zNormal(curdir + "/" + name);
    if (const int err = zList(dir, filespec)) return zRefuse("Cannot read the directory " + dir + ": " + zWhy(err));
    return ADOPTED;
}

std::string FopenCore::zDirSelText(const std::string& name) const { return name + "/" + filespec; }

void FopenCore::zFilter(const std::string& spec) {
    message.clear();
    if (const int err = zList(curdir, spec)) {
        // The directory went away under us: keep the wildcard, show nothing.
        filespec = spec;
        files.clear();
        zRefuse("Cannot read the directory " + curdir + ": " + zWhy(err));
    }
}

FopenCore::Step FopenCore::zRecent(const std::string& name) {
    message.clear();
    if (name.empty()) return zRefuse("");
    struct stat st;
    // The stored name is used as it stands, without zFullName, so neither "~" nor curdir plays a
    // part.
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return zRefuse("File not found: " + name);
    if (!zFits(name)) return zRefuse("The name is too long for this system.");
    status = 0;
    return zChoose(name);
}

int FopenCore::zInfo(const std::string& typed, std::string& first, unsigned long long& size) {
    message.clear();
    first.clear();
    size = 0;
    if (typed.empty() || zHasWild(typed)) {
        zRefuse("Pick a file for Info.");
        return 0;
    }
    const std::string full = zFullName(typed);
    if (zIsDir(full)) {
        zRefuse("A directory, not a file: " + full);
        return 0;
    }
    // O_NONBLOCK keeps the open from waiting for a writer when the name is a pipe. The type is
    // then checked on the open descriptor, so the file tested is the file read.
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        zRefuse("Cannot read " + full + ": " + zWhy(errno));
        return 0;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        zRefuse("Not a file that holds games: " + full);
        return 0;
    }
    char buf[INFOBYTES];
    ssize_t n;
    do {
        // A signal can interrupt the read before it delivers anything; that is no failure, so it
        // is tried again.
        n = ::read(fd, buf, sizeof buf);
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n < 0) {
        zRefuse("Cannot read " + full + ": " + zWhy(errno));
        return 0;
    }
    // n may be less than INFOBYTES. An empty file gives an empty first and size 0, and still
    // counts as success.
    first.assign(buf, static_cast<std::size_t>(n));
    size = static_cast<unsigned long long>(st.st_size);
    return 1;
}
