#include "formats/textstream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>


namespace {
constexpr std::size_t kWindow = 1 << 16;
}

bool TextStream::open(const char* path) {
    close();
    if (!path || !*path) return false;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = open(fd);
    ::close(fd);
    return ok;
}

bool TextStream::open(int fd) {
    close();
    // The duplicate shares fd's offset: this stream is the only one that
    // moves it (other readers of fd read at an offset).
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0 || ::lseek(own, 0, SEEK_SET) != 0) {
        if (own >= 0) ::close(own);
        return false;
    }
    std::FILE* f = ::fdopen(own, "rb");
    if (!f) {
        ::close(own);
        return false;
    }
    struct stat st {};
    // A directory opens for reading here but holds no text.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return false;
    }
    std::setvbuf(f, nullptr, _IONBF, 0);
    // A DOS end-of-file byte closes the text; it belongs to no game.
    long limit = static_cast<long>(st.st_size);
    while (limit > 0) {
        char c = 0;
        if (std::fseek(f, limit - 1, SEEK_SET) != 0 || std::fread(&c, 1, 1, f) != 1 || c != '\x1A') break;
        --limit;
    }
    std::fseek(f, 0, SEEK_SET);
    start(f, false, static_cast<long>(st.st_size), limit);
    return true;
}

bool TextStream::openStream(std::FILE* f) {
    close();
    if (!f) return false;
    start(f, true, 0, LONG_MAX);
    return true;
}

void TextStream::start(std::FILE* f, bool stream, long size, long limit) {
    f_ = f;
    owned_ = !stream;
    stream_ = stream;
    size_ = size;
    limit_ = limit;
    buf_.resize(kWindow);
    pos_ = end_ = 0;
    base_ = 0;
    fileEnd_ = false;
    eof_ = false;
}

void TextStream::close() {
    if (f_ && owned_) std::fclose(f_);
    f_ = nullptr;
    rec_ = nullptr;
    watch_ = nullptr;
    pos_ = end_ = 0;
    base_ = 0;
    fileEnd_ = false;
    eof_ = false;
}

void TextStream::fill(std::size_t need) {
    if (!f_ || fileEnd_ || end_ - pos_ >= need) return;
    if (pos_ > 0) {
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        base_ += static_cast<long>(pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    while (end_ < buf_.size()) {
        const long left = limit_ - (base_ + static_cast<long>(end_));
        std::size_t room = buf_.size() - end_;
        if (left <= 0) {
            fileEnd_ = true;
            break;
        }
        if (static_cast<long>(room) > left) room = static_cast<std::size_t>(left);
        std::size_t got = std::fread(buf_.data() + end_, 1, room, f_);
        if (got == 0) {
            fileEnd_ = true;
            // A stream's end shows only now: a DOS end-of-file byte there is no text.
            if (stream_)
                while (end_ > pos_ && buf_[end_ - 1] == '\x1A') --end_;
            break;
        }
        if (watch_) watch_(base_ + static_cast<long>(end_), buf_.data() + end_, got);
        end_ += got;
    }
}

void TextStream::skipBom() {
    fill(3);
    if (tell() == 0 && end_ - pos_ >= 3 && std::memcmp(buf_.data() + pos_, "\xEF\xBB\xBF", 3) == 0) pos_ += 3;
}

bool TextStream::seek(long pos) {
    // Within the bytes held, no read is needed: entries of one scan lie close
    // together, and a stream cannot be read again.
    if (f_ && pos >= base_ && pos <= base_ + static_cast<long>(end_) && (pos < base_ + static_cast<long>(end_) || fileEnd_)) {
        pos_ = static_cast<std::size_t>(pos - base_);
        lineEnd_ = 0;
        eof_ = false;
        return true;
    }
    if (!f_ || stream_ || pos < 0 || pos > size_ || std::fseek(f_, pos, SEEK_SET) != 0) return false;
    pos_ = end_ = 0;
    base_ = pos;
    fileEnd_ = false;
    eof_ = false;
    return true;
}

std::size_t TextStream::viewMost() { return kWindow; }

bool TextStream::view(std::size_t want, const char*& p, std::size_t& n) {
    lineEnd_ = 0;
    if (!f_ || eof_) return false;
    fill(std::min(want, buf_.size()));
    p = buf_.data() + pos_;
    n = end_ - pos_;
    return true;
}

void TextStream::skip(std::size_t n) {
    if (!f_ || eof_) return;
    n = std::min(n, end_ - pos_);
    if (rec_ && rec_->size() < recCap_) rec_->append(buf_.data() + pos_, std::min(n, recCap_ - rec_->size()));
    pos_ += n;
    lineEnd_ = 0;
}

bool TextStream::peekLine(std::size_t want, const char*& p, std::size_t& n, bool& whole) {
    lineEnd_ = 0;
    if (!f_ || eof_) return false;
    // Enough to see the line end after want bytes, carriage returns and all.
    fill(std::min(want + 64, buf_.size()));
    const std::size_t avail = end_ - pos_;
    p = buf_.data() + pos_;
    if (const void* nl = std::memchr(p, '\n', avail)) {
        std::size_t k = static_cast<std::size_t>(static_cast<const char*>(nl) - p);
        std::size_t content = k;
        while (content > 0 && p[content - 1] == '\r') --content;
        n = content;
        lineEnd_ = k + 1 - content;
        whole = true;
    } else if (fileEnd_) {
        // The last line of the file, without a line end.
        n = avail;
        whole = true;
    } else {
        n = avail;
        whole = false;
    }
    return true;
}

void TextStream::consumeLine(std::size_t n, bool lineEnd) {
    if (!f_ || eof_) return;
    const std::size_t avail = end_ - pos_;
    const std::size_t from = pos_;
    pos_ += std::min(n, avail);
    if (rec_) {
        // The line end goes with the line; what is kept stops at the cap.
        const std::size_t upto = lineEnd ? std::min(pos_ + lineEnd_, end_) : pos_;
        if (rec_->size() < recCap_) rec_->append(buf_.data() + from, std::min(upto - from, recCap_ - rec_->size()));
    }
    if (!lineEnd) return;
    if (lineEnd_ > 0) {
        pos_ += std::min(lineEnd_, end_ - pos_);
    } else {
        // A line without a line end is the file's last.
        eof_ = true;
    }
    lineEnd_ = 0;
}
