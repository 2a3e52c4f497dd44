/*
 * Checks the file dialog in two layers: FopenCore, which holds the directory, wildcard and lists,
 * and FopenDlgWindow, which works on a core through its widgets. zOk() decides what a typed name
 * means: a wildcard or directory is adopted and listed, a file name is chosen, and the rest is
 * refused with a message. Tests run on a real directory tree, built anew for each. When the dialog
 * has ended, zAnswer() fills the caller's record from the core.
 */
#include <unistd.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "dialogstest.h"
#include "fixedstr.h"
#include "fopencore.h"
#include "fopendialog.h"

namespace fs = std::filesystem;

namespace {

// A directory of game files: games.pgn, more.PGN, two.nic, notes.txt, a
// subdirectory sub/ with deep.ntr, a hidden directory and a hidden file.
class FopenTest : public DialogsTest {
protected:
    fs::path dir;
    void SetUp() override {
        DialogsTest::SetUp();
        // The process id and the test's name keep runs at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("corvane-fopen-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, since extra files
        // would change the expected lists.
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        fs::create_directories(dir / ".hidden");
        for (const char* f : {"games.pgn", "more.PGN", "two.nic", "notes.txt", ".secret.pgn", "sub/deep.ntr"}) {
            // Each file gets the same 12 bytes, the size that the Info check in the dialog test
            // expects. The directory sub must exist by now for deep.ntr.
            write(f, "[Event \"x\"]\n");
        }
    }
    void TearDown() override {
        // The Save As test takes the permissions of sub away. They must be back before
        // remove_all(), which could not look into the directory otherwise.
        fs::permissions(dir / "sub", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
        DialogsTest::TearDown();
    }
    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    // Returns a core that has listed the test directory with *.* already; ext is the extension for
    // names typed without one.
    FopenCore core(OCFUNCTION f = OPEN, const std::string& ext = ".pgn") {
        FopenCore c;
        c.zInit(f, (dir.string() + "/*.*").c_str(), ext.c_str());
        return c;
    }
    // The same start as core(), packed into the record that the dialog takes.
    tagFileOpenSaveParams request(OCFUNCTION f, const std::string& ext = ".pgn") {
        tagFileOpenSaveParams fos;
        fos.ocfunction = f;
        zCopyField(fos.FileSpecIn, dir.string() + "/*.*");
        zCopyField(fos.FileExtIn, ext);
        return fos;
    }
    static std::vector<std::string> texts(QListWidget* l) {
        std::vector<std::string> out;
        for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
        return out;
    }
};

TEST(FopenWild, MatchesWithoutRegardToCase) {
    struct Case {
        const char *pattern, *name;
        bool match;
    } cases[] = {
        {"*.*", "README", true},   {"*.*", "a.pgn", true},     {"*.PGN", "games.pgn", true},
        {"*.pgn", "games.PGN", true}, {"*.pgn", "games.pgn.bak", false}, {"g?mes.*", "games.nic", true},
        {"g?mes.*", "gmes.nic", false}, {"*a*b*", "xxaxxbxx", true}, {"*a*b", "xxaxxbxxc", false},
        {"*", "", true},           {"?", "", false},           {"é*", "été.pgn", true},
    };
    // "*.*" also matches a name without a dot, such as README. A question mark stands for exactly
    // one character, so "?" fails on an empty name and "g?mes.*" on gmes.nic. In "*a*b" the last b
    // must end the name, so the trailing c in xxaxxbxxc spoils the match.
    for (const Case& c : cases) EXPECT_EQ(zWildMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(FopenTest, ListsFilesAndDirectoriesAndAdoptsTypedWildcardsAndDirectories) {
    FopenCore c = core();
    EXPECT_EQ(c.curdir, dir.string());
    EXPECT_EQ(c.filespec, "*.*");
    // The lists come sorted, with ".." first among the directories, and leave out hidden names:
    // neither .secret.pgn nor .hidden appears.
    EXPECT_EQ(c.files, (std::vector<std::string>{"games.pgn", "more.PGN", "notes.txt", "two.nic"}));
    EXPECT_EQ(c.dirs, (std::vector<std::string>{"..", "sub"}));

    struct Step {
        const char* typed;
        FopenCore::Step step;
        std::string curdir, filespec;
        std::vector<std::string> files;
    } steps[] = {
        {"*.nic", FopenCore::ADOPTED, dir.string(), "*.nic", {"two.nic"}},
        {"*.PGN", FopenCore::ADOPTED, dir.string(), "*.PGN", {"games.pgn", "more.PGN"}},
        {"*.zzz", FopenCore::ADOPTED, dir.string(), "*.zzz", {}},            // matches nothing: an empty list
        {"sub", FopenCore::ADOPTED, (dir / "sub").string(), "*.zzz", {}},   // a directory: changes into it
        {"../sub/*.ntr", FopenCore::ADOPTED, (dir / "sub").string(), "*.ntr", {"deep.ntr"}},
        {"..", FopenCore::ADOPTED, dir.string(), "*.ntr", {}},
        {"sub/", FopenCore::ADOPTED, (dir / "sub").string(), "*.ntr", {"deep.ntr"}},
        {"/no/such/dir/*.pgn", FopenCore::REFUSED, (dir / "sub").string(), "*.ntr", {"deep.ntr"}},
        {"deep.ntr/*.pgn", FopenCore::REFUSED, (dir / "sub").string(), "*.ntr", {"deep.ntr"}},
        {"/*/x.pgn", FopenCore::REFUSED, (dir / "sub").string(), "*.ntr", {"deep.ntr"}},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(c.zOk(s.typed), s.step) << s.typed;
        EXPECT_EQ(c.curdir, s.curdir) << s.typed;
        EXPECT_EQ(c.filespec, s.filespec) << s.typed;
        EXPECT_EQ(c.files, s.files) << s.typed;
        EXPECT_EQ(c.message.empty(), s.step != FopenCore::REFUSED) << s.typed << ": " << c.message;
    }
    // One beep for each of the three refused steps, and none for a wildcard that merely matches
    // nothing.
    EXPECT_EQ(host.beepCount(), 3);
    c.zOk("/no/such/dir/*.pgn");
    EXPECT_EQ(c.message, "No such directory: /no/such/dir");
    EXPECT_EQ(c.zOk("/"), FopenCore::ADOPTED);
    // The test for an empty list comes first because dirs[0] must not be read when there is none.
    EXPECT_TRUE(c.dirs.empty() || c.dirs[0] != "..");   // nothing above the root
}

TEST_F(FopenTest, OpenChoosesExistingFilesOnlyWhateverTheirName) {
    const std::string odd = write("with space 'quote\" é.pgn", "1. e4 *\n");
    FopenCore c = core();
    struct Case {
        std::string typed;
        FopenCore::Step step;
        std::string full;
    } cases[] = {
        {"games.pgn", FopenCore::CHOSEN, (dir / "games.pgn").string()},
        {"games", FopenCore::CHOSEN, (dir / "games.pgn").string()},   // the default extension
        {"with space 'quote\" é.pgn", FopenCore::CHOSEN, odd},
        {"./sub/../games.pgn", FopenCore::CHOSEN, (dir / "games.pgn").string()},
        {"missing.pgn", FopenCore::REFUSED, ""},
        {"nodir/games.pgn", FopenCore::REFUSED, ""},
        {"games.pgn/x.pgn", FopenCore::REFUSED, ""},
        {std::string(5000, 'a') + ".pgn", FopenCore::REFUSED, ""},
        {std::string("a\0b", 3), FopenCore::REFUSED, ""},
    };
    // The refusals cover a missing file, a missing directory, a file used as a directory, a name
    // of over 5000 characters and one with a null character inside. That last string is built with
    // its length of 3, since it would otherwise end after "a".
    for (const Case& k : cases) {
        // Clearing the result first matters for refused names, which would otherwise seem to
        // return the file chosen in an earlier case.
        c.pnameout.clear();
        EXPECT_EQ(c.zOk(k.typed), k.step) << k.typed.substr(0, 40);
        EXPECT_EQ(c.pnameout, k.full) << k.typed.substr(0, 40);
        if (k.step == FopenCore::REFUSED) {
            EXPECT_FALSE(c.message.empty());
        }
    }
    c.zOk("missing.pgn");
    EXPECT_EQ(c.message, "File not found: " + (dir / "missing.pgn").string());
    c.zOk("nodir/games.pgn");
    EXPECT_EQ(c.message, "No such directory: " + (dir / "nodir").string());
    c.zOk(std::string(5000, 'a'));
    EXPECT_EQ(c.message, "The name is too long for this system.");

    // A path of any length the system takes.
    fs::path deep = dir;
    // Twelve parts of 60 characters and a slash make 732 characters, so the path is long while
    // each part stays within the usual limit of 255 for one name.
    for (int i = 0; i < 12; ++i) deep /= std::string(60, static_cast<char>('a' + i));
    fs::create_directories(deep);
    std::ofstream(deep / "long.pgn") << "1. e4 *\n";
    EXPECT_EQ(c.zOk((deep / "long.pgn").string()), FopenCore::CHOSEN);
    EXPECT_EQ(c.pnameout, (deep / "long.pgn").string());
    EXPECT_GT(c.pnameout.size(), 700u);
}

TEST_F(FopenTest, SaveAsTellsWhetherTheFileExistedAndCreatesANewOneEmpty) {
    FopenCore c = core(SAVEAS, ".pgn");
    EXPECT_EQ(c.zOk("games.pgn"), FopenCore::CHOSEN);
    // In Save As, status 1 means that the file was there before, and 0 that zOk() has just created
    // it.
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.zOk("fresh"), FopenCore::CHOSEN);   // no extension: the default one
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.pnameout, (dir / "fresh.pgn").string());
    EXPECT_EQ(c.fnameout, "fresh.pgn");
    EXPECT_TRUE(fs::exists(dir / "fresh.pgn"));
    EXPECT_EQ(fs::file_size(dir / "fresh.pgn"), 0u);
    // A missing directory is refused and not created on the way.
    EXPECT_EQ(c.zOk("nodir/new.pgn"), FopenCore::REFUSED);
    EXPECT_FALSE(fs::exists(dir / "nodir"));
    if (::geteuid() != 0) {   // the superuser writes anywhere
        // Read and execute rights still let the directory be entered and listed, so only creating
        // the file fails.
        fs::permissions(dir / "sub", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(c.zOk("sub/new.pgn"), FopenCore::REFUSED);
        EXPECT_NE(c.message.find("Cannot create"), std::string::npos) << c.message;
        // With no rights at all, changing into the directory fails already, with a different
        // message.
        fs::permissions(dir / "sub", fs::perms::none);
        EXPECT_EQ(c.zOk("sub"), FopenCore::REFUSED);
        EXPECT_NE(c.message.find("Cannot read the directory"), std::string::npos) << c.message;
    }
}

TEST_F(FopenTest, InfoShowsTheFirstBytesAndTheSizeOrSaysWhyNot) {
    write("ten.pgn", "0123456789");
    write("big.pgn", std::string(200, 'x'));
    write("empty.pgn", "");
    FopenCore c = core();
    std::string first;
    unsigned long long size = 0;
    EXPECT_EQ(c.zInfo("ten.pgn", first, size), 1);
    EXPECT_EQ(first, "0123456789");
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(c.zInfo("big.pgn", first, size), 1);
    // The text is cut to INFOBYTES, while the size is that of the whole file.
    EXPECT_EQ(first, std::string(INFOBYTES, 'x'));
    EXPECT_EQ(size, 200u);
    EXPECT_EQ(c.zInfo("empty.pgn", first, size), 1);
    EXPECT_EQ(first, "");
    // A directory, a missing file, a wildcard and an empty name have no bytes to show, so each
    // gives 0 and leaves a message.
    for (const char* bad : {"sub", "missing.pgn", "*.pgn", ""}) {
        EXPECT_EQ(c.zInfo(bad, first, size), 0) << bad;
        EXPECT_FALSE(c.message.empty()) << bad;
    }
}

TEST_F(FopenTest, DialogDrivenLikeAUser) {
    Config cfg;
    const std::string recent = (dir / "sub" / "deep.ntr").string();
    // One recent file exists and the other does not, for the two choices at the end of the test.
    zCopyField(cfg.mrulist[0], recent);
    zCopyField(cfg.mrulist[1], (dir / "gone.pgn").string());

    // Open: navigate into sub by a double-click, back with "..", a typed wildcard.
    tagFileOpenSaveParams fos = request(OPEN, ".*");
    FopenDlgWindow dlg(&global, &cfg, {200, 130, 100, 100}, fos, &main);
    dlg.show();
    settle();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Open a File"));
    EXPECT_EQ(dlg.nameField()->text(), QStringLiteral("*.*"));
    EXPECT_EQ(texts(dlg.dirList()), (std::vector<std::string>{"..", "sub"}));
    ASSERT_EQ(dlg.filterBox()->count(), 4);
    EXPECT_EQ(dlg.filterBox()->itemText(3), QStringLiteral("*.NIC"));
    shot(&dlg, "fopen-open");

    // Selecting a directory only fills the field with it and the current wildcard; changing into
    // it takes a double-click or OK.
    dlg.dirList()->setCurrentRow(1);
    EXPECT_EQ(dlg.nameField()->text(), QStringLiteral("sub/*.*"));
    const QRect subRect = dlg.dirList()->visualItemRect(dlg.dirList()->item(1));
    // A list gets its mouse events in the viewport, and visualItemRect() gives viewport
    // coordinates, so the clicks go there and not to the list itself.
    QTest::mouseClick(dlg.dirList()->viewport(), Qt::LeftButton, Qt::NoModifier, subRect.center());
    QTest::mouseDClick(dlg.dirList()->viewport(), Qt::LeftButton, Qt::NoModifier, subRect.center());
    settle();
    EXPECT_EQ(dlg.core().curdir, (dir / "sub").string());
    EXPECT_EQ(texts(dlg.fileList()), (std::vector<std::string>{"deep.ntr"}));
    dlg.zDirEntered(0);   // ".."
    EXPECT_EQ(dlg.core().curdir, dir.string());

    dlg.nameField()->setText(QStringLiteral("*.nic"));
    QTest::keyClick(dlg.nameField(), Qt::Key_Return);
    // The wildcard is adopted rather than chosen, so Return must list again and leave the dialog
    // open.
    settle();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(texts(dlg.fileList()), (std::vector<std::string>{"two.nic"}));

    // The filter box lists again with its wildcard.
    dlg.zFilterChosen(1);
    EXPECT_EQ(texts(dlg.fileList()), (std::vector<std::string>{"games.pgn", "more.PGN"}));

    // A file highlighted, then Info.
    dlg.fileList()->setCurrentRow(0);
    EXPECT_EQ(dlg.nameField()->text(), QStringLiteral("games.pgn"));
    QTest::mouseClick(dlg.button(110), Qt::LeftButton);
    // The file ends in a newline, and the label shows it as a space.
    EXPECT_EQ(dlg.label(111)->text(), QStringLiteral("[Event \"x\"] "));
    EXPECT_EQ(dlg.label(112)->text(), QStringLiteral("Size: 12"));
    shot(&dlg, "fopen-info");

    // Info on a binary file and on a directory: said clearly.
    write("pic.bin", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11));
    dlg.nameField()->setText(QStringLiteral("pic.bin"));
    dlg.zInfo();
    EXPECT_EQ(dlg.label(112)->text(), QStringLiteral("Size: 11"));
    EXPECT_NE(dlg.label(113)->text().indexOf(QStringLiteral("binary")), -1);
    dlg.nameField()->setText(QStringLiteral("sub"));
    dlg.zInfo();
    // The size of the binary file must not stay on show for a directory.
    EXPECT_EQ(dlg.label(112)->text(), QString());
    EXPECT_NE(dlg.label(113)->text().indexOf(QStringLiteral("directory")), -1);

    // A name that does not exist: refused, kept in the field.
    dlg.nameField()->setText(QStringLiteral("missing.pgn"));
    dlg.zOk();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.nameField()->text(), QStringLiteral("missing.pgn"));
    EXPECT_NE(dlg.label(113)->text().indexOf(QStringLiteral("File not found")), -1);
    // An empty field leaves the field editable but OK off.
    dlg.nameField()->clear();
    EXPECT_FALSE(dlg.button(108)->isEnabled());
    EXPECT_TRUE(dlg.nameField()->isEnabled());

