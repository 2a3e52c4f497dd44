#pragma once
// The main window: the hub that holds every pane at its placement, owns the
// menu and the accelerators, and carries out the commands the panes and
// libraries send it (through the command table of shell.h).
#include <QBrush>
#include <QElapsedTimer>
#include <QFont>
#include <QMainWindow>
#include <map>
#include <string>

#include "command.h"
#include "editcontrol.h"
#include "global.h"
#include "mrumenu.h"
#include "fopendialog.h"
#include "shell/layout.h"
#include "shell/qt/qtdialogs.h"
#include "shell/shell.h"

class QMenu;
class QAction;

class MainWindow : public QMainWindow, public platform::CommandTarget, public ShellFrame, public MruMenu {
    Q_OBJECT
public:
    explicit MainWindow(tagGlobalParams& global, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The rest of the start: settings from startdir's "corvane.ini" and the
    // recent files into the File menu, the board size, the placements, the
    // panes, the game list as the active pane, and the file named on the
    // command line (none when empty). 0 when the program cannot go on.
    int zStartUp(const std::string& startdir, const std::string& cmdfile);

    intptr_t zCommand(int id, intptr_t lParam) override;

    // A file handed over by a later copy: opened as soon as no box, dialog,
    // scan or save is waiting, after the questions about unsaved changes.
    void zOpenPassed(const std::string& file);

    // ShellFrame
    void zClose() override;
    void zEnableMenuItem(int id, int on) override;
    MruMenu* zMruMenu() override { return this; }
    void zEreportRefresh() override;
    void zShowFilterState(bool on) override;
    int zSquaresChosen(int size) override;

    // MruMenu, on the File popup
    void zDeleteItem(int id) override;
    int zInsertItem(int before, int id, const char* text) override;
    int zInsertSeparator(int before, int id) override;

    // The menu item or accelerator of a command, or nullptr.
    QAction* zAction(int id) const;
    QMenu* zPopup(int index) const;
    QWidget* client() const { return client_; }
    // Runs what opening popup `index` of the menu bar runs (the enabling).
    void zInitMenuPopup(int index);

    // The splitters as they stand, and moving them as a drag of their handles
    // to a point of the client area does.
    const tagSplit& split() const { return split_; }
    QWidget* splitHandle(int vertical) const { return vertical ? vsplit_ : hsplit_; }
    void zDragSplit(int vertical, QPoint to);
    // Places every pane for the client area's size (panes of fixed places stay).
    void zPlacePanes();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void zReportOpenTime(const QElapsedTimer& opening);

    tagGlobalParams& global_;
    QFont font12_;
    QBrush gray2_, blue1_;
    QWidget* client_;
    platform::EditControl* hgtext_ = nullptr;
    std::map<int, QAction*> actions_;
    std::map<int, QMenu*> popups_;   // by position in the menu bar
    QtFopenDialog fileDialog_;
    FopenDialog* oldDialog_ = nullptr;
    QtShellDialogs dialogs_;
    ShellDialogs* oldDialogs_ = nullptr;

    // Panes that follow the window's size (a large screen), the splitters,
    // the game text's line height the layout counts with.
    bool resizable_ = false;
    bool placed_ = false;
    tagSplit split_;
    int L_ = 16;
    QWidget* vsplit_ = nullptr;
    QWidget* hsplit_ = nullptr;

    void zBuildMenu();
    QAction* zFindFileItem(int id) const;
    void zRestorePlace();
    void zKeepPlace();
};
