#include "shell/gtextwindow.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include "command.h"
#include "commands.h"
#include "ereport.h"
#include "shell/ereportwindow.h"
#include "host.h"
#include "qt/paneparts.h"
#include "shell/shell.h"

namespace {

QPointer<GtextWindow> hWgtext;

constexpr int ADDTOP = -66;      // the Add button's top, from the bottom edge
constexpr int PICTURETOP = -84;  // its picture's, above it
constexpr int ADDX = -62;        // the Add and Save buttons' left, from the right edge

// The buttons: text, command, and x, y, w, h, where a negative x or y counts
// from the window's right or bottom edge.
struct tagGtextButton {
    const char* text;
    int id;
    int x, y, w, h;
};
const tagGtextButton gtextButtons[] = {
    {"Undo", CMD_UNDO, 24, -21, 50, 18},        {"Cut", CMD_CUT, 76, -21, 50, 18},
    {"Copy", CMD_COPY, 128, -21, 50, 18},       {"Paste", CMD_PASTE, 180, -21, 50, 18},
    {"Erase", CMD_ERASE, 232, -21, 50, 18},     {"Import", CMD_IMPORT, 292, -21, 50, 18},
    {"Export", CMD_EXPORT, 344, -21, 50, 18},   {"Verify", CMD_VERIFY, 404, -21, 50, 18},
    {"Play", CMD_PLAY, 456, -21, 50, 18},       {"Header", CMD_HEADER, 516, -21, 50, 18},
    {"Add", CMD_ADDGAME, ADDX, ADDTOP, 50, 20}, {"Save", CMD_SAVEGAME, ADDX, -43, 50, 20},
};

// The status texts: format, source, modified above the Add button (and its
// picture), or, in a pane too short for that, beside the Add and Save
// buttons; what Verify found on the button row, after the last button.
constexpr int NSTATUS = 4;
constexpr int STATUSTOP = 24;    // the first status text's top in a pane of room
constexpr int VERIFIEDX = 572;
constexpr int STATUSW = 60;   // at least; wider where the label font needs it

// The width that the longest text a status can show needs in font f.
int zStatusWidth(const QFont& f) {
    const QFontMetrics fm(f);
    int w = STATUSW;
    for (const char* t : {sources[1], sources[2], sources[3], "modified", "USCF", "read-only"})
        w = std::max(w, fm.horizontalAdvance(QString::fromLatin1(t)) + 6);
    w = std::max(w, fm.horizontalAdvance(QString::fromStdString(zVerifiedText(MAXERRORS))) + 6);
    return w;
}

// Characters a typed key or an inserted text adds: a line end counts two.
int zAdded(const QString& s) { return static_cast<int>(s.size() + s.count(QLatin1Char('\n')) + s.count(QChar::ParagraphSeparator)); }

}  // namespace

// ---- edit control ----

// ---- the edit control as the store sees it ----

void GameTextControl::setText(const std::string& bytes) {
    QtEdit::setText(bytes);
    zGtextReplaced();
    // Once the command that brought the text is done: the report shows the
    // errors of the text now shown (verified again), or goes when it is empty.
    if (followPending_) return;
    followPending_ = true;
    QPointer<QWidget> window = window_;
    platform::host().post([this, window] {
        if (!window) return;
        followPending_ = false;
        EreportWindow* report = zEreportWindow();
        if (!report) return;
        if (text().empty()) {
            report->close();
        } else if (auto* g = zGtextPane()) {
            platform::zSendCommand(zShellGlobal() ? zShellGlobal()->hWmain : nullptr, CMD_VERIFY, g->zGetSource());
        }
    });
}

GameTextEdit::GameTextEdit(const tagGlobalParams& g, QWidget* parent) : QPlainTextEdit(parent), global_(g) {
    setFont(zMakeFixedFont());
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    // The selection stays visible when the focus is elsewhere.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
}

int GameTextEdit::zLineTop(int line) const {
    const QTextBlock b = document()->findBlockByNumber(line);
    if (!b.isValid()) return -1;
    const QRectF r = blockBoundingGeometry(b).translated(contentOffset());
    if (r.bottom() <= 0 || r.top() >= viewport()->height()) return -1;
    return geometry().y() + viewport()->geometry().y() + static_cast<int>(r.top());
}

