// The control strip's rules: what its lists hold and select when it opens,
// and the command each choice sends to the main window.
#include <cctype>
#include <cstring>

#include "commands.h"
#include "fixedstr.h"
#include "playlist.h"

namespace scoresheet {

const char* const notations[4] = {"SAN", "EDN", "XYa", "XYn"};
const char* const notationIds[4] = {"SAN", "EDN", "XYA", "XYN"};
const char* const formats[5] = {"Input", "PGN", "NTR", "NIC", "MOV"};

namespace {

void zSend(int id, intptr_t lParam) { platform::zSendCommand(playlist.hWparent, id, lParam); }

void zFocusBack() {
    if (playlist.hWnd) playlist.hWnd->zFocusList();
}

}  // namespace

int zConNotationIndex(const Config* config) {
    if (!config) return 0;
    for (int i = 1; i < 4; ++i) {
        if (std::strcmp(config->notation, notationIds[i]) == 0) return i;
    }
    return 0;
}

int zConLangIndex(const Config* config) {
    if (!config) return -1;
    const std::size_t n = zFieldLen(config->lang);
    if (n == 0) return -1;  // an empty setting begins no entry in particular
    for (int i = 0; i < NLANGS; ++i) {
        bool match = true;
        for (std::size_t k = 0; k < n && match; ++k) {
            match = std::toupper(static_cast<unsigned char>(langs[i][k])) ==
                    std::toupper(static_cast<unsigned char>(config->lang[k]));
        }
        if (match) return i;
    }
    return -1;
}

void zConNotation(int index) {
    if (index < 0 || index > 3) return;
    zSend(CMD_NOTATION + index, 0);
    zFocusBack();
}

void zConFormat(int index) {
    if (index < 0 || index > 4) return;
    zSend(CMD_VIEW, index);
    zFocusBack();
}

void zConLang(int index) {
    if (index < 0 || index >= NLANGS) return;
    if (lpconfig) zCopyField(lpconfig->lang, std::string_view(langs[index], 6));
    zSend(CMD_LANG, index);
}

void zConLayout(int columnar) {
    // Chosen before the main window hears of it: the strip and a view follow the choice.
    COLUMNAR = static_cast<int16_t>(columnar ? 1 : 0);
    zSend(columnar ? CMD_COL : CMD_HORZ, 0);
    // Variations are shown in parentheses in the columnar layout.
    if (playlist.zHasVariations()) ZREDISPLAYLIST();
    zFocusBack();
}

}  // namespace scoresheet

int PlayList::zPlistConOn() {
    if (!hWnd) return 0;
    if (hWnd->zConIsOn()) {
        hWnd->zConOff();
        return 1;
    }
    hWnd->zConOn();
    return hWnd->zConIsOn() ? 1 : 0;
}
