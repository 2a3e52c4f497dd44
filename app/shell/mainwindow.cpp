#include "shell/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "commands.h"
#include "store/gfile.h"
#include "consolewindow.h"
#include "shell/glist.h"
#include "board/boardcore.h"
#include "board/boardwindow.h"
#include "shell/boardpanewindow.h"
#include "shell/ereportwindow.h"
#include "shell/glistwindow.h"
#include "shell/gtext.h"
#include "shell/gtextwindow.h"
#include "host.h"
#include "panelkit.h"
#include "plistwindow.h"
#include "qt/paneparts.h"
#include "tagbook.h"
#include "store/gfilter.h"
#include "store/textbuf.h"
#include "shell/findgames.h"
#include "shell/textguard.h"

namespace {

// The menu bar: popups by position, and their items (command 0 is a separator).
const char* const popupTitles[] = {"&File", "&Edit", "&Play", "&GameList", "Play&List", "&Options", "&Help"};
enum : int { POPUP_FILE = 0, POPUP_EDIT = 1, POPUP_GAMELIST = 3 };

struct tagMenuItem {
    int popup;
    int id;
    const char* text;
};
const tagMenuItem menuItems[] = {
    {0, CMD_NEW, "&New"},
    {0, CMD_OPEN, "&Open..."},
    {0, CMD_SAVE, "&Save..."},
    {0, CMD_SAVEAS, "Save &As..."},
    {0, 0, nullptr},
    {0, CMD_EXIT, "E&xit"},
    {1, CMD_UNDO, "&Undo"},
    {1, 0, nullptr},
    {1, CMD_CUT, "C&ut"},
    {1, CMD_COPY, "&Copy"},
    {1, CMD_PASTE, "&Paste"},
    {1, CMD_ERASE, "&Erase All\tCtrl+Del"},
    {1, 0, nullptr},
    {1, CMD_IMPORT, "&Import game from clipbd"},
    {1, CMD_EXPORT, "&Export game to clipbd"},
    {1, 0, nullptr},
    {1, CMD_VERIFY, "&Verify"},
    {1, CMD_HEADER, "&Header"},
    {1, 0, nullptr},
    {1, CMD_ADDGAME, "&Add game to file"},
    {1, CMD_SAVEGAME, "&Save game changes"},
    {2, CMD_PLAY, "&Play the game"},
    {3, CMD_GLISTUNDO, "&Undo deletion"},
    {3, CMD_GLISTCUT, "&Cut a game"},
    {3, CMD_GLISTBEFORE, "Insert &Before"},
    {3, CMD_GLISTAFTER, "Insert &After"},
    {3, CMD_CANCELIO, "Cancel &I/O"},
    {3, 0, nullptr},
    {3, CMD_GOTOGAME, "&Go to game...\tCtrl+G"},
    {3, CMD_FIND, "&Find..."},
    {3, CMD_SHOWALL, "&Show all games"},
    {3, CMD_FINDNEXT, "Find &next"},
    {3, CMD_FINDPREV, "Find pre&vious"},
    {4, CMD_NOTATION, "S&AN"},
    {4, CMD_NOTATION + 1, "&EDN"},
    {4, CMD_NOTATION + 2, "XY&a"},
    {4, CMD_NOTATION + 3, "XY&n"},
    {4, 0, nullptr},
    {4, CMD_PLISTSAVE, "&Save"},
    {5, CMD_ROTATE, "&Rotate Board"},
    {5, CMD_ECOREF, "&ECO code ref..."},
    {5, CMD_BOARDCLIP, "Board to &Clipboard"},
    {5, CMD_LARGEBOARD, "&Large Board"},   // only on large screens
    {5, CMD_SMALLBOARD, "&Small Board"},
    {6, CMD_README, "&Readme"},
    {6, CMD_GUIDE, "&Guide"},
    {6, 0, nullptr},
    {6, CMD_ABOUT, "&About Corvane..."},
};

// The accelerators.
struct tagAccel {
    QKeyCombination key;
    int id;
};
const tagAccel accelerators[] = {
    {Qt::CTRL | Qt::Key_N, CMD_NEW},   {Qt::CTRL | Qt::Key_O, CMD_OPEN},  {Qt::CTRL | Qt::Key_S, CMD_SAVE},
    {Qt::CTRL | Qt::Key_C, CMD_COPY},  {Qt::CTRL | Qt::Key_V, CMD_PASTE}, {Qt::CTRL | Qt::Key_X, CMD_CUT},
    {Qt::CTRL | Qt::Key_Z, CMD_UNDO},  {QKeyCombination(Qt::Key_F1), CMD_ABOUT},
    {QKeyCombination(Qt::Key_F6), CMD_NEXTPANE}, {Qt::SHIFT | Qt::Key_F6, CMD_PREVPANE},
    {Qt::CTRL | Qt::Key_Delete, CMD_ERASE}, {Qt::CTRL | Qt::Key_G, CMD_GOTOGAME},
    {Qt::CTRL | Qt::Key_F, CMD_FIND},  {Qt::CTRL | Qt::SHIFT | Qt::Key_F, CMD_SHOWALL},
    {QKeyCombination(Qt::Key_F3), CMD_FINDNEXT}, {Qt::SHIFT | Qt::Key_F3, CMD_FINDPREV},
};

// A splitter's handle: an invisible strip between panes with a resize
// cursor; a drag moves it.
class SplitHandle : public QWidget {
public:
    SplitHandle(bool vertical, QWidget* parent, std::function<void(QPoint)> drag)
        : QWidget(parent), drag_(std::move(drag)) {
        setCursor(vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() & Qt::LeftButton) drag_(mapToParent(e->position().toPoint()));
    }
    // Moves may have been merged on a busy screen: the release says where it ends.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) drag_(mapToParent(e->position().toPoint()));
    }

private:
    std::function<void(QPoint)> drag_;
};

