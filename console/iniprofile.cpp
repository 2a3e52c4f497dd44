/*
 * Reads a number from a text setting digit by digit; the cap at each step keeps n * 10 far from
 * int overflow.
 */
#include "iniprofile.h"

#include <algorithm>
#include <cstdint>

int IniProfile::zGetInt(const char* section, const char* key, int dflt) {
    std::string value;
    if (!zGetString(section, key, value)) return dflt;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') break;
        n = std::min(n * 10 + (c - '0'), static_cast<int>(INT16_MAX));
    }
    return n;
}
