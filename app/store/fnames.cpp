/*
 * Splits file names at the last slash and the last dot and builds sibling names from the pieces;
 * this is plain string work, except that the comparison of two names may ask the file system.
 */
#include "store/fnames.h"

#include <sys/stat.h>

namespace {

std::size_t zBaseStart(const std::string& fname) {
    std::size_t slash = fname.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// Position of the extension's dot, npos when there is none.
std::size_t zExtStart(const std::string& fname) {
    std::size_t base = zBaseStart(fname);
    std::size_t dot = fname.rfind('.');
    // The last dot may lie in the directory: in "a.d/games" it is at 1, before the base name at 4,
    // so there is no extension.
    if (dot == std::string::npos || dot <= base) return std::string::npos;
    return dot;
}

// The name without its extension.
std::string zStem(const std::string& fname) {
    std::size_t dot = zExtStart(fname);
    return dot == std::string::npos ? fname : fname.substr(0, dot);
}

}  // namespace

std::string zDirPart(const std::string& fname) { return fname.substr(0, zBaseStart(fname)); }

std::string zExtPart(const std::string& fname) {
    std::size_t dot = zExtStart(fname);
    return dot == std::string::npos ? std::string() : fname.substr(dot);
}

int zIsBackupFile(const char* fname) {
    if (!fname) return 0;
    std::string ext = zExtPart(fname);
    return ext.size() >= 2 && ext[1] == '_' ? 1 : 0;
}

std::string zTempName(const std::string& fname) { return zStem(fname) + ".tmp"; }

std::string zBackupName(const std::string& fname) {
    std::string ext = zExtPart(fname);
    // A bare final dot is dropped with the extension, so "games." also gives "games._".
    if (ext.size() < 2) return zStem(fname) + "._";
    ext[1] = '_';
    return zStem(fname) + ext;
}

bool zSameFile(const std::string& a, const std::string& b) {
    // Equal names match even when no such file exists; different ones need both files to exist,
    // and match by device and inode, so links count as the same file.
    if (a == b) return true;
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}
