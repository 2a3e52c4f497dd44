#pragma once
// Just enough JSON for corvane-cli's output: strings are escaped byte by byte,
// bytes that are not valid UTF-8 are written as \u00XX of their value.
#include <string>
#include <string_view>

std::string zJsonString(std::string_view s);
