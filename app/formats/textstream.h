#pragma once
// The game file as the scan reads it: bytes in binary, line ends as text mode
// had them (carriage returns before a line feed are not part of the line, and
// a DOS end-of-file byte at the very end is no text), positions as byte
// offsets into the file. Only a window of the file is held. It knows lines,
// not pieces: the line source (readline.h) cuts the pieces.
#include <cstdio>
#include <functional>
#include <utility>
#include <string>
#include <vector>

class TextStream {
public:
    TextStream() = default;
    ~TextStream() { close(); }
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    // Opens a regular file for reading; false when it cannot be opened.
    bool open(const char* path);
    // Reads an open stream of unknown size (standard input, a pipe), which
    // stays open after close(). Bytes are read once, in order; seek() only
    // moves within what is still held.
    bool openStream(std::FILE* f);
    // Reads the file that fd has open, from its start, through a descriptor
    // of its own (fd stays open and is not moved).
    bool open(int fd);
    void close();
    bool isOpen() const { return f_ != nullptr; }

    // True once a read has met the end of the file.
    bool eof() const { return eof_; }
    // Byte offset of the next byte to be read.
    long tell() const { return base_ + static_cast<long>(pos_); }
    long size() const { return size_; }

    // Steps over a UTF-8 byte-order mark at the very start of the file.
    void skipBom();
    // Continues reading at byte offset pos; false when it is outside the file.
    bool seek(long pos);

    // Shows the rest of the current line: p and n are its bytes as far as
    // they can be seen, at least want of them when the line has them; whole
    // tells that the line ends after those n bytes. False when the file has no
    // further line. A file that ends with a line end has one more empty line.
    bool peekLine(std::size_t want, const char*& p, std::size_t& n, bool& whole);
    // Consumes n bytes of the line peeked last, and its line end when lineEnd.
    void consumeLine(std::size_t n, bool lineEnd);

    // The bytes held from the current position on, at least want of them
    // when the file has them (fewer only at its end): a reader that looks at
    // many lines at once (the scan's quick path). False at the end.
    bool view(std::size_t want, const char*& p, std::size_t& n);
    // Whether view() shows every byte up to the end of the text.
    bool viewsToEnd() const { return fileEnd_; }
    // Largest want view() can honour.
    static std::size_t viewMost();
    // Consumes n bytes shown by view(), line ends and all.
    void skip(std::size_t n);

    // While out is set, every byte consumed (line ends too) is appended to
    // it, up to cap bytes in all: how a game read from a pipe is kept.
    void record(std::string* out, std::size_t cap) {
        rec_ = out;
        recCap_ = cap;
    }

    // From now on, every byte read from the file is shown to fn as it comes
    // in: its offset and the bytes (a byte read again after a seek is shown
    // again). An empty fn stops it.
    void watch(std::function<void(long at, const char* p, std::size_t n)> fn) { watch_ = std::move(fn); }

private:
    std::FILE* f_ = nullptr;
    std::function<void(long, const char*, std::size_t)> watch_;
    bool owned_ = true;        // close() closes f_
    bool stream_ = false;      // read once, size unknown
    std::string* rec_ = nullptr;
    std::size_t recCap_ = 0;
    std::vector<char> buf_;
    std::size_t pos_ = 0;      // next byte in buf_
    std::size_t end_ = 0;      // bytes held in buf_
    long base_ = 0;            // file offset of buf_[0]
    long size_ = 0;
    long limit_ = 0;           // where the text ends: the size less a DOS end-of-file byte
    std::size_t lineEnd_ = 0;  // bytes of the line end after the line peeked last, 0 when none
    bool fileEnd_ = false;     // every byte of the file is in buf_ or consumed
    bool eof_ = false;

    // Reading begins on f (stream: read once, not closed here).
    void start(std::FILE* f, bool stream, long size, long limit);
    // Makes at least need bytes available, unless the file ends first.
    void fill(std::size_t need);
};
