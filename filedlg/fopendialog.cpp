/*
 * Shows the file dialog and hands the user's actions to core_, which decides; the window then
 * copies the core's lists, path and message into its widgets. File names exist twice here, as the
 * bytes the system uses and as text for display. List entries carry the bytes in Qt::UserRole, and
 * zSetName and zTyped keep both forms together for the name field. QtFopenDialog::zRun builds the
 * window, runs it until it closes and, after a choice, has zAnswer fill the caller's record.
 */
#include "fopendialog.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "command.h"
#include "fixedstr.h"
#include "qt/textcodec.h"

namespace {

// Dialog units of the template in pixels.
int zDu(int du) { return du * 2; }
// Position and size are both doubled: (7, 16, 63, 12) becomes a field at (14, 32) of 126 by 24
// pixels.
QRect zDuRect(int x, int y, int w, int h) { return QRect(zDu(x), zDu(y), zDu(w), zDu(h)); }

// zFilterChosen uses the combo box index as an index into this array, so the box must be filled
// from it in the same order.
const char* const filters[] = {"*.*", "*.PGN", "*.NTR", "*.NIC"};

// A name as the user reads it; the bytes travel beside it.
QString zShow(const std::string& bytes) { return platform::zBytesToQString(bytes); }

// The first bytes of a file as one line of text: line ends and other control
// characters become visible.
QString zPreview(const std::string& bytes) {
    std::string b = bytes;
    // A character cut at the 90th byte does not make the rest Windows-1252.
    for (int cut = 0; cut < 4 && !b.empty(); ++cut) {
        // A UTF-8 character has at most four bytes, so a cut one leaves up to three at the end.
        // Those are dropped one at a time until the rest reads as UTF-8.
        if (platform::zDetectEncoding(b) == platform::TextEncoding::Utf8) break;
        b.pop_back();
    }
    // The fallback decodes the full bytes, not b, which has lost its tail in the loop.
    QString s = platform::zDetectEncoding(b) == platform::TextEncoding::Utf8 ? QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()))
                                                                             : platform::zDecodeBytes(bytes, platform::TextEncoding::Windows1252);
    for (QChar& c : s) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) {
            c = QLatin1Char(' ');
        } else if (c.category() == QChar::Other_Control) {
            c = QLatin1Char('.');
        }
    }
    return s;
}

}  // namespace

FopenDlgWindow::FopenDlgWindow(tagGlobalParams* g, Config* lpc, tagWhere where, const tagFileOpenSaveParams& fos,
                               QWidget* owner)
    : QDialog(owner) {
    // Comes first because the lists, the path and the name field are filled from the core further
    // down.
    core_.zInit(fos.ocfunction, fos.FileSpecIn, fos.FileExtIn);
    setWindowTitle(fos.ocfunction == SAVEAS ? QStringLiteral("Save File As") : QStringLiteral("Open a File"));
    setFixedSize(zDu(199), zDu(153));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(191, 191, 191));
    if (g && g->hBrushGRAY2) pal.setBrush(QPalette::Window, *static_cast<const QBrush*>(g->hBrushGRAY2));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* nameLabel = new QLabel(QStringLiteral(" File &Name:"), this);
    nameLabel->setGeometry(zDuRect(4, 5, 38, 9));
    auto* dirLabel = new QLabel(QStringLiteral("&Directories:"), this);
    dirLabel->setGeometry(zDuRect(73, 5, 44, 9));
    dirLabel->setAlignment(Qt::AlignCenter);

    name_ = new QLineEdit(this);
    name_->setGeometry(zDuRect(7, 16, 63, 12));
    nameLabel->setBuddy(name_);
    path_ = new QLabel(this);
    path_->setGeometry(zDuRect(78, 18, 70, 10));
    files_ = new QListWidget(this);
    files_->setGeometry(zDuRect(7, 34, 63, 65));
    dirs_ = new QListWidget(this);
    dirs_->setGeometry(zDuRect(79, 34, 63, 65));
    dirLabel->setBuddy(dirs_);
    first_ = new QLabel(this);
    first_->setGeometry(zDuRect(6, 121, 187, 17));
    first_->setWordWrap(true);
    first_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    recent_ = new QComboBox(this);
    recent_->setGeometry(zDuRect(6, 105, 116, 12));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(zDuRect(153, 27, 36, 14));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(zDuRect(153, 45, 36, 14));
    info_ = new QPushButton(QStringLiteral("Info"), this);
    info_->setGeometry(zDuRect(153, 64, 36, 14));
    filter_ = new QComboBox(this);
    filter_->setGeometry(zDuRect(151, 87, 41, 12));
    size_ = new QLabel(this);
    size_->setGeometry(zDuRect(128, 106, 65, 11));
    size_->setAlignment(Qt::AlignCenter);
    why_ = new QLabel(this);
    why_->setGeometry(zDuRect(6, 139, 187, 12));
    why_->setWordWrap(true);
    QPalette wp = why_->palette();
    wp.setColor(QPalette::WindowText, QColor(128, 0, 0));
    why_->setPalette(wp);
    auto* icon = new QLabel(this);
    icon->setGeometry(zDuRect(164, 3, 16, 16));
    if (owner) icon->setPixmap(owner->window()->windowIcon().pixmap(24, 24));
    // File names and file contents may hold something like "<b>"; as plain text it is shown
    // literally and not taken for markup.
    for (QLabel* l : {nameLabel, dirLabel, path_, first_, size_, why_}) l->setTextFormat(Qt::PlainText);
    for (QListWidget* l : {files_, dirs_}) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::Base, Qt::white);
        lp.setColor(QPalette::Text, Qt::black);
        l->setPalette(lp);
    }

    for (const char* f : filters) filter_->addItem(QString::fromLatin1(f));
    filter_->setCurrentIndex(0);
    if (lpc) {
        for (const auto& m : lpc->mrulist) {
            const std::string name(zFieldView(m));
            // The item carries the bytes beside the text, because the text of a name that is not
            // UTF-8 need not convert back to the same bytes.
            if (!name.empty()) recent_->addItem(zShow(name), QByteArray::fromStdString(name));
        }
        recent_->setCurrentIndex(recent_->count() ? 0 : -1);
    }
    // Outside the test for lpc, so the box is also disabled when there is no configuration.
    recent_->setEnabled(recent_->count() > 0);

    connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) { ok_->setEnabled(!t.isEmpty()); });
    connect(ok_, &QPushButton::clicked, this, [this] { zOk(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(info_, &QPushButton::clicked, this, [this] { zInfo(); });
    connect(files_, &QListWidget::currentRowChanged, this, [this](int row) { zFileSelected(row); });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this] { zOk(); });
    connect(dirs_, &QListWidget::currentRowChanged, this, [this](int row) { zDirSelected(row); });
    connect(dirs_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) { zDirEntered(dirs_->row(it)); });
    connect(filter_, &QComboBox::activated, this, [this](int i) { zFilterChosen(i); });
    // The activated signal also comes when the user picks the entry that is already current. The
    // first recent file is preselected, so a signal for changes only would not report picking it.
    connect(recent_, &QComboBox::activated, this, [this](int i) { zRecentChosen(i); });

    // The lists come before the name field, and the connections are already in place, so later
    // edits of the name switch OK on and off.
    zRefill();
    zSetName(zShow(core_.filespec));
    name_->setFocus();
    move(where.x, where.y);
}

