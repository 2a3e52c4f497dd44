#pragma once
// The file dialog until the program has its own: the platform's standard
// dialog answers the store's open and save-as requests.
#include "fopendlg.h"

class QWidget;

class QtFileDialog : public FopenDialog {
public:
    explicit QtFileDialog(QWidget* owner) : owner_(owner) {}
    int zRun(tagGlobalParams* lpglobal, Config* lpc, tagWhere where, tagFileOpenSaveParams* fos) override;

private:
    QWidget* owner_;
};