// The popup of the menu whose item carries command id; -1 for none.
int zPopupOf(int id) {
    for (const tagMenuItem& item : menuItems) {
        if (item.id == id) return item.popup;
    }
    return -1;
}

// The popup whose item an accelerator key runs (-1 for none): a key of the
// Edit or GameList menu, whose items are enabled as the menu opens. The keypad
// flag does not count.
int zAcceleratorPopup(QKeyCombination key) {
    const QKeyCombination k(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
    for (const tagAccel& acc : accelerators) {
        if (acc.key != k) continue;
        const int popup = zPopupOf(acc.id);
        return popup == POPUP_EDIT || popup == POPUP_GAMELIST ? popup : -1;
    }
    return -1;
}

// A file name as a menu item: '&' would be taken as a mnemonic.
QString zMenuText(const char* name) {
    return QString::fromUtf8(name ? name : "").replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

MainWindow::MainWindow(tagGlobalParams& global, QWidget* parent)
    : QMainWindow(parent), global_(global), font12_(zMakeLabelFont()),
      gray2_(QPixmap(QStringLiteral(":/brushgray2.xpm"))), blue1_(QPixmap(QStringLiteral(":/brushblue1.xpm"))),
      dialogs_(global, nullptr) {
    // A system menu and a minimise box; the panes have fixed places.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(TITLE));
    setWindowIcon(QIcon(zPicture("corvane")));
    global_.hWmain = this;
    global_.hBrushGRAY2 = &gray2_;
    global_.hBrushBLUE1 = &blue1_;
    global_.hFont12 = &font12_;
    global_.font12 = zGetMetrics(font12_);
    global_.mode = INIT;

    client_ = new QWidget(this);
    zUseGrayBackground(client_, global_);
    setCentralWidget(client_);
    zUseGrayBackground(this, global_);
    zShellOn(&global_, this);
    oldDialog_ = zSetFopenDialog(&fileDialog_);
    dialogs_.zSetClient(client_);
    oldDialogs_ = zSetShellDialogs(&dialogs_);
    zBuildMenu();
    // The Edit keys follow the text as it is when they are pressed.
    qApp->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    // Before a key is matched with the accelerators, its command is enabled as
    // its menu would enable it now: a state left from the menu's last opening
    // (Cut with no selection then, F3 before a Find, Go to game before a file)
    // would hand the key to the wrong place or to no command at all.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (const int popup = zAcceleratorPopup(k->keyCombination()); popup >= 0) zInitMenuPopup(popup);
    }
    if (watched == client_ && e->type() == QEvent::Resize) zPlacePanes();
    return QMainWindow::eventFilter(watched, e);
}

MainWindow::~MainWindow() {
    // The panes go first, while the record they read still stands.
    zBoardPaneOff();
    delete client_;
    client_ = nullptr;
    zShellOn(nullptr, nullptr);
    // Put back what was there before, unless someone came after us.
    if (FopenDialog* cur = zSetFopenDialog(oldDialog_); cur != &fileDialog_) zSetFopenDialog(cur);
    if (ShellDialogs* cur = zSetShellDialogs(oldDialogs_); cur != &dialogs_) zSetShellDialogs(cur);
    zFreeBuffer();
    if (global_.hWmain == this) global_.hWmain = nullptr;
    global_.hBrushGRAY2 = global_.hBrushBLUE1 = global_.hFont12 = nullptr;
}

void MainWindow::zBuildMenu() {
    // Only commands that the table carries out get an item.
    int popupIndex = -1;
    QMenu* menu = nullptr;
    bool separate = false;
    for (const tagMenuItem& item : menuItems) {
        if (item.popup != popupIndex) {
            popupIndex = item.popup;
            menu = nullptr;
            separate = false;
        }
        if (!item.id) {
            separate = menu != nullptr;
            continue;
        }
        if (!zCommandKnown(item.id)) continue;
        if ((item.id == CMD_LARGEBOARD || item.id == CMD_SMALLBOARD) && global_.crt.x < LARGESCREEN) continue;
        if (!menu) {
            menu = menuBar()->addMenu(QString::fromLatin1(popupTitles[item.popup]));
            popups_[item.popup] = menu;
            const int index = item.popup;
            connect(menu, &QMenu::aboutToShow, this, [this, index] { zInitMenuPopup(index); });
        }
        if (separate) menu->addSeparator();
        separate = false;
        QAction* a = menu->addAction(QString::fromLatin1(item.text));
        a->setData(item.id);
        const int id = item.id;
        connect(a, &QAction::triggered, this, [this, id] { zCommand(id, 0); });
        actions_[id] = a;
    }
    for (const tagAccel& acc : accelerators) {
        if (!zCommandKnown(acc.id)) continue;
        QAction* a = zAction(acc.id);
        if (!a) {
            // A key without a menu item.
            a = new QAction(this);
            addAction(a);
            const int id = acc.id;
            connect(a, &QAction::triggered, this, [this, id] { zCommand(id, 0); });
            actions_[acc.id] = a;
        }
        a->setShortcut(QKeySequence(acc.key));
    }
    zEnableMenuItem(CMD_SAVE, 0);
}

QAction* MainWindow::zAction(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::zPopup(int index) const {
    auto it = popups_.find(index);
    return it == popups_.end() ? nullptr : it->second;
}

int MainWindow::zStartUp(const std::string& startdir, const std::string& cmdfile) {
    zSetStartDir(startdir.c_str());
    ZLOADCONFIG(&config, zIniToLoad().c_str());
    ZUPDATEMRUMENU(&config, this);
    BOARDSIZE = zChooseBoardSize(global_.crt.x, config.boardsize);
    L_ = zGetMetrics(zMakeFixedFont()).y;
    zConfigureMainWindow(BOARDSIZE, global_.crt.x, L_);
    // On a large screen the window takes any size and the panes follow it;
    // on a small one they have fixed places and the window keeps their size.
    resizable_ = global_.crt.x >= LARGESCREEN;
    const tagPOINT need = resizable_ ? zMinimumClient(L_) : zLayoutSize();
    client_->setMinimumSize(need.x, need.y);
    if (resizable_) zRestorePlace();
    zBoardSetUp(BOARDSIZE);
    if (!zBoardPaneOn(global_, client_)) {
        close();
        return 0;
    }

    if (!gfile.hindex && !zAllocGameIndex()) {
        platform::host().messageBox("Cannot continue.", global_.szappname, platform::MB_OK);
        close();
        return 0;
    }
    ZNORMALERASE(&normal);

    zGlistOn(global_, Wglist, client_);
    ZPLISTON(&global_, Wplist, &config, 1, client_);
    zGameTextOn(global_, Wgtext, client_, hgtext_);
    ZCONSOLEON(&global_, Wcon1, global_.crt.x);
    // The board was captioned before the play list could show it.
    zCommand(CMD_CAPTION, 0);
    if (resizable_) {
        vsplit_ = new SplitHandle(true, client_, [this](QPoint at) { zDragSplit(1, at); });
        hsplit_ = new SplitHandle(false, client_, [this](QPoint at) { zDragSplit(0, at); });
        vsplit_->show();
        hsplit_->show();
        placed_ = true;
        client_->installEventFilter(this);
        // Saved with the Small Board and never resized since: the splitter gives those squares.
        if (!split_.boardw && BOARDSIZE == 32) split_ = zSplitForSquares(32, client_->width(), client_->height(), L_, split_);
        zPlacePanes();
    }

    WHOISACTIVE = PANE_GLIST;
    zFocusActivePane();

    QElapsedTimer opening;
    opening.start();
    if (!cmdfile.empty() && gfile.zReadFile(cmdfile.c_str()) != READ_FAILED) ZADDFILETOMRULIST(&config, gfile.filename, this);
    zApplyFileIO(1);
    if (!cmdfile.empty()) zReportOpenTime(opening);
    return 1;
}

// With CORVANE_OPEN_TIME set, the time the file given to open took to its
// complete, shown list goes to standard error ("quit": and the program
// ends): how benchmarks time the program's open beside corvane-cli scan.
void MainWindow::zReportOpenTime(const QElapsedTimer& opening) {
    const char* how = std::getenv("CORVANE_OPEN_TIME");
    if (!how || !*how) return;
    const double scanned = static_cast<double>(opening.nsecsElapsed()) / 1e6;
    const bool quit = std::strcmp(how, "quit") == 0;
    // Queued behind the list's repaint.
    QTimer::singleShot(0, this, [opening, scanned, quit] {
        std::fprintf(stderr, "open: %.3f ms, list shown: %.3f ms, games: %d\n", scanned,
                     static_cast<double>(opening.nsecsElapsed()) / 1e6, static_cast<int>(gfile.ngames));
        if (quit) QApplication::quit();
    });
}

intptr_t MainWindow::zCommand(int id, intptr_t lParam) { return zMainCommand(id, lParam); }

void MainWindow::zOpenPassed(const std::string& file) {
    if (QApplication::activeModalWidget() || gfile.state == READING || gfile.state == WRITING) {
        QTimer::singleShot(250, this, [this, file] { zOpenPassed(file); });
        return;
    }
    zOpenFileNamed(file);
}

void MainWindow::zClose() { close(); }

void MainWindow::zEnableMenuItem(int id, int on) {
    if (QAction* a = zAction(id)) a->setEnabled(on != 0);
}

void MainWindow::zEreportRefresh() {
    // The placement is kept in the client area; the report is a window of its own.
    const QPoint at = client_->mapToGlobal(QPoint(Werep.x, Werep.y));
    tagWhere where = Werep;
    where.x = static_cast<int16_t>(at.x());
    where.y = static_cast<int16_t>(at.y());
    ZEREPORTREFRESH(&global_, where);
}

// ---- the window's size and splitters ----

void MainWindow::zRestorePlace() {
    const tagWindowPlace& wp = config.window;
    split_ = {wp.boardw, wp.texth};
    QRect want(wp.x, wp.y, wp.w, wp.h);
    // On a screen that still exists, or else centred on the main screen.
    QScreen* screen = wp.w > 0 ? QGuiApplication::screenAt(want.center()) : nullptr;
    if (!screen) {
        if (wp.w <= 0) {
            // The first start: the large screen's placements.
            const tagPOINT c = zDefaultClient(L_);
            want = QRect(0, 0, c.x, c.y + menuBar()->sizeHint().height());
        }
        screen = QGuiApplication::primaryScreen();
        if (screen) want.moveCenter(screen->availableGeometry().center());
    }
    // Never larger than the screen (a small one, or one of a large scale):
    // the panes shrink down to what they need.
    if (screen) {
        const QRect avail = screen->availableGeometry();
        const QSize fit = want.size().boundedTo(avail.size());
        if (fit != want.size()) {
            want.setSize(fit);
            want.moveCenter(avail.center());
        }
    }
    setGeometry(want);
    if (wp.maximized) {
        showMaximized();
    } else if (isMaximized() || !isVisible()) {
        showNormal();
    }
}

void MainWindow::zKeepPlace() {
    if (!resizable_) return;
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    config.window = {r.x(), r.y(), r.width(), r.height(), isMaximized() ? 1 : 0, split_.boardw, split_.texth};
}

void MainWindow::zPlacePanes() {
    if (!resizable_ || !placed_) return;
    const tagPanes p = zLayoutPanes(client_->width(), client_->height(), L_, split_);
    zUsePanes(p);
    zBoardPlace(*vboard, Wboard);
    if (GlistWindow* g = zGlistWindow()) g->zMoveTo(Wglist);
    if (PlistWindow* pl = zPlistWindow()) pl->zMoveTo(Wplist);
    if (GtextWindow* t = zGtextWindow()) t->zMoveTo(Wgtext);
    if (ConsoleWindow* c = zConsoleWindow()) c->setGeometry(zRect(Wcon1));
    vsplit_->setGeometry(zRect(p.vsplit));
    hsplit_->setGeometry(zRect(p.hsplit));
    vsplit_->raise();
    hsplit_->raise();
}

void MainWindow::zDragSplit(int vertical, QPoint to) {
    if (!resizable_ || !placed_) return;
    if (vertical) {
        // The board may take the room left of the handle.
        split_.boardw = std::max(8 * MINSQUARE + 4, to.x() - Wboard.x);
    } else {
        const int top = to.y() + 2;
        split_.texth = std::max(1, client_->height() - 6 - top);
    }
    // What the layout allowed is what the splitter holds.
    const tagPanes p = zLayoutPanes(client_->width(), client_->height(), L_, split_);
    if (!vertical) split_.texth = p.gtext.h;
    zPlacePanes();
}

int MainWindow::zSquaresChosen(int size) {
    if (!resizable_ || !placed_) return 0;
    split_ = zSplitForSquares(size, client_->width(), client_->height(), L_, split_);
    zPlacePanes();
    return 1;
}

void MainWindow::zInitMenuPopup(int index) {
    if (index == POPUP_FILE) {
        // Save follows the file as it is now (an added game may have started a
        // new one); while a scan or save runs the file commands stay off.
        if (gfile.state != READING && gfile.state != WRITING) zApplyFileIO(1);
    } else if (index == POPUP_EDIT) {
        if (GtextPane* g = zGtextPane()) {
            const platform::EditControl& e = g->zEdit();
            zEnableMenuItem(CMD_UNDO, e.canUndo());
            zEnableMenuItem(CMD_PASTE, platform::host().clipboardHasText());
            const bool selected = e.selectionStart() != e.selectionEnd();
            zEnableMenuItem(CMD_CUT, selected);
            zEnableMenuItem(CMD_COPY, selected);
        }
    } else if (index == POPUP_GAMELIST) {
        zEnableMenuItem(CMD_GLISTUNDO, glist.zGlistIsUndo());
        zEnableMenuItem(CMD_GLISTCUT, glist.zGlistIsCut());
        zEnableMenuItem(CMD_GLISTBEFORE, glist.zGlistIsBefore());
        zEnableMenuItem(CMD_GLISTAFTER, glist.zGlistIsAfter());
        zEnableMenuItem(CMD_CANCELIO, glist.zGlistIsCancel());
        zEnableMenuItem(CMD_GOTOGAME, gfile.ngames > 0 && gfile.state != READING && gfile.state != WRITING);
        const bool filtered = gfilter.zIsOn();
        for (int id : {CMD_SHOWALL, CMD_FINDNEXT, CMD_FINDPREV}) zEnableMenuItem(id, filtered);
    }
}

void MainWindow::zShowFilterState(bool on) {
    // The edits that place games wait while the list shows found games, and say why.
    const QString why = on ? QString::fromLatin1(FINDPLACINGOFF) : QString();
    for (int id : {CMD_GLISTBEFORE, CMD_GLISTAFTER, CMD_ADDGAME}) {
        if (QAction* a = zAction(id)) {
            a->setToolTip(why);
            if (id == CMD_ADDGAME) a->setEnabled(!on);
        }
    }
    for (int popup : {POPUP_EDIT, POPUP_GAMELIST}) {
        if (QMenu* m = zPopup(popup)) m->setToolTipsVisible(on);
    }
    // The commands that step through the matches or end them follow the filter.
    for (int id : {CMD_SHOWALL, CMD_FINDNEXT, CMD_FINDPREV}) zEnableMenuItem(id, on);
    if (GtextWindow* t = zGtextWindow()) {
        if (QPushButton* add = t->button(CMD_ADDGAME)) {
            add->setEnabled(!on);
            add->setToolTip(why);
        }
    }
}

// ---- recent files ----

QAction* MainWindow::zFindFileItem(int id) const {
    QMenu* file = zPopup(POPUP_FILE);
    if (!file) return nullptr;
    for (QAction* a : file->actions()) {
        if (a->data().toInt() == id) return a;
    }
    return nullptr;
}

void MainWindow::zDeleteItem(int id) {
    if (QAction* a = zFindFileItem(id)) {
        zPopup(POPUP_FILE)->removeAction(a);
        delete a;
    }
}

int MainWindow::zInsertItem(int before, int id, const char* text) {
    QAction* b = zFindFileItem(before);
    if (!b || !zCommandKnown(id)) return 0;
    auto* a = new QAction(zMenuText(text), zPopup(POPUP_FILE));
    a->setData(id);
    connect(a, &QAction::triggered, this, [this, id] { zCommand(id, 0); });
    zPopup(POPUP_FILE)->insertAction(b, a);
    return 1;
}

int MainWindow::zInsertSeparator(int before, int id) {
    // Without recent files the table's separator stands alone.
    QAction* b = zFindFileItem(before);
    if (!b || !zFindFileItem(CMD_MRUFIRST)) return 0;
    auto* a = new QAction(zPopup(POPUP_FILE));
    a->setSeparator(true);
    a->setData(id);
    zPopup(POPUP_FILE)->insertAction(b, a);
    return 1;
}

// ---- closing, activation ----

void MainWindow::closeEvent(QCloseEvent* e) {
    // Unsaved changes, typed ones first, are asked about; Cancel keeps the program running.
    if (!zGtextKeepChanges() || !gfile.zCloseFileRequested()) {
        e->ignore();
        return;
    }
    zKeepPlace();
    zSaveSettings();
    e->accept();
}

void MainWindow::changeEvent(QEvent* e) {
    // Coming forward gives the focus to the active pane.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        QTimer::singleShot(0, this, [this] { zCommand(CMD_FOCUS, 0); });
    }
    QMainWindow::changeEvent(e);
}
