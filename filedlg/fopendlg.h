#pragma once
// The file dialog library (filedlg): the request record and the entry point
// that picks a file to open or a name to save under. The caller fills the
// "In" fields and reads back the "Out" fields.
#include <climits>
#include <cstdint>

#include "config.h"
#include "global.h"

enum OCFUNCTION : int16_t { OPEN = 0, SAVEAS = 1 };

// Names are real paths here, so every name field holds a whole path: a cut
// name would open or save the wrong file.
constexpr int FOSNAMELEN = PATH_MAX;
// Room for any extension a name may have, with its dot.
constexpr int FOSEXTLEN = NAME_MAX + 1;

// The open-file record the dialog parses and tests names with.
struct tagOFSTRUCT {
    uint8_t cBytes = 0;
    uint8_t fFixedDisk = 0;
    int16_t nErrCode = 0;
    uint8_t reserved[4] = {};
    char szPathName[FOSNAMELEN] = {};
};

struct tagFileOpenSaveParams {
    OCFUNCTION ocfunction = OPEN;
    char FileSpecIn[FOSNAMELEN] = {};   // starting directory and wildcard
    char FileExtIn[FOSEXTLEN] = {};     // default extension with its dot
    uint16_t FileAttr = 0;              // not used by the dialog
    char FileNameOut[FOSNAMELEN] = {};  // the chosen file's name without directory
    char FullNameOut[FOSNAMELEN] = {};  // the chosen file's full path
    tagOFSTRUCT of;                     // work record
    uint16_t StatusOut = 0;             // SAVEAS: 1 when the chosen file existed, 0 when new
};

// Runs the dialog placed at where.x, where.y; 1 when a file was chosen, 0 when
// cancelled or when no dialog can be shown ("Could not create dialogbox").
int ZDOFOPENDLG(tagGlobalParams* lpglobal, Config* lpc, tagWhere where, tagFileOpenSaveParams* fos);

// The dialog that ZDOFOPENDLG runs. The window installs itself here; tests
// and corvane-cli install one that answers for the user.
class FopenDialog {
public:
    virtual ~FopenDialog();
    virtual int zRun(tagGlobalParams* lpglobal, Config* lpc, tagWhere where, tagFileOpenSaveParams* fos) = 0;
};

// Installs the dialog (nullptr for none) and returns the previous one.
FopenDialog* zSetFopenDialog(FopenDialog* dialog);
