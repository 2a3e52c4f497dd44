#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "edittest.h"

namespace {

// corvane-cli edit, run as a user runs it.
class CliEdit : public EditTest {
protected:
    struct Run {
        int code;
        std::string out, err;
    };
    Run run(const std::vector<std::string>& args) {
        // This process lets go of the file it looked into, as a closed program would.
        gfile.zReset();
        std::string cmd = std::string("'") + CORVANE_CLI + "' edit";
        for (const std::string& a : args) cmd += " '" + a + "'";
        const std::string errfile = (dir / "stderr.txt").string();
        cmd += " 2>'" + errfile + "'";
        Run r{-1, {}, {}};
        std::FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[512];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        int status = ::pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.err = slurp(errfile);
        return r;
    }
};

TEST_F(CliEdit, EditsAndSavesWithABackup) {
    const std::string path = write("f.pgn", games(3));
    const std::string text = write("t.txt", pgn("new", "y"));
    Run r = run({path, "--delete", "2", "--add", text, "--move", "4", "before", "1", "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Current file:  " + path);
    EXPECT_NE(r.out.find("Games: 3,  r/w\n"), std::string::npos) << r.out;
    EXPECT_EQ(slurp((dir / "f._gn").string()), games(3));
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    EXPECT_EQ(order(), (std::vector<std::string>{"new", "g1", "g3"}));

    // Replace game 1 and save under another name: the file itself stays as it is.
    const std::string saved = slurp(path);
    r = run({path, "--replace", "1", text, "--undo", "1", "--save-as", (dir / "out.pgn").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Current file:  " + (dir / "out.pgn").string());
    EXPECT_EQ(slurp(path), saved);
    ASSERT_EQ(gfile.zReadFile((dir / "out.pgn").c_str()), 0);
    EXPECT_EQ(order(), (std::vector<std::string>{"new", "g1", "g3"}));

    // A move alone is a change worth saving, as a cut and insert in the list is.
    r = run({path, "--move", "3", "after", "1", "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    EXPECT_EQ(order(), (std::vector<std::string>{"new", "g3", "g1"}));
    r = run({path, "--move", "2", "before", "1", "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    EXPECT_EQ(order(), (std::vector<std::string>{"g3", "new", "g1"}));
}

TEST_F(CliEdit, ExitCodesAndMessages) {
    const std::string path = write("f.pgn", games(3));
    const std::string backup = (dir / "f._gn").string();
    // A NUL byte would cut the game where it stands: the text is refused, with its place.
    const std::string nul = write("nul.txt", std::string("[White \"N\"]\n\n1. e4 e5 {a\0b} 2. Nf3 Nc6 1-0\n", 43));
    const std::string nulAt = "holds a NUL byte at line 3, column 12";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int code;
        std::string err;   // a line that standard error must hold
    } cases[] = {
        {"nothing changed", {path, "--save"}, 3, ""},
        {"a backup name", {path, "--delete", "1", "--save-as", backup}, 3,
         "Corvane: " + backup + ": Cannot save to a backup file\n"},
        {"a place that cannot be written", {path, "--delete", "1", "--save-as", (dir / "no" / "x.pgn").string()}, 4,
         "Corvane: Unable to open file: " + (dir / "no" / "x.pgn").string() + "\r\n\r\nNo such file or directory.\n"},
        {"no such file", {(dir / "none.pgn").string(), "--save"}, 2,
         "Corvane: unable to open file: " + (dir / "none.pgn").string() + "\r\n\r\nNo such file or directory."},
        {"no such game", {path, "--delete", "9", "--save"}, 2, "corvane-cli edit: --delete 9 was refused"},
        // A game number of any length is a game number, refused only when the file has no such game.
        {"no game of seven digits", {path, "--delete", "5050000", "--save"}, 2,
         "corvane-cli edit: --delete 5050000 was refused"},
        {"no game past 32 bits", {path, "--move", "1", "after", "99999999999", "--save"}, 2, "usage"},
        {"no text file", {path, "--add", (dir / "none.txt").string(), "--save"}, 2, "cannot read"},
        {"a NUL byte added", {path, "--add", nul, "--save"}, 2, nulAt},
        {"a NUL byte replacing", {path, "--replace", "2", nul, "--save"}, 2, nulAt},
        {"no save", {path, "--delete", "1"}, 2, "usage"},
        {"both saves", {path, "--save", "--save-as", "x.pgn"}, 2, "usage"},
        {"bad move", {path, "--move", "1", "beside", "2", "--save"}, 2, "usage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run r = run(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(slurp(path), games(3));
        EXPECT_FALSE(exists(backup));
    }
}

TEST_F(CliEdit, TextFilesAreWrittenInTheFilesEncodingOrTheFileTurnsUtf8) {
    const std::string cp = "[White \"M\xFCller\"]\n\n1. e4 1-0\n";
    const std::string path = write("f.pgn", cp);
    // Read as Windows-1252 (it is no UTF-8), the text fits the file: no word about encodings.
    const std::string jose = write("jose.txt", "[White \"Jos\xE9\"]\n\n1. d4 0-1\n");
    Run r = run({path, "--add", jose, "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out;
    const std::string josePart = "\n[White \"Jos\xE9\"]\n\n1. d4 0-1\n";
    EXPECT_EQ(slurp(path), cp + josePart);

    // UTF-8 with a character Windows-1252 has not: the whole file is converted, and it says so.
    const std::string lodz = write("lodz.txt", "[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"]\n\n1. c4 1-0\n");
    r = run({path, "--add", lodz, "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Current file:  " + path);
    EXPECT_NE(r.out.find(",  r/w\nConverted to UTF-8 (all games): the text of --add " + lodz +
                         " holds characters Windows-1252 cannot hold\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(slurp(path), "[White \"M\xC3\xBCller\"]\n\n1. e4 1-0\n\n[White \"Jos\xC3\xA9\"]\n\n1. d4 0-1\n\n"
                           "[White \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"]\n\n1. c4 1-0\n");
}

TEST_F(CliEdit, NoEditLosesAGame) {
    const std::string path = write("f.pgn", games(3));
    // A game moved next to itself stays where it is.
    for (const char* where : {"after", "before"}) {
        Run r = run({path, "--move", "2", where, "2", "--save"});
        EXPECT_LE(r.code, 3) << r.err;
        ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
        EXPECT_EQ(order(), (std::vector<std::string>{"g1", "g2", "g3"})) << where;
        gfile.zReset();
    }

    // A backup name is read-only here too: nothing is deleted or written.
    const std::string backup = write("b._gn", games(3));
    Run r = run({backup, "--delete", "1", "--save"});
    EXPECT_EQ(r.code, 5) << r.err;
    EXPECT_EQ(slurp(backup), games(3));
    EXPECT_NE(r.out.find("r/o"), std::string::npos) << r.out;

    // A file of more games than the list once held is edited whole.
    std::string big;
    for (int i = 1; i <= 5005; ++i) big += "[White \"w" + std::to_string(i) + "\"]\n\n1. e4 1-0\n\n";
    const std::string bigpath = write("big.pgn", big);
    r = run({bigpath, "--delete", "5005", "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(slurp(bigpath) == big.substr(0, big.rfind("[White")));

    // The program holds the file: edit opens it read-only and says why.
    const int held = ::open(path.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const std::string before = slurp(path);
    r = run({path, "--delete", "1", "--save"});
    EXPECT_EQ(r.code, 5) << r.err;
    EXPECT_NE(r.err.find("in use by another"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(path), before);
    ::close(held);
}

}  // namespace