// Finds a button by its control number; a number that belongs to no button gives nullptr, as in
// label below.
QPushButton* FopenDlgWindow::button(int id) const {
    switch (id) {
    case 108: return ok_;
    case 109: return cancel_;
    case 110: return info_;
    default: return nullptr;
    }
}

QLabel* FopenDlgWindow::label(int id) const {
    switch (id) {
    case 103: return path_;
    case 111: return first_;
    case 112: return size_;
    case 113: return why_;
    default: return nullptr;
    }
}

void FopenDlgWindow::zSetName(const QString& text, const std::string& raw) {
    shown_ = text;
    // An empty raw means that the text itself is the name, so its UTF-8 bytes are kept.
    shownRaw_ = raw.empty() ? text.toUtf8().toStdString() : raw;
    name_->setText(text);
    // setText sends no signal when the text stays the same, so the state of OK is also set here.
    ok_->setEnabled(!text.isEmpty());
}

std::string FopenDlgWindow::zTyped() const {
    const QString t = name_->text();
    // As long as the field shows what zSetName put there, the original bytes are returned, so a
    // listed file opens even if its name is not valid UTF-8. After an edit the typed text counts,
    // as UTF-8.
    return t == shown_ ? shownRaw_ : t.toUtf8().toStdString();
}

void FopenDlgWindow::zRefill() {
    // Rebuilding the lists can change their current row; with the signals blocked, zFileSelected
    // and zDirSelected do not run and overwrite the name field.
    const QSignalBlocker b1(files_), b2(dirs_);
    files_->clear();
    dirs_->clear();
    for (const std::string& f : core_.files) {
        auto* it = new QListWidgetItem(zShow(f), files_);
        it->setData(Qt::UserRole, QByteArray::fromStdString(f));
        it->setToolTip(it->text());
    }
    for (const std::string& d : core_.dirs) {
        auto* it = new QListWidgetItem(zShow(d), dirs_);
        it->setData(Qt::UserRole, QByteArray::fromStdString(d));
        it->setToolTip(it->text());
    }
    const QString path = zShow(core_.curdir);
    // The middle is cut out so that the start and the last directory stay readable; the tooltip
    // has the whole path.
    path_->setText(QFontMetrics(path_->font()).elidedText(path, Qt::ElideMiddle, path_->width()));
    path_->setToolTip(path);
}

