/*
 * Keeps the current host for core code and turns message box flags into button lists and a default
 * button.
 */
#include "host.h"

#include "memory/memoryhost.h"

namespace platform {

Host::~Host() = default;

namespace {
Host* current = nullptr;
}

Host& host() {
    // A quiet memory host until someone installs another, so that core code
    // is never without one.
    static MemoryHost fallback;
    return current ? *current : fallback;
}

// Returns the previous host so the caller can restore it; null brings back the fallback, and no
// host is deleted here.
Host* setHost(Host* h) {
    Host* old = current;
    current = h;
    return old;
}

std::vector<int> zBoxButtons(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int zDefaultButton(unsigned flags) {
    std::vector<int> buttons = zBoxButtons(flags);
    // MB_YESNO with 0x100 gives index 1, IDNO; with 0x200, index 2 is past the end, so IDYES.
    std::size_t index = (flags & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

}  // namespace platform
