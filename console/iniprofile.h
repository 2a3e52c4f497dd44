#pragma once
// The settings file as the configuration sees it: sections of keys with text
// values. Key names match without regard to case, as they always did in
// initialisation files.
#include <memory>
#include <string>
#include <string_view>

class IniProfile {
public:
    virtual ~IniProfile() = default;
    // Fills value and returns true when the key is there with a text value.
    virtual bool zGetString(const char* section, const char* key, std::string& value) = 0;
    // Writes one value through to the file; returns 1 when the file took it, 0 otherwise.
    virtual int zWriteString(const char* section, const char* key, std::string_view value) = 0;

    // The key's leading decimal digits (0 when there are none), dflt when the
    // key is missing; capped at 32767 so that it fits a 16-bit field.
    int zGetInt(const char* section, const char* key, int dflt);
};

// The initialisation file at this path. A missing or unreadable file reads as
// empty; an empty or null path also never writes.
std::unique_ptr<IniProfile> zOpenIniProfile(const char* inifile);

// The user's settings file: "corvane.ini" in the folder "corvane" of the
// user's configuration directory ($XDG_CONFIG_HOME, else ~/.config), as the
// toolkit finds it; empty when there is none.
std::string zUserIniFile();
