#include "textstream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "linepieces.h"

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
    f_ = f;
    size_ = static_cast<long>(st.st_size);
    buf_.resize(kWindow);
    pos_ = end_ = 0;
    base_ = 0;
    fileEnd_ = false;
    eof_ = false;
    return true;
}

void TextStream::close() {
    if (f_) std::fclose(f_);
    f_ = nullptr;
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
        std::size_t got = std::fread(buf_.data() + end_, 1, buf_.size() - end_, f_);
        if (got == 0) {
            fileEnd_ = true;
            break;
        }
        end_ += got;
    }
}

void TextStream::skipBom() {
    fill(3);
    if (tell() == 0 && end_ - pos_ >= 3 && std::memcmp(buf_.data() + pos_, "\xEF\xBB\xBF", 3) == 0) pos_ += 3;
}

bool TextStream::seek(long pos) {
    if (!f_ || pos < 0 || pos > size_ || std::fseek(f_, pos, SEEK_SET) != 0) return false;
    pos_ = end_ = 0;
    base_ = pos;
    fileEnd_ = false;
    eof_ = false;
    return true;
}

int TextStream::readPiece(char* out, int maxpiece) {
    if (!f_ || eof_ || maxpiece < 1) {
        if (out) out[0] = '\0';
        return -1;
    }
    // Enough to see whether the line fits: the piece, a carriage return and the line feed.
    const std::size_t look = static_cast<std::size_t>(maxpiece) + 2;
    fill(look);
    const std::size_t avail = end_ - pos_;
    const std::size_t seen = std::min(avail, look);
    const char* p = buf_.data() + pos_;
    int n;  // length of the rest of the line, or maxpiece + 1 when it is known to be longer
    std::size_t consume = 0;
    bool lineEnds = false;
    if (const void* nl = std::memchr(p, '\n', seen)) {
        std::size_t k = static_cast<const char*>(nl) - p;
        std::size_t content = (k > 0 && p[k - 1] == '\r') ? k - 1 : k;
        n = static_cast<int>(content);
        consume = k + 1;
        lineEnds = true;
    } else if (fileEnd_ && seen == avail) {
        // The last line of the file, without a line end.
        n = static_cast<int>(avail);
        consume = avail;
        lineEnds = true;
    } else {
        n = maxpiece + 1;
    }
    if (lineEnds && n <= maxpiece) {
        std::memcpy(out, p, static_cast<std::size_t>(n));
        out[n] = '\0';
        pos_ += consume;
        if (fileEnd_ && pos_ == end_ && (consume == 0 || p[consume - 1] != '\n')) eof_ = true;
        return n;
    }
    int piece = zPieceLength(p, n, maxpiece);
    std::memcpy(out, p, static_cast<std::size_t>(piece));
    out[piece] = '\0';
    pos_ += static_cast<std::size_t>(piece);
    return piece;
}
