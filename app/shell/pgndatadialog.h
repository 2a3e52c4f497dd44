#pragma once
// The header dialog "Edit the game header": event, site, date, round, White,
// Black, result and ECO code of the header record. OK writes them back and
// shows the game as PGN; Cancel changes nothing.
#include <QDialog>

#include "global.h"
#include "normal.h"
#include "shell/pgndata.h"

class QLineEdit;
class QPushButton;

class PGNdataDialog : public QDialog {
public:
    PGNdataDialog(tagGlobalParams* g, Normal* record, QWidget* owner);
    QLineEdit* field(int id) const;   // 101 to 108
    QPushButton* button(int id) const;   // 120 OK, 121 Cancel

private:
    tagGlobalParams* global_;
    Normal* record_;
    bool utf8_ = true;   // the record's texts are UTF-8 (else Windows-1252)
    QLineEdit* fields_[NPGNFIELDS] = {};
    QPushButton* ok_;
    QPushButton* cancel_;
    void zOk();
};

// Runs the dialog modally over the main window on the header record.
void zDoPGNdataDlg(tagGlobalParams* g);
