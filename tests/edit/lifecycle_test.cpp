/*
 * Runs the close, open, new, save and save-as requests of the global gfile against a scripted
 * host, which answers message boxes, and a scripted file dialog, which answers with names. Each
 * test puts a small file in a scratch directory, edits games in memory, queues the answers and
 * makes a request. It then checks the return code, the boxes shown, the bytes on disk and the
 * index. Answers are used up in the order they were queued, so they must match the order in which
 * the questions come. A hook on the save steps returns an errno value to make a chosen step fail,
 * and has to be put back afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "edittest.h"
#include "store/fnames.h"
#include "store/savesteps.h"

namespace {

using Lifecycle = EditTest;
using V = std::vector<std::string>;
using platform::IDCANCEL;
using platform::IDNO;
using platform::IDOK;
using platform::IDYES;

// These must match the box texts to the letter. The first is asked for a file that came from disk,
// the second for one made by the new-file request.
const char* const kSaveChanges = "Save changes to the current file?";
const char* const kSaveNew = "Save new file before closing?";

// Each row builds one state, asks to close once and compares the outcome. Result 1 means the file
// was given up, 0 that it stays open with its changes.
TEST_F(Lifecycle, DisposeAsksAndEachAnswerDoesItsPart) {
    struct Case {
        const char* what;
        // saveFails makes the hook refuse the step that creates the temporary file, so the save
        // ends before the file on disk is touched.
        bool isNew, modified, readonly, saveFails;
        std::vector<int> answers;
        std::vector<std::string> dialog;   // names chosen in the dialog, "" cancels
        int result;
        V boxes;                           // the first boxes shown
        const char* savedTo;               // the file that now holds the new game, or nullptr
    } cases[] = {
        {"unchanged file", false, false, false, false, {}, {}, 1, {}, nullptr},
        {"Cancel keeps the file", false, true, false, false, {IDCANCEL}, {}, 0, {kSaveChanges}, nullptr},
        {"No discards the added game", false, true, false, false, {IDNO}, {}, 1, {kSaveChanges}, nullptr},
        {"Yes saves", false, true, false, false, {IDYES}, {}, 1, {kSaveChanges}, "f.pgn"},
        {"Yes whose save fails keeps the file", false, true, false, true, {IDYES}, {}, 0, {kSaveChanges}, nullptr},
        {"read-only: Yes asks for a name", false, true, true, false, {IDYES}, {"other.pgn"}, 1, {kSaveChanges},
         "other.pgn"},
        {"read-only: Yes, then the dialog is cancelled", false, true, true, false, {IDYES}, {""}, 0, {kSaveChanges},
         nullptr},
        {"new file: No", true, true, false, false, {IDNO}, {}, 1, {kSaveNew}, nullptr},
        {"new file: Cancel", true, true, false, false, {IDCANCEL}, {}, 0, {kSaveNew}, nullptr},
        {"new file: Yes saves as", true, true, false, false, {IDYES}, {"n.pgn"}, 1, {kSaveNew}, "n.pgn"},
        {"new file: Yes, then the dialog is cancelled", true, true, false, false, {IDYES}, {""}, 0, {kSaveNew},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one directory. A row that saved leaves f.pgn, its backup or a newly named
        // file behind, and these would mislead the next row's checks.
        for (const char* f : {"f.pgn", "f._gn", "other.pgn", "n.pgn"}) std::filesystem::remove_all(dir / f);
        // Counted before anything is opened, so that a row that closes its file can show that
        // every text block taken since was given back.
        const int blocks = zBlockCount();
        std::string path;
        if (c.isNew) {
            ASSERT_EQ(gfile.zNewFileRequested(), 1);
        } else {
            path = open("f.pgn", games(3));
        }
        if (c.modified) {
            ASSERT_EQ(gfile.zAddGame(typed(pgn("new", "y"))), 1);
        }
        // Only the flag in gfile is set; the file on disk stays writable. Yes must therefore go to
        // the dialog because of the flag, not because a write failed.
        gfile.readonly = c.readonly;
        // The temporary file cannot be made.
        SaveStepHook oldHook = zSetSaveStepHook(
            c.saveFails ? SaveStepHook([](SaveStep s) { return s == SaveStep::Created ? EACCES : 0; }) : nullptr);
        // Taken after the setup and before the request: a refused close must leave exactly this
        // state and this number of games.
        const FileState state = gfile.state;
        const int ngames = gfile.ngames;
        // Boxes recorded during the setup are dropped, so that those compared below come from the
        // close request alone.
        host.clear();
        host.answers.assign(c.answers.begin(), c.answers.end());
        dialog.answers.clear();
        // An empty name has to stay empty to mean cancel; joined to dir it would become the path
        // of the directory.
        for (const std::string& d : c.dialog) dialog.answers.push_back({d.empty() ? d : (dir / d).string(), 0});

        EXPECT_EQ(gfile.zCloseFileRequested(), c.result);
        V shown = boxes();
        // Only the expected leading boxes are compared, so a message that follows a failed save
        // does not matter here. The min keeps a missing box from being padded with an empty
        // string.
        shown.resize(std::min(shown.size(), c.boxes.size()));
        EXPECT_EQ(shown, c.boxes);
        // No answer left over means that the dialog was asked at least as often as the row
        // planned.
        EXPECT_TRUE(dialog.answers.empty());
        if (c.result == 1) {
            EXPECT_EQ(gfile.state, CLOSED);
            EXPECT_EQ(zBlockCount(), blocks);
        } else {
            // Nothing was lost: the file and its added game are still there.
            EXPECT_EQ(gfile.state, state);
            EXPECT_EQ(gfile.ngames, ngames);
            EXPECT_EQ(gfile.modified, 1);
            // The added game is the last entry, so its index is ngames. Its text exists only in
            // memory, and losing the block would lose the game.
            EXPECT_NE(zBlockText(zInxEntry(ngames)->hBlock), nullptr);
        }
        const bool savedHere = c.savedTo && std::string(c.savedTo) == "f.pgn";
        // Unless the row saves to f.pgn itself, the opened file must keep its three games, also
        // when the changes went to other.pgn.
        if (!c.isNew && !savedHere) {
            EXPECT_EQ(slurp(path), games(3));
        }
        if (c.savedTo) {
            EXPECT_NE(slurp((dir / c.savedTo).string()).find("[White \"new\"]"), std::string::npos);
        }
        zSetSaveStepHook(oldHook);
        // Rows with result 0 end with a modified file still open, which would make the next row's
        // requests ask about it.
        gfile.zReset();
    }
}

TEST_F(Lifecycle, OpenThroughTheDialog) {
    const int blocks = zBlockCount();
    // The first recent name supplies the directory of the dialog's spec. last.pgn itself is never
    // created, only its path counts.
    zCopyField(config.mrulist[0], (dir / "last.pgn").string());
    const std::string first = open("f.pgn", games(3));
    const std::string other = write("o.pgn", games(2));

    // Cancelled: the current file stays.
    EXPECT_EQ(gfile.zOpenFileRequested(), 0);
    // No answer was queued, so the dialog was shown once and counted as cancelled.
    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_EQ(dialog.requests[0].f, OPEN);
    EXPECT_EQ(dialog.requests[0].spec, (dir / "*.*").string());
    EXPECT_EQ(dialog.requests[0].ext, ".*");
    EXPECT_EQ(gfile.state, OPENED);
    EXPECT_EQ(gfile.ngames, 3);

    dialog.answers.push_back({other});
    EXPECT_EQ(gfile.zOpenFileRequested(), 1);
    EXPECT_EQ(gfile.filename, other);
    EXPECT_EQ(gfile.ngames, 2);
    EXPECT_EQ(gfile.readonly, 0);

    // A backup name opens read-only and is never saved under its own name.
    const std::string backup = write("f._gn", games(2));
    EXPECT_EQ(gfile.zOpenMRUFileRequested(backup.c_str()), 1);
    EXPECT_EQ(gfile.readonly, 1);
    // Each game has 39 bytes and one line end lies between them: 39 + 1 + 39 = 79.
    EXPECT_EQ(views.glist.msg2, "Size: 79 bytes,  Games: 2,  r/o (backup file)");
    ASSERT_EQ(gfile.zDeleteGame(1), 1);
    host.clear();
    // Code 5 is the refusal of a read-only file: it beeps and shows no box, unlike the save-as
    // below.
    EXPECT_EQ(gfile.zSaveFileRequested(), 5);
    EXPECT_EQ(host.beepCount(), 1);
    dialog.answers.push_back({backup, 1});
    // The deletion is still pending, but a backup name is refused as a target. The request ends
    // without a file, with the same code 3 as a cancelled dialog.
    EXPECT_EQ(gfile.zSaveAsRequested(), 3);
    EXPECT_EQ(boxes(), V{"Cannot save to a backup file"});
    EXPECT_EQ(captions().back(), backup);
    EXPECT_EQ(slurp(backup), games(2));

    // A file that cannot be opened, after the modified one was given up:
    // the current file is closed and none of its games is left behind.
    host.clear();
    gfile.readonly = 0;
    ASSERT_EQ(gfile.zAddGame(typed(pgn("new", "y"))), 1);
    // No gives up the changes before the new name is tried. When that open fails there is no
    // earlier file to return to, hence the closed state below.
    host.answers = {IDNO};
    dialog.answers.push_back({(dir / "missing.pgn").string()});
    EXPECT_EQ(gfile.zOpenFileRequested(), 0);
    EXPECT_EQ(boxes(), (V{kSaveChanges, (dir / "missing.pgn").string() + "\r\n\r\nNo such file or directory."}));
    EXPECT_EQ(captions()[1], "unable to open file");
    EXPECT_EQ(gfile.state, CLOSED);
    EXPECT_EQ(gfile.ngames, 0);
    EXPECT_STREQ(gfile.filename, "");
    EXPECT_EQ(views.glist.msg1, "");
    EXPECT_EQ(zBlockCount(), blocks);
    EXPECT_EQ(slurp(first), games(3));
}

TEST_F(Lifecycle, NewAndCloseStartFromNothing) {
    open("f.pgn", games(3));
    gfile.readonly = 1;
    // A selection and a read-only flag that differ from the defaults, so that the checks below
    // show they were reset.
    gfile.selgame = 2;
    // Both view counters start at zero, so the counts below belong to the requests made from here
    // on.
    views.glist.goTops = views.glist.frameErases = 0;
    ASSERT_EQ(gfile.zNewFileRequested(), 1);
    EXPECT_EQ(gfile.state, NEW);
    EXPECT_STREQ(gfile.filename, "New file");
    EXPECT_EQ(gfile.ngames, 0);
    EXPECT_EQ(gfile.selgame, -1);
    EXPECT_EQ(gfile.readonly, 0);
    EXPECT_EQ(gfile.fsize, 0);
    EXPECT_EQ(views.glist.msg1, "New file");
    EXPECT_EQ(views.glist.msg2, "Size: 0,  r/w");
    EXPECT_EQ(views.glist.goTops, 1);
    EXPECT_EQ(views.glist.frameErases, 1);
    // A new file without games is given up without a question.
    views.gtext.edit.setText("some text");
    ASSERT_EQ(gfile.zCloseFileRequested(), 1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(gfile.state, CLOSED);
    EXPECT_STREQ(gfile.filename, "");
    EXPECT_EQ(views.glist.msg1, "");
    EXPECT_EQ(views.glist.msg2, "");
    EXPECT_EQ(views.gtext.edit.text(), "");
    // One erase came from the new file and one from closing it.
    EXPECT_EQ(views.glist.frameErases, 2);
    // While a scan or a save runs the file is neither given up nor replaced.
    open("f.pgn", games(3));
    // The state is set by hand to stand for a running save. No save will end it, so the test sets
    // it back itself.
    gfile.state = WRITING;
    EXPECT_EQ(gfile.zCloseFileRequested(), 0);
    EXPECT_EQ(gfile.zNewFileRequested(), 0);
    EXPECT_EQ(gfile.zOpenMRUFileRequested((dir / "f.pgn").c_str()), 0);
    EXPECT_EQ(gfile.ngames, 3);
    gfile.state = OPENED;
}

// Save returns 0 when done, 1 with no file, 2 while busy, 3 with nothing modified, 4 on failure
// and 5 when read-only. Save-as returns 0 when done, 1 with no file, 2 without games, 3 when no
// name was chosen and 4 when busy or failed. The two sets differ, so a code must be read with its
// request.
TEST_F(Lifecycle, SaveResults) {
    EXPECT_EQ(gfile.zSaveFileRequested(), 1);
    EXPECT_EQ(gfile.zSaveAsRequested(), 1);
    const std::string path = open("f.pgn", games(3));
    // Nothing modified: nothing written, no backup.
    EXPECT_EQ(gfile.zSaveFileRequested(), 3);
    EXPECT_FALSE(exists((dir / "f._gn").string()));
    EXPECT_TRUE(shell.fileIO.empty());
    gfile.zDeleteGame(1);
    gfile.state = WRITING;
    EXPECT_EQ(gfile.zSaveFileRequested(), 2);
    EXPECT_EQ(gfile.zSaveAsRequested(), 4);
    EXPECT_EQ(host.beepCount(), 2);
    gfile.state = OPENED;
    EXPECT_EQ(gfile.zSaveAsRequested(), 3);   // the dialog was cancelled
    EXPECT_EQ(dialog.requests.back().f, SAVEAS);
    EXPECT_EQ(dialog.requests.back().spec, (dir / "*.*").string());
    EXPECT_EQ(dialog.requests.back().ext, ".pgn");
    EXPECT_EQ(slurp(path), games(3));
    // With no dialog to show: said, and taken as cancelled.
    zSetFopenDialog(nullptr);
    host.clear();
    EXPECT_EQ(gfile.zSaveAsRequested(), 3);
    EXPECT_EQ(boxes(), V{"Could not create dialogbox"});
    zSetFopenDialog(&dialog);
    // The deletion of game 1 is still unsaved, so the new-file request asks first and needs this
    // No to go on.
    host.answers = {IDNO};
    ASSERT_EQ(gfile.zNewFileRequested(), 1);
    EXPECT_EQ(gfile.zSaveAsRequested(), 2);   // no games
}

TEST_F(Lifecycle, SaveKeepsTheOldFileAsBackup) {
    // Written once before it is opened, so that it can be given mode 0640. The saved file has to
    // show the same permission bits at the end.
    const std::string path = write("f.pgn", games(3));
    ::chmod(path.c_str(), 0640);
    open("f.pgn", games(3));
    const std::string old = slurp(path);
    // Must be gone after the save: the backup holds the file as it was just before, not an earlier
    // one.
    write("f._gn", "an older backup");
    const int blocks = zBlockCount();
    // One cut and one addition: of games 1 to 4 the save writes 1, 3 and 4, which become 1, 2 and
    // 3.
    ASSERT_EQ(gfile.zDeleteGame(2), 1);
    const std::string added = pgn("new", "y");
    ASSERT_EQ(gfile.zAddGame(typed(added)), 1);

    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    const std::string g1 = pgn("g1", "x"), g3 = pgn("g3", "x");
    EXPECT_EQ(slurp(path), g1 + "\n" + g3 + "\n" + added);   // the file's own line end, one after each game
    EXPECT_EQ(slurp((dir / "f._gn").string()), old);
    EXPECT_FALSE(exists((dir / "f.tmp").string()));
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(shell.fileIO, (std::vector<int>{0, 1}));

    // The index now describes the new file: file entries without flags.
    EXPECT_EQ(gfile.state, OPENED);
    EXPECT_EQ(gfile.modified, 0);
    EXPECT_EQ(order(), (V{"g1", "g3", "new"}));
    // The count was taken before the game was added, so the save must have freed that game's block
    // once its text was in the file.
    EXPECT_EQ(zBlockCount(), blocks);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(zInxEntry(i)->status, 0);
        EXPECT_EQ(zInxEntry(i)->hBlock, 0u);
    }
    // Two games of 39 bytes, each followed by one line end, come before it: 2 * 39 + 2 = 80,
    // counted from 0.
    EXPECT_EQ(long{zInxEntry(3)->startpos}, static_cast<int32_t>(2 * 39 + 2));
    ASSERT_EQ(gfile.zReadGame(3), 0);
    // Read back as the next scan will find it: with its line end.
    EXPECT_EQ(views.gtext.edit.text(), platform::zToCrLf(added));
    EXPECT_EQ(views.glist.msg1, "Current file:  " + path);
    EXPECT_EQ(views.glist.msg2, "Size: " + std::to_string(gfile.fsize) + " bytes,  Games: 3,  r/w");
    EXPECT_EQ(gfile.zSaveFileRequested(), 3);
}

// Four different faults must all give code 4 and leave the same picture: the file's bytes, the
// index, the pending deletion and the added text as they were, and no temporary file.
TEST_F(Lifecycle, AFailedOrCancelledSaveLeavesFileAndIndexAlone) {
    struct Case {
        const char* what;
        const char* caption;   // of the message, nullptr for none
    } cases[] = {
        {"the temporary file cannot be made", "Unable to open file"},
        {"the backup cannot be made", "Unable to make backup file"},
        {"the save is cancelled", nullptr},
        {"the file changed on disk", "Corvane"},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.what);
        // The whole directory is rebuilt for each case, because the backup case leaves a directory
        // where f._gn should be a file.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string path = open("f.pgn", games(3));
        write("f._gn", "an older backup");
        gfile.zDeleteGame(2);
        ASSERT_EQ(gfile.zAddGame(typed(pgn("new", "y"))), 1);
        std::string ondisk = slurp(path);
        host.onPump = nullptr;
        SaveStepHook oldHook = zSetSaveStepHook(
            k == 0 ? SaveStepHook([](SaveStep s) { return s == SaveStep::Created ? EMFILE : 0; }) : nullptr);
        switch (k) {
        case 0: break;
        case 1:
            std::filesystem::remove(dir / "f._gn");
            // A directory with something in it cannot be replaced by renaming a file onto it, so
            // the backup step fails.
            std::filesystem::create_directories(dir / "f._gn" / "sub");
            break;
        case 2:
            host.onPump = [pumps = 0]() mutable {
                // The flag is raised at the second pump, when the save is already under way, not
                // before it starts.
                if (++pumps == 2) gfile.CANCELIO = 1;
            };
            break;
        // The file shrinks from three games to one behind the program's back. write returns the
        // path, so ondisk is filled again with the bytes.
        case 3: ondisk = write("f.pgn", games(1)); ondisk = slurp(path); break;
        }
        host.clear();
        // The message for a changed file offers to open it again. Yes would replace the index, and
        // the checks on its games below need it kept.
        if (k == 3) host.answers = {IDNO};   // not opened again
        EXPECT_EQ(gfile.zSaveFileRequested(), 4);
        if (c.caption) {
            ASSERT_EQ(captions().size(), 1u);
            EXPECT_EQ(captions()[0], c.caption);
        } else {
            EXPECT_TRUE(boxes().empty());
        }
        EXPECT_EQ(slurp(path), ondisk);
        // In case 1 the backup's name belongs to a directory, so there is no text to compare.
        if (k != 1) {
            EXPECT_EQ(slurp((dir / "f._gn").string()), "an older backup");
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);   // the file and its backup
        zSetSaveStepHook(oldHook);
        EXPECT_EQ(gfile.state, OPENED);
        EXPECT_EQ(gfile.modified, 1);
        EXPECT_EQ(order(), (V{"g1", "g2", "g3", "new"}));
        EXPECT_NE(gfile.zIsDeleted(2), 0);
        // Game 4 was never written, so its entry must still point at its text in memory.
        EXPECT_NE(zBlockText(zInxEntry(4)->hBlock), nullptr);
        EXPECT_EQ(views.glist.msg1, "Current file:  " + path);
        EXPECT_FALSE(views.glist.progress);
    }
    host.onPump = nullptr;
}

TEST_F(Lifecycle, SaveAsAsksAgainUntilANameWillDo) {
    const std::string path = open("f.pgn", games(3));
    const std::string taken = write("out.pgn", "someone else's games");
    gfile.zDeleteGame(1);
    // Three rounds: a backup name is refused, an existing file needs a confirmation that is
    // denied, and a free name is taken. The second member is 1 for a name that existed before the
    // dialog.
    dialog.answers = {{(dir / "f._gn").string(), 0}, {taken, 1}, {(dir / "out2.pgn").string(), 0}};
    // OK closes the refusal of the backup name, and Cancel declines the overwrite; either way the
    // dialog comes back.
    host.answers = {IDOK, IDCANCEL};
    ASSERT_EQ(gfile.zSaveAsRequested(), 0);
    EXPECT_EQ(boxes(), (V{"Cannot save to a backup file", "Overwrite\n" + taken}));
    EXPECT_EQ(captions(), (V{(dir / "f._gn").string(), "Verification"}));
    EXPECT_EQ(dialog.requests.size(), 3u);
    EXPECT_EQ(gfile.filename, (dir / "out2.pgn").string());
    EXPECT_EQ(gfile.state, OPENED);
    EXPECT_EQ(gfile.modified, 0);
    EXPECT_EQ(shell.commands, std::vector<int>{523});
    EXPECT_EQ(slurp((dir / "out2.pgn").string()), pgn("g2", "x") + "\n" + pgn("g3", "x"));
    EXPECT_EQ(slurp(path), games(3));
    EXPECT_EQ(slurp(taken), "someone else's games");
    // A backup is made from a file that is being replaced. out2.pgn is new, so there is none.
    EXPECT_FALSE(exists((dir / "out2._gn").string()));
    EXPECT_FALSE(exists((dir / "out2.tmp").string()));

    // Overwriting is fine once confirmed; a read-only file is no longer read-only under its new name.
    gfile.zDeleteGame(1);
    gfile.readonly = 1;
    dialog.answers = {{taken, 1}};
    host.clear();
    host.answers = {IDOK};
    ASSERT_EQ(gfile.zSaveAsRequested(), 0);
    // The open file is now out2.pgn with g2 and g3. Deleting its first game leaves g3 alone to be
    // written.
    EXPECT_EQ(slurp(taken), pgn("g3", "x"));
    EXPECT_EQ(gfile.readonly, 0);
    EXPECT_EQ(views.glist.msg2, "Size: " + std::to_string(gfile.fsize) + " bytes,  Games: 1,  r/w");
}

TEST_F(Lifecycle, SaveAsRemovesTheEmptyFileTheDialogMadeWhenNothingIsWritten) {
    open("f.pgn", games(3));
    gfile.zDeleteGame(1);
    // The dialog makes a new name's file, empty, before it answers with it.
    const std::string backup = write("new._gn", "");
    dialog.answers = {{backup, 0}};
    host.answers = {IDOK};
    EXPECT_EQ(gfile.zSaveAsRequested(), 3);
    EXPECT_FALSE(exists(backup));

    // A save that fails: the new name goes, a name that was there stays.
    const SaveStepHook old = zSetSaveStepHook([](SaveStep s) { return s == SaveStep::Write ? ENOSPC : 0; });
    // Both files are empty on disk. Only the second member of the dialog's answer tells the one
    // just made from the one that was there before.
    const std::string fresh = write("fresh.pgn", "");
    const std::string theirs = write("theirs.pgn", "");
    dialog.answers = {{fresh, 0}};
    host.clear();
    host.answers = {IDOK};
    EXPECT_EQ(gfile.zSaveAsRequested(), 4);
    EXPECT_FALSE(exists(fresh));
    dialog.answers = {{theirs, 1}};
    // The first OK confirms the overwrite, the second closes the message about the failed write.
    host.answers = {IDOK, IDOK};
    EXPECT_EQ(gfile.zSaveAsRequested(), 4);
    EXPECT_TRUE(exists(theirs));
    zSetSaveStepHook(old);
}

// The target is also the source of games 1 to 3, so their bytes must be read before the old file
// is replaced. The old contents end up in the backup.
TEST_F(Lifecycle, SaveAsOntoTheOpenFileKeepsItsGames) {
    const std::string path = open("f.pgn", games(3));
    ASSERT_EQ(gfile.zAddGame(typed(pgn("new", "y"))), 1);
    dialog.answers = {{path, 1}};
    host.answers = {IDOK};
    ASSERT_EQ(gfile.zSaveAsRequested(), 0);
    EXPECT_EQ(slurp((dir / "f._gn").string()), games(3));
    // Scanned again from disk, so the order below is that of the written file and not of the index
    // in memory.
    ASSERT_EQ(gfile.zReadFile(path.c_str()), 0);
    EXPECT_EQ(order(), (V{"g1", "g2", "g3", "new"}));
}

TEST_F(Lifecycle, SaveAsToAPlaceThatCannotBeWritten) {
    const std::string path = open("f.pgn", games(3));
    gfile.zDeleteGame(1);
    std::filesystem::create_directory(dir / "adir");
    // Two ways for a target to fail: its directory does not exist, or the name itself is a
    // directory.
    for (const std::string& target : {(dir / "no" / "such" / "x.pgn").string(), (dir / "adir").string()}) {
        SCOPED_TRACE(target);
        host.clear();
        dialog.answers = {{target, 0}};
        EXPECT_EQ(gfile.zSaveAsRequested(), 4);
        ASSERT_EQ(captions(), V{"Unable to open file"});
        EXPECT_STREQ(gfile.filename, path.c_str());
        EXPECT_EQ(gfile.modified, 1);
        EXPECT_EQ(gfile.ngames, 3);
        EXPECT_TRUE(shell.commands.empty());
    }
    // An empty directory answered with 0 looks like something the dialog just made; cleaning up
    // after the failure must not remove it.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "adir"));
    EXPECT_EQ(slurp(path), games(3));
}

TEST_F(Lifecycle, ANewFileIsSavedAsUnderANameFromTheRecentDirectory) {
    std::filesystem::create_directory(dir / "recent");
    // Only the path is read: recent gives the directory and .nic the extension offered by the
    // dialog. The file last.nic does not exist.
    zCopyField(config.mrulist[0], (dir / "recent" / "last.nic").string());
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(gfile.zAddGame(typed(pgn("n" + std::to_string(i), "y"))), 1);
    dialog.answers = {{(dir / "made.pgn").string(), 0}};
    // The games were added with no file opened, so there is no name to save under and a plain save
    // goes through the dialog.
    ASSERT_EQ(gfile.zSaveFileRequested(), 0);
    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_EQ(dialog.requests[0].spec, (dir / "recent" / "*.*").string());
    EXPECT_EQ(dialog.requests[0].ext, ".nic");
    EXPECT_EQ(gfile.state, OPENED);
    EXPECT_EQ(views.glist.msg1, "Current file:  " + (dir / "made.pgn").string());
    // Reading the file back shows that all three games, until now held only in memory, reached it
    // in order.
    ASSERT_EQ(gfile.zReadFile((dir / "made.pgn").c_str()), 0);
    EXPECT_EQ(order(), (V{"n1", "n2", "n3"}));
}

}  // namespace
