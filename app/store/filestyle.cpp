#include "filestyle.h"

#include <unistd.h>

tagFileStyle filestyle;

void zExamineStyle(int fd) {
    filestyle = tagFileStyle{};
    char head[65536];
    const ssize_t n = fd >= 0 ? ::pread(fd, head, sizeof head, 0) : -1;
    if (n <= 0) return;
    std::string_view body(head, static_cast<std::size_t>(n));
    filestyle.bom = body.substr(0, 3) == "\xEF\xBB\xBF";
    const std::size_t lf = body.find('\n');
    if (lf != std::string_view::npos) filestyle.crlf = lf > 0 && body[lf - 1] == '\r';
}

void zNewFileStyle() { filestyle = tagFileStyle{}; }

std::string zWindowToGame(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    const char* eol = filestyle.lineEnd();
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // "\r\n", and a lone "\r", are one line end.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += eol;
        } else if (text[i] == '\n') {
            out += eol;
        } else {
            out += text[i];
        }
    }
    return out;
}
