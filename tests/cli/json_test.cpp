// Every JSON line corvane-cli writes is valid UTF-8, whatever bytes the game
// file holds: a byte of no valid character is written as its code point.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "textcode.h"

namespace {

namespace fs = std::filesystem;

std::string zRun(const std::string& args) {
    const std::string cmd = std::string("'") + CORVANE_CLI + "' " + args + " 2>/dev/null";
    std::string out;
    std::FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    return out;
}

std::vector<std::string> zLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(CliJson, EveryLineOfEveryCommandIsUtf8) {
    const fs::path dir = fs::temp_directory_path() / ("corvane-json-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Windows-1252 text whose bytes look like the start of UTF-8: "à€€" is E0 80 80.
    const fs::path cp1252 = dir / "cp1252.pgn";
    std::ofstream(cp1252, std::ios::binary) << "[White \"\xE0\x80\x80\"]\n[Black \"\xF5\x80\x80\x80 \xED\xA0\x80\"]\n"
                                               "[Result \"1-0\"]\n\n1. e4 e5 2. \xC0\xAF 1-0\n";
    std::vector<fs::path> files = {cp1252};
    for (const char* folder : {CORVANE_TEST_DATA, CORVANE_SAMPLES}) {
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.is_regular_file() && e.file_size() < 2'000'000) files.push_back(e.path());
        }
    }
    for (const fs::path& f : files) {
        for (const char* command : {"scan", "verify", "play"}) {
            const std::string out = zRun(std::string(command) + " '" + f.string() + "' --json");
            for (const std::string& line : zLines(out)) EXPECT_TRUE(zIsUtf8(line)) << command << " " << f << ": " << line;
        }
    }
    const std::string verify = zRun("verify '" + cp1252.string() + "' --json");
    // The bytes are Windows-1252: E0 is à, 80 the euro sign.
    EXPECT_NE(verify.find("\"white\": \"\\u00e0\\u20ac\\u20ac\""), std::string::npos) << verify;
    fs::remove_all(dir);
}

// A Windows-1252 file's 0x80-0x9F bytes are the characters they stand for
// (euro sign, quotation marks, dashes), not the control characters of the
// same value; its bytes above them and the five unassigned ones keep theirs.
TEST(CliJson, Windows1252IsDecodedAsWindows1252) {
    const fs::path dir = fs::temp_directory_path() / ("corvane-json-1252-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "quotes.pgn";
    std::ofstream(file, std::ios::binary) << "[White \"\x80 \x93Tal\x94 \x96 \xE9\"]\n[Black \"\x81\x8D\x9F\"]\n"
                                             "[Result \"1-0\"]\n\n1. e4 {\x84quoted\x93} e5 1-0\n";
    const std::string verify = zRun("verify '" + file.string() + "' --json");
    EXPECT_NE(verify.find("\"white\": \"\\u20ac \\u201cTal\\u201d \\u2013 \\u00e9\""), std::string::npos) << verify;
    EXPECT_NE(verify.find("\"black\": \"\\u0081\\u008d\\u0178\""), std::string::npos) << verify;
    const std::string play = zRun("play '" + file.string() + "' --json");
    EXPECT_NE(play.find("\"1\": \"\\u201equoted\\u201c\""), std::string::npos) << play;
    fs::remove_all(dir);
}

}  // namespace
