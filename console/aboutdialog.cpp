/*
 * Builds the about box at a fixed size, runs it modally over the main window and paints its
 * picture. The constructor lays out the labels, icon and button in dialog units, then loads the
 * picture and places the box last. ZDOABOUTDLG keeps the box on the stack and blocks in exec until
 * it is finished. The picture lives in hBitmap_, which paintEvent draws until the OK handler
 * empties it.
 */
#include "aboutdialog.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "command.h"
#include "qt/conpictures.h"
#include "uicenter.h"

namespace {

const QColor kLightGray(191, 191, 191);

// Takes dialog units of two pixels, so x 92, y 12 lands at pixel 184, 24. The text is set to black
// because the greys behind it do not follow the desktop's palette.
QLabel* zStatic(QWidget* parent, const QString& text, int x, int y, int w, int h, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(zDlgX(x), zDlgY(y), zDlgX(w), zDlgY(h));
    l->setAlignment(align);
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

}  // namespace

void UICenterDialog(QWidget* dlg) {
    if (!dlg) return;
    const QScreen* screen = dlg->screen() ? dlg->screen() : QGuiApplication::primaryScreen();
    const QSize crt = screen ? screen->size() : QSize(1024, 768);
    const QWidget* owner = dlg->parentWidget() ? dlg->parentWidget()->window() : nullptr;
    tagRECT r;
    if (owner) {
        const QRect g = owner->frameGeometry();
        // QRect::right() is left + width - 1, so the edges are computed to lie one past the frame:
        // left 100 and width 800 give 900.
        r = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    // The frame may not be known before the dialog is shown; taking the larger value in each
    // direction keeps the result from falling below the dialog's own size.
    const QSize size = dlg->frameGeometry().size().expandedTo(dlg->size());
    const tagPOINT at = zUICenterPos(owner ? &r : nullptr, {crt.width(), crt.height()}, size.width(), size.height());
    dlg->move(at.x, at.y);
}

AboutDialog::AboutDialog(tagGlobalParams* g, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint) {
    setWindowTitle(QStringLiteral("About Corvane"));
    setFixedSize(zDlgX(251), zDlgY(129));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kLightGray);
    // The pattern replaces the plain grey. The pointer is untyped and must point to a QBrush.
    if (g && g->hBrushGRAY2) pal.setBrush(QPalette::Window, *static_cast<const QBrush*>(g->hBrushGRAY2));
    setPalette(pal);
    setAutoFillBackground(true);

    // Created before the texts, since later siblings are stacked on top; created after them it
    // would hide them.
    auto* rect = new QLabel(this);   // the grey rectangle behind the texts
    rect->setGeometry(zDlgX(88), zDlgY(6), zDlgX(156), zDlgY(117));
    rect->setAutoFillBackground(true);
    QPalette rp = rect->palette();
    rp.setColor(QPalette::Window, QColor(128, 128, 128));
    rect->setPalette(rp);

    QLabel* name = zStatic(this, QStringLiteral("Chess Corvane for Windows"), 92, 12, 127, 8, Qt::AlignCenter);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    const QString version = QStringLiteral("Version %1").arg(QLatin1String(g ? g->szversion : CORVANE_VERSION));
    zStatic(this, version, 92, 24, 110, 8, Qt::AlignLeft | Qt::AlignVCenter);
    zStatic(this,
            QStringLiteral("Collections of recorded chess games in PGN, NIC, NTR and move text: "
                           "read and verify them, play them onto a board, step through their moves "
                           "in four notations and seventeen languages, look up the opening, edit the "
                           "header, convert them and save the file with a backup."),
            92, 40, 110, 78, Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);

    auto* icon = new QLabel(this);
    icon->setGeometry(zDlgX(223), zDlgY(11), zDlgX(18), zDlgY(20));
    icon->setPixmap((owner ? owner->window()->windowIcon() : windowIcon()).pixmap(32, 32));
    icon->setAlignment(Qt::AlignCenter);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(zDlgX(210), zDlgY(56), zDlgX(29), zDlgY(16));
    ok_->setDefault(true);
    // Empties the picture before closing, so hasPicture is false from then on and exec returns 0.
    connect(ok_, &QPushButton::clicked, this, [this] {
        hBitmap_ = QPixmap();
        done(0);
    });

    hBitmap_ = zConLoadBitmap("intro", devicePixelRatioF());
    // Comes after setFixedSize because the position is worked out from the size.
    UICenterDialog(this);
}

void AboutDialog::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (hBitmap_.isNull()) return;   // the box works without its picture
    QPainter p(this);
    // This offset is in pixels, not dialog units. The grey rectangle, a child that starts at pixel
    // 176, covers whatever the picture paints beneath it.
    p.drawPixmap(10, 10, hBitmap_);
}

void ZDOABOUTDLG(tagGlobalParams* global, Config*) {
    // The cast gives nullptr when hWmain is null or is no widget; the box then opens without an
    // owner.
    QWidget* owner = global ? dynamic_cast<QWidget*>(global->hWmain) : nullptr;
    AboutDialog dlg(global, owner);
    dlg.exec();
}
