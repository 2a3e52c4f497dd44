#include "board/qt/boardpictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QResource>
#include <array>
#include <cmath>
#include <list>
#include <utility>

#include "boardart.h"

#include "board/boarddraw.h"
#include "host.h"

namespace {

const QString mapRoot = QStringLiteral("/boardart");

std::string artpath;           // empty: next to the program
QString registered;            // the file registered now, empty when none
std::array<QImage, NSQPICTURES> hSQ;
int loadedSize = 0;
double loadedScale = 1.0;
std::array<QImage, 12> builtinCursors;  // by 2 * (piece - 1) + (white ? 0 : 1)
std::array<QImage, 12> hCursors;        // those in use
int cursorPixels = 0;                   // device pixels of the painted cursors, 0 for the built-in ones

// Painted sets by device pixels, the last used first: going back and forth
// between sizes (a splitter dragged, a window maximised) paints nothing twice.
constexpr std::size_t KEPTSETS = 6;
std::list<std::pair<int, std::array<QImage, NSQPICTURES>>> painted;

const char* const cursorNames[12] = {"cpawnw",   "cpawnb",   "crookw",   "crookb",  "cknightw", "cknightb",
                                     "cbishopw", "cbishopb", "cqueenw",  "cqueenb", "ckingw",   "ckingb"};

uint32_t zBig32(const QByteArray& b, int at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8) | static_cast<uint8_t>(b[at + 3]);
}

// Qt takes a resource file on the word of its first bytes; a file cut short
// or overwritten would have it read past the end. Its header must fit the file.
bool zLooksWhole(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 size = f.size();
    const QByteArray head = f.read(20);
    if (head.size() < 20 || !head.startsWith("qres")) return false;
    const uint32_t version = zBig32(head, 4);
    if (version < 1 || version > 3) return false;
    for (int at : {8, 12, 16}) {
        const uint32_t offset = zBig32(head, at);
        if (offset < 20 || offset >= size) return false;
    }
    return true;
}

}  // namespace

void zSetBoardArtPath(const std::string& path) { artpath = path; }

std::string zBoardArtPath() {
    if (!artpath.empty()) return artpath;
    // Next to the program in a build tree; in share/corvane beside bin/ once installed.
    const QString dir = QCoreApplication::applicationDirPath();
    const QString beside = dir + QStringLiteral("/boardart.rcc");
    if (QFile::exists(beside)) return beside.toStdString();
    return QDir::cleanPath(dir + QStringLiteral("/../share/corvane/boardart.rcc")).toStdString();
}

int zOpenBoardArt() {
    const QString path = QString::fromStdString(zBoardArtPath());
    if (!registered.isEmpty() && registered == path) return 1;
    if (!registered.isEmpty()) QResource::unregisterResource(registered, mapRoot);
    registered.clear();
    if (!zLooksWhole(path) || !QResource::registerResource(path, mapRoot)) {
        platform::host().beep();
        platform::host().messageBox("BOARDART.RCC", "failed to open", platform::MB_OK);
        return 0;
    }
    registered = path;
    return 1;
}

int zDevicePixels(int size, double scale) { return static_cast<int>(std::ceil(size * scale - 1e-9)); }

namespace {

// The picture of index painted at px device pixels; the name tells what it shows.
QImage zPaint(int index, int px) {
    const char* name = sqnames[index];
    const char piece = static_cast<char>(name[0] - 'a' + 'A');
    const bool dark = name[3] == 'w';
    const bool whitePiece = name[0] != 's' && name[5] == 'w';
    // Kept ready to be copied: no conversion on every paint.
    return boardart::zArtSquare(piece, whitePiece, dark, px).convertToFormat(QImage::Format_RGB32);
}

const std::array<QImage, NSQPICTURES>& zPainted(int px) {
    for (auto it = painted.begin(); it != painted.end(); ++it) {
        if (it->first == px) {
            painted.splice(painted.begin(), painted, it);
            return painted.front().second;
        }
    }
    std::array<QImage, NSQPICTURES> set;
    for (int i = 0; i < NSQPICTURES; ++i) set[static_cast<size_t>(i)] = zPaint(i, px);
    painted.emplace_front(px, std::move(set));
    if (painted.size() > KEPTSETS) painted.pop_back();
    return painted.front().second;
}

}  // namespace

