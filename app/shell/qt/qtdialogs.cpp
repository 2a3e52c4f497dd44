/*
 * Passes requests for dialogs and pop-up windows on to the functions that open them, handing over
 * global_ or the main window taken from it, and closes the reference and the help when it is
 * destroyed.
 */
#include "shell/qt/qtdialogs.h"

#include <QWidget>

#include "aboutdialog.h"
#include "command.h"
#include "ecorefwindow.h"
#include "store/gfile.h"
#include "shell/finddialog.h"
#include "shell/helpwindow.h"
#include "shell/pgndatadialog.h"
#include "shell/shell.h"

QtShellDialogs::~QtShellDialogs() {
    ZECOREFOFF();
    zHelpOff();
}

void QtShellDialogs::zDoPGNdataDlg() { ::zDoPGNdataDlg(&global_); }

void QtShellDialogs::zEcoRefToggle() {
    // The placement is kept in the client area; the reference is a window of its own.
    tagWhere where = Wecoref;
    // Only the local copy is turned into screen coordinates, so Wecoref stays relative to the
    // client area.
    if (client_) {
        const QPoint at = client_->mapToGlobal(QPoint(Wecoref.x, Wecoref.y));
        where.x = static_cast<int16_t>(at.x());
        where.y = static_cast<int16_t>(at.y());
    }
    ZECOREFON(&global_, &normal, where);
}

void QtShellDialogs::zShowHelp(int index) { ::zShowHelp(index, dynamic_cast<QWidget*>(global_.hWmain)); }

void QtShellDialogs::zDoAboutDlg() { ZDOABOUTDLG(&global_, &config); }

int QtShellDialogs::zDoFindDlg(tagFindRequest& request) { return ::zDoFindDlg(&global_, request); }
