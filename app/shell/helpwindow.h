#pragma once
// The help window: the program's readme and guide, shipped inside the program
// and shown in a browser window of its own, so that help needs no viewer of
// the desktop.
#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* owner);
    QTextBrowser* browser() const { return browser_; }
    void zShow(int index);   // 0 readme, 1 guide

private:
    QTextBrowser* browser_;
};

// Shows help text `index` (0 readme, 1 guide) in the one help window.
void zShowHelp(int index, QWidget* owner);
// The help window, or nullptr when none is open.
HelpWindow* zHelpWindow();
// Closes the help window.
void zHelpOff();
