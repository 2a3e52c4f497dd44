#pragma once
// The console toolbar: a narrow strip of five picture buttons at the right of
// the main window. Each button sends its menu command to the main window.
#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>

#include "console.h"
#include "global.h"

class ConButton : public QAbstractButton {
public:
    ConButton(const tagConButton& b, QWidget* parent);
    int id() const { return id_; }
    // The notification code of the state drawn now (BN_*).
    int zState() const;
    void zReload();   // take the pictures again (the ECO picture changed)

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int id_;
    QPixmap normal_, pressed_, disabled_;
};

class ConsoleWindow : public QWidget, public ConsoleView {
public:
    ConsoleWindow(tagGlobalParams* g, const tagWhere& where, int width, QWidget* parent);
    ~ConsoleWindow() override;
    ConButton* button(int id) const;

    void zEnableButton(int id, int on) override;
    void zRedrawEco() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;

private:
    tagGlobalParams* global_;
    ConButton* buttons_[NCONBUTTONS] = {};
    void zClicked(int id);
};

// Exports: creates the console once in the main window at where (its client
// area); width is the screen's, which places the buttons.
void ZCONSOLEON(tagGlobalParams* global, tagWhere where, int width);
// The console, or nullptr.
ConsoleWindow* zConsoleWindow();
