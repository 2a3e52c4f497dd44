// The painting of the square pictures and piece cursors (see boardart.h).
#include "boardart.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace boardart {

namespace {

// Piece letters in the order of the font's symbols (king, queen, rook, bishop, knight, pawn).
constexpr std::string_view pieceLetters = "KQRBNP";

// The one colour table of every square picture.
const QRgb palette[16] = {
    qRgb(0, 0, 0),       qRgb(48, 48, 48),    qRgb(80, 80, 80),    qRgb(112, 112, 112),
    qRgb(150, 150, 150), qRgb(186, 186, 186), qRgb(212, 212, 212), qRgb(236, 236, 236),
    qRgb(255, 255, 255), qRgb(96, 40, 22),    qRgb(122, 54, 30),   qRgb(146, 68, 38),
    qRgb(166, 84, 48),   qRgb(186, 104, 64),  qRgb(60, 34, 26),    qRgb(156, 120, 100),
};

// A small deterministic noise, so the textures are the same on every build.
double zNoise(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFF) / 65535.0;
}

// Light squares: a light gray with a regular stipple of darker dots.
QImage zLightSquare(int s) {
    QImage img(s, s, QImage::Format_ARGB32);
    for (int y = 0; y < s; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < s; ++x) {
            const bool dot = (y % 2 == 0) && ((x + (y % 4 == 0 ? 0 : 2)) % 4 == 0);
            row[x] = dot ? palette[5] : palette[6];
        }
    }
    return img;
}

// Dark squares: reddish-brown wood, long grain running across with a slow
// wave and a few darker streaks.
QImage zDarkSquare(int s) {
    QImage img(s, s, QImage::Format_ARGB32);
    const QRgb ramp[] = {palette[10], palette[11], palette[12], palette[13]};
    for (int y = 0; y < s; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < s; ++x) {
            const double u = x / double(s), v = y / double(s);
            const double wave = v * 4.5 + 0.35 * std::sin(u * 6.28318 * 0.9 + 1.1);
            double grain = 0.5 + 0.5 * std::sin(wave * 6.28318);
            grain = 0.8 * grain + 0.2 * zNoise(x / 4, y, 7);
            int i = static_cast<int>(grain * 3.999);
            i = std::clamp(i, 0, 3);
            // Pores: short dark flecks along the grain.
            if (zNoise(x / 3, y, 11) > 0.93) i = std::max(0, i - 2);
            row[x] = ramp[i];
        }
    }
    return img;
}

// A glyph's outline as a path, in font units of the large drawing.
QPainterPath zGlyph(const QFont& font, char32_t code) {
    QPainterPath p;
    const char32_t cs[] = {code};
    p.addText(0, 0, font, QString::fromUcs4(cs, 1));
    return p;
}

// Everything not reachable from the border: the figure with its inner areas filled.
QImage zSilhouette(const QImage& ink) {
    const int w = ink.width(), h = ink.height();
    std::vector<uint8_t> outside(static_cast<size_t>(w) * h, 0);
    std::vector<int> stack;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const size_t i = static_cast<size_t>(y) * w + x;
        if (outside[i] || qAlpha(reinterpret_cast<const QRgb*>(ink.constScanLine(y))[x]) > 127) return;
        outside[i] = 1;
        stack.push_back(static_cast<int>(i));
    };
    for (int x = 0; x < w; ++x) push(x, 0), push(x, h - 1);
    for (int y = 0; y < h; ++y) push(0, y), push(w - 1, y);
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % w, y = i / w;
        push(x + 1, y), push(x - 1, y), push(x, y + 1), push(x, y - 1);
    }
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) row[x] = outside[static_cast<size_t>(y) * w + x] ? 0u : 0xFF000000u;
    }
    return out;
}

struct Figure {
    QPainterPath outline;  // the white symbol: contour and inner lines
    QPainterPath solid;    // the black symbol
};

// Where figures stand in a square of side s (large drawing): one scale for all,
// so a pawn stays smaller than a king, on a common base line.
struct Fit {
    double scale;
    double base;
};

Fit zFit(const std::vector<Figure>& figs, int s) {
    double tallest = 0, widest = 0;
    for (const Figure& f : figs) {
        tallest = std::max(tallest, f.outline.boundingRect().height());
        widest = std::max(widest, f.outline.boundingRect().width());
    }
    const double scale = std::min(0.84 * s / tallest, 0.86 * s / widest);
    return {scale, 0.92 * s};
}

QTransform zPlace(const Figure& f, const Fit& fit, int s) {
    const QRectF b = f.outline.boundingRect();
    QTransform t;
    t.translate(s / 2.0 - (b.center().x()) * fit.scale, fit.base - b.bottom() * fit.scale);
    t.scale(fit.scale, fit.scale);
    return t;
}

