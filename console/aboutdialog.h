#pragma once
// The about box: the program's picture, its name line, version and icon, and OK.
#include <QDialog>
#include <QPixmap>

#include "config.h"
#include "global.h"

class QPushButton;

class AboutDialog : public QDialog {
public:
    AboutDialog(tagGlobalParams* g, QWidget* owner);
    QPushButton* okButton() const { return ok_; }
    bool hasPicture() const { return !hBitmap_.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap hBitmap_;   // "intro", only while the box is open
    QPushButton* ok_;
};

// Runs the about box owned by the main window until OK closes it.
void ZDOABOUTDLG(tagGlobalParams* global, Config* config);
// Dialog units of the program's dialogs, in pixels.
inline int zDlgX(int du) { return du * 2; }
inline int zDlgY(int du) { return du * 2; }
// Centres a dialog of its own size over its owner, or on the screen when that
// would put part of it off the screen.
void UICenterDialog(QWidget* dlg);
