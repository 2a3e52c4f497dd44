/*
 * Answers an open or save-as request with the platform's dialog and copies the chosen name into
 * the request's output fields. A return of 0 means that nothing was chosen or the name was too
 * long, and the output fields are then untouched.
 */
#include "qtfiledialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "fixedstr.h"

int QtFileDialog::zRun(tagGlobalParams*, Config*, tagWhere, tagFileOpenSaveParams* fos) {
    if (!fos) return 0;
    // FileSpecIn is a directory followed by a wildcard; the dialog starts there.
    const QString spec = QString::fromUtf8(fos->FileSpecIn);
    const qsizetype slash = spec.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash >= 0 ? spec.left(slash + 1) : QString();
    const QString filters = QStringLiteral("Game files (*.pgn *.nic *.ntr *.txt *.PGN *.NIC *.NTR *.TXT);;All files (*)");
    QString name;
    if (fos->ocfunction == SAVEAS) {
        // The store asks about overwriting itself.
        name = QFileDialog::getSaveFileName(owner_, QStringLiteral("Save As"), dir, filters, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    } else {
        name = QFileDialog::getOpenFileName(owner_, QStringLiteral("Open"), dir, filters);
    }
    if (name.isEmpty()) return 0;
    const QByteArray bytes = name.toUtf8();
    // The length is counted in UTF-8 bytes, and >= leaves room for the closing zero.
    if (static_cast<std::size_t>(bytes.size()) >= sizeof fos->FullNameOut) return 0;
    const QFileInfo info(name);
    zCopyField(fos->FullNameOut, bytes.constData());
    zCopyField(fos->FileNameOut, info.fileName().toUtf8().constData());
    fos->StatusOut = info.exists() ? 1 : 0;
    return 1;
}