// The figure's body: both symbols drawn over each other, inner areas filled.
QImage zBody(const QPainterPath& outline, const QPainterPath& solid, int big) {
    QImage ink(big, big, QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    {
        QPainter p(&ink);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(outline, Qt::black);
        p.fillPath(solid, Qt::black);
    }
    return zSilhouette(ink);
}

// The figure alone on a clear ground, at s * ss pixels.
QImage zFigure(const Figure& f, const Fit& fit, int s, int ss, bool white) {
    const int big = s * ss;
    const QTransform t = zPlace(f, fit, big);
    const QPainterPath outline = t.map(f.outline), solid = t.map(f.solid);
    const QImage body = zBody(outline, solid, big);

    QImage out(big, big, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF b = outline.boundingRect();
    QLinearGradient shade(b.topLeft(), b.bottomRight());
    if (white) {
        shade.setColorAt(0.0, QColor(255, 255, 255));
        shade.setColorAt(0.55, QColor(240, 240, 240));
        shade.setColorAt(1.0, QColor(190, 190, 190));
    } else {
        shade.setColorAt(0.0, QColor(110, 110, 110));
        shade.setColorAt(0.5, QColor(78, 78, 78));
        shade.setColorAt(1.0, QColor(50, 50, 50));
    }
    // The body: the silhouette in the figure's shades.
    QImage fill(big, big, QImage::Format_ARGB32);
    fill.fill(Qt::transparent);
    {
        QPainter q(&fill);
        q.fillRect(fill.rect(), shade);
        q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        q.drawImage(0, 0, body);
    }
    p.drawImage(0, 0, fill);
    if (white) {
        p.fillPath(outline, QColor(24, 24, 24));
    } else {
        // Inner lines of the dark figure in a lighter gray, the contour black.
        p.fillPath(outline, QColor(0, 0, 0));
        QPainterPath holes;
        holes.addRect(b);
        holes = holes.subtracted(solid);
        QImage detail(big, big, QImage::Format_ARGB32);
        detail.fill(Qt::transparent);
        {
            QPainter q(&detail);
            q.setRenderHint(QPainter::Antialiasing);
            q.fillPath(holes, QColor(170, 170, 170));
            q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            q.drawImage(0, 0, body);
        }
        p.drawImage(0, 0, detail);
        // The contour's width follows the large drawing, as it did at eight times.
        QPen pen(Qt::black, ss * 0.9);
        pen.setJoinStyle(Qt::RoundJoin);
        // The contour again, over the lighter lines.
        p.strokePath(outline.simplified(), pen);
    }
    return out;
}

// Nearest colour of the table.
int zNearest(QRgb c) {
    int best = 0;
    long bestd = -1;
    for (int i = 0; i < 16; ++i) {
        const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]), db = qBlue(c) - qBlue(palette[i]);
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestd < 0 || d < bestd) bestd = d, best = i;
    }
    return best;
}

// The colours met so far and their nearest entries of the table.
std::unordered_map<QRgb, uint8_t> nearest;

uint8_t zNearestKept(QRgb c) {
    auto [it, added] = nearest.try_emplace(c, 0);
    if (added) it->second = static_cast<uint8_t>(zNearest(c));
    return it->second;
}

// img on the table; where mask is given, only the pixels it covers are
// looked up, the others are taken from ground (img's ground already reduced).
QImage zQuantise(const QImage& img, const QImage* mask = nullptr, const QImage* ground = nullptr) {
    QImage out = ground ? ground->copy() : QImage(img.width(), img.height(), QImage::Format_Indexed8);
    if (!ground) out.setColorTable(QList<QRgb>(std::begin(palette), std::end(palette)));
    for (int y = 0; y < img.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const auto* m = mask ? reinterpret_cast<const QRgb*>(mask->constScanLine(y)) : nullptr;
        uchar* row = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            if (m && qAlpha(m[x]) == 0) continue;
            row[x] = zNearestKept(in[x]);
        }
    }
    return out;
}

// ---- the font and the figures, shared by every painting ----

std::mutex lock;
bool loaded = false;
bool failed = false;
std::vector<Figure> figs;

bool zLoad(const QString& file) {
    const QString path = file.isEmpty() ? QStringLiteral(":/boardartfont/DejaVuSans.ttf") : file;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) return false;
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(200);
    const QRawFont raw = QRawFont::fromFont(font);
    std::vector<Figure> f;
    for (int k = 0; k < 6; ++k) {
        const char32_t w = 0x2654 + k, b = 0x265A + k;
        if (!raw.supportsCharacter(w) || !raw.supportsCharacter(b)) return false;
        f.push_back({zGlyph(font, w), zGlyph(font, b)});
    }
    figs = std::move(f);
    return true;
}

bool zReady() {
    if (!loaded && !failed) {
        loaded = zLoad({});
        failed = !loaded;
    }
    return loaded;
}

