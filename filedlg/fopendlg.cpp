/*
 * Hands each file dialog request to whichever dialog is installed in a file-wide pointer and
 * reduces its answer to 1 or 0; with none installed, it shows a message and returns 0.
 */
#include "fopendlg.h"

#include "host.h"

namespace {
FopenDialog* current = nullptr;
}

FopenDialog::~FopenDialog() = default;

FopenDialog* zSetFopenDialog(FopenDialog* dialog) {
    FopenDialog* old = current;
    current = dialog;
    return old;
}

int ZDOFOPENDLG(tagGlobalParams* lpglobal, Config* lpc, tagWhere where, tagFileOpenSaveParams* fos) {
    if (!fos) return 0;
    if (!current) {
        platform::host().messageBox("Could not create dialogbox", "", platform::MB_OK);
        return 0;
    }
    return current->zRun(lpglobal, lpc, where, fos) ? 1 : 0;
}