    // A recent file that is gone beeps; one that exists ends the dialog with it.
    ASSERT_EQ(dlg.recentBox()->count(), 2);
    dlg.zRecentChosen(1);
    EXPECT_TRUE(dlg.isVisible());
    dlg.zRecentChosen(0);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The recent file lies in sub while the dialog stands in the directory above, so the full name
    // must come from the recent entry, not from the current directory.
    ASSERT_EQ(QtFopenDialog::zAnswer(dlg.core(), &fos), 1);
    EXPECT_STREQ(fos.FullNameOut, recent.c_str());
    EXPECT_STREQ(fos.FileNameOut, "deep.ntr");
}

TEST_F(FopenTest, SaveAsOnAnExistingFileReportsItAndANewNameIsCreated) {
    tagFileOpenSaveParams fos = request(SAVEAS, ".pgn");
    {
        // The inner scope destroys this dialog before the next one opens. The null Config shows
        // that the dialog also works without a list of recent files.
        FopenDlgWindow dlg(&global, nullptr, {200, 130, 100, 100}, fos, &main);
        dlg.show();
        settle();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Save File As"));
        dlg.nameField()->setText(QStringLiteral("games.pgn"));
        QTest::mouseClick(dlg.button(108), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(QtFopenDialog::zAnswer(dlg.core(), &fos), 1);
        // The dialog accepts an existing file and passes the fact on in StatusOut, so the caller
        // can tell it from a new one.
        EXPECT_EQ(fos.StatusOut, 1);
        EXPECT_EQ(std::string(fos.FullNameOut), (dir / "games.pgn").string());
    }
    // The record is used again with StatusOut still 1, so the 0 checked below must come from the
    // second answer.
    FopenDlgWindow dlg(&global, nullptr, {200, 130, 100, 100}, fos, &main);
    dlg.show();
    settle();
    // A name with non-ASCII letters, typed key by key.
    dlg.nameField()->setText(QStringLiteral("partie-"));
    dlg.nameField()->setFocus();
    // The key code is unknown, so the field has to take the letter from the event's text. U+00E9
    // becomes the two bytes C3 A9 in the UTF-8 file name, and the default extension is added after
    // it.
    QTest::sendKeyEvent(QTest::Click, dlg.nameField(), Qt::Key_unknown, QString(QChar(0xE9)), Qt::NoModifier);
    QTest::keyClick(dlg.nameField(), Qt::Key_Return);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(QtFopenDialog::zAnswer(dlg.core(), &fos), 1);
    EXPECT_EQ(fos.StatusOut, 0);
    EXPECT_EQ(std::string(fos.FullNameOut), (dir / "partie-\xC3\xA9.pgn").string());
    EXPECT_TRUE(fs::exists(dir / "partie-\xC3\xA9.pgn"));
}

}  // namespace
