// The control strip of the play list.
#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

#include "playlist.h"
#include "plistwindow.h"
#include "qt/paneparts.h"

using namespace scoresheet;

namespace {

// The children are placed from this width, while the strip itself takes its size from Wplcon, so
// the two have to agree.
constexpr int W = 190;

}  // namespace

// The lists and radio buttons must exist before zShowSettings, which looks them up by id. The
// choices are wired to activated and idClicked, which Qt emits for the user's actions and not for
// a selection made in code, so opening the strip sends no command.
PlconWindow::PlconWindow(const tagGlobalParams& g, const tagWhere& Wplcon, Config* config, QWidget* parent)
    : QWidget(parent) {
    setGeometry(zRect(Wplcon));
    zUseGrayBackground(this, g);
    const QFont& font = zLabelFont(g);
    // Gaps that spread the children over the width: s is 23, t 15 and u 21. The two small lists
    // thus start at 23 and 106, and the language list runs from 15 to 175.
    const int s = (W - 120) / 3, t = (W - 160) / 2, u = (W - 148) / 2;
    auto label = [&](const char* text, int x, int y, int w, int h) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(font);
        l->setGeometry(x, y, w, h);
    };
    label("Play List and Export Controls", 4, 6, W - 8, 18);
    label("Notation", s, 28, 60, 16);
    label("Format", 2 * s + 60, 28, 60, 16);
    label("Language", t, 74, 160, 16);

    auto combo = [&](int id, int x, int y, int w) {
        auto* c = new QComboBox(this);
        c->setGeometry(x, y, w, 22);
        lists_[id] = c;
        return c;
    };
    QComboBox* notation = combo(ID_NOTATION, s, 44, 60);
    // The position of an entry is the index zConNotation receives and zConNotationIndex returns,
    // so the order of the array matters.
    for (const char* n : notations) notation->addItem(QString::fromLatin1(n));
    connect(notation, &QComboBox::activated, this, [](int i) { zConNotation(i); });

    QComboBox* format = combo(ID_FORMAT, 2 * s + 60, 44, 60);
    for (const char* f : formats) format->addItem(QString::fromLatin1(f));
    // The format is not read from the settings: the strip opens on Input, and zShowSettings leaves
    // this list alone.
    format->setCurrentIndex(0);
    connect(format, &QComboBox::activated, this, [](int i) { zConFormat(i); });

    QComboBox* lang = combo(ID_LANG, t, 90, 160);
    for (const char* l : langs) lang->addItem(QString::fromLatin1(l));
    lang->setMaxVisibleItems(5);
    connect(lang, &QComboBox::activated, this, [](int i) { zConLang(i); });

    group_ = new QButtonGroup(this);
    const std::pair<int, const char*> radios[] = {{ID_HORZ, "Horz Run"}, {ID_COL, "Columnar"}};
    // Wider than the old 74 pixels: the bold label font with the indicator needs it.
    const int xs[] = {u - 14, 2 * u + 56};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(radios[i].second), this);
        r->setFont(font);
        r->setGeometry(xs[i], 120, 84, 18);
        r->setFocusPolicy(Qt::NoFocus);
        group_->addButton(r, radios[i].first);
        radios_[radios[i].first] = r;
    }
    zShowSettings(config);
    connect(group_, &QButtonGroup::idClicked, this, [](int id) { zConLayout(id == ID_COL); });
}

// A null config selects the first notation and, with index -1, no language. The layout comes from
// COLUMNAR, not from config.
void PlconWindow::zShowSettings(const Config* config) {
    // Selected without a signal: the choices are made already.
    for (const auto& [id, index] : {std::pair{ID_NOTATION, zConNotationIndex(config)}, std::pair{ID_LANG, zConLangIndex(config)}}) {
        QComboBox* c = list(id);
        const QSignalBlocker block(c);
        c->setCurrentIndex(index);
    }
    const QSignalBlocker block(group_);
    radios_[COLUMNAR ? ID_COL : ID_HORZ]->setChecked(true);
}

QComboBox* PlconWindow::list(int id) const {
    auto it = lists_.find(id);
    return it == lists_.end() ? nullptr : it->second;
}

QRadioButton* PlconWindow::radio(int id) const {
    auto it = radios_.find(id);
    return it == radios_.end() ? nullptr : it->second;
}

void PlconWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    zDrawRaised(p, rect());
    zDrawSunken(p, rect().adjusted(3, 3, -4, -4));
}

void PlconWindow::mousePressEvent(QMouseEvent* e) {
    // A button passes a right click on: it is the button's, not the strip's.
    if (qobject_cast<QAbstractButton*>(childAt(e->position().toPoint()))) return;
    // zPlistConOn toggles, and a strip that receives a click is open, so this closes it.
    if (e->button() == Qt::RightButton) scoresheet::playlist.zPlistConOn();
}
