// The settings file and the recent-file list.
#include "config.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "fixedstr.h"
#include "iniprofile.h"
#include "mrumenu.h"

namespace {

constexpr char OPTIONS[] = "OPTIONS";
constexpr char FILES[] = "FILES";

// The text settings of section OPTIONS; a longer value is cut to its field.
struct TextKey {
    const char* key;
    const char* dflt;
    std::size_t offset;
    std::size_t width;
};

#define TEXTKEY(k, d, f) TextKey{k, d, offsetof(Config, f), sizeof(Config::f)}
constexpr TextKey kTextKeys[] = {
    TEXTKEY("Notation", DEFAULT_NOTATION, notation),
    TEXTKEY("Movement", DEFAULT_MOVEMENT, movement),
    TEXTKEY("Boardstyle", DEFAULT_BOARDSTYLE, boardstyle),
    TEXTKEY("Lang", DEFAULT_LANG, lang),
};
#undef TEXTKEY

constexpr char BOARDSIZE_KEY[] = "Boardsize";

// The main window's place, in section WINDOW; written once the window has been placed.
constexpr char WINDOW[] = "WINDOW";
struct WindowKey {
    const char* key;
    int tagWindowPlace::*field;
    int least, most;
};
constexpr int FAR = 1000000;  // beyond any screen: values past it are not ours
constexpr WindowKey kWindowKeys[] = {
    {"Left", &tagWindowPlace::x, -FAR, FAR},        {"Top", &tagWindowPlace::y, -FAR, FAR},
    {"Width", &tagWindowPlace::w, 0, FAR},          {"Height", &tagWindowPlace::h, 0, FAR},
    {"Maximized", &tagWindowPlace::maximized, 0, 1}, {"BoardWidth", &tagWindowPlace::boardw, 0, FAR},
    {"TextHeight", &tagWindowPlace::texth, 0, FAR},
};
constexpr const char* kMruKeys[NMRU] = {"MRUFile0", "MRUFile1", "MRUFile2", "MRUFile3"};

char* zText(Config& c, const TextKey& k) { return reinterpret_cast<char*>(&c) + k.offset; }
std::string_view zTextView(const Config& c, const TextKey& k) {
    const char* f = reinterpret_cast<const char*>(&c) + k.offset;
    return std::string_view(f, strnlen(f, k.width));
}

}  // namespace

int Config::zLoad(const char* inifile) { return zLoad(*zOpenIniProfile(inifile)); }

int Config::zSave(const char* inifile) const { return zSave(*zOpenIniProfile(inifile)); }

int Config::zLoad(IniProfile& ini) {
    std::string value;
    for (const TextKey& k : kTextKeys) {
        std::string_view v = ini.zGetString(OPTIONS, k.key, value) ? std::string_view(value) : k.dflt;
        zCopyBounded(zText(*this, k), k.width, v);
    }
    boardsize = static_cast<int16_t>(ini.zGetInt(OPTIONS, BOARDSIZE_KEY, DEFAULT_BOARDSIZE));
    for (const WindowKey& k : kWindowKeys) window.*k.field = std::clamp(ini.zGetInt(WINDOW, k.key, 0), k.least, k.most);
    // A place without a size is no place.
    if (window.w == 0 || window.h == 0) window = tagWindowPlace();
    // An empty entry ends the list: entries after a gap in the file are not taken.
    bool ended = false;
    for (int i = 0; i < NMRU; ++i) {
        if (ended || !ini.zGetString(FILES, kMruKeys[i], value)) value.clear();
        zCopyField(mrulist[i], value);
        ended = mrulist[i][0] == '\0';
    }
    return 1;
}

int Config::zSave(IniProfile& ini) const {
    for (const TextKey& k : kTextKeys) ini.zWriteString(OPTIONS, k.key, zTextView(*this, k));
    ini.zWriteString(OPTIONS, BOARDSIZE_KEY, std::to_string(boardsize));
    if (window.w > 0 && window.h > 0) {
        for (const WindowKey& k : kWindowKeys) ini.zWriteString(WINDOW, k.key, std::to_string(window.*k.field));
    }
    int rc = 0;
    for (int i = 0; i < NMRU; ++i) rc = ini.zWriteString(FILES, kMruKeys[i], zFieldView(mrulist[i]));
    return rc;
}

int Config::zAddMRU(const char* filename, MruMenu* menu) {
    // An empty name would end the list in front of the files already on it.
    if (!filename || !*filename) return 0;
    // Paths are case-sensitive here: the name is kept as given and compared exactly.
    std::string_view name(filename, strnlen(filename, MRUNAMELEN - 1));
    int i = 0;
    while (i < NMRU && zFieldView(mrulist[i]) != name) ++i;
    if (i == 0) return 0;
    if (i == NMRU) i = NMRU - 1;  // a new name: the last entry drops out
    for (; i > 0; --i) zCopyField(mrulist[i], zFieldView(mrulist[i - 1]));
    zCopyField(mrulist[0], name);
    zUpdateMRUMenu(menu);
    return 1;
}

int Config::zUpdateMRUMenu(MruMenu* menu) const {
    if (!menu || mrulist[0][0] == '\0') return 0;
    for (int id = CMD_MRUSEPARATOR; id < CMD_MRUFIRST + NMRU; ++id) menu->zDeleteItem(id);
    for (int i = 0; i < NMRU && mrulist[i][0]; ++i) menu->zInsertItem(CMD_EXIT, CMD_MRUFIRST + i, mrulist[i]);
    return menu->zInsertSeparator(CMD_EXIT, CMD_MRUSEPARATOR);
}