bool GameTextEdit::event(QEvent* e) {
    // Ctrl+Del is the menu's Erase All, not a word deleted in the text; Ctrl+C
    // and Ctrl+X are the menu's Copy and Cut, so the clipboard gets the same
    // line ends from the keys as from the buttons and the export.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int key = k->key();
        if ((key == Qt::Key_Delete || key == Qt::Key_C || key == Qt::Key_X) && k->modifiers() == Qt::ControlModifier) {
            e->ignore();
            return false;
        }
    }
    return QPlainTextEdit::event(e);
}

void GameTextEdit::focusInEvent(QFocusEvent* e) {
    platform::zSendCommand(global_.hWmain, CMD_ACTIVE, PANE_GTEXT);
    QPlainTextEdit::focusInEvent(e);
}

void GameTextEdit::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    const bool adds = !t.isEmpty() && (t.at(0).isPrint() || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
                                       e->key() == Qt::Key_Tab);
    // A view takes no typing; the status says "read-only".
    if (isReadOnly() && adds) {
        platform::host().beep();
        e->accept();
        return;
    }
    if (adds && !(e->modifiers() & Qt::ControlModifier)) {
        const int n = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ? 2 : zAdded(t);
        if (!zGtextRoomFor(n)) return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void GameTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText() && !zGtextRoomFor(zAdded(source->text()))) return;
    QPlainTextEdit::insertFromMimeData(source);
}

// ---- window ----

GtextWindow::GtextWindow(const tagGlobalParams& g, const tagWhere& where, QWidget* parent)
    : QWidget(parent), global_(g), edit_(new GameTextEdit(g, this)), hgtext_(edit_, this), focuson_(zPicture("focuson")),
      focusoff_(zPicture("focusoff")), tofile_(zPicture("tofile")) {
    zUseGrayBackground(this, g);
    lineh_ = edit_->fontMetrics().lineSpacing();

    for (int i = 0; i < NSTATUS; ++i) {
        status_[i] = new QLabel(this);
        status_[i]->setFont(zLabelFont(g));
        status_[i]->setAlignment(Qt::AlignCenter);
    }

    marker_ = new QLabel(this);
    marker_->setAlignment(Qt::AlignCenter);
    marker_->setFont(zLabelFont(g));
    marker_->setAutoFillBackground(true);
    marker_->hide();

    for (const tagGtextButton& b : gtextButtons) {
        // A button exists only where its command is carried out.
        if (b.id >= CMD_IMPORT && !zCommandKnown(b.id)) continue;
        auto* pb = new QPushButton(QString::fromLatin1(b.text), this);
        pb->setFont(zLabelFont(g));
        pb->setFocusPolicy(Qt::NoFocus);
        const int id = b.id;
        connect(pb, &QPushButton::clicked, this, [this, id] { zGtextCommand(id, global_.hWmain); });
        buttons_[id] = pb;
    }

    zMoveTo(where);

    connect(edit_, &QPlainTextEdit::textChanged, this, [] { zGtextChanged(); });
    connect(edit_->verticalScrollBar(), &QScrollBar::valueChanged, this, [] { zGtextScrolled(); });
    connect(edit_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [] { zGtextScrolled(); });
}

