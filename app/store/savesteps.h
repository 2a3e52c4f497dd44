#pragma once
// The steps of a save, and a seam through which tests stop a save at each of
// them (in a child process) or make one fail as a full disk would.
#include <functional>

enum class SaveStep {
    Created,     // the temporary file exists, empty
    Write,       // one block of games was written to it
    Written,     // every game is in it
    Synced,      // it is on the disk
    BackupCopy,  // one piece of the old file was copied for a backup that cannot be a link
    BackupMade,  // the old file is kept under the backup name
    Linked,      // it has a name of its own, about to become the file's
    Renamed,     // it has taken the file's name (or the file holds its text)
    Reserved,    // a file written in place has the room its new text needs
    Journaled,   // the journal that finishes an interrupted write in place is complete
    InPlace,     // one piece of the new text was written into the file itself
    Undo,        // one piece of the old text was put back after a failed write in place
    Owned,       // it got the owner and group of the file it replaces (a failure: not permitted)
};

// Called after each step; a non-zero errno value makes the step fail as if
// its system call had failed with it.
using SaveStepHook = std::function<int(SaveStep)>;

// Sets the hook (an empty one for none); returns the previous one.
SaveStepHook zSetSaveStepHook(SaveStepHook hook);

// A save of path that wrote into the file itself and was interrupted left a
// journal: finishes it, so that the file holds the whole new text. Returns
// "" when there was none, else what was done, for the user.
std::string zFinishInterruptedSave(const char* path);
