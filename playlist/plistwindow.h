#pragma once
// The play list windows: the play list main window with the move list, the
// caption line, the ply scroll bar, the step buttons and "Save"; and the
// control strip that the right mouse button opens beside it. The rules live
// in playlist.h; these only paint and pass input on.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <map>

#include "config.h"
#include "global.h"
#include "plistview.h"

class PlistList : public QWidget {
public:
    PlistList(const QFont& font, QWidget* parent);
    QScrollBar* bar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    QFont font_;
    QScrollBar* bar_;
    int wheel_ = 0;
};

class PlconWindow;

class PlistWindow : public QWidget, public PlistView {
public:
    PlistWindow(const tagGlobalParams& g, const tagWhere& where, const QFont& font, QWidget* parent);
    ~PlistWindow() override;

    PlistList* list() const { return list_; }
    QLabel* caption() const { return caption_; }
    QScrollBar* plyScroll() const { return plyscroll_; }
    // The button of a control id (610, 612-615), or nullptr.
    QPushButton* button(int id) const;
    PlconWindow* strip() const { return strip_; }
    // Moves the play list to where in its parent: more or fewer rows, the
    // caption, scroll bar and buttons along its bottom edge.
    void zMoveTo(const tagWhere& where);

    void zRepaintList() override;
    void zRepaintRect(const tagRECT& r) override;
    void zSetListScroll(int min, int max, int pos) override;
    void zEnableSteps(int back, int forward) override;
    void zSetPlyScroll(int max, int pos) override;
    void zSetCaption(const char* text) override;
    void zShow(int on) override;
    void zFocusList() override;
    void zShowFocus() override;
    void zConOn() override;
    void zConOff() override;
    bool zConIsOn() override;
    void zConSelectFormat(int index) override;
    void zConShowSettings() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    const tagGlobalParams& global_;
    tagWhere Wmain_;
    PlistList* list_;
    QLabel* caption_;
    QScrollBar* plyscroll_;
    std::map<int, QPushButton*> buttons_;
    QPointer<PlconWindow> strip_;
    QPixmap focuson_, focusoff_, rbutton_;
};

// The control strip: notation, export format, language, and the layout of
// exported move text.
class PlconWindow : public QWidget {
public:
    PlconWindow(const tagGlobalParams& g, const tagWhere& Wplcon, Config* config, QWidget* parent);
    QComboBox* list(int id) const;  // 370, 371, 372
    QRadioButton* radio(int id) const;  // 375, 376
    // Selects the notation, language and layout of config and the play list.
    void zShowSettings(const Config* config);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::map<int, QComboBox*> lists_;
    std::map<int, QRadioButton*> radios_;
    QButtonGroup* group_;
};

// Opens the play list windows at where in parent (the main window's client
// area), once; shows them when show is nonzero. 1 when they exist.
int ZPLISTON(tagGlobalParams* global, const tagWhere& where, Config* config, int show, QWidget* parent);
// Destroys the play list windows.
void ZPLISTOFF();
PlistWindow* zPlistWindow();
