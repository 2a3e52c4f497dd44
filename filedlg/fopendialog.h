#pragma once
// The file open and save-as dialog: a name field, the files that match the
// wildcard, the directories, a filter box, the recent files and Info.
#include <QDialog>

#include "fopencore.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FopenDlgWindow : public QDialog {
public:
    FopenDlgWindow(tagGlobalParams* g, Config* lpc, tagWhere where, const tagFileOpenSaveParams& fos, QWidget* owner);
    const FopenCore& core() const { return core_; }

    // Controls by their ids: 101 name, 102 files, 103 path, 104 directories,
    // 106 recent, 107 filter, 108 OK, 109 Cancel, 110 Info, 111 first bytes,
    // 112 size; 113 the line that says why a name was refused.
    QLineEdit* nameField() const { return name_; }
    QListWidget* fileList() const { return files_; }
    QListWidget* dirList() const { return dirs_; }
    QComboBox* recentBox() const { return recent_; }
    QComboBox* filterBox() const { return filter_; }
    QPushButton* button(int id) const;
    QLabel* label(int id) const;

    // The list entries and button actions, as the user's clicks run them.
    void zOk();
    void zInfo();
    void zFileSelected(int row);
    void zDirSelected(int row);
    void zDirEntered(int row);
    void zFilterChosen(int index);
    void zRecentChosen(int index);

private:
    FopenCore core_;
    QLineEdit* name_;
    QLabel* path_;
    QListWidget* files_;
    QListWidget* dirs_;
    QComboBox* recent_;
    QComboBox* filter_;
    QPushButton *ok_, *cancel_, *info_;
    QLabel *first_, *size_, *why_;
    // The raw bytes behind the text the file list last put into the name field
    // (a name need not be valid UTF-8).
    QString shown_;
    std::string shownRaw_;

    void zRefill();                 // lists and path from the core
    void zShowWhy();                // the core's message
    std::string zTyped() const;     // the name field as bytes
    void zSetName(const QString& text, const std::string& raw = {});
};

// The program's file dialog behind ZDOFOPENDLG.
class QtFopenDialog : public FopenDialog {
public:
    int zRun(tagGlobalParams* lpglobal, Config* lpc, tagWhere where, tagFileOpenSaveParams* fos) override;
    // Copies a chosen answer into the record; 0 when it does not fit.
    static int zAnswer(const FopenCore& core, tagFileOpenSaveParams* fos);
};
