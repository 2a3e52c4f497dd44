#pragma once
// Game text is bytes. The window shows them as UTF-8 when they are valid
// UTF-8, else as Windows-1252, and turns edited text back into bytes the same
// way, so no byte is lost on a round trip through a window.
#include <QString>
#include <string>

#include "textcode.h"

namespace platform {

using TextEncoding = ::TextEncoding;

TextEncoding zDetectEncoding(const std::string& bytes);
QString zDecodeBytes(const std::string& bytes, TextEncoding enc);
// A character Windows-1252 cannot hold becomes "?" here: callers that must
// not lose one compare the round trip (or keep the text in UTF-8).
std::string zEncodeText(const QString& text, TextEncoding enc);

// Decodes with the encoding the bytes call for.
inline QString zBytesToQString(const std::string& bytes) { return zDecodeBytes(bytes, zDetectEncoding(bytes)); }

}  // namespace platform
