#pragma once
// Where a scan puts the games of a text that a save writes, so that the index
// a save leaves behind is the one the next opening of the file finds.
#include <string>
#include <vector>

#include "store/gfile.h"

// The games the scan finds in text, as index entries: startpos relative to
// text, size, result and list line; GAME_CUT on a game longer than an entry
// records, GAME_HUGE on one longer than the program shows. The record of the game being shown is left as it was.
std::vector<tagTextGame> zScanSpans(const std::string& text);

// The entries of the games whose bytes the save writes as own, followed by
// sep and, when more is set, by another game. A last game that would read on
// into that next one (no result where its reader needs one) gets a line "*"
// in the file's line end eol added to own, so that it ends where it ends. When
// even that does not end it (a broken tag section reads on to the next "["),
// own stays as it was and runsOn is set: its games are found with the next.
// nextFirst: the first line with text of that next game, where it is known
// (a brace left open ends only at a line that begins a tag pair).
std::vector<tagTextGame> zSpansOfWritten(std::string& own, const std::string& sep, bool more,
                                         const std::string& eol, bool& runsOn, const std::string& nextFirst = {});

// Whether the game whose bytes are own (its last line end included), followed
// by sep and the game next, reads on into next: a scan would not find them
// apart.
bool zReadsInto(const std::string& own, const std::string& sep, const std::string& next);
