/*
 * Keeps the single text buffer and moves game texts in and out of it, each ended by a NUL.
 * Incoming texts are measured first, then zAllocateBuffer makes room, then the bytes are copied,
 * so a text refused for its length leaves the old content untouched. The size of hBuf is the room,
 * not the length of the text; readers find the end by the NUL.
 */
#include "store/textbuf.h"

#include <cstring>
#include <string>
#include <vector>

#include "store/gfile.h"
#include "host.h"

namespace {

std::vector<char> hBuf;   // empty: no buffer

// A text of len characters fits when it leaves room for its terminator.
bool zFits(std::size_t len) { return len <= static_cast<std::size_t>(MAXBUFFER - 1); }

// Returns 0 so that a transfer can pass the refusal straight on as its own result.
int zRefuse(std::size_t len) {
    platform::host().beep();
    std::string msg = "This game text has " + std::to_string(len) + " characters, more than the " +
                      std::to_string(MAXBUFFER - 1) + " that the game text buffer holds. It was not transferred.";
    platform::host().messageBox(msg, zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return 0;
}

// Sizes the buffer for a text of len characters and copies it in.
int zTake(const char* text, std::size_t len, int reqsize) {
    if (!zFits(len)) return zRefuse(len);
    // FUDGE leaves room for the NUL; at the limit, 16777216 characters in 16777217 bytes, the NUL
    // takes the last one.
    if (!zAllocateBuffer(reqsize)) return 0;
    std::memcpy(hBuf.data(), text, len);
    hBuf[len] = '\0';
    return 1;
}

}  // namespace

int zAllocateBuffer(int reqsize) {
    long want = static_cast<long>(reqsize) + FUDGE;
    // A first request for 5000 makes 7000 bytes. A later one for 4000 wants 6000 and reuses them;
    // one for 6000 wants 8000 and the buffer grows.
    if (!hBuf.empty() && static_cast<long>(hBuf.size()) > want) {
        hBuf[0] = '\0';
        return 1;
    }
    if (want < MINBUFFER) want = MINBUFFER;
    if (want > MAXBUFFER) want = MAXBUFFER;
    hBuf.assign(static_cast<std::size_t>(want), '\0');
    return 1;
}

// clear() would keep the memory; the swap gives it back.
void zFreeBuffer() { std::vector<char>().swap(hBuf); }

void zClearBuffer() {
    if (!hBuf.empty()) hBuf[0] = '\0';
}

const char* zBufferText() { return hBuf.empty() ? "" : hBuf.data(); }

int zBufferSize() { return static_cast<int>(hBuf.size()); }

int zFileToBuffer(std::FILE* hFile, int bsize) {
    if (!hFile || bsize < 0) return 0;
    if (!zFits(static_cast<std::size_t>(bsize))) return zRefuse(static_cast<std::size_t>(bsize));
    if (!zAllocateBuffer(bsize)) return 0;
    std::size_t got = std::fread(hBuf.data(), 1, static_cast<std::size_t>(bsize), hFile);
    // Placed after the bytes that arrived, which may be fewer than bsize.
    hBuf[got] = '\0';
    return 1;
}

int zBytesToBuffer(const char* bytes, int bsize) {
    if (!bytes || bsize < 0) return 0;
    return zTake(bytes, static_cast<std::size_t>(bsize), bsize);
}

int zBufferToFile(std::FILE* hFile) {
    if (hBuf.empty() || !hFile) return 0;
    std::size_t n = std::strlen(hBuf.data());
    return std::fwrite(hBuf.data(), 1, n, hFile) == n ? 1 : 0;
}

int zBufferToEdit(platform::EditControl& edit) {
    if (hBuf.empty()) return 0;
    edit.setText(hBuf.data());
    return 1;
}

int zEditToBuffer(const platform::EditControl& edit) {
    std::string text = edit.text();
    return zTake(text.data(), text.size(), static_cast<int>(text.size()) + 1);
}

int zBufferToBuffer(HBLOCK hFromBuf) {
    const char* text = zBlockText(hFromBuf);
    if (!text) return 0;
    std::size_t len = std::strlen(text);
    return zTake(text, len, static_cast<int>(len) + 1);
}

void zEditToClip(const platform::EditControl& edit) {
    if (!platform::host().setClipboardText(edit.text())) {
        platform::host().messageBox("Clipboard is already opened", zAppName(),
                                    platform::MB_OK | platform::MB_ICONSTOP);
    }
}

// Success is 0 here, unlike the other transfers, and a text that is too long gives 2 without a
// message.
int zClipToBuffer() {
    std::optional<std::string> clip = platform::host().clipboardText();
    if (!clip) return 1;
    // The clipboard's text format ends at its first NUL.
    std::size_t len = strnlen(clip->c_str(), clip->size());
    if (!zFits(len)) return 2;
    zAllocateBuffer(static_cast<int>(len));
    std::memcpy(hBuf.data(), clip->data(), len);
    hBuf[len] = '\0';
    return 0;
}
