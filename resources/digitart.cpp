#include "digitart.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

// Every strip is one row of ten equal glyphs, "0" to "9", built pixel by pixel: the ground of a
// glyph is a function of its pixel, and the digit is laid over it either from the coverage of a
// font outline (the larger styles) or from hand-placed pixels (the LEDs and the window's own small
// digits, where a scaled font would only blur).

namespace {

constexpr int kDigits = 10;

// The colour of one pixel of glyph `digit`, at (x, y) inside the glyph.
using GlyphPainter = std::function<QRgb(int digit, int x, int y)>;

QImage makeStrip(QSize glyph, const GlyphPainter& paint) {
    QImage strip(glyph.width() * kDigits, glyph.height(), QImage::Format_RGB32);
    for (int d = 0; d < kDigits; ++d)
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                strip.setPixel(d * glyph.width() + x, y, paint(d, x, y));
    return strip;
}

QRgb scaled(QRgb c, qreal f) {
    auto channel = [f](int x) { return std::clamp(int(std::lround(x * f)), 0, 255); };
    return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
}

// A colour ramp over 0..1, with evenly spaced stops.
QRgb ramp(std::initializer_list<QRgb> stops, qreal t) {
    const std::vector<QRgb> s(stops);
    const qreal at = std::clamp(t, 0.0, 1.0) * (s.size() - 1);
    const int i = std::min(int(at), int(s.size()) - 2);
    return mix(s[i], s[i + 1], at - i);
}

// A steady grain, the same on every run.
qreal grain(int x, int y, int salt) {
    quint32 h = quint32(x) * 73856093u ^ quint32(y) * 19349663u ^ quint32(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFF) / 65535.0;
}

// ------------------------------------------------------------------------------------------------
// Digits from a font outline

// How much of each pixel of a glyph the digit's ink covers, 0 to 1.
class Ink {
public:
    Ink() = default;
    explicit Ink(QImage coverage) : m_coverage(std::move(coverage)) {}
    qreal at(int x, int y) const {
        if (!m_coverage.valid(x, y)) return 0;
        return qAlpha(m_coverage.pixel(x, y)) / 255.0;
    }

private:
    QImage m_coverage;
};

struct FontDigits {
    QFont font;
    QRectF box;      // where the ink of "0" lands inside the glyph
    bool fillWidth;  // stretch "0" to the box's width, or keep the font's proportions
};

// One transform for all ten digits, taken from "0": the digits share their advance, so the
// narrow "1" keeps its natural place instead of being centred on its own ink.
QTransform digitTransform(const FontDigits& style) {
    QPainterPath zero;
    zero.addText(0, 0, style.font, QStringLiteral("0"));
    const QRectF ink = zero.boundingRect();
    const qreal sy = style.box.height() / ink.height();
    const qreal sx = style.fillWidth ? style.box.width() / ink.width() : sy;
    QTransform t;
    t.translate(style.box.center().x(), style.box.top());
    t.scale(sx, sy);
    t.translate(-ink.center().x(), -ink.top());
    return t;
}

std::array<Ink, kDigits> inkOf(const FontDigits& style, QSize glyph) {
    const QTransform t = digitTransform(style);
    std::array<Ink, kDigits> inks;
    for (int d = 0; d < kDigits; ++d) {
        QPainterPath path;
        path.addText(0, 0, style.font, QString::number(d));
        QImage coverage(glyph, QImage::Format_ARGB32_Premultiplied);
        coverage.fill(Qt::transparent);
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(t.map(path), Qt::white);
        p.end();
        inks[d] = Ink(coverage);
    }
    return inks;
}

QFont outlineFont(const QString& family, QFont::Weight weight) {
    QFont font(family);
    font.setPixelSize(100);  // large: the outline is scaled down to the glyph anyway
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// How lit a pixel's ink edge is: positive where the ink begins below right of it (an edge facing
// the light from the top left), negative on the far side.
qreal bevel(const Ink& ink, int x, int y) {
    return ink.at(x, y) - 0.5 * (ink.at(x - 1, y - 1) + ink.at(x, y - 1));
}

// ------------------------------------------------------------------------------------------------
// SMALL: black condensed digits on a light, slightly raised plate

QImage smallStrip() {
    const QSize glyph(11, 30);
    const auto inks =
        inkOf({outlineFont("Liberation Sans", QFont::Bold), QRectF(1.6, 5, 7.8, 20), true}, glyph);
    return makeStrip(glyph, [&](int d, int x, int y) {
        QRgb ground = ramp({qRgb(0xF6, 0xF4, 0xEC), qRgb(0xE4, 0xE0, 0xD3), qRgb(0xD2, 0xCD, 0xBE)},
                           y / 29.0);
        if (x == 0 || y == 0) ground = mix(ground, qRgb(0xFF, 0xFF, 0xFF), 0.6);
        if (x == 10 || y == 29) ground = mix(ground, qRgb(0x8A, 0x84, 0x74), 0.55);
        return mix(ground, qRgb(0x12, 0x12, 0x14), inks[d].at(x, y));
    });
}

// ------------------------------------------------------------------------------------------------
// TRAD: orange-yellow figures on the dark wheels of a mechanical counter, each in its window

// The curve of a wheel: brightest a little above the middle, falling away to the top and bottom.
qreal wheelLight(int y, int top, int bottom) {
    const qreal t = (y + 0.5 - top) / (bottom - top);
    const qreal s = std::sin(M_PI * std::clamp(t, 0.0, 1.0));
    return 0.25 + 0.75 * std::pow(s, 0.7) + 0.12 * std::exp(-std::pow((t - 0.32) / 0.1, 2));
}

QRgb tradFrame(int x, int y) {
    const QRgb lit = qRgb(0x7A, 0x70, 0x62), shade = qRgb(0x24, 0x20, 0x1C);
    if (y == 0 || x == 0) return (x == 17 || y == 23) ? qRgb(0x4A, 0x43, 0x3A) : lit;
    return shade;  // right and bottom edges
}

QImage tradStrip() {
    const QSize glyph(18, 24);
    const auto inks = inkOf(
        {outlineFont("Liberation Sans", QFont::Bold), QRectF(3.5, 4.5, 11, 15), false}, glyph);
    return makeStrip(glyph, [&](int d, int x, int y) {
        if (x == 0 || y == 0 || x == 17 || y == 23) return tradFrame(x, y);
        // The wheel sits in a slot: a pixel of deep shadow inside the frame on every side.
        if (x == 1 || y == 1 || x == 16 || y == 22) return qRgb(0x08, 0x07, 0x06);
        const qreal light = wheelLight(y, 2, 22);
        const QRgb wheel = scaled(qRgb(0x3A, 0x35, 0x2E), light);
        const QRgb figure =
            scaled(ramp({qRgb(0xFF, 0xE0, 0x5A), qRgb(0xFF, 0xB4, 0x22), qRgb(0xF0, 0x80, 0x10)},
                        (y - 5) / 14.0),
                   std::min(1.0, light));
        return mix(wheel, figure, inks[d].at(x, y));
    });
}

// ------------------------------------------------------------------------------------------------
// TYPO: typewriter figures struck in black ink on white paper

QImage typoStrip() {
    const QSize glyph(21, 27);
    const auto inks =
        inkOf({outlineFont("Liberation Mono", QFont::Bold), QRectF(3, 4, 15, 19), false}, glyph);
    return makeStrip(glyph, [&](int d, int x, int y) {
        // A struck key never inks evenly: a little lighter here and there, the same every time.
        const qreal strike = 0.9 + 0.1 * grain(x, y, d);
        return mix(qRgb(0xFF, 0xFF, 0xFF), qRgb(0x16, 0x16, 0x1C), inks[d].at(x, y) * strike);
    });
}

// ------------------------------------------------------------------------------------------------
// GOLD: serif figures in polished gold on black

QImage goldStrip() {
    const QSize glyph(18, 30);
    const auto inks =
        inkOf({outlineFont("Liberation Serif", QFont::Bold), QRectF(3, 5, 12, 20), false}, glyph);
    return makeStrip(glyph, [&](int d, int x, int y) {
        const Ink& ink = inks[d];
        const qreal a = ink.at(x, y);
        if (a <= 0) return qRgb(0, 0, 0);
        QRgb gold = ramp({qRgb(0xFF, 0xF4, 0xB8), qRgb(0xF2, 0xC8, 0x48), qRgb(0xFF, 0xE2, 0x78),
                          qRgb(0xC8, 0x8C, 0x1C), qRgb(0x7A, 0x4E, 0x0C)},
                         (y - 5) / 20.0);
        const qreal edge = bevel(ink, x, y);
        if (edge > 0) gold = mix(gold, qRgb(0xFF, 0xFC, 0xE8), 0.7 * edge);
        if (edge < 0) gold = mix(gold, qRgb(0x5A, 0x34, 0x06), -0.5 * edge);
        return mix(qRgb(0, 0, 0), gold, a);
    });
}

// ------------------------------------------------------------------------------------------------
// REDLED, GREENLED: seven segments, the unlit ones glowing faintly

enum Segment { segA = 1, segB = 2, segC = 4, segD = 8, segE = 16, segF = 32, segG = 64 };

constexpr std::array<int, kDigits> kSegments = {
    segA | segB | segC | segD | segE | segF,
    segB | segC,
    segA | segB | segD | segE | segG,
    segA | segB | segC | segD | segG,
    segB | segC | segF | segG,
    segA | segC | segD | segF | segG,
    segA | segC | segD | segE | segF | segG,
    segA | segB | segC,
    segA | segB | segC | segD | segE | segF | segG,
    segA | segB | segC | segD | segF | segG,
};

// Which segment covers a pixel of the 13 x 23 glyph (0 for none), and whether the pixel lies on
// the segment's middle line. Segments are three pixels thick with pointed ends, one pixel of
// black between neighbours.
struct SegmentHit {
    int segment = 0;
    bool core = false;
};

SegmentHit segmentAt(int x, int y) {
    constexpr int left = 2, right = 10, top = 2, middle = 11, bottom = 20;
    auto across = [&](int row, Segment s) -> SegmentHit {
        const int dy = std::abs(y - row);
        if (dy <= 1 && std::abs(x - (left + right) / 2) + dy <= 3) return {s, dy == 0};
        return {};
    };
    auto down = [&](int col, int from, int to, Segment s) -> SegmentHit {
        const int dx = std::abs(x - col);
        if (dx <= 1 && std::abs(2 * y - (from + to)) + 2 * dx <= 6) return {s, dx == 0};
        return {};
    };
    for (const SegmentHit& hit :
         {across(top, segA), down(right, top, middle, segB), down(right, middle, bottom, segC),
          across(bottom, segD), down(left, middle, bottom, segE), down(left, top, middle, segF),
          across(middle, segG)})
        if (hit.segment) return hit;
    return {};
}

struct LedColours {
    QRgb litCore, litEdge, darkCore, darkEdge;
};

QImage ledStrip(const LedColours& c) {
    return makeStrip(QSize(13, 23), [&](int d, int x, int y) {
        const SegmentHit hit = segmentAt(x, y);
        if (hit.segment) {
            if (kSegments[d] & hit.segment) return hit.core ? c.litCore : c.litEdge;
            return hit.core ? c.darkCore : c.darkEdge;
        }
        return qRgb(0, 0, 0);
    });
}

// ------------------------------------------------------------------------------------------------
// COUNTER_DIGITS: the main window's 9 x 13 digits, placed by hand on a 7 x 11 grid

constexpr int kFontW = 7, kFontH = 11;

using PixelDigit = std::array<const char*, kFontH>;

constexpr std::array<PixelDigit, kDigits> kPixelFont = {{
    {".#####.", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##",
     "##...##", "##...##", ".#####."},
    {"...##..", "..###..", ".####..", "...##..", "...##..", "...##..", "...##..", "...##..",
     "...##..", "...##..", ".######"},
    {".#####.", "##...##", ".....##", ".....##", "....##.", "...##..", "..##...", ".##....",
     "##.....", "##.....", "#######"},
    {".#####.", "##...##", ".....##", ".....##", ".....##", "..####.", ".....##", ".....##",
     ".....##", "##...##", ".#####."},
    {"....##.", "...###.", "..####.", ".##.##.", "##..##.", "##..##.", "#######", "....##.",
     "....##.", "....##.", "....##."},
    {"#######", "##.....", "##.....", "##.....", "######.", ".....##", ".....##", ".....##",
     ".....##", "##...##", ".#####."},
    {"..####.", ".##....", "##.....", "##.....", "######.", "##...##", "##...##", "##...##",
     "##...##", "##...##", ".#####."},
    {"#######", ".....##", ".....##", "....##.", "....##.", "...##..", "...##..", "..##...",
     "..##...", "..##...", "..##..."},
    {".#####.", "##...##", "##...##", "##...##", ".#####.", "##...##", "##...##", "##...##",
     "##...##", "##...##", ".#####."},
    {".#####.", "##...##", "##...##", "##...##", "##...##", "##...##", ".######", ".....##",
     ".....##", "....##.", ".####.."},
}};

bool pixelInk(int digit, int x, int y) {
    if (x < 0 || y < 0 || x >= kFontW || y >= kFontH) return false;
    return kPixelFont[digit][y][x] == '#';
}

QImage counterDigitsStrip() {
    // White in the middle rows, cooling to a pale blue-grey towards the top and bottom edges.
    constexpr std::array<QRgb, kFontH> shade = {
        qRgb(0x9C, 0xAC, 0xC4), qRgb(0xC4, 0xCF, 0xE0), qRgb(0xE6, 0xEC, 0xF4),
        qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
        qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xE6, 0xEC, 0xF4),
        qRgb(0xC4, 0xCF, 0xE0), qRgb(0x9C, 0xAC, 0xC4)};
    return makeStrip(QSize(9, 13), [&](int d, int x, int y) {
        if (pixelInk(d, x - 1, y - 1)) return shade[y - 1];
        // The dot screen: odd columns of even rows, so that the gap between two glyphs of the
        // odd width 9 widens by one pixel rather than doubling a column of dots.
        if (y % 2 == 0 && x % 2 == 1) return qRgb(0x1E, 0x27, 0x40);
        return qRgb(0, 0, 0);
    });
}

}  // namespace

std::vector<NamedImage> makeDigitStrips() {
    const LedColours red = {qRgb(0xFF, 0x52, 0x38), qRgb(0xD8, 0x1A, 0x0C), qRgb(0x38, 0x0C, 0x08),
                            qRgb(0x28, 0x07, 0x05)};
    const LedColours green = {qRgb(0x7C, 0xFF, 0x66), qRgb(0x1C, 0xC8, 0x2A),
                              qRgb(0x0C, 0x34, 0x0E), qRgb(0x07, 0x25, 0x08)};
    return {
        {QStringLiteral("SMALL"), smallStrip()},
        {QStringLiteral("TRAD"), tradStrip()},
        {QStringLiteral("TYPO"), typoStrip()},
        {QStringLiteral("GOLD"), goldStrip()},
        {QStringLiteral("REDLED"), ledStrip(red)},
        {QStringLiteral("GREENLED"), ledStrip(green)},
        {QStringLiteral("COUNTER_DIGITS"), counterDigitsStrip()},
    };
}
