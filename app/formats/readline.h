#pragma once
// The line reader shared by every reader of a game, and the line sources it
// reads from. A line source is the one place that knows where text comes from
// (the open game file, the game text window, a text in memory), its physical
// lines, their pieces of at most 254 characters, and whether a piece ends its
// physical line. Readers take a line source and ask it nothing else.
#include <string>

#include "chess.h"
#include "formats/classify.h"
#include "formats/linepieces.h"

class TextStream;
namespace platform {
class EditControl;
}

constexpr int MAXLINE = 255;            // a line holds at most MAXLINE - 1 characters
constexpr int MAXPIECE = MAXLINE - 1;

// Working data of a scan.
struct ScanData {
    char line[MAXLINE] = {};  // the current line: the dispatcher and the readers read into it
    int len = 0;              // its length, as the line reader delivered it
    long done = 0;            // bytes of line text read in this scan, for progress
    long fs = 0;              // byte spans of the games indexed in this scan
};
extern ScanData scandata;

class LineSource {
public:
    explicit LineSource(ReadFrom from) : readfrom(from) {}
    virtual ~LineSource();
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;

    const ReadFrom readfrom;

    // The piece read last: its physical line (1-based, from where reading
    // began), its 0-based offset in that line, whether it ends the line, and
    // the source's byte offset of its first character.
    int physline = 0;
    int pieceCol = 0;
    bool endsLine = true;
    long lastpos = 0;
    // Pieces read through zReadLine: a reader sets it where its game begins,
    // and the header record's line counts (nglines, mstart) come from it.
    long nglines = 0;

    // Reads the next piece into line (room for MAXLINE) and sets len; returns
    // 1, or 0 with an empty line when there is no further line. A longer
    // physical line comes as pieces that never cut a token (linepieces.h); a
    // line of nothing but blanks comes as one empty line, for every reader.
    int zNextPiece(char* line, int& len);
    // Whether the piece read last begins its physical line.
    bool zStartsLine() const { return pieceCol == 0; }
    // Reads on to the end of the physical line of the piece read last; the
    // pieces skipped count as lines read (nglines).
    void zSkipRestOfLine(char* line, int& len);
    // Counts lines whole physical lines that were read past this source,
    // straight from the file (the scan's quick path): the next piece begins
    // a line.
    void zCountLinesRead(int lines);

    // Follows the comments of a PGN move text from the next piece on (on), or
    // no more: a result ends no game inside them. readLast, when given, is the
    // piece read last, the first one followed.
    void zFollowComments(bool on, const char* readLast = nullptr, int len = 0);
    // Whether the piece read last ends inside a comment that is followed.
    bool zInComment() const { return follow_ && comments_.zInComment(); }
    // Whether a followed "{" comment is still open, and the next physical line
    // that is not blank begins a game's tags: there a game whose brace was
    // never closed ends (the empty lines before those tags are no part of it).
    bool zOpenBraceMeetsTags();

protected:
    // The rest of the current physical line as far as it can be seen, at
    // least want bytes when it has them; whole: the line ends after n bytes.
    // False when the source has no further line.
    virtual bool zPeek(int want, const char*& p, int& n, bool& whole) = 0;
    // Consumes n bytes of the line peeked last, and its line end when lineEnd.
    virtual void zConsume(int n, bool lineEnd) = 0;
    virtual long zTell() const { return 0; }
    // From the start of a physical line: the first line that is not blank, as
    // far as the source shows it (s and n, without its line end), read nothing.
    // False when the source shows none.
    virtual bool zAheadLine(const char*& s, int& n) = 0;
    // Back to the first line.
    void zRestartCount();

private:
    int lastLen_ = 0;
    bool follow_ = false;
    tagCommentScan comments_;
};

// Lines of the open game file.
class FileLineSource : public LineSource {
public:
    explicit FileLineSource(TextStream& ifs) : LineSource(FROMFILE), ifs_(ifs) {}

protected:
    bool zPeek(int want, const char*& p, int& n, bool& whole) override;
    bool zAheadLine(const char*& s, int& n) override;
    void zConsume(int n, bool lineEnd) override;
    long zTell() const override;

private:
    TextStream& ifs_;
};

// Lines of an edit control: the game text window.
class EditLineSource : public LineSource {
public:
    explicit EditLineSource(const platform::EditControl* edit = nullptr) : LineSource(FROMEDIT), edit_(edit) {}
    // Reading starts again at the first line of edit.
    void zRestart(const platform::EditControl* edit);
    // Places reading so that the next piece read is piece number piece
    // (1-based, as the readers count lines); 0 when there is no such piece.
    int zGoToPiece(int piece);

protected:
    bool zPeek(int want, const char*& p, int& n, bool& whole) override;
    bool zAheadLine(const char*& s, int& n) override;
    void zConsume(int n, bool lineEnd) override;

private:
    const platform::EditControl* edit_;
    int index_ = 0;        // physical line being read, 0-based
    int offset_ = 0;       // consumed bytes of it
    bool loaded_ = false;  // cur_ holds line index_
    std::string cur_;
    std::string ahead_;    // the line zAheadLine shows
};

// Lines of a text in memory, with "\n" or "\r\n" line ends.
class TextLineSource : public LineSource {
public:
    explicit TextLineSource(std::string text) : LineSource(FROMTEXT), text_(std::move(text)) {}

protected:
    bool zPeek(int want, const char*& p, int& n, bool& whole) override;
    bool zAheadLine(const char*& s, int& n) override;
    void zConsume(int n, bool lineEnd) override;
    long zTell() const override { return static_cast<long>(pos_); }

private:
    std::string text_;
    std::size_t pos_ = 0;
    std::size_t lineEnd_ = 0;
    bool end_ = false;
};

// Reads the next piece of src into line (at most 254 characters, without the
// line end), sets len and counts it in src.nglines; returns 1, or 0 with an
// empty line when there is no further line.
int zReadLine(LineSource& src, char* line, int& len);

// A result ends a game only at the end of a physical line, and outside the
// comments followed: 1 when the piece read last ends its line, outside them,
// with a result token.
int zEndsWithResultAtEol(const LineSource& src, const char* line, GameResult& result, int& istop);
