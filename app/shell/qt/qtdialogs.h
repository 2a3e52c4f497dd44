#pragma once
// The main window's dialogs and pop-ups as the command table opens them.
#include "global.h"
#include "shell/shelldialogs.h"

class QWidget;

class QtShellDialogs : public ShellDialogs {
public:
    // client: the main window's client area, where the placements are measured.
    QtShellDialogs(tagGlobalParams& g, QWidget* client) : global_(g), client_(client) {}
    ~QtShellDialogs() override;
    void zSetClient(QWidget* client) { client_ = client; }

    void zDoPGNdataDlg() override;
    void zEcoRefToggle() override;
    void zShowHelp(int index) override;
    void zDoAboutDlg() override;
    int zDoFindDlg(tagFindRequest& request) override;

private:
    tagGlobalParams& global_;
    QWidget* client_;
};
