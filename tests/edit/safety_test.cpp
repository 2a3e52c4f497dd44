// No save loses a game: the temporary file, the backup, the file changed or
// moved by another program, the lock against a second writer, and a save
// killed at every step.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "edittest.h"
#include "store/fnames.h"
#include "store/savesteps.h"

namespace {

using Safety = EditTest;
using V = std::vector<std::string>;
using platform::IDNO;
using platform::IDOK;
using platform::IDYES;

// The first text, for a failure's message.
std::string first(const V& texts) { return texts.empty() ? "(none)" : texts[0]; }

bool has(const V& texts, const std::string& part) {
    for (const std::string& t : texts) {
        if (t.find(part) != std::string::npos) return true;
    }
    return false;
}

// Installs a save-step hook for the life of the object.
struct StepHook {
    explicit StepHook(SaveStepHook h) { old = zSetSaveStepHook(std::move(h)); }
    ~StepHook() { zSetSaveStepHook(old); }
    SaveStepHook old;
};

// The names in dir, sorted.
std::set<std::string> names(const std::filesystem::path& dir) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

TEST_F(Safety, TheTemporaryFileIsFreshOwnerOnlyAndNeverFollowsALink) {
    const std::string path = write("f.pgn", games(3));
    ::chmod(path.c_str(), 0644);
    open("f.pgn", games(3));
    // A user's own file with the old fixed name, and a link with it into another folder.
    const std::string mine = write("f.tmp", "my own notes");
    std::filesystem::create_directory(dir / "elsewhere");
    const std::string victim = write("elsewhere/victim.txt", "not to be touched");
    std::filesystem::create_symlink(victim, dir / "f.pgn.tmp");
    std::filesystem::create_symlink(victim, dir / "f.tmp.tmp");

    std::vector<unsigned> modes;   // of the files that are not the user's while the games are written
    StepHook hook([&](SaveStep s) {
        if (s == SaveStep::Written) {
            for (const std::string& n : names(dir)) {
                struct stat st;
                if (n != "f.pgn" && ::lstat((dir / n).c_str(), &st) == 0 && S_ISREG(st.st_mode) && n != "f.tmp")
                    modes.push_back(st.st_mode & 0777);
            }
        }
        return 0;
    });
    ASSERT_EQ(gfile.zDeleteGame(2), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    EXPECT_EQ(slurp(path), pgn("g1", "x") + "\n" + pgn("g3", "x"));
    EXPECT_EQ(slurp(mine), "my own notes");
    EXPECT_EQ(slurp(victim), "not to be touched");
    // A temporary file has no name at all, or one only its owner may open.
    for (unsigned m : modes) EXPECT_EQ(m, 0600u);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // Nothing is left behind but the file, its backup and what was there before.
    EXPECT_EQ(names(dir), (std::set<std::string>{"elsewhere", "f._gn", "f.pgn", "f.pgn.tmp", "f.tmp", "f.tmp.tmp"}));
}

TEST_F(Safety, AFileOpenedThroughALinkIsSavedWhereTheLinkPoints) {
    std::filesystem::create_directory(dir / "real");
    const std::string real = write("real/f.pgn", games(3));
    std::filesystem::create_symlink(real, dir / "link.pgn");
    const std::string link = (dir / "link.pgn").string();
    ASSERT_EQ(gfile.zReadFile(link.c_str()), 0);
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(slurp(real), pgn("g2", "x") + "\n" + pgn("g3", "x"));
    EXPECT_EQ(slurp((dir / "real" / "f._gn").string()), games(3));
    // And again: the name still stands for the file the list reads.
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    EXPECT_EQ(slurp(real), pgn("g3", "x"));
}

TEST_F(Safety, AFileChangedOnDiskIsNeverSavedOverNorReadFromOldPlaces) {
    struct Case {
        const char* what;
        int answer;   // to the question that offers to open the file again
    } cases[] = {{"No keeps the list", IDNO}, {"Yes opens the file again", IDYES}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = open("f.pgn", games(3));
        ASSERT_EQ(gfile.zDeleteGame(1), 1);
        // Another program rewrites the file in place: one more game, the others moved.
        const std::string theirs = pgn("t0", "x") + "\n" + games(3);
        write("f.pgn", theirs);
        host.clear();
        host.answers = {c.answer};
        EXPECT_EQ(gfile.zSaveFileRequested(), 4);
        EXPECT_TRUE(has(boxes(), "changed by another program")) << first(boxes());
        EXPECT_EQ(slurp(path), theirs);
        EXPECT_FALSE(exists((dir / "f._gn").string()));
        if (c.answer == IDNO) {
            EXPECT_EQ(gfile.modified, 1);
            EXPECT_EQ(order(), (V{"g1", "g2", "g3"}));
            // Reading a game from its old place is refused the same way, not shown cut.
            host.clear();
            host.answers = {IDNO};
            EXPECT_EQ(gfile.zReadGame(2), 1);
            EXPECT_TRUE(has(boxes(), "changed by another program"));
            EXPECT_EQ(views.gtext.edit.text(), "");
            // Save As cannot find the file's games either.
            dialog.answers = {{(dir / "other.pgn").string(), 0}};
            host.answers = {IDNO};
            EXPECT_EQ(gfile.zSaveAsRequested(), 4);
            EXPECT_FALSE(exists((dir / "other.pgn").string()));
        } else {
            EXPECT_EQ(gfile.modified, 0);
            EXPECT_EQ(order(), (V{"t0", "g1", "g2", "g3"}));
        }
        gfile.zReset();
    }
}

TEST_F(Safety, AFileMovedOrDeletedStillSavesEveryGameUnderAName) {
    for (const char* how : {"moved", "deleted", "replaced"}) {
        SCOPED_TRACE(how);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string path = open("f.pgn", games(3));
        ASSERT_EQ(gfile.zAddGame(typed(pgn("new", "y"))), 1);
        const std::string how_s = how;
        if (how_s == "moved") std::filesystem::rename(path, dir / "g.pgn");
        if (how_s == "deleted") std::filesystem::remove(path);
        if (how_s == "replaced") {
            write("theirs.pgn", games(1));
            std::filesystem::rename(dir / "theirs.pgn", path);
        }
        // Save under the old name does not write over or bring back what another program did.
        host.clear();
        host.answers = {IDNO};
        EXPECT_EQ(gfile.zSaveFileRequested(), 4);
        EXPECT_TRUE(has(boxes(), how_s == "replaced" ? "replaced" : "moved or deleted")) << first(boxes());
        EXPECT_EQ(exists(path), how_s == "replaced");
        if (how_s == "replaced") {
            EXPECT_EQ(slurp(path), games(1));
        }
        // The games are still read from the file as it was opened.
        ASSERT_EQ(gfile.zReadGame(2), 0);
        EXPECT_EQ(views.gtext.edit.text(), platform::zToCrLf(pgn("g2", "x")));
        const std::string other = (dir / "other.pgn").string();
        dialog.answers = {{other, 0}};
        ASSERT_EQ(gfile.zSaveAsRequested(), 0);
        EXPECT_EQ(slurp(other), games(3) + "\n" + pgn("new", "y"));
        EXPECT_EQ(gfile.filename, other);
        gfile.zReset();
    }
}

TEST_F(Safety, ABackupNameIsReadOnlyOnEveryOpenAndNeverItsOwnBackup) {
    const std::string backup = write("f._gn", games(3));
    ::chmod(backup.c_str(), 0600);
    ASSERT_EQ(gfile.zReadFile(backup.c_str()), 0);   // as the command line opens it
    EXPECT_EQ(gfile.readonly, 1);
    EXPECT_NE(views.glist.msg2.find(",  r/o"), std::string::npos) << views.glist.msg2;
    // Even made writable by hand, its save would delete it to make its own backup.
    gfile.readonly = 0;
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    host.clear();
    EXPECT_NE(gfile.zSaveFileRequested(), 0);
    EXPECT_EQ(captions(), V{backup});
    EXPECT_EQ(boxes(), V{"Cannot save to a backup file"});
    EXPECT_EQ(slurp(backup), games(3));
    struct stat st;
    ASSERT_EQ(::stat(backup.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Safety, SaveAsOntoAnIncompleteListIsRefused) {
    const std::string path = open("f.pgn", games(4));
    // A scan cancelled after two games.
    host.onPump = [] {
        if (gfile.ngames == 2) gfile.CANCELIO = 1;
    };
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 2);
    host.onPump = nullptr;
    ASSERT_EQ(gfile.ngames, 2);
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    const std::string other = (dir / "other.pgn").string();
    dialog.answers = {{path, 1}, {other, 0}};
    host.clear();
    host.answers = {IDOK, IDOK};
    ASSERT_EQ(gfile.zSaveAsRequested(), 0);
    EXPECT_TRUE(has(boxes(), "only the first 2 games")) << first(boxes());
    EXPECT_EQ(dialog.requests.size(), 2u);   // asked for another name
    EXPECT_EQ(slurp(path), games(4));
    EXPECT_EQ(slurp(other), pgn("g2", "x"));
}

TEST_F(Safety, ASecondOpenerGetsTheFileReadOnly) {
    const std::string path = write("f.pgn", games(3));
    // Another copy of the program holds the file.
    const int other = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    host.clear();
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    EXPECT_EQ(gfile.readonly, 1);
    EXPECT_TRUE(has(boxes(), "in use by another")) << first(boxes());
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    EXPECT_EQ(gfile.zSaveFileRequested(), 5);
    // Save As onto it is refused as well, and asks for another name.
    gfile.zReset();
    open("g.pgn", games(2));
    gfile.zDeleteGame(1);
    dialog.answers = {{path, 1}};
    host.clear();
    host.answers = {IDOK, IDOK};
    EXPECT_EQ(gfile.zSaveAsRequested(), 3);
    EXPECT_TRUE(has(boxes(), "in use by another"));
    EXPECT_EQ(slurp(path), games(3));
    ::close(other);

    // Once it is free it opens for writing, and this copy's hold keeps the next one out.
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    EXPECT_EQ(gfile.readonly, 0);
    const int third = ::open(path.c_str(), O_RDONLY);
    EXPECT_NE(::flock(third, LOCK_EX | LOCK_NB), 0);
    // ... also after a save has put a new file in its place.
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    const int fourth = ::open(path.c_str(), O_RDONLY);
    EXPECT_NE(::flock(fourth, LOCK_EX | LOCK_NB), 0);
    ::close(third);
    ::close(fourth);
}

// ---- a save interrupted at every step ----

// Kills a save in a child process at `step`; returns the child's exit status.
int saveKilledAt(SaveStep step) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        zSetSaveStepHook([step](SaveStep s) {
            if (s == step) ::_exit(42);
            return 0;
        });
        gfile.zSaveFileRequested();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Safety, ASaveKilledAtAnyStepLosesNoGame) {
    struct Case {
        const char* what;
        SaveStep step;
        bool replaced;   // the file holds the new games
    } cases[] = {
        {"temporary file created", SaveStep::Created, false},
        {"games written", SaveStep::Written, false},
        {"synced", SaveStep::Synced, false},
        {"backup made", SaveStep::BackupMade, false},
        {"named", SaveStep::Linked, false},
        {"renamed", SaveStep::Renamed, true},
    };
    const std::string added = pgn("new", "y");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string path = open("f.pgn", games(3));
        const std::string old = slurp(path);
        const std::string older = write("f._gn", "an older backup");
        ASSERT_EQ(gfile.zDeleteGame(2), 1);
        ASSERT_EQ(gfile.zAddGame(typed(added)), 1);
        const std::string saved = pgn("g1", "x") + "\n" + pgn("g3", "x") + "\n" + added;

        ASSERT_EQ(saveKilledAt(c.step), 42);
        // Every game of the file is in the file or in the backup, and the
        // file is whole: the old one or the new one.
        const std::string now = slurp(path), backup = slurp((dir / "f._gn").string());
        EXPECT_EQ(now, c.replaced ? saved : old);
        if (now != old) {
            EXPECT_EQ(backup, old);
        }
        // A stray temporary file is the owner's alone, under a name no save reuses.
        std::vector<std::string> strays;
        for (const std::string& n : names(dir)) {
            if (n == "f.pgn" || n == "f._gn") continue;
            strays.push_back(n);
            struct stat st;
            ASSERT_EQ(::stat((dir / n).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 077, 0u) << n;
            EXPECT_EQ(n.rfind(".corvane-save.", 0), 0u) << n;
        }
        EXPECT_LE(strays.size(), 1u);

        // A later save (this copy never saw the child's save) opens the file
        // anew, and the stray file, which no running save holds, goes.
        gfile.zReset();
        ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
        ASSERT_EQ(gfile.zDeleteGame(1), 1);
        ASSERT_EQ(gfile.zSaveFileRequested(), 0);
        EXPECT_EQ(slurp((dir / "f._gn").string()), now);
        for (const std::string& n : strays) EXPECT_FALSE(exists((dir / n).string())) << n;
        (void)older;
        gfile.zReset();
    }
}

TEST_F(Safety, OnlyLeftoversASaveMarkedAsItsOwnAreRemoved) {
    // The user's own files, whatever their names: none of them is a save's.
    const std::string path = open("club.pgn", games(3));
    const std::string mine[] = {write("club.tmp.backup", games(2)), write("club.tmp.README", "x\n"),
                                write("club.tmp.AbC123", "notes"), write(".corvane-save.AbC123", "not a save's")};
    // A leftover of a save killed after its file got a name, and one that a save still holds.
    const pid_t pid = ::fork();
    if (pid == 0) {
        zSetSaveStepHook([](SaveStep s) {
            if (s == SaveStep::Linked) ::_exit(42);
            return 0;
        });
        gfile.zDeleteGame(3);
        gfile.zSaveFileRequested();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42);
    std::vector<std::string> leftovers;
    for (const std::string& n : names(dir)) {
        if (n.rfind(".corvane-save.", 0) == 0 && n != ".corvane-save.AbC123") leftovers.push_back(n);
    }
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(slurp(path), games(3));
    const std::string held = (dir / leftovers[0]).string();
    const std::string heldCopy = (dir / ".corvane-save.HeLd01").string();
    std::filesystem::copy_file(held, heldCopy);
    ::setxattr(heldCopy.c_str(), "user.corvane", "save", 4, 0);
    const int holder = ::open(heldCopy.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    gfile.zReset();
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    EXPECT_FALSE(exists(held));
    EXPECT_TRUE(exists(heldCopy));
    for (const std::string& m : mine) EXPECT_TRUE(exists(m)) << m;
    EXPECT_EQ(slurp(mine[0]), games(2));
    ::close(holder);
}

TEST_F(Safety, ASaveKeepsTheOwnerAndGroupOrSaysSo) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
    const std::string path = write("f.pgn", games(3));
    ASSERT_EQ(::chown(path.c_str(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    ASSERT_EQ(gfile.zDeleteGame(2), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(boxes().empty()) << first(boxes());

    // Where it is not permitted, the file is saved and the user is told.
    StepHook hook([](SaveStep s) { return s == SaveStep::Owned ? EPERM : 0; });
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    host.clear();
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(slurp(path), pgn("g3", "x"));
    EXPECT_EQ(boxes(), V{path + "\r\nwas saved, but its owner and group could not be kept: it now belongs to you."});
}

TEST_F(Safety, AFileWithTwoNamesIsWrittenIntoAndBackedUpAsACopy) {
    const std::string path = write("f.pgn", games(3));
    const std::string other = (dir / "other-name.pgn").string();
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    ASSERT_EQ(gfile.zDeleteGame(2), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    const std::string saved = pgn("g1", "x") + "\n" + pgn("g3", "x");
    EXPECT_EQ(slurp(path), saved);
    EXPECT_EQ(slurp(other), saved);
    EXPECT_EQ(slurp((dir / "f._gn").string()), games(3));
    struct stat after;
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(names(dir), (std::set<std::string>{"f._gn", "f.pgn", "other-name.pgn"}));
    // The list reads the saved file, and the next save finds it unchanged.
    EXPECT_EQ(order(), (V{"g1", "g3"}));
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    EXPECT_EQ(slurp(other), pgn("g3", "x"));
}

TEST_F(Safety, AChangeThatKeepsSizeAndTimeIsSeenByTheChangeTime) {
    const std::string path = open("f.pgn", games(3));
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    // As rsync or cp -p write in place: other bytes of the same size, the old time put back.
    std::string theirs = games(3);
    theirs[theirs.find("g2")] = 'h';
    write("f.pgn", theirs);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    host.answers = {IDNO};
    EXPECT_EQ(gfile.zSaveFileRequested(), 4);
    EXPECT_TRUE(has(boxes(), "changed by another program")) << first(boxes());
    EXPECT_EQ(slurp(path), theirs);
}

TEST_F(Safety, AFailedWriteLeavesFileAndIndexAsTheyWere) {
    const std::string path = open("f.pgn", games(3));
    write("f._gn", "an older backup");
    ASSERT_EQ(gfile.zDeleteGame(2), 1);
    ASSERT_EQ(gfile.zAddGame(typed(pgn("new", "y"))), 1);
    const long fsize = gfile.fsize;
    for (SaveStep failing : {SaveStep::Write, SaveStep::Synced}) {
        StepHook hook([failing](SaveStep s) { return s == failing ? ENOSPC : 0; });
        host.clear();
        EXPECT_EQ(gfile.zSaveFileRequested(), 4);
        EXPECT_EQ(captions(), V{"Unable to write file"});
        EXPECT_EQ(slurp(path), games(3));
        EXPECT_EQ(slurp((dir / "f._gn").string()), "an older backup");
        EXPECT_EQ(names(dir), (std::set<std::string>{"f._gn", "f.pgn"}));
        EXPECT_EQ(gfile.modified, 1);
        EXPECT_EQ(gfile.fsize, fsize);
        EXPECT_EQ(order(), (V{"g1", "g2", "g3", "new"}));
        EXPECT_NE(gfile.zIsDeleted(2), 0);
        EXPECT_NE(zBlockText(zInxEntry(4)->hBlock), nullptr);
    }
}

// ---- a file with two names ----

// f.pgn and its second name g.pgn, with games big enough that writing them
// into the file takes several pieces.
struct TwoNames {
    std::string path, other, old;
};

std::string bigGames(int n, const std::string& who) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        std::string moves;
        for (int k = 0; k < 3000; ++k) moves += "{" + who + " note " + std::to_string(k) + "} ";
        text += std::string(i > 1 ? "\n" : "") + "[White \"" + who + std::to_string(i) + "\"]\n[Black \"x\"]\n\n1. e4 " +
                moves + "e5 1-0\n";
    }
    return text;
}

TEST_F(Safety, AFileWithTwoNamesKilledAtAnyStepHoldsTheOldOrTheNewTextUnderEveryName) {
    struct Case {
        const char* what;
        SaveStep step;
        int nth;   // the nth time the step comes
    } cases[] = {
        {"games written", SaveStep::Written, 1},   {"synced", SaveStep::Synced, 1},
        {"backup copy part-way", SaveStep::BackupCopy, 2}, {"backup made", SaveStep::BackupMade, 1},
        {"room reserved", SaveStep::Reserved, 1},  {"journal made", SaveStep::Journaled, 1},
        {"written into part-way", SaveStep::InPlace, 2}, {"done", SaveStep::Renamed, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string old = bigGames(6, "g");
        const std::string path = write("f.pgn", old), other = (dir / "g.pgn").string();
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        const std::string older = write("f._gn", "an older backup");
        gfile.zReset();
        ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
        ASSERT_EQ(gfile.ngames, 6);
        ASSERT_EQ(gfile.zDeleteGame(1), 1);
        ASSERT_EQ(gfile.zAddGame(typed(bigGames(1, "n"))), 1);
        const pid_t pid = ::fork();
        if (pid == 0) {
            int seen = 0;
            zSetSaveStepHook([&](SaveStep s) {
                if (s == c.step && ++seen == c.nth) ::_exit(42);
                return 0;
            });
            gfile.zSaveFileRequested();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42);

        // Opened again, the file is whole under both names, and the backup is a whole earlier version.
        gfile.zReset();
        host.clear();
        ASSERT_EQ(gfile.zReadFile(other.c_str()), 0);
        const std::string now = slurp(path);
        EXPECT_EQ(slurp(other), now);
        EXPECT_TRUE(now == old || (gfile.ngames == 6 && order()[5] == "n1")) << now.size() << " of " << old.size();
        if (now != old) {
            EXPECT_EQ(order(), (V{"g2", "g3", "g4", "g5", "g6", "n1"}));
        }
        const std::string backup = slurp((dir / "f._gn").string());
        EXPECT_TRUE(backup == old || backup == "an older backup") << backup.size();
        for (const std::string& n : names(dir)) EXPECT_EQ(n.rfind(".corvane-journal.", 0), std::string::npos) << n;
        // The next save (under the other name) keeps the file as it is now as the backup.
        ASSERT_EQ(gfile.zDeleteGame(1), 1);
        ASSERT_EQ(gfile.zSaveFileRequested(), 0);
        EXPECT_EQ(slurp((dir / "g._gn").string()), now);
        EXPECT_EQ(slurp(other), slurp(path));
        (void)older;
    }
    gfile.zReset();
}

TEST_F(Safety, AFileWithTwoNamesOnAFullDiskIsNotChanged) {
    struct Case {
        const char* what;
        SaveStep step;
        int err;
    } cases[] = {
        {"no room for the new text", SaveStep::Reserved, ENOSPC},
        {"a write into the file fails part-way", SaveStep::InPlace, EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string old = bigGames(6, "g");
        const std::string path = write("f.pgn", old), other = (dir / "g.pgn").string();
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        gfile.zReset();
        ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
        ASSERT_EQ(gfile.zAddGame(typed(bigGames(1, "n"))), 1);
        {
            int seen = 0;
            // A write into the file fails after its first piece.
            const int nth = c.step == SaveStep::Reserved ? 1 : 2;
            StepHook hook([&](SaveStep s) { return s == c.step && ++seen == nth ? c.err : 0; });
            host.clear();
            EXPECT_EQ(gfile.zSaveFileRequested(), 4);
        }
        EXPECT_EQ(captions(), V{"Unable to write file"});
        EXPECT_EQ(slurp(path), old);
        EXPECT_EQ(slurp(other), old);
        EXPECT_EQ(gfile.modified, 1);
        EXPECT_EQ(gfile.ngames, 7);
        // With room again, the save goes through, and the backup is the file as it was.
        host.clear();
        ASSERT_EQ(gfile.zSaveFileRequested(), 0) << first(boxes());
        EXPECT_EQ(slurp((dir / "f._gn").string()), old);
        EXPECT_EQ(slurp(other), old + "\n" + bigGames(1, "n"));
    }
    gfile.zReset();
}

TEST_F(Safety, AGameAppendedByAnotherProgramDuringTheSaveIsKept) {
    for (bool twoNames : {false, true}) {
        SCOPED_TRACE(twoNames ? "two names" : "one name");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string path = open("f.pgn", games(3));
        if (twoNames) {
            ASSERT_EQ(::link(path.c_str(), (dir / "g.pgn").c_str()), 0);
        }
        gfile.zReset();
        ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
        ASSERT_EQ(gfile.zDeleteGame(2), 1);
        const std::string theirs = games(3) + "\n" + pgn("theirs", "y");
        {
            StepHook hook([&](SaveStep s) {
                if (s == SaveStep::Synced) write("f.pgn", theirs);
                return 0;
            });
            host.clear();
            host.answers = {IDNO};
            EXPECT_EQ(gfile.zSaveFileRequested(), 4);
        }
        EXPECT_TRUE(has(boxes(), "changed by another program")) << first(boxes());
        EXPECT_EQ(slurp(path), theirs);
        EXPECT_EQ(gfile.modified, 1);
        for (const std::string& n : names(dir)) EXPECT_EQ(n.find(".corvane-"), std::string::npos) << n;
    }
    gfile.zReset();
}

TEST_F(Safety, AFileNobodyMayWriteIsOpenedReadOnlyAndSavedOnlyUnderAnotherName) {
    const std::string path = write("ro.pgn", games(3));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    EXPECT_EQ(gfile.readonly, 1);
    EXPECT_NE(views.glist.msg2.find(",  r/o (no write permission)"), std::string::npos) << views.glist.msg2;
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    EXPECT_EQ(gfile.zSaveFileRequested(), 5);
    EXPECT_EQ(slurp(path), games(3));
    const std::string other = (dir / "other.pgn").string();
    dialog.answers = {{other, 0}};
    ASSERT_EQ(gfile.zSaveAsRequested(), 0);
    EXPECT_EQ(slurp(other), pgn("g2", "x") + "\n" + pgn("g3", "x"));
    EXPECT_EQ(slurp(path), games(3));
    gfile.zReset();
}

TEST_F(Safety, ALongNameSavesAndAFolderThatTakesNoFileOffersSaveAs) {
    // The longest name the system takes: no temporary name may be longer.
    const std::string longName = std::string(251, 'n') + ".pgn";
    const std::string path = open(longName, games(3));
    ASSERT_EQ(gfile.zDeleteGame(2), 1);
    host.clear();
    ASSERT_EQ(gfile.zSaveFileRequested(), 0) << first(boxes());
    EXPECT_EQ(slurp(path), pgn("g1", "x") + "\n" + pgn("g3", "x"));

    // The folder refuses new files (the file itself is writable): nothing is
    // written, the user is told why and may choose another name.
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "Save As" : "no");
        const std::string f = open("f.pgn", games(3));
        ASSERT_EQ(gfile.zDeleteGame(1), 1);
        const std::string other = (dir / "other.pgn").string();
        std::filesystem::remove(other);
        dialog.answers = {{other, 0}};
        StepHook hook([](SaveStep s) { return s == SaveStep::Created ? EACCES : 0; });
        host.clear();
        host.answers = {answer};
        const int r = gfile.zSaveFileRequested();
        ASSERT_FALSE(boxes().empty());
        EXPECT_NE(boxes()[0].find("does not let a new file be made"), std::string::npos) << boxes()[0];
        EXPECT_EQ(slurp(f), games(3));
        if (answer == IDYES) {
            // Save As to another folder's name would be refused by the seam as well: it was asked for.
            EXPECT_EQ(dialog.requests.size(), 1u);
        } else {
            EXPECT_EQ(r, 4);
            EXPECT_TRUE(dialog.requests.empty());
        }
        dialog.requests.clear();
        gfile.zReset();
    }
}

TEST_F(Safety, SaveAsIsAlwaysOfferedAfterAnOutsideChange) {
    struct Case {
        const char* what;
        int change;        // 0 touch, 1 chmod, 2 a game appended, 3 rewritten in place
        int save;          // what Save gives
        const char* saveAsHolds;   // "" when Save As asks first
    } cases[] = {
        {"touched", 0, 0, nullptr},
        {"permissions changed", 1, 0, nullptr},
        {"a game appended", 2, 4, "list"},
        {"rewritten in place", 3, 4, ""},
    };
    const std::string added = pgn("new", "y");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string path = open("f.pgn", games(3));
        ASSERT_EQ(gfile.zDeleteGame(2), 1);
        ASSERT_EQ(gfile.zAddGame(typed(added)), 1);
        struct timespec later[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
        std::string theirs = games(3);
        switch (c.change) {
        case 0: ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), later, 0), 0); break;
        case 1: ASSERT_EQ(::chmod(path.c_str(), 0640), 0); break;
        case 2: theirs += "\n" + pgn("theirs", "y"); write("f.pgn", theirs); break;
        case 3: theirs = pgn("t0", "x") + "\n" + games(3); write("f.pgn", theirs); break;
        }
        const std::string mine = pgn("g1", "x") + "\n" + pgn("g3", "x") + "\n" + added;
        host.clear();
        host.answers = {IDNO};
        EXPECT_EQ(gfile.zSaveFileRequested(), c.save) << first(boxes());
        if (c.save == 0) {
            EXPECT_EQ(slurp(path), mine);
            gfile.zReset();
            continue;
        }
        EXPECT_EQ(slurp(path), theirs);
        const std::string other = (dir / "other.pgn").string();
        dialog.answers = {{other, 0}};
        host.clear();
        host.answers = {IDYES};
        EXPECT_EQ(gfile.zSaveAsRequested(), 0) << first(boxes());
        if (std::string(c.saveAsHolds) == "list") {
            EXPECT_TRUE(boxes().empty()) << first(boxes());
            EXPECT_EQ(slurp(other), mine);
        } else {
            // Only the games held in memory can be had; the user was asked.
            EXPECT_TRUE(has(boxes(), "Save the game you added or changed")) << first(boxes());
            EXPECT_EQ(slurp(other), added);
        }
        EXPECT_EQ(slurp(path), theirs);
        gfile.zReset();
    }
}

TEST_F(Safety, AFileAnotherUserMayNotWriteIsOpenedReadOnly) {
    if (::geteuid() != 0) GTEST_SKIP() << "opening as another user needs root";
    const std::string path = write("theirs.pgn", games(2));
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        if (gfile.zReadFile(path.c_str()) != 0) ::_exit(4);
        ::_exit(gfile.readonly == 1 && gfile.zDeleteGame(1) == 1 && gfile.zSaveFileRequested() == 5 ? 0 : 5);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(slurp(path), games(2));
}

TEST_F(Safety, AFileWithTwoNamesOnARealFullDiskIsNotChanged) {
    // A small file system of its own, where the system lets the test make one.
    const std::filesystem::path mnt = dir / "small";
    std::filesystem::create_directories(mnt);
    if (::geteuid() != 0 || std::system(("mount -t tmpfs -o size=512k tmpfs '" + mnt.string() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    struct Unmount {
        std::string at;
        ~Unmount() { std::system(("umount '" + at + "'").c_str()); }
    } unmount{mnt.string()};
    const std::string old = bigGames(3, "g");   // about 140 KB
    const std::string path = (mnt / "k.pgn").string(), other = (mnt / "kl.pgn").string();
    {
        std::ofstream(path, std::ios::binary) << old;
    }
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    // The new text, its backup and the file fit; the file grown in place would not.
    ASSERT_EQ(gfile.zAddGame(typed(bigGames(2, "n"))), 1);
    host.clear();
    EXPECT_EQ(gfile.zSaveFileRequested(), 4);
    EXPECT_TRUE(has(boxes(), "No space left on device")) << first(boxes());
    EXPECT_EQ(slurp(path), old);
    EXPECT_EQ(slurp(other), old);
    for (const auto& e : std::filesystem::directory_iterator(mnt))
        EXPECT_EQ(e.path().filename().string().find(".corvane-"), std::string::npos) << e.path();
    gfile.zReset();
}

}  // namespace
