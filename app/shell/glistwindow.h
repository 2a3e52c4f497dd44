#pragma once
// The game list window: a framed pane with the list area (one line per game,
// a scroll bar), two status lines, the focus marker and the right-button
// hint; and the control strip that the right mouse button opens below it.
// The rules live in glist.h; this only paints and passes input on.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <map>

#include "shell/glist.h"
#include "global.h"

class GlistArea : public QWidget {
public:
    GlistArea(const tagGlobalParams& g, QWidget* parent);
    QScrollBar* bar() const { return bar_; }
    // Width of the part that shows lines (without a visible scroll bar).
    int lineWidth() const;
    // The players' line of game i as the list shows it: game text is decoded
    // as every window decodes it.
    static QString zShownLine(int i);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    const tagGlobalParams& global_;
    QScrollBar* bar_;
    int wheel_ = 0;
};

class GlistConWindow;

class GlistWindow : public QWidget, public GlistPaint {
public:
    // The list frame at where, in parent's client area.
    GlistWindow(const tagGlobalParams& g, const tagWhere& where, QWidget* parent);
    ~GlistWindow() override;

    GlistArea* area() const { return area_; }
    QLabel* msg(int n) const { return n == 1 ? msg1_ : msg2_; }
    GlistConWindow* strip() const { return strip_; }
    // Moves the frame to where in its parent: more or fewer lines, the status
    // lines and an open control strip along its bottom edge.
    void zMoveTo(const tagWhere& where);

    void zPaintList() override;
    void zSetScrollBar(int range, int pos) override;
    void zSetMsg(int n, const char* str) override;
    void zShowFocus() override;
    void zFocusList() override;
    void zPbarOn() override;
    void zPbarOff() override;
    void zPbarSend(int msg, unsigned long value) override;
    void zConOn() override;
    void zConOff() override;
    bool zConIsOn() override;
    void zConApply() override;
    int zAskGameNumber(int most, int current) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    const tagGlobalParams& global_;
    tagWhere Wmain_;
    GlistArea* area_;
    QLabel* msg1_;
    QLabel* msg2_;
    QPointer<GlistConWindow> strip_;
    QPixmap focuson_, focusoff_, rbutton_;

    void zPlace();
};

// The control strip: Undo, Cut, Before, After and Cancel for the game list.
class GlistConWindow : public QWidget {
public:
    GlistConWindow(const tagGlobalParams& g, const tagWhere& Wmain, QWidget* parent);
    // The strip's button of a command (560-564), or nullptr.
    QPushButton* button(int id) const;
    void zApply(const Glist& list);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::map<int, QPushButton*> buttons_;
};

// Opens the game list at where in the main window's client area (once) and
// makes it the store's game list; 0 if it could not be made.
int zGlistOn(const tagGlobalParams& g, const tagWhere& where, QWidget* client);
GlistWindow* zGlistWindow();
