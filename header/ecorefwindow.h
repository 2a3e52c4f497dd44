#pragma once
// The ECO reference window: a small pop-up where the user types an opening
// code and reads the names of its opening, variation and sub-variation. While
// open it follows the game verified last.
#include <QWidget>

#include "eco.h"
#include "global.h"

class QLabel;
class QLineEdit;
class QPushButton;

class EcoRefWindow : public QWidget, public EcoRefView {
public:
    EcoRefWindow(tagGlobalParams* g, const tagWhere& where, QWidget* owner);
    ~EcoRefWindow() override;
    QLineEdit* codeField() const { return code_; }
    QPushButton* okButton() const { return ok_; }
    QLabel* line(int i) const { return lines_[i]; }   // 0..2

    void zSetCodeText(const char* code) override;
    void zSetLines(const char* line1, const char* line2, const char* line3) override;
    // Looks up the code in the field (Enter, or the window's own command 99).
    void zLookUp();

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    QLineEdit* code_;
    QPushButton* ok_;
    QLabel* lines_[3];
};

// Opens the window at where (screen position and height; its width is 280)
// with the record's ECO code looked up, or closes it when it is open and gives
// the focus back to the active pane (command 500).
void ZECOREFON(tagGlobalParams* lpglobal, Normal* lpnormal, tagWhere where);
// Closes the window when it is open.
void ZECOREFOFF();
// The window, or nullptr when it is closed.
EcoRefWindow* zEcoRefWindow();
