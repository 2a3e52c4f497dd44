#pragma once
// Names derived from a game file's name. A name is split into its directory
// (with the trailing '/'), its base name and its extension (with the dot); a
// leading dot of the base name does not start an extension.
#include <string>

// The directory part with its trailing '/', "" when the name has none.
std::string zDirPart(const std::string& fname);
// The extension with its dot, "" when the name has none.
std::string zExtPart(const std::string& fname);
// 1 for a backup name: the extension's second character is '_'.
int zIsBackupFile(const char* fname);
// Same directory and base name, extension ".tmp".
std::string zTempName(const std::string& fname);
// Same directory and base name, the extension's second character '_'
// (games.pgn -> games._gn); a name without one gets "._" (games -> games._).
std::string zBackupName(const std::string& fname);
// True when both names reach the same file (or are the same text).
bool zSameFile(const std::string& a, const std::string& b);
