#include "json.h"

#include <cstdio>

#include "textcode.h"

std::string zJsonString(std::string_view s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        char buf[8];
        switch (c) {
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (c < 0x20) {
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const int n = zUtf8At(s.substr(i))) {
            out.append(s.substr(i, static_cast<std::size_t>(n)));
            i += static_cast<std::size_t>(n) - 1;
        } else {
            // A byte of no valid UTF-8 character is Windows-1252, as the
            // game text is read: the code point of the character it stands for.
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(zCp1252Char(c)));
            out += buf;
        }
    }
    out += '"';
    return out;
}
