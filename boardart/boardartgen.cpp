// boardartgen: paints the board's square pictures and the piece cursors.
//
//     boardartgen FONTFILE OUTDIR
//
// Writes OUTDIR/squares/<NAME>.bmp (the 52 square pictures, 4 bits a pixel
// on one 16-colour table) with OUTDIR/boardart.qrc that lists them under their
// names, and OUTDIR/cursors/<name>.png (the 12 piece cursors, 32 by 32, black,
// white and clear only). The painting itself is the board art library's.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "boardart.h"

namespace {

const char* const cursorNames[] = {"king", "queen", "rook", "bishop", "knight", "pawn"};

bool zWrite(const QImage& img, const QString& path, const char* format) {
    if (img.isNull() || !img.save(path, format)) {
        std::fprintf(stderr, "boardartgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: boardartgen FONTFILE OUTDIR\n");
        return 2;
    }
    if (!boardart::zArtLoadFont(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "boardartgen: cannot read the chess figures of the font %s (Debian package fonts-dejavu-core)\n",
                     argv[1]);
        return 1;
    }

    const QDir out(QString::fromLocal8Bit(argv[2]));
    out.mkpath(QStringLiteral("squares"));
    out.mkpath(QStringLiteral("cursors"));

    QString qrc = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
    auto add = [&](const QString& name, const QImage& img) {
        if (!zWrite(img, out.filePath(QStringLiteral("squares/%1.bmp").arg(name)), "BMP")) return false;
        qrc += QStringLiteral("    <file alias=\"%1\">squares/%1.bmp</file>\n").arg(name);
        return true;
    };
    // Pieces in name order (B K N P Q R), then the empty squares.
    for (const char* c = "BKNPQR"; *c; ++c) {
        for (int s : {32, 48}) {
            for (int art = 0; art < 2; ++art) {
                for (bool whitePiece : {false, true}) {
                    const QString name = QStringLiteral("%1%2%3%4%5")
                                             .arg(QLatin1Char(*c))
                                             .arg(s)
                                             .arg(art == 0 ? "G1" : "WD")
                                             .arg(whitePiece ? 'W' : 'B')
                                             .arg(art == 0 ? 'W' : 'B');
                    if (!add(name, boardart::zArtSquare(*c, whitePiece, art == 1, s))) return 1;
                }
            }
        }
    }
    for (int s : {32, 48}) {
        if (!add(QStringLiteral("S%1G1").arg(s), boardart::zArtSquare('S', false, false, s))) return 1;
        if (!add(QStringLiteral("S%1WD").arg(s), boardart::zArtSquare('S', false, true, s))) return 1;
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");

    for (int k = 0; k < 6; ++k) {
        for (bool white : {true, false}) {
            const QString name = QStringLiteral("c%1%2").arg(QLatin1String(cursorNames[k])).arg(white ? 'w' : 'b');
            if (!zWrite(boardart::zArtCursor("KQRBNP"[k], white, 32),
                        out.filePath(QStringLiteral("cursors/%1.png").arg(name)), "PNG"))
                return 1;
        }
    }

    QFile f(out.filePath(QStringLiteral("boardart.qrc")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "boardartgen: cannot write boardart.qrc\n");
        return 1;
    }
    return 0;
}
