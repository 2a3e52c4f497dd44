#pragma once
// The diagnostic report window: a small captioned window over the game text
// that shows one recorded error at a time (the texts come from the header
// library), with Next and Prev to step through the list and OK to close it.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "global.h"

class EreportWindow : public QWidget {
public:
    EreportWindow(tagGlobalParams* g, const tagWhere& where, QWidget* owner);
    QLabel* captionLine() const { return caption_; }
    QLabel* line(int i) const { return lines_[i]; }   // 0..2
    QPushButton* button(int id) const;                  // 611 OK, 612 Next, 613 Prev
    // Shows the error on display (zOutErr).
    void zOutErr();

private:
    tagGlobalParams* global_;
    QLabel* caption_;
    QLabel* lines_[3];
    QPushButton* ok_;
    QPushButton* next_;
    QPushButton* prev_;
    void zNext();
    void zPrev();
};

// Shows the current error list at where (screen coordinates): closes the
// window when the list is empty, else opens it if needed and shows error 1,
// and tells the main window that error's line (command 550).
void ZEREPORTREFRESH(tagGlobalParams* lpglobal, tagWhere where);
// The window, or nullptr when it is closed.
EreportWindow* zEreportWindow();
