/*
 * Converts between game text bytes and QString, either as UTF-8 or one byte per character through
 * the Windows-1252 table functions.
 */
#include "qt/textcodec.h"

namespace platform {

// The leading :: picks the global function; without it this one would call itself.
TextEncoding zDetectEncoding(const std::string& bytes) { return ::zDetectEncoding(bytes); }

QString zDecodeBytes(const std::string& bytes, TextEncoding enc) {
    if (enc == TextEncoding::Utf8) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    // The bytes are read as unsigned, so that those from 0x80 up do not turn negative.
    for (unsigned char c : bytes) out.append(QChar(static_cast<char16_t>(zCp1252Char(c))));
    return out;
}

std::string zEncodeText(const QString& text, TextEncoding enc) {
    if (enc == TextEncoding::Utf8) return text.toUtf8().toStdString();
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        const int b = zCp1252Byte(ch.unicode());
        out += b < 0 ? '?' : static_cast<char>(b);   // a character Windows-1252 cannot hold
    }
    return out;
}

}  // namespace platform
