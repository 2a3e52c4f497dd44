#pragma once
// The dialog "Find games": names, event, site, round, a date range, a
// result, an ECO range and "Reaches the position on the board". OK checks the
// fields and names the one to correct; the list then shows the matches.
#include <QDialog>

#include "global.h"
#include "shell/findgames.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class FindDialog : public QDialog {
public:
    FindDialog(tagGlobalParams* g, const tagFindRequest& request, QWidget* owner);
    QLineEdit* field(int f) const { return f >= 0 && f < tagFindRequest::NFIELDS ? fields_[f] : nullptr; }
    QComboBox* result() const { return result_; }
    QCheckBox* position() const { return position_; }
    QPushButton* ok() const { return ok_; }
    // The request as the fields hold it.
    tagFindRequest zRequest() const;

private:
    QLineEdit* fields_[tagFindRequest::NFIELDS] = {};
    QComboBox* result_;
    QCheckBox* position_;
    QPushButton* ok_;
    void zOk();
};

// Runs the dialog modally over the main window: 1 for OK with request filled.
int zDoFindDlg(tagGlobalParams* g, tagFindRequest& request);
