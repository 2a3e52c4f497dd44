#include "qt/textcodec.h"

#include <QStringDecoder>

namespace platform {

namespace {
// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes map to the C1
// controls of the same value so that they survive the round trip.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

TextEncoding zDetectEncoding(const std::string& bytes) {
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = dec(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return dec.hasError() ? TextEncoding::Windows1252 : TextEncoding::Utf8;
}

QString zDecodeBytes(const std::string& bytes, TextEncoding enc) {
    if (enc == TextEncoding::Utf8) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes) out.append(c >= 0x80 && c < 0xA0 ? QChar(kHigh[c - 0x80]) : QChar(c));
    return out;
}

std::string zEncodeText(const QString& text, TextEncoding enc) {
    if (enc == TextEncoding::Utf8) return text.toUtf8().toStdString();
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += static_cast<char>(u);
            continue;
        }
        char b = '?';  // a character Windows-1252 cannot hold
        for (int i = 0; i < 32; ++i) {
            if (kHigh[i] == u) {
                b = static_cast<char>(0x80 + i);
                break;
            }
        }
        out += b;
    }
    return out;
}

}  // namespace platform
