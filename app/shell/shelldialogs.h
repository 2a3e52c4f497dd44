#pragma once
// The windows that commands of the main window open: the header dialog (544),
// the ECO reference (601), help (610, 613) and the about box (612). The rules
// of the commands are here; the windows come through ShellDialogs, which the
// main window installs (tests install their own).
#include <cstdint>

struct tagFindRequest;

class ShellDialogs {
public:
    virtual ~ShellDialogs();
    virtual void zDoPGNdataDlg() = 0;        // modal header dialog
    virtual void zEcoRefToggle() = 0;        // open or close the ECO reference at Wecoref
    virtual void zShowHelp(int index) = 0;   // 0 readme, 1 guide
    virtual void zDoAboutDlg() = 0;
    // The modal Find dialog on request (its fields as last used): 1 for OK,
    // with request as the user left it; 0 for Cancel.
    virtual int zDoFindDlg(tagFindRequest& request);
};

// Installs the windows (nullptr for none) and returns the previous ones.
ShellDialogs* zSetShellDialogs(ShellDialogs* d);
ShellDialogs* zShellDialogs();

// The commands, for the main window's table.
void zCmdHeader(int id, intptr_t lParam);
void zCmdEcoRef(int id, intptr_t lParam);
void zCmdHelp(int id, intptr_t lParam);
void zCmdAbout(int id, intptr_t lParam);
