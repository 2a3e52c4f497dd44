#pragma once
// Messages that say what happened: the file the user chose and the system's
// reason, in the box's text (several desktops do not show a box's caption).
#include <string>

// Why fname cannot be opened as a game file ("No such file or directory",
// "Is a directory", "Permission denied", or that it holds NUL bytes and so is
// no text file); "" when it can be.
std::string zCannotOpen(const char* fname);
// The same without reading the file: what stat tells (the NUL bytes are
// looked for by whoever reads it next, with zNulReason).
std::string zCannotOpenByStat(const char* fname);
// The reason a file with NUL bytes is not opened.
std::string zNulReason();
// The text of a box about the file name: the name, then the reason (none when empty).
std::string zWithReason(const std::string& name, const std::string& reason);
// The reason the system gives for errno err ("" for 0).
std::string zSystemReason(int err);
// After a save: the status line shows the size the file has now, not the
// sum the edits kept (which misses line ends the save added).
void zShowSizeWritten();
// Why the open file is read-only, as the status line shows it after "r/o"
// (" (backup file)", " (scan cancelled)", ...); "" when no reason is known.
std::string zReadOnlyWhy();
// True when the user may not write the file at path (or nobody may: no write bit at all).
bool zNoWritePermission(const char* path);
