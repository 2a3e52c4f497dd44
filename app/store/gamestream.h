#pragma once
// The games of a file of any size, or of standard input, one at a time: the
// batch commands read them through here, in constant memory, where the index
// of the program holds. Games are split exactly where the
// scan splits them, and each is read into the game text window and verified
// as selecting it in the game list does.
#include <cstdio>
#include <string>
#include <string_view>

#include "ereport.h"
#include "formats/movetext.h"
#include "formats/readline.h"
#include "formats/textstream.h"
#include "normal.h"

enum LoadResult : int {
    LOAD_DONE = 0,      // the game is in the game text window, verified
    LOAD_REFUSED = 1,   // its text could not be taken (said in a message)
};

class GameStream {
public:
    GameStream() = default;
    GameStream(const GameStream&) = delete;
    GameStream& operator=(const GameStream&) = delete;

    // Opens fname, or standard input for "-"; false when it cannot be read.
    bool zOpen(const char* fname);

    // Finds the next game (the scan's pass over it: its byte span, "game too
    // big" said as the scan says it); false when the input holds no further
    // game. zNumber() counts the games found, from 1.
    bool zNextGame();
    long zNumber() const { return number_; }
    // The header record of the game found last, as the scan's pass read it,
    // and the errors that pass recorded (the shown game's list stays as it is).
    const Normal& zHeader() const { return hdr_; }
    const tagErrorSink& zErrors() const { return errs_; }
    // The text of the game found last.
    const std::string& zText() const { return text_; }
    // Whether the game found last is longer than a stream keeps (what an
    // index entry records): its text is then only its first part.
    bool zCut() const { return cut_; }

    // Reads the game found last from its text into hdr and moves, as a
    // verification does but without the game text window and without
    // recording errors of the move text; the errors of its header go to errs.
    // The shown game stays as it is, its error list too. 0 done, 1 the text
    // holds no game.
    int zReadGame(Normal& hdr, MoveText& moves, tagErrorSink& errs) const;
    int zReadGame(Normal& hdr, MoveText& moves) const;

    // Reads the game found last into the game text window and verifies it, as
    // Gfile::zReadGame does for an index entry.
    LoadResult zLoadGame();

    // The bytes before it since the game before (or the start of the input):
    // its empty lines. Once zNextGame has found no further game, those after
    // the last game.
    const std::string& zGap() const { return gap_; }

private:
    TextStream in_;
    FileLineSource src_{in_};  // one source for the whole input, as the scan has
    std::string text_;     // the bytes read since the line before the game, then the game's text
    long textStart_ = 0;   // stream offset of text_[0]
    long number_ = 0;
    bool cut_ = false;
    std::string gap_;
    Normal hdr_;
    tagErrorSink errs_;
    char line_[MAXLINE] = {};
    int len_ = 0;

    void zKeepGap(std::string_view bytes);
};

// Reads a game's text (its first line first) into hdr as the scan's pass
// does, its errors into errs (emptied first) and, when moves is given, its
// move section into moves without recording errors of the move text; the
// shown game's records stay as they are. 0 done, 1 the text does not start a
// recognisable game.
int zReadGameText(const std::string& text, Normal& hdr, MoveText* moves, tagErrorSink& errs);
