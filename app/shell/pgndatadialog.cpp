/*
 * Shows the header texts of a record in eight line edits and writes them back on OK. The
 * constructor fills the fields through zPGNdataFill and settles one encoding for them all; zOk
 * encodes the fields again, hands them to zPGNdataTake, posts the view command and closes the
 * dialog. Cancel only rejects, so the record stays untouched.
 */
#include "shell/pgndatadialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "aboutdialog.h"
#include "command.h"
#include "commands.h"
#include "store/gfile.h"
#include "qt/paneparts.h"
#include "qt/textcodec.h"

namespace {

// The labels' and fields' places in dialog units.
constexpr int LABELX = 9, LABELW = 28, FIELDX = 41, FIELDW = 115, FIELDH = 12, ROWH = 12;

}  // namespace

PGNdataDialog::PGNdataDialog(tagGlobalParams* g, Normal* record, QWidget* owner)
    : QDialog(owner), global_(g), record_(record) {
    setWindowTitle(QStringLiteral("Edit the game header"));
    setFixedSize(zDlgX(198), zDlgY(106));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(191, 191, 191));
    if (g) pal.setBrush(QPalette::Window, zGrayBrush(*g));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    std::string texts[NPGNFIELDS];
    // Without a record the fields start empty, and zOk stores nothing.
    if (record_) zPGNdataFill(*record_, texts);
    std::string all;
    for (const std::string& t : texts) all += t;
    // Detected over the eight texts joined, so one encoding holds for the whole header.
    utf8_ = platform::zDetectEncoding(all) == platform::TextEncoding::Utf8;
    const platform::TextEncoding enc = utf8_ ? platform::TextEncoding::Utf8 : platform::TextEncoding::Windows1252;

    for (int i = 0; i < NPGNFIELDS; ++i) {
        const int y = 5 + ROWH * i;
        auto* label = new QLabel(QString::fromLatin1(pgnFields[i].label), this);
        label->setGeometry(zDlgX(LABELX), zDlgY(y + 2), zDlgX(LABELW + 4), zDlgY(8));
        label->setTextFormat(Qt::PlainText);
        fields_[i] = new QLineEdit(platform::zDecodeBytes(texts[i], enc), this);
        fields_[i]->setGeometry(zDlgX(FIELDX), zDlgY(y), zDlgX(FIELDW), zDlgY(FIELDH));
        fields_[i]->setCursorPosition(0);
    }
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(zDlgX(163), zDlgY(29), zDlgX(29), zDlgY(14));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(zDlgX(163), zDlgY(53), zDlgX(29), zDlgY(14));
    connect(ok_, &QPushButton::clicked, this, [this] { zOk(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    UICenterDialog(this);
}

QLineEdit* PGNdataDialog::field(int id) const {
    return id >= 101 && id < 101 + NPGNFIELDS ? fields_[id - 101] : nullptr;
}

QPushButton* PGNdataDialog::button(int id) const { return id == 120 ? ok_ : id == 121 ? cancel_ : nullptr; }

void PGNdataDialog::zOk() {
    std::string texts[NPGNFIELDS];
    // A header that was UTF-8 skips the trial and stays UTF-8. Otherwise each field must survive
    // the way to Windows-1252 and back unchanged, and the first that does not ends the loop.
    bool fits = !utf8_;
    for (int i = 0; i < NPGNFIELDS && fits; ++i) {
        texts[i] = platform::zEncodeText(fields_[i]->text(), platform::TextEncoding::Windows1252);
        fits = platform::zDecodeBytes(texts[i], platform::TextEncoding::Windows1252) == fields_[i]->text();
    }
    // A character Windows-1252 cannot hold makes the header UTF-8 rather than a "?".
    const bool utf8 = !fits;
    if (utf8) {
        // All eight are encoded again, since the earlier ones already hold Windows-1252 bytes.
        for (int i = 0; i < NPGNFIELDS; ++i) texts[i] = fields_[i]->text().toUtf8().toStdString();
    }
    if (record_) zPGNdataTake(*record_, texts, utf8);
    // Comes after the record is changed, so the view asked for can show the new header.
    platform::zPostCommand(global_ ? global_->hWmain : nullptr, CMD_VIEW, 1);
    accept();
}

void zDoPGNdataDlg(tagGlobalParams* g) {
    // Works directly on the global record, without a copy. The owner is null when the main window
    // is no QWidget.
    PGNdataDialog dlg(g, &normal, g ? dynamic_cast<QWidget*>(g->hWmain) : nullptr);
    dlg.exec();
}
