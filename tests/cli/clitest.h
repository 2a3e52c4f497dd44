/*
 * Gives each test a temporary folder of its own, where input files are written and the program's
 * error output is caught. SetUp must have made the folder before write or run is used, and
 * TearDown deletes it with all it holds.
 */
#pragma once
// Running corvane-cli itself, as a user or a script does, from a fresh
// temporary folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace clitest {

namespace fs = std::filesystem;

struct Ran {
    int code = -1;
    std::string out, err;
};

class CliTest : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        char tmpl[] = "/tmp/corvane-cli-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }

    // Runs corvane-cli with args as a shell splits them.
    Ran run(const std::string& args) {
        // The pipe carries standard output only, so errors go to a file. args is pasted in
        // unquoted: callers quote paths themselves and may add redirections.
        std::string cmd = std::string("'") + CORVANE_CLI + "' " + args + " 2>'" + (dir / "err").string() + "'";
        Ran r;
        std::FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        const int status = ::pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read after pclose, which waits for the command to end, so the text is complete.
        r.err = slurp(dir / "err");
        return r;
    }
};

}  // namespace clitest
