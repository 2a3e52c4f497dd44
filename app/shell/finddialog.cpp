/*
 * Builds the search form from a tagFindRequest and reads it back into one. OK runs zFindCriteria
 * over the fields and accepts only when it finds no fault, so a caller that gets 1 from zDoFindDlg
 * holds a request that passed the check.
 */
#include "shell/finddialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "aboutdialog.h"
#include "command.h"
#include "host.h"
#include "store/gfile.h"

namespace {

// Where each field stands: row and column pair of the grid.
struct tagPlace {
    int row, col;
};
// Indexed by field number, so the order must follow that of tagFindRequest. The column is the
// label's and the edit field takes the next one: field 6 has its label at row 0, column 2 and its
// edit at column 3. Row 2 and row 5 of the right half stay free for the result box and the
// position check box.
constexpr tagPlace Places[tagFindRequest::NFIELDS] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                                      {5, 0}, {0, 2}, {1, 2}, {3, 2}, {4, 2}};

}  // namespace

FindDialog::FindDialog(tagGlobalParams*, const tagFindRequest& request, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Find games"));
    auto* grid = new QGridLayout(this);
    for (int f = 0; f < tagFindRequest::NFIELDS; ++f) {
        auto* label = new QLabel(QString::fromLatin1(zFindFieldLabel(f)), this);
        fields_[f] = new QLineEdit(QString::fromUtf8(request.text[f].c_str()), this);
        label->setBuddy(fields_[f]);
        grid->addWidget(label, Places[f].row, Places[f].col);
        grid->addWidget(fields_[f], Places[f].row, Places[f].col + 1);
    }
    fields_[tagFindRequest::DATEFROM]->setPlaceholderText(QStringLiteral("1970 or 1970.06.30"));
    fields_[tagFindRequest::ECOFROM]->setPlaceholderText(QStringLiteral("B20"));
    fields_[tagFindRequest::ECOTO]->setPlaceholderText(QStringLiteral("B99"));
    result_ = new QComboBox(this);
    for (const std::string& name : zFindResultNames()) result_->addItem(QString::fromLatin1(name.c_str()));
    // The result is kept as an index into zFindResultNames, so the box must list the names in that
    // order, with 0 for "any".
    result_->setCurrentIndex(request.result);
    auto* resultLabel = new QLabel(QStringLiteral("Result"), this);
    resultLabel->setBuddy(result_);
    grid->addWidget(resultLabel, 2, 2);
    grid->addWidget(result_, 2, 3);
    position_ = new QCheckBox(QStringLiteral("Reaches the position on the board"), this);
    position_->setChecked(request.position);
    grid->addWidget(position_, 5, 2, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    grid->addWidget(buttons, 6, 0, 1, 4);
    // Goes to zOk and not straight to accept, so that a faulty field can keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { zOk(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UICenterDialog(this);
}

// Texts are trimmed, so a field of blanks counts as empty.
tagFindRequest FindDialog::zRequest() const {
    tagFindRequest r;
    for (int f = 0; f < tagFindRequest::NFIELDS; ++f) r.text[f] = fields_[f]->text().trimmed().toUtf8().toStdString();
    r.result = result_->currentIndex();
    r.position = position_->isChecked();
    return r;
}

void FindDialog::zOk() {
    // Filled only for the check and then dropped; the caller gets the request, not the criteria.
    FindCriteria f;
    int field = -1;
    const std::string why = zFindCriteria(zRequest(), f, field);
    if (why.empty()) {
        accept();
        return;
    }
    // The dialog stays, with the field to correct selected.
    std::string text = why;
    // Capitalises a plain ASCII letter only; why is not empty here, so there is a first character.
    text[0] = static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
    platform::host().messageBox(text + ".", zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    // The local field hides the method of that name, hence this->; a number out of range gives
    // null and no field is selected.
    if (QLineEdit* e = this->field(field)) {
        e->setFocus();
        e->selectAll();
    }
}

// On Cancel the caller's request stays as it was.
int zDoFindDlg(tagGlobalParams* g, tagFindRequest& request) {
    FindDialog dialog(g, request, dynamic_cast<QWidget*>(g ? g->hWmain : nullptr));
    if (dialog.exec() != QDialog::Accepted) return 0;
    request = dialog.zRequest();
    return 1;
}