void FopenDlgWindow::zShowWhy() { why_->setText(zShow(core_.message)); }

void FopenDlgWindow::zOk() {
    const FopenCore::Step s = core_.zOk(zTyped());
    // Runs after every step, not only a refused one: the core empties message on success, which
    // clears an older complaint from the window.
    zShowWhy();
    // An adopted wildcard or directory keeps the dialog open with new lists, and a choice closes
    // it. A refusal changes neither the lists nor the name, so the user can correct what was
    // typed.
    if (s == FopenCore::ADOPTED) {
        zRefill();
        zSetName(zShow(core_.filespec), core_.filespec);
    } else if (s == FopenCore::CHOSEN) {
        accept();
    }
}

void FopenDlgWindow::zInfo() {
    std::string first;
    unsigned long long size = 0;
    // Cleared before the call, so a refusal does not leave the data of an earlier file on view.
    first_->clear();
    size_->clear();
    const int ok = core_.zInfo(zTyped(), first, size);
    zShowWhy();
    if (!ok) return;
    first_->setText(zPreview(first));
    size_->setText(QStringLiteral("Size: %1").arg(size));
    // Must follow zShowWhy, which would replace this note with the core's empty message.
    if (first.find('\0') != std::string::npos) why_->setText(QStringLiteral("This looks like a binary file, not game text."));
}

void FopenDlgWindow::zFileSelected(int row) {
    QListWidgetItem* it = files_->item(row);
    // The row is -1 when the list loses its current entry, and item then gives nullptr.
    if (!it) return;
    zSetName(it->text(), it->data(Qt::UserRole).toByteArray().toStdString());
    // The preview and size belonged to the file chosen before.
    first_->clear();
    size_->clear();
}

void FopenDlgWindow::zDirSelected(int row) {
    QListWidgetItem* it = dirs_->item(row);
    if (!it) return;
    // The path is joined from the bytes and only then turned into text, so both forms passed to
    // zSetName describe the same name.
    const std::string text = core_.zDirSelText(it->data(Qt::UserRole).toByteArray().toStdString());
    zSetName(zShow(text), text);
}

void FopenDlgWindow::zDirEntered(int row) {
    QListWidgetItem* it = dirs_->item(row);
    if (!it) return;
    const FopenCore::Step s = core_.zEnterDir(it->data(Qt::UserRole).toByteArray().toStdString());
    zShowWhy();
    // When the directory cannot be opened, the old lists still match curdir and stay as they are.
    if (s != FopenCore::ADOPTED) return;
    zRefill();
    zSetName(zShow(core_.filespec), core_.filespec);
}

void FopenDlgWindow::zFilterChosen(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(filters))) return;
    core_.zFilter(filters[index]);
    zShowWhy();
    // Done even after a failure, because zFilter then empties the file list and the window has to
    // show that.
    zRefill();
    zSetName(zShow(core_.filespec), core_.filespec);
}

void FopenDlgWindow::zRecentChosen(int index) {
    if (index < 0) return;
    const std::string name = recent_->itemData(index).toByteArray().toStdString();
    if (core_.ocfunction != OPEN) {
        // Saving: the name is offered, OK decides.
        zSetName(recent_->itemText(index), name);
        return;
    }
    // The name goes into the field before the check, so a refused file stays there to be
    // corrected.
    zSetName(recent_->itemText(index), name);
    const FopenCore::Step s = core_.zRecent(name);
    zShowWhy();
    if (s == FopenCore::CHOSEN) accept();
}

int QtFopenDialog::zAnswer(const FopenCore& core, tagFileOpenSaveParams* fos) {
    // Both lengths are tested before the first copy, so a name that does not fit returns 0 and
    // leaves the record unchanged. A length equal to the field's size is refused too, which leaves
    // room for a final zero.
    if (!fos || core.pnameout.size() >= sizeof fos->FullNameOut || core.fnameout.size() >= sizeof fos->FileNameOut) return 0;
    zCopyField(fos->FullNameOut, core.pnameout);
    zCopyField(fos->FileNameOut, core.fnameout);
    zCopyField(fos->of.szPathName, core.pnameout);
    fos->StatusOut = static_cast<uint16_t>(core.status);
    return 1;
}

int QtFopenDialog::zRun(tagGlobalParams* lpglobal, Config* lpc, tagWhere where, tagFileOpenSaveParams* fos) {
    if (!fos) return 0;
    // The cast gives nullptr when the main window is missing or is no widget; the dialog then
    // opens without an owner and without its icon.
    QWidget* owner = lpglobal ? dynamic_cast<QWidget*>(lpglobal->hWmain) : nullptr;
    FopenDlgWindow dlg(lpglobal, lpc, where, *fos, owner);
    // exec blocks until the dialog is accepted or rejected. On Cancel the record is not written,
    // and on success the core is read while dlg still exists.
    if (dlg.exec() != QDialog::Accepted) return 0;
    return zAnswer(dlg.core(), fos);
}
