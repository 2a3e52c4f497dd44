#pragma once
// The steps of a save, and a seam through which tests stop a save at each of
// them (in a child process) or make one fail as a full disk would.
#include <functional>

enum class SaveStep {
    Created,     // the temporary file exists, empty
    Write,       // one block of games was written to it
    Written,     // every game is in it
    Synced,      // it is on the disk
    BackupMade,  // the old file is kept under the backup name
    Renamed,     // it has taken the file's name
    Owned,       // it got the owner and group of the file it replaces (a failure: not permitted)
};

// Called after each step; a non-zero errno value makes the step fail as if
// its system call had failed with it.
using SaveStepHook = std::function<int(SaveStep)>;

// Sets the hook (an empty one for none); returns the previous one.
SaveStepHook zSetSaveStepHook(SaveStepHook hook);