int zGetBoardBitmaps(int size, int /*style*/, double scale) {
    for (QImage& p : hSQ) p = QImage();
    loadedSize = size;
    loadedScale = scale > 0 ? scale : 1.0;
    if (loadedScale != 1.0 || (size != 32 && size != 48)) {
        hSQ = zPainted(zDevicePixels(size, loadedScale));
        return 1;
    }
    if (!zOpenBoardArt()) return 0;
    // Names are matched without regard to case.
    QHash<QString, QString> byName;
    const QDir dir(QStringLiteral(":") + mapRoot);
    for (const QString& entry : dir.entryList(QDir::Files)) byName.insert(entry.toUpper(), dir.filePath(entry));
    for (int i = 0; i < NSQPICTURES; ++i) {
        char name[SQNAMELEN];
        zSquareName(i, size, name);
        const QString file = byName.value(QString::fromLatin1(name).toUpper());
        // A picture that is missing or cannot be read stays empty: its square is not drawn.
        hSQ[static_cast<size_t>(i)] = file.isEmpty() ? QImage() : QImage(file);
    }
    return 1;
}

void zFreeBoardBitmaps() {
    for (QImage& p : hSQ) p = QImage();
    if (!registered.isEmpty()) QResource::unregisterResource(registered, mapRoot);
    registered.clear();
}

int zBoardPictureSize() { return loadedSize; }
double zBoardPictureScale() { return loadedScale; }

const QImage* zSquareImage(int index) {
    if (index < 0 || index >= NSQPICTURES) return nullptr;
    const QImage& p = hSQ[static_cast<size_t>(index)];
    return p.isNull() ? nullptr : &p;
}

int zLoadCursors() {
    int all = 1;
    for (int i = 0; i < 12; ++i) {
        builtinCursors[static_cast<size_t>(i)] =
            QImage(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(cursorNames[i])));
        if (builtinCursors[static_cast<size_t>(i)].isNull()) all = 0;
    }
    hCursors = builtinCursors;
    cursorPixels = 0;
    if (!all) platform::host().messageBox("failed to get some cursors", "", platform::MB_OK);
    return all;
}

void zDeleteCursors() {
    for (QImage& c : builtinCursors) c = QImage();
    for (QImage& c : hCursors) c = QImage();
    cursorPixels = 0;
}

void zCursorsFor(int size, double scale) {
    if (scale <= 0) scale = 1.0;
    if (scale == 1.0 && size <= 48) {
        hCursors = builtinCursors;
        cursorPixels = 0;
        return;
    }
    const int logical = std::max(32, size * 2 / 3);
    const int px = zDevicePixels(logical, scale);
    if (px == cursorPixels) return;
    cursorPixels = px;
    for (int i = 0; i < 12; ++i) {
        // cursorNames: pawn, rook, knight, bishop, queen, king, white before black.
        const char piece = "PRNBQK"[i / 2];
        QImage c = boardart::zArtCursor(piece, i % 2 == 0, px);
        c.setDevicePixelRatio(static_cast<qreal>(px) / logical);
        hCursors[static_cast<size_t>(i)] = c;
    }
}

const QImage* zCursorImage(int code) {
    if (code == 0 || code < -6 || code > 6) return nullptr;
    const int i = 2 * ((code > 0 ? code : -code) - 1) + (code > 0 ? 0 : 1);
    const QImage& c = hCursors[static_cast<size_t>(i)];
    return c.isNull() ? nullptr : &c;
}