// The figures of the size painted last: the 26 squares of one size need each only once.
std::map<std::tuple<int, int, bool>, QImage> figureCache;
int cachedSize = 0;

// The two textures of that size, as painted and on the table.
struct Ground {
    QImage rgb, indexed;
};
std::map<std::pair<bool, int>, Ground> groundCache;

void zKeepSize(int px) {
    if (px == cachedSize) return;
    figureCache.clear();
    groundCache.clear();
    cachedSize = px;
}

const Ground& zGroundAt(bool dark, int px) {
    zKeepSize(px);
    auto [it, added] = groundCache.try_emplace({dark, px});
    if (added) {
        it->second.rgb = dark ? zDarkSquare(px) : zLightSquare(px);
        it->second.indexed = zQuantise(it->second.rgb);
    }
    return it->second;
}

const QImage& zFigureAt(int k, bool white, int px) {
    zKeepSize(px);
    auto [it, added] = figureCache.try_emplace({k, px, white});
    if (added) {
        const int ss = zArtSupersample(px);
        const Fit fit = zFit(figs, px * ss);
        it->second = zFigure(figs[static_cast<size_t>(k)], fit, px, ss, white)
                         .scaled(px, px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return it->second;
}

}  // namespace

int zArtSupersample(int px) {
    // The pictures of 32 and 48 pixels keep the eight times of their first
    // drawing; at larger sizes twice is smooth, and four times faster.
    if (px <= 48) return 8;
    return 2;
}

void zArtForget() {
    std::lock_guard<std::mutex> g(lock);
    figureCache.clear();
    groundCache.clear();
    cachedSize = 0;
}

bool zArtLoadFont(const QString& file) {
    std::lock_guard<std::mutex> g(lock);
    loaded = zLoad(file);
    failed = !loaded;
    figureCache.clear();
    groundCache.clear();
    cachedSize = 0;
    return loaded;
}

QImage zArtSquare(char piece, bool whitePiece, bool dark, int px) {
    std::lock_guard<std::mutex> g(lock);
    if (px < 8 || !zReady()) return {};
    const Ground& ground = zGroundAt(dark, px);
    const size_t k = pieceLetters.find(piece);
    if (k == std::string_view::npos) return ground.indexed;
    // Only the figure's pixels differ from the ground.
    QImage sq = ground.rgb.copy();
    const QImage& fig = zFigureAt(static_cast<int>(k), whitePiece, px);
    QPainter(&sq).drawImage(0, 0, fig);
    return zQuantise(sq, &fig, &ground.indexed);
}

// A cursor: white figures white with a black contour, black figures black
// with a white rim so they show on dark squares too.
QImage zArtCursor(char piece, bool white, int s) {
    std::lock_guard<std::mutex> g(lock);
    const size_t k = pieceLetters.find(piece);
    if (s < 8 || k == std::string_view::npos || !zReady()) return {};
    const int ss = zArtSupersample(s <= 32 ? 32 : s), big = s * ss;
    const Fit fit = zFit(figs, big);
    const Figure& f = figs[k];
    const QTransform t = zPlace(f, fit, big);
    const QPainterPath outline = t.map(f.outline), solid = t.map(f.solid);
    const QImage body = zBody(outline, solid, big).scaled(s, s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage lines(big, big, QImage::Format_ARGB32);
    lines.fill(Qt::transparent);
    {
        QPainter p(&lines);
        p.setRenderHint(QPainter::Antialiasing);
        if (white) {
            p.fillPath(outline, Qt::black);
        } else {
            QPainterPath holes;
            holes.addRect(outline.boundingRect());
            p.fillPath(holes.subtracted(solid), Qt::black);
        }
    }
    const QImage line = lines.scaled(s, s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(s, s, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const QRgb ink1 = white ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    const QRgb ink2 = white ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x) {
            if (qAlpha(body.pixel(x, y)) < 110) continue;
            out.setPixel(x, y, qAlpha(line.pixel(x, y)) > 100 ? ink2 : ink1);
        }
    }
    // The rim: clear pixels next to the figure take the contrasting colour.
    QImage rimmed = out;
    const QRgb rim = white ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x) {
            if (qAlpha(out.pixel(x, y))) {
                if (!white) continue;
                // A white figure's own border pixels turn black: the contour.
                bool edge = false;
                for (int d = 0; d < 4 && !edge; ++d) {
                    const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                    edge = nx < 0 || ny < 0 || nx >= s || ny >= s || !qAlpha(out.pixel(nx, ny));
                }
                if (edge) rimmed.setPixel(x, y, rim);
                continue;
            }
            if (white) continue;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                if (nx >= 0 && ny >= 0 && nx < s && ny < s && qAlpha(out.pixel(nx, ny))) {
                    rimmed.setPixel(x, y, rim);
                    break;
                }
            }
        }
    }
    return rimmed;
}

}  // namespace boardart
