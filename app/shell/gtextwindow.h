#pragma once
// The game text window: the game as plain, editable text in a fixed-pitch
// edit control without line wrap, the row of command buttons, the format,
// source and modified status texts, the line marker and the focus marker.
// The rules live in gtext.h; this only shows them and passes input on.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <map>

#include "global.h"
#include "shell/gtext.h"
#include "qt/qtedit.h"

// The edit control: reports taking the focus and keeps to the text limit.
class GameTextEdit : public QPlainTextEdit {
public:
    GameTextEdit(const tagGlobalParams& g, QWidget* parent);
    // Top of physical line `line` in the window's coordinates, or -1 when it is not in view.
    int zLineTop(int line) const;

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    const tagGlobalParams& global_;
};

// The edit control as the store sees it. A whole new text also renews the
// diagnostic report, which must never describe another text.
class GameTextControl : public platform::QtEdit {
public:
    GameTextControl(QPlainTextEdit* edit, QWidget* window) : QtEdit(edit), window_(window) {}
    void setText(const std::string& bytes) override;

private:
    QPointer<QWidget> window_;
    bool followPending_ = false;
};

class GtextWindow : public QWidget, public GtextPane {
public:
    GtextWindow(const tagGlobalParams& g, const tagWhere& where, QWidget* parent);
    ~GtextWindow() override;

    GameTextEdit* editWidget() const { return edit_; }
    QPushButton* button(int id) const;
    QLabel* status(int i) const { return status_[i]; }   // 0 format, 1 source, 2 modified, 3 verified
    QLabel* marker() const { return marker_; }
    // Moves the window to where in its parent: the edit control takes the
    // room, the status texts and buttons keep to their edges.
    void zMoveTo(const tagWhere& where);

    platform::EditControl& zEdit() override { return hgtext_; }
    void zGtextSetSource(int s) override;
    void zSetStatusModified(int mod) override;
    void zSetStatusFormat(const char* format) override;
    void zClearGameTextFlags() override;
    int zGetSource() override { return source_; }
    int focusOn() const { return FOCUSON; }
    void zShowMarker(int row, int line, unsigned long colour) override;
    void zGtextSetActive(int on) override;
    void zGtextSetFocus() override;
    void zSetStatusVerified(const char* text) override;
    void zGtextSetViewOnly(int on) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const tagGlobalParams& global_;
    GameTextEdit* edit_;
    GameTextControl hgtext_;
    QLabel* status_[4];
    QLabel* marker_;
    std::map<int, QPushButton*> buttons_;
    QPixmap focuson_, focusoff_, tofile_;
    int source_ = 0;
    int gtextmod_ = 0;
    int FOCUSON = 0;
    int lineh_ = 0;
};

// Opens the game text window at where in the main window's client area (once)
// and makes it the store's game text window; hgt gets its edit control.
int zGameTextOn(const tagGlobalParams& g, const tagWhere& where, QWidget* client, platform::EditControl*& hgt);
GtextWindow* zGtextWindow();
