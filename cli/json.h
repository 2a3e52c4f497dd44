#pragma once
// Just enough JSON for corvane-cli's output: strings are escaped byte by byte,
// a byte that is not valid UTF-8 is written as the \uXXXX of the Windows-1252
// character it stands for (0x80 is \u20ac, the euro sign).
#include <string>
#include <string_view>

std::string zJsonString(std::string_view s);
