// The settings file: defaults, field limits, key case, bad content, round trip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "panelkit.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a temporary directory of its own, removed with its contents afterwards, so no
// settings file is carried from one test to another.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "corvane-settings-XXXXXX").string();
        // mkdtemp() writes the final name over the X's, so it needs the string's own buffer; dir_
        // takes the name only after that.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A fresh file per call: QSettings caches files by name.
    std::string zIni(const std::string& content) {
        std::string path = (dir_ / ("corvane" + std::to_string(++n_) + ".ini")).string();
        // The temporary stream is closed at the end of this statement, so the whole content is on
        // disk before a caller loads it. Binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Returns a name without making the file, for tests of a missing file and of a first save.
    std::string zFreshName() { return (dir_ / ("corvane" + std::to_string(++n_) + ".ini")).string(); }

    static std::string zRead(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A record whose every field differs from the defaults.
    static Config zChanged() {
        Config c;
        zCopyField(c.notation, "XYN");
        zCopyField(c.movement, "flash");
        c.boardsize = 32;
        zCopyField(c.boardstyle, "bw");
        zCopyField(c.lang, "PCFTDR");
        zCopyField(c.mrulist[0], "/old/a.pgn");
        return c;
    }

    static void zExpectDefaults(const Config& c) {
        EXPECT_STREQ(c.notation, "SAN");
        EXPECT_STREQ(c.movement, "slide");
        EXPECT_EQ(c.boardsize, 48);
        EXPECT_STREQ(c.boardstyle, "wd");
        EXPECT_STREQ(c.lang, "PNBRQK");
        for (const auto& m : c.mrulist) EXPECT_STREQ(m, "");
    }

    fs::path dir_;
    // Shared by zIni() and zFreshName(), so the two never give the same name within a test.
    int n_ = 0;
};

TEST_F(Settings, MissingFileOrKeysGiveDefaults) {
    const std::string missing = zFreshName();
    for (const std::string& path : {missing, zIni(""), zIni("[OPTIONS]\nUnknown=1\n[FILES]\n"), std::string()}) {
        // Starting from changed values shows whether the load writes a field: one that it skipped
        // would keep its old value and fail zExpectDefaults().
        Config c = zChanged();
        EXPECT_EQ(ZLOADCONFIG(&c, path.c_str()), 1) << path;
        zExpectDefaults(c);
    }
    EXPECT_FALSE(fs::exists(missing)) << "loading must not make the file";
    Config c = zChanged();
    // A null name loads the defaults and still returns 1, as the empty name in the loop does.
    EXPECT_EQ(ZLOADCONFIG(&c, nullptr), 1);
    zExpectDefaults(c);

    // Only the missing key takes its default.
    c = zChanged();
    // Boardsize and Movement are not in the file, so 32 and "flash" must give way to 48 and
    // "slide" instead of staying.
    ZLOADCONFIG(&c, zIni("[OPTIONS]\nNotation=EDN\nLang=PRLTDK\n").c_str());
    EXPECT_STREQ(c.notation, "EDN");
    EXPECT_STREQ(c.lang, "PRLTDK");
    EXPECT_EQ(c.boardsize, 48);
    EXPECT_STREQ(c.movement, "slide");
}

TEST_F(Settings, LongValuesAreCutToTheirFields) {
    const std::string longpath = "/" + std::string(MRUNAMELEN + 100, 'd');
    Config c;
    ZLOADCONFIG(&c, zIni("[OPTIONS]\nNotation=NOTATION-TOO-LONG\nMovement=slideslide\nBoardstyle=wood\n"
                         "Lang=PNBRQKXYZ\n[FILES]\nMRUFile0=" + longpath + "\n")
                        .c_str());
    // A field holds one character less than its size, for the terminating null:
    // "NOTATION-TOO-LONG" leaves seven characters, "wood" two and "PNBRQKXYZ" six.
    EXPECT_STREQ(c.notation, "NOTATIO");
    EXPECT_STREQ(c.movement, "slidesl");
    EXPECT_STREQ(c.boardstyle, "wo");
    EXPECT_STREQ(c.lang, "PNBRQK");
    EXPECT_EQ(std::string(c.mrulist[0]), longpath.substr(0, MRUNAMELEN - 1));
}

TEST_F(Settings, BoardsizeTakesLeadingDigits) {
    struct Case {
        const char* value;
        int boardsize;
    } cases[] = {
        {"32", 32}, {"48", 48}, {"48px", 48}, {"abc", 0}, {"", 0}, {"-48", 0}, {"4 8", 4},
        {"99999999999999999999", 32767}, {"65584", 32767},
    };
    // Reading stops at the first character that is no digit, so "4 8" gives 4 and "-48" gives 0.
    // Large values stop at 32767; 65584 is 65536 + 48, so a plain cut to 16 bits would have given
    // a believable 48.
    for (const Case& k : cases) {
        Config c;
        ZLOADCONFIG(&c, zIni(std::string("[OPTIONS]\nBoardsize=") + k.value + "\n").c_str());
        EXPECT_EQ(c.boardsize, k.boardsize) << k.value;
    }
}

TEST_F(Settings, KeysAndSectionsMatchWithoutRegardToCase) {
    Config c;
    // Only the names of sections and keys ignore case. The values keep theirs, so the two Tal
    // paths stay different files.
    ZLOADCONFIG(&c, zIni("[options]\nnotation=EDN\nBOARDSIZE=32\nlAnG=BSLTDK\n"
                         "[Files]\nmrufile0=/Games/Tal.PGN\nMRUFILE1=/games/tal.pgn\n")
                        .c_str());
    EXPECT_STREQ(c.notation, "EDN");
    EXPECT_EQ(c.boardsize, 32);
    EXPECT_STREQ(c.lang, "BSLTDK");
    EXPECT_STREQ(c.mrulist[0], "/Games/Tal.PGN");
    EXPECT_STREQ(c.mrulist[1], "/games/tal.pgn");

    // The exact spelling wins over another case, and a save writes to the line it read.
    std::string path = zIni("[OPTIONS]\nNOTATION=XYA\nNotation=XYN\nmovement=flash\n");
    ZLOADCONFIG(&c, path.c_str());
    EXPECT_STREQ(c.notation, "XYN");
    EXPECT_STREQ(c.movement, "flash");
    zCopyField(c.movement, "slash");
    // The file spells this key only as "movement", and the save must change that line, not add a
    // second one spelled "Movement".
    ASSERT_EQ(ZSAVECONFIG(&c, path.c_str()), 1);
    std::string text = zRead(path);
    EXPECT_NE(text.find("movement=slash"), std::string::npos) << text;
    EXPECT_EQ(text.find("Movement="), std::string::npos) << text;
}

TEST_F(Settings, GarbageNeverBreaksTheRecord) {
    std::string junk = "\x01\xff\xfe[[[]\n=\n==x\n[OPTIONS\nNotation\n";
    junk += std::string(100000, 'z') + "\n";
    // QSettings reads a leading @ as a type. A rectangle and broken variant data give no text, but
    // @ByteArray(32) does, and its digits count. The \0 in Boardstyle becomes a null character,
    // which ends the field after "a".
    junk += "[OPTIONS]\nNotation=@Rect(1 2 3 4)\nMovement=@Variant(\\0\\0\\0\\x7f\\0\\0)\n"
            "Boardstyle=a\\0b\nBoardsize=@ByteArray(32)\n"
            "[FILES]\nMRUFile0=/g/a,b , c.pgn\nMRUFile1=\nMRUFile2=/g/after-gap.pgn\n"
            "[OPTIONS]\nLang=\"unterminated quote to the end\n";
    Config c;
    EXPECT_EQ(ZLOADCONFIG(&c, zIni(junk).c_str()), 1);
    // Values that are no text read as missing.
    EXPECT_STREQ(c.notation, "SAN");
    EXPECT_STREQ(c.movement, "slide");
    EXPECT_STREQ(c.lang, "unterm");
    EXPECT_STREQ(c.boardstyle, "a");
    EXPECT_EQ(c.boardsize, 32);
    // Commas were part of the name; an empty entry ends the list.
    EXPECT_STREQ(c.mrulist[0], "/g/a,b,c.pgn");
    EXPECT_STREQ(c.mrulist[1], "");
    EXPECT_STREQ(c.mrulist[2], "");
}

TEST_F(Settings, SaveThenLoadGivesTheSameRecord) {
    Config c = zChanged();
    // Commas, semicolons, quotes, backslashes and non-ASCII letters have to be quoted or escaped
    // in an INI file. A larger NMRU would need more names here, since the remaining pointers would
    // be null.
    const char* names[NMRU] = {"/home/me/Games/Fischer, Bobby.pgn", "/tmp/semi;colon \"quoted\" @at.pgn",
                               "/tmp/back\\slash/Ünïcode.PGN", "relative/path.nic"};
    for (int i = 0; i < NMRU; ++i) zCopyField(c.mrulist[i], names[i]);
    std::string path = zFreshName();
    EXPECT_EQ(ZSAVECONFIG(&c, path.c_str()), 1);

    std::string text = zRead(path);
    EXPECT_NE(text.find("[OPTIONS]"), std::string::npos) << text;
    EXPECT_NE(text.find("[FILES]"), std::string::npos) << text;
    EXPECT_NE(text.find("Boardsize=32"), std::string::npos) << text;

    // A new record holds the defaults, so the values checked below can only have come from the
    // file.
    Config back;
    EXPECT_EQ(ZLOADCONFIG(&back, path.c_str()), 1);
    EXPECT_STREQ(back.notation, "XYN");
    EXPECT_STREQ(back.movement, "flash");
    EXPECT_EQ(back.boardsize, 32);
    EXPECT_STREQ(back.boardstyle, "bw");
    EXPECT_STREQ(back.lang, "PCFTDR");
    for (int i = 0; i < NMRU; ++i) EXPECT_STREQ(back.mrulist[i], names[i]);
}

TEST_F(Settings, SaveKeepsOtherContentAndReportsAFailedWrite) {
    std::string path = zIni("[OPTIONS]\nNotation=EDN\n[Window]\nMaximised=1\n");
    Config c;
    // The default record replaces Notation=EDN with SAN, while the section that the record knows
    // nothing of must survive.
    EXPECT_EQ(ZSAVECONFIG(&c, path.c_str()), 1);
    std::string text = zRead(path);
    EXPECT_NE(text.find("Maximised=1"), std::string::npos) << text;
    EXPECT_NE(text.find("Notation=SAN"), std::string::npos) << text;

    // A directory that cannot be made: its parent is a plain file.
    std::string blocked = (dir_ / "plain").string();
    std::ofstream(blocked) << "x";
    EXPECT_EQ(ZSAVECONFIG(&c, (blocked + "/corvane.ini").c_str()), 0);
    // Saving refuses an empty or null name, although loading accepts both and returns 1.
    EXPECT_EQ(ZSAVECONFIG(&c, ""), 0);
    EXPECT_EQ(ZSAVECONFIG(&c, nullptr), 0);
}

}  // namespace
