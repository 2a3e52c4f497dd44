#pragma once
// The file dialog's rules without its window: the current directory and
// wildcard, the lists of files and directories, and what OK, the lists, the
// filter, the recent files and Info do with a typed name. Names are full
// paths of any length the system takes; there are no drives.
#include <string>
#include <vector>

#include "fopendlg.h"

// Wildcards match file names without regard to case ("*.PGN" lists games.pgn)
// and "*.*" matches every name; a name itself is never changed.
bool zWildMatch(const std::string& pattern, const std::string& name);
bool zHasWild(const std::string& name);

class FopenCore {
public:
    enum Step { REFUSED, ADOPTED, CHOSEN };

    OCFUNCTION ocfunction = OPEN;
    std::string curdir;     // the directory listed, absolute, no "/" at the end (but "/")
    std::string filespec;   // the wildcard, such as "*.*"
    std::string fileext;    // default extension with its dot; none when it has a wildcard
    std::vector<std::string> files, dirs;   // dirs starts with ".." below the root
    std::string message;    // why the last step was refused, "" when it was not
    // The answer once a file is chosen.
    std::string fnameout, pnameout;
    int status = 0;

    // Takes the request; the start directory is that of specin, or the
    // working directory when specin has none or it cannot be listed.
    void zInit(OCFUNCTION f, const char* specin, const char* extin);

    // A typed name as a full path: "~/" is the home directory, a relative
    // name is taken in curdir, "." and ".." are resolved by name.
    std::string zFullName(const std::string& typed) const;

    // OK: a wildcard or a directory is adopted (the lists change and the
    // dialog stays); a file name is checked and chosen; else refused with a
    // message and a beep.
    Step zOk(const std::string& typed);
    // A double-click on entry `name` of the directory list.
    Step zEnterDir(const std::string& name);
    // What a click on that entry shows in the name field.
    std::string zDirSelText(const std::string& name) const;
    // A filter chosen: it becomes the wildcard, the files are listed again.
    void zFilter(const std::string& spec);
    // A recent file chosen (opening only): chosen when it exists, else refused.
    Step zRecent(const std::string& name);
    // Info: up to the first 90 bytes and the size of the named file; 0 when
    // refused (a directory, a file that cannot be read) with a message.
    int zInfo(const std::string& typed, std::string& first, unsigned long long& size);

private:
    // Lists dir with pattern; 0 when done, else the errno of the failure.
    int zList(const std::string& dir, const std::string& pattern);
    Step zRefuse(std::string why);
    Step zChoose(const std::string& full);
};

constexpr int INFOBYTES = 90;