void GtextWindow::zMoveTo(const tagWhere& where) {
    setGeometry(zRect(where));
    const int w = where.w, h = where.h;
    // The status texts get the room their font needs; the edit control gives it up.
    const int sw = zStatusWidth(zLabelFont(global_));
    const int sh = std::max(14, QFontMetrics(zLabelFont(global_)).height());
    // What Verify found stands after the last button, where the row leaves
    // it room before the focus marker; else under the other three.
    const bool onRow = VERIFIEDX + sw <= w - 24;
    const int n = onRow ? NSTATUS - 1 : NSTATUS;
    // Above the Add button's picture, from their place or as high as the pane
    // lets them; in a pane too short for that, left of the Add and Save
    // buttons, where the edit control gives up their width.
    const int above = h + PICTURETOP - 2 - n * sh;
    const bool beside = above < 3;
    const int statusx = beside ? w + ADDX - 4 - sw : w - 7 - sw;
    const int statusy = beside ? 3 : std::min(STATUSTOP, above);
    edit_->setGeometry(24, 3, statusx - 5 - 24, h - 26);
    for (int i = 0; i < n; ++i) status_[i]->setGeometry(statusx, statusy + i * sh, sw, sh);
    if (onRow) status_[3]->setGeometry(VERIFIEDX, h - 21 + (18 - sh) / 2, sw, sh);
    status_[3]->setAlignment(onRow ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // Buttons at a negative place count from the right or bottom edge.
    for (const tagGtextButton& b : gtextButtons) {
        if (QPushButton* pb = button(b.id)) pb->setGeometry(b.x < 0 ? w + b.x : b.x, b.y < 0 ? h + b.y : b.y, b.w, b.h);
    }
    update();
}

GtextWindow::~GtextWindow() {
    if (zGtextPane() == this) zSetGtextPane(nullptr);
}

QPushButton* GtextWindow::button(int id) const {
    auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

void GtextWindow::zGtextSetSource(int s) {
    source_ = s;
    if (edit_->isReadOnly()) return;
    if (s >= 0 && s < 4) status_[1]->setText(QString::fromLatin1(sources[s]));
}

void GtextWindow::zGtextSetViewOnly(int on) {
    edit_->setReadOnly(on != 0);
    // The caret stays, so the keys still move through the view.
    edit_->setTextInteractionFlags(on ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                      : Qt::TextEditorInteraction);
    if (on) {
        status_[1]->setText(QStringLiteral("read-only"));
    } else {
        zGtextSetSource(source_);
    }
}

void GtextWindow::zSetStatusModified(int mod) {
    if (mod) {
        if (!gtextmod_) status_[2]->setText(QStringLiteral("modified"));
        gtextmod_ = 1;
    } else {
        status_[2]->clear();
        gtextmod_ = 0;
    }
}

void GtextWindow::zSetStatusVerified(const char* text) { status_[3]->setText(QString::fromLatin1(text ? text : "")); }

void GtextWindow::zSetStatusFormat(const char* format) { status_[0]->setText(QString::fromLatin1(format ? format : "")); }

void GtextWindow::zClearGameTextFlags() { marker_->hide(); }

void GtextWindow::zShowMarker(int row, int line, unsigned long colour) {
    QPalette pal = marker_->palette();
    pal.setColor(QPalette::Window, zColor(colour));
    pal.setColor(QPalette::WindowText, Qt::white);
    marker_->setPalette(pal);
    marker_->setText(QStringLiteral(">"));
    // Beside the line where it stands; the end of the text may have kept it
    // from reaching the row asked for.
    int y = edit_->zLineTop(line);
    if (y < 0) y = edit_->geometry().y() + edit_->viewport()->geometry().y() + row * lineh_;
    marker_->setGeometry(4, y, 20, lineh_);
    marker_->show();
}

void GtextWindow::zGtextSetActive(int on) {
    FOCUSON = on ? 1 : 0;
    update(width() - 21, height() - 20, 16, 16);
}

void GtextWindow::zGtextSetFocus() { edit_->setFocus(Qt::OtherFocusReason); }

void GtextWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int right = width() - 1, bottom = height() - 1;
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(right - 1, 1, right - 1, bottom - 1);
    p.drawLine(right - 1, bottom - 1, 1, bottom - 1);
    p.setPen(QPen(QColor(127, 127, 127), 2));
    p.drawLine(1, bottom - 1, 1, 1);
    p.drawLine(1, 1, right - 1, 1);
    p.drawPixmap(width() - 21, height() - 20, FOCUSON ? focuson_ : focusoff_);
    if (button(CMD_ADDGAME) && height() + PICTURETOP >= 3) p.drawPixmap(width() - 53, height() + PICTURETOP, tofile_);
}

// ---- opening ----

int zGameTextOn(const tagGlobalParams& g, const tagWhere& where, QWidget* client, platform::EditControl*& hgt) {
    if (!hWgtext) {
        hWgtext = new GtextWindow(g, where, client);
        hWgtext->show();
        zSetGtextPane(hWgtext);
    }
    hgt = &hWgtext->zEdit();
    return 1;
}

GtextWindow* zGtextWindow() { return hWgtext.data(); }
