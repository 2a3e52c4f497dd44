// corvane-cli's JSON output: the input is a game file, and scan, verify,
// play and find each write it with --json, as the commands themselves run.
// Property: every line each command writes is valid UTF-8, whatever bytes the
// file holds (a byte of no valid character is written as its code point).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "clicommand.h"
#include "fuzzsupport.h"
#include "textcode.h"

using namespace fuzz;

namespace {

// Runs command c with args, its standard output caught in a file of the
// session's directory; returns what it wrote.
std::string zRunCaught(const CliCommand& c, const CliArgs& args) {
    const std::string path = Session::get().tmpdir + "/stdout";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) zFuzzFail("open", path);
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(fd, STDOUT_FILENO);
    c.run(args);
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(fd);
    return zSlurpFile(path);
}

// The offset of the first byte of line that starts no valid UTF-8 character, or -1.
long zFirstBadByte(const std::string& line) {
    for (std::size_t i = 0; i < line.size();) {
        const int n = zUtf8At(std::string_view(line).substr(i));
        if (n == 0) return static_cast<long>(i);
        i += static_cast<std::size_t>(n);
    }
    return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session& s = Session::get();
    s.reset();
    const std::string path = zWriteTemp("games.pgn", data, size);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const CliCommand& c : zCliCommands()) {
        const std::string name = c.name;
        if (name != "scan" && name != "verify" && name != "play" && name != "find") continue;
        CliArgs args;
        FUZZ_CHECK(zCliParse(c, {path, "--json"}, args) == CLI_OK, name + " --json refused");
        const std::string out = zRunCaught(c, args);
        std::size_t from = 0;
        while (from < out.size()) {
            std::size_t end = out.find('\n', from);
            if (end == std::string::npos) end = out.size();
            const std::string line = out.substr(from, end - from);
            const long bad = zFirstBadByte(line);
            FUZZ_CHECK(bad < 0, name + " --json wrote a line that is no UTF-8 (byte " + std::to_string(bad) +
                                    "):\n" + zShow(line) + "\nfor the file\n" + zShow(bytes));
            from = end + 1;
        }
        s.host.clear();
    }
    return 0;
}
