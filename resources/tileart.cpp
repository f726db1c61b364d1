#include "tileart.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QVector2D>
#include <QVector3D>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

#include "tilesetnames.h"

// Every tile is painted pixel by pixel at its real size: each pixel centre asks a shape whether it
// is inside and a surface which way it faces, the light turns that into a tone, and the tone is
// walked down a short colour ramp in clean bands. Silhouettes are binary, so the game's mask and
// the picture always agree to the pixel.

QRgb mix(QRgb a, QRgb b, qreal t) {
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

namespace {

constexpr int kTile = 16;

// ------------------------------------------------------------------------------------------------
// Light and colour

// From the top left and in front; a little more from the top than from the left, so that the top
// and left faces of a pyramid still tell apart.
const QVector3D kLight = QVector3D(-0.4f, -0.7f, 0.6f).normalized();
const QVector3D kHalfway = (kLight + QVector3D(0, 0, 1)).normalized();

QRgb opaque(QRgb c) {
    return qRgb(qRed(c), qGreen(c), qBlue(c));
}

// A silhouette colour and a ramp from deep shadow to glint. None of them is pure black: black is
// what the game treats as "nothing here".
struct Paint {
    QRgb rim, dark, base, light, glint;
    QRgb at(qreal tone) const;
};

// Few bands: shading lands in flat steps the way it would be placed by hand.
constexpr int kBands = 8;

QRgb Paint::at(qreal tone) const {
    const qreal t = std::round(std::clamp(tone, 0.0, 1.0) * kBands) / kBands;
    if (t <= 0.5) return mix(dark, base, t / 0.5);
    if (t <= 0.8) return mix(base, light, (t - 0.5) / 0.3);
    return mix(light, glint, (t - 0.8) / 0.2);
}

// How a surface takes the light: a matte base, and for shiny ones a tight glint.
struct Finish {
    qreal ambient = 0.16;
    qreal diffuse = 0.70;
    qreal gloss = 0;
    qreal shine = 24;
    qreal bounce = 0;  // light thrown back from below right, so shadow sides are not dead
};

const QVector3D kBounce = QVector3D(0.7f, 0.7f, 0.2f).normalized();

qreal toneOf(const QVector3D& n, const Finish& f) {
    const qreal lambert = std::max(0.0f, QVector3D::dotProduct(n, kLight));
    qreal tone = f.ambient + f.diffuse * lambert;
    tone += f.bounce * std::max(0.0f, QVector3D::dotProduct(n, kBounce));
    if (f.gloss > 0)
        tone += f.gloss * std::pow(std::max(0.0f, QVector3D::dotProduct(n, kHalfway)), f.shine);
    return tone;
}

// ------------------------------------------------------------------------------------------------
// Shapes and surfaces

using Shape = std::function<bool(QPointF)>;
using Surface = std::function<QVector3D(QPointF)>;

Shape disc(QPointF c, qreal r) {
    return [=](QPointF p) { return QLineF(c, p).length() < r; };
}

Shape oval(QPointF c, qreal rx, qreal ry, qreal degrees = 0) {
    const qreal a = qDegreesToRadians(degrees);
    const qreal cs = std::cos(a), sn = std::sin(a);
    return [=](QPointF p) {
        const QPointF d = p - c;
        const qreal u = (d.x() * cs + d.y() * sn) / rx;
        const qreal v = (-d.x() * sn + d.y() * cs) / ry;
        return u * u + v * v < 1;
    };
}

Shape area(const QPolygonF& polygon) {
    return [=](QPointF p) { return polygon.containsPoint(p, Qt::OddEvenFill); };
}

Shape unite(std::vector<Shape> shapes) {
    return [=](QPointF p) {
        return std::any_of(shapes.begin(), shapes.end(), [p](const Shape& s) { return s(p); });
    };
}

Shape minus(Shape a, Shape b) {
    return [=](QPointF p) { return a(p) && !b(p); };
}

Shape both(Shape a, Shape b) {
    return [=](QPointF p) { return a(p) && b(p); };
}

// Drops the stray pixels a thin point or horn leaves at this size: a pixel stays only if at least
// two of its four neighbours are inside too.
Shape tidy(Shape shape) {
    return [=](QPointF p) {
        if (!shape(p)) return false;
        int neighbours = 0;
        for (const QPointF step : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            neighbours += shape(p + step) ? 1 : 0;
        return neighbours >= 2;
    };
}

// Hand-placed pixels, for stems and other lines one pixel wide.
Shape pixels(std::vector<QPoint> points) {
    return [=](QPointF p) {
        const QPoint cell(int(std::floor(p.x())), int(std::floor(p.y())));
        return std::find(points.begin(), points.end(), cell) != points.end();
    };
}

// A polygon of `sides` corners on an ellipse.
QPolygonF roundel(QPointF c, qreal rx, qreal ry, int sides, qreal startDegrees = 0) {
    QPolygonF polygon;
    for (int i = 0; i < sides; ++i) {
        const qreal a = qDegreesToRadians(startDegrees + 360.0 * i / sides);
        polygon << c + QPointF(rx * std::cos(a), ry * std::sin(a));
    }
    return polygon;
}

Surface flat() {
    return [](QPointF) { return QVector3D(0, 0, 1); };
}

// A sphere of radius r around c; `squash` < 1 flattens it into a cap.
Surface sphere(QPointF c, qreal r, qreal squash = 1) {
    return [=](QPointF p) {
        QVector2D q(p - c);
        q /= float(r);
        if (q.lengthSquared() > 0.98f) q *= 0.99f / q.length();
        const float z = std::sqrt(1 - q.lengthSquared()) / float(squash);
        return QVector3D(q.x(), q.y(), z).normalized();
    };
}

// The surface of a ring of round section around c, seen from above.
Surface torus(QPointF c, qreal inner, qreal outer) {
    const qreal middle = (inner + outer) / 2, tube = (outer - inner) / 2;
    return [=](QPointF p) {
        const QVector2D v(p - c);
        const QVector2D out = v.length() > 0 ? v.normalized() : QVector2D(0, 1);
        const float d = float(std::clamp((v.length() - middle) / tube, -0.97, 0.97));
        return QVector3D(out.x() * d, out.y() * d, std::sqrt(1 - d * d));
    };
}

// How far each point of a shape lies from its border, sampled finer than the pixels, so any
// silhouette can be given a rounded, cushioned surface.
class DistanceField {
public:
    explicit DistanceField(const Shape& shape);
    qreal at(QPointF p) const;

private:
    static constexpr int kRes = 4;
    static constexpr int kPad = 8;
    static constexpr int kSide = kTile * kRes + 2 * kPad;
    static QPointF samplePoint(int i, int j) {
        return {(i - kPad + 0.5) / kRes, (j - kPad + 0.5) / kRes};
    }
    qreal sample(int i, int j) const {
        return distance_[std::clamp(j, 0, kSide - 1) * kSide + std::clamp(i, 0, kSide - 1)];
    }
    std::vector<QPointF> borderOutside(const std::vector<char>& inside) const;
    std::vector<qreal> distance_;
};

std::vector<QPointF> DistanceField::borderOutside(const std::vector<char>& inside) const {
    std::vector<QPointF> border;
    auto in = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < kSide && j < kSide && inside[j * kSide + i];
    };
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i)
            if (!in(i, j) && (in(i - 1, j) || in(i + 1, j) || in(i, j - 1) || in(i, j + 1)))
                border.push_back(samplePoint(i, j));
    return border;
}

DistanceField::DistanceField(const Shape& shape) : distance_(kSide * kSide, 0.0) {
    std::vector<char> inside(kSide * kSide);
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) inside[j * kSide + i] = shape(samplePoint(i, j));
    const std::vector<QPointF> border = borderOutside(inside);
    for (int j = 0; j < kSide; ++j) {
        for (int i = 0; i < kSide; ++i) {
            if (!inside[j * kSide + i]) continue;
            qreal best = 1e9;
            for (const QPointF& b : border)
                best = std::min(best, QLineF(b, samplePoint(i, j)).length());
            distance_[j * kSide + i] = std::max(0.0, best - 0.5 / kRes);
        }
    }
}

qreal DistanceField::at(QPointF p) const {
    const qreal fx = p.x() * kRes + kPad - 0.5, fy = p.y() * kRes + kPad - 0.5;
    const int i = int(std::floor(fx)), j = int(std::floor(fy));
    const qreal u = fx - i, v = fy - j;
    const qreal top = sample(i, j) * (1 - u) + sample(i + 1, j) * u;
    const qreal bottom = sample(i, j + 1) * (1 - u) + sample(i + 1, j + 1) * u;
    return top * (1 - v) + bottom * v;
}

// A cushion: the border rounds over within `width` pixels, the middle stays flat. `curve` bulges
// the middle a little, so a wide face is not one dead flat tone.
Surface dome(const Shape& shape, qreal width, qreal curve = 0) {
    const auto field = std::make_shared<const DistanceField>(shape);
    return [=](QPointF p) {
        const qreal d = field->at(p), h = 0.35;
        const QVector2D g(float(field->at(p + QPointF(h, 0)) - field->at(p - QPointF(h, 0))),
                          float(field->at(p + QPointF(0, h)) - field->at(p - QPointF(0, h))));
        const qreal t = std::min(d / width, 1.0);
        const qreal slope = t >= 1 ? 0 : std::min(2.5, (1 - t) / std::sqrt(1 - (1 - t) * (1 - t)));
        const QVector2D step = g.length() > 0.05f ? g.normalized() : QVector2D();
        const float lean = float(slope + curve * std::max(0.0, 1 - t));
        return QVector3D(-step.x() * lean, -step.y() * lean, 1).normalized();
    };
}

// ------------------------------------------------------------------------------------------------
// Cut stones and bevelled plates: a convex outline whose border falls away in flat rings of
// facets, each facet facing out across the edge it belongs to.

struct Ring {
    qreal width;
    qreal tiltDegrees;  // negative: the ring faces inwards, as the light seen through a stone does
};

struct Cut {
    QPolygonF outline;
    std::vector<Ring> rings;  // from the girdle inwards; within them lies the flat table
    qreal tableCurve = 0;     // a faint bulge of the table
};

struct NearestEdge {
    QVector2D outward;
    qreal distance = 1e9;
};

QPointF centreOf(const QPolygonF& polygon) {
    QPointF sum;
    for (const QPointF& p : polygon) sum += p;
    return sum / qreal(polygon.size());
}

NearestEdge nearestEdge(const QPolygonF& outline, QPointF p) {
    const QPointF centre = centreOf(outline);
    NearestEdge best;
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        const QVector2D along = QVector2D(b - a).normalized();
        QVector2D outward(along.y(), -along.x());
        if (QVector2D::dotProduct(outward, QVector2D(a - centre)) < 0) outward = -outward;
        const qreal distance = QVector2D::dotProduct(QVector2D(a - p), outward);
        if (distance < best.distance) best = {outward, distance};
    }
    return best;
}

QVector3D tilted(const NearestEdge& edge, qreal tiltDegrees) {
    const QVector2D out = edge.outward;
    const float tilt = float(qDegreesToRadians(tiltDegrees));
    return QVector3D(out.x() * std::sin(tilt), out.y() * std::sin(tilt), std::cos(tilt));
}

Surface facets(const Cut& cut) {
    const QPointF centre = centreOf(cut.outline);
    return [=](QPointF p) {
        const NearestEdge edge = nearestEdge(cut.outline, p);
        qreal depth = 0;
        for (const Ring& ring : cut.rings) {
            depth += ring.width;
            if (edge.distance < depth) return tilted(edge, ring.tiltDegrees);
        }
        const QVector2D bulge = QVector2D(p - centre) * float(cut.tableCurve);
        return QVector3D(bulge.x(), bulge.y(), 1).normalized();
    };
}

// ------------------------------------------------------------------------------------------------
// The sketch: a 16 x 16 grid of painted pixels, built up in layers.

struct Dot {
    int paint = -1;  // -1: transparent
    int layer = -1;
    qreal tone = 0;
};

class Sketch {
public:
    explicit Sketch(std::vector<Paint> paints) : paints_(std::move(paints)) {}
    // Lays one shaded layer over what is there. With `outline`, whatever the layer covers
    // partly gets a dark line along the layer's border, the way overlapping things are drawn.
    void lay(int paint, const Shape& shape, const Surface& surface, const Finish& finish = {},
             bool outline = false);
    // One hand-placed pixel of an exact tone.
    void dot(int x, int y, int paint, qreal tone);
    // Darkens what is already painted inside a shape, for cast shadows.
    void shade(const Shape& shape, qreal amount);
    QImage image() const;
    QImage mask() const;

private:
    const Dot* find(int x, int y) const;
    QPoint openSide(int x, int y) const;
    bool underOutline(int x, int y) const;
    QRgb colourAt(int x, int y) const;
    std::vector<Paint> paints_;
    std::array<Dot, kTile * kTile> dots_{};
    std::vector<bool> outlines_;
};

QPointF centreOfPixel(int x, int y) {
    return {x + 0.5, y + 0.5};
}

void Sketch::lay(int paint, const Shape& shape, const Surface& surface, const Finish& finish,
                 bool outline) {
    const int layer = int(outlines_.size());
    outlines_.push_back(outline);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const QPointF p = centreOfPixel(x, y);
            if (shape(p)) dots_[y * kTile + x] = {paint, layer, toneOf(surface(p), finish)};
        }
    }
}

void Sketch::dot(int x, int y, int paint, qreal tone) {
    const int layer = int(outlines_.size());
    outlines_.push_back(false);
    dots_[y * kTile + x] = {paint, layer, tone};
}

void Sketch::shade(const Shape& shape, qreal amount) {
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if (shape(centreOfPixel(x, y))) dots_[y * kTile + x].tone -= amount;
}

const Dot* Sketch::find(int x, int y) const {
    if (x < 0 || y < 0 || x >= kTile || y >= kTile) return nullptr;
    const Dot& d = dots_[y * kTile + x];
    return d.paint < 0 ? nullptr : &d;
}

// The sum of the directions in which this pixel borders on nothing: zero inside the tile.
QPoint Sketch::openSide(int x, int y) const {
    QPoint open;
    for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        if (!find(x + step.x(), y + step.y())) open += step;
    return open;
}

bool Sketch::underOutline(int x, int y) const {
    const Dot* self = find(x, y);
    for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
        const Dot* other = find(x + step.x(), y + step.y());
        if (other && other->layer > self->layer && outlines_[other->layer]) return true;
    }
    return false;
}

QRgb Sketch::colourAt(int x, int y) const {
    const Dot* d = find(x, y);
    if (!d) return qRgb(0, 0, 0);
    const Paint& paint = paints_[d->paint];
    const QPoint open = openSide(x, y);
    // The silhouette: on the lit top and left the rim is the ramp's own shadow colour, on the
    // far side the near-black rim, so the outline reads over black and over the picture alike.
    if (open != QPoint()) return opaque(open.x() + open.y() < 0 ? paint.dark : paint.rim);
    if (underOutline(x, y)) return opaque(mix(paint.rim, paint.dark, 0.5));
    return paint.at(d->tone);
}

QImage Sketch::image() const {
    QImage image(kTile, kTile, QImage::Format_RGB32);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) image.setPixel(x, y, colourAt(x, y));
    return image;
}

QImage Sketch::mask() const {
    QImage mask(kTile, kTile, QImage::Format_RGB32);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            mask.setPixel(x, y, find(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return mask;
}

// ------------------------------------------------------------------------------------------------
// The seven colours. Every two of them stay at least 15 CIEDE2000 apart over the whole tile, for
// full colour vision and for each of the three dichromacies (tests/tileart_test.cpp measures the
// drawn tiles); six of the looks tell the colours apart by nothing else.
//
// Without red or green cones only lightness and blue-yellow are left; without blue cones, only
// lightness and red-green. So the cool colours sit at three lightnesses (pale aqua, a middle blue,
// deep violet), and so do the warm ones (yellow, red, deep maroon), with green between. Red leans
// to orange and green to blue: to eyes that mix red and green up, red is a strong ochre and green
// a quiet grey; to eyes without blue cones green is a teal and red stays red. Each ramp carries its
// base darker and lighter at the base's own hue, in gentle steps, and its glint keeps some of the
// colour: shadows and glints look alike in every colour and pull the tiles towards one another.

// In the order of the tile colours' names (tilenames::ColourParts).
struct Hue {
    Paint paint;
};

const std::array<Hue, tilenames::ColourParts.size()> kHues = {{
    {{0x04083A, 0x11029E, 0x2C48FF, 0x547CFF, 0xCDDBFE}},  // blue
    {{0x032A33, 0x17848E, 0x8CF4FF, 0xBFF9FF, 0xEFFDFF}},  // celeste
    {{0x2E2A02, 0x7D7705, 0xF2E70E, 0xF8F16E, 0xFCFBD6}},  // gialla
    {{0x140602, 0x220300, 0x611907, 0x904837, 0xD4BEB8}},  // marron
    {{0x3A0604, 0x791203, 0xF62900, 0xFF6B52, 0xFFCEC3}},  // rossa
    {{0x021A10, 0x00563A, 0x3FA57B, 0x83C0A3, 0xD4EBDF}},  // verde
    {{0x0E0118, 0x17002D, 0x4A0080, 0x6F43A3, 0xC3B8D7}},  // viola
}};

}  // namespace

// ------------------------------------------------------------------------------------------------
// Colour sets

namespace {

// Four corners only: a polygon made from a rectangle repeats its first corner, and that empty
// edge would swallow every facet.
QPolygonF squareOutline() {
    return QPolygonF({{0.02, 0.02}, {15.98, 0.02}, {15.98, 15.98}, {0.02, 15.98}});
}

// Flat top and bottom, pointed sides with 1:2 slopes, the cleanest steep line a pixel grid can
// draw.
QPolygonF hexagonOutline() {
    return QPolygonF({{4.05, 0.1}, {11.95, 0.1}, {15.9, 8}, {11.95, 15.9}, {4.05, 15.9}, {0.1, 8}});
}

// 45 degree corners, so every slanted edge is a clean pixel staircase.
QPolygonF octagonOutline() {
    return QPolygonF({{4.6, 0.1},
                      {11.4, 0.1},
                      {15.9, 4.6},
                      {15.9, 11.4},
                      {11.4, 15.9},
                      {4.6, 15.9},
                      {0.1, 11.4},
                      {0.1, 4.6}});
}

const QPointF kMiddle(8, 8);

Sketch ball(const Paint& paint) {
    Sketch s({paint});
    s.lay(0, disc(kMiddle, 7.7), sphere(kMiddle, 7.9),
          {.ambient = 0.1, .diffuse = 0.75, .gloss = 0.55, .shine = 40, .bounce = 0.16});
    return s;
}

Sketch donut(const Paint& paint) {
    Sketch s({paint});
    s.lay(0, minus(disc(kMiddle, 7.7), disc(kMiddle, 3.1)), torus(kMiddle, 3.1, 7.7),
          {.ambient = 0.1, .diffuse = 0.75, .gloss = 0.5, .shine = 30, .bounce = 0.14});
    return s;
}

Sketch plate(const Paint& paint, const QPolygonF& outline) {
    Sketch s({paint});
    s.lay(0, area(outline), facets({outline, {{2.4, 42}}, 0.03}), {.gloss = 0.15});
    return s;
}

Sketch pyramid(const Paint& paint) {
    Sketch s({paint});
    s.lay(0, area(squareOutline()), facets({squareOutline(), {{9, 40}}}));
    return s;
}

Sketch roundTile(const Paint& paint) {
    Sketch s({paint});
    const qreal boss = 4.8;
    s.lay(0, area(squareOutline()), facets({squareOutline(), {{2, 45}}, 0.02}));
    s.shade(minus(disc(kMiddle + QPointF(1.2, 1.2), boss), disc(kMiddle, boss)), 0.22);
    s.lay(0, disc(kMiddle, boss), sphere(kMiddle, boss, 0.7), {.gloss = 0.35, .shine = 20});
    return s;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Symbols: the four card suits and three signs of the sky, one per colour, so the set reads by
// its shapes alone.

namespace {

Shape heart() {
    return unite({disc({4.7, 5.4}, 4.0), disc({11.3, 5.4}, 4.0),
                  area(QPolygonF({{1.0, 7.2}, {15.0, 7.2}, {8.6, 15.2}, {7.4, 15.2}}))});
}

Shape spade() {
    return unite({disc({4.9, 9.2}, 3.7), disc({11.1, 9.2}, 3.7),
                  area(QPolygonF({{1.4, 7.8}, {14.6, 7.8}, {8.6, 0.4}, {7.4, 0.4}})),
                  area(QPolygonF({{7.2, 10}, {8.8, 10}, {11.4, 15.9}, {4.6, 15.9}}))});
}

Shape club() {
    return unite({disc({8, 4.4}, 3.6), disc({4.2, 9.8}, 3.6), disc({11.8, 9.8}, 3.6),
                  disc({8, 8.4}, 2.2),
                  area(QPolygonF({{7.2, 9}, {8.8, 9}, {11.2, 15.9}, {4.8, 15.9}}))});
}

Shape diamond() {
    return area(QPolygonF({{8, 0.2}, {14.6, 8}, {8, 15.8}, {1.4, 8}}));
}

Shape star() {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90 + 36.0 * i), r = i % 2 ? 4.0 : 8.8;
        points << QPointF(8, 8.6) + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return area(points);
}

Shape drop();

Shape moon() {
    return minus(disc({7.4, 8}, 7.7), disc({12.4, 6.2}, 6.2));
}

Sketch symbol(int hue) {
    static const std::array<Shape (*)(), 7> shapes = {diamond, drop, star, spade,
                                                      heart,   club, moon};
    const Shape shape = tidy(shapes[hue]());
    Sketch s({kHues[hue].paint});
    s.lay(0, shape, dome(shape, 3.0, 0.05), {.gloss = 0.35, .shine = 18, .bounce = 0.1});
    return s;
}

// ------------------------------------------------------------------------------------------------
// Gems: a different cut for every stone.

// A square with softly rounded corners.
Shape cushion(QPointF c, qreal r) {
    return [=](QPointF p) {
        const qreal u = std::abs(p.x() - c.x()) / r, v = std::abs(p.y() - c.y()) / r;
        return std::pow(u, 5) + std::pow(v, 5) < 1;
    };
}

// The corners of a drop: its point, and where the round belly meets the straight sides.
QPolygonF teardropCorners(QPointF point, QPointF belly, qreal r) {
    const QVector2D up = QVector2D(point - belly).normalized();
    const qreal turn = std::acos(r / QLineF(point, belly).length());
    QPolygonF corners({point});
    for (const qreal sign : {1.0, -1.0}) {
        const qreal a = std::atan2(up.y(), up.x()) + sign * turn;
        corners << belly + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return corners;
}

Shape teardrop(QPointF point, QPointF belly, qreal r) {
    return unite({disc(belly, r), area(teardropCorners(point, belly, r))});
}

Shape drop() {
    return teardrop({8, 0.3}, {8, 10.0}, 5.8);
}

QPolygonF trillionOutline() {
    return QPolygonF({{8, 0.3}, {12.4, 7.0}, {15.8, 14.0}, {8, 15.6}, {0.2, 14.0}, {3.6, 7.0}});
}

QPolygonF emeraldOutline() {
    return QPolygonF({{4.6, 0.2},
                      {11.4, 0.2},
                      {13.8, 2.6},
                      {13.8, 13.4},
                      {11.4, 15.8},
                      {4.6, 15.8},
                      {2.2, 13.4},
                      {2.2, 2.6}});
}

// A stone: its silhouette, and the polygon its facets are cut from.
struct Stone {
    Shape silhouette;
    Cut cut;
};

// A steep girdle lit from outside and, within it, a ring lit from inside: the contrast where the
// two meet is what makes a stone read as cut and clear rather than as a button.
const std::vector<Ring> kBrilliant = {{1.7, 55}, {1.9, -30}};

Stone stone(const QPolygonF& outline) {
    return {area(outline), {outline, kBrilliant}};
}

Stone stone(Shape silhouette, const QPolygonF& facetOutline) {
    return {std::move(silhouette), {facetOutline, kBrilliant}};
}

Stone stoneFor(int hue) {
    switch (hue) {
        case 0:  // a cushion
            return stone(cushion(kMiddle, 7.7), roundel(kMiddle, 9.0, 9.0, 8, 22.5));
        case 1: {  // a pear
            const QPolygonF tips = teardropCorners({8, 0.2}, {8, 9.3}, 6.4);
            const QPolygonF pear({tips[0], tips[1], {13.8, 13.6}, {8, 16.2}, {2.2, 13.6}, tips[2]});
            return stone(teardrop({8, 0.2}, {8, 9.3}, 6.4), pear);
        }
        case 2:  // a lozenge
            return stone(QPolygonF({{8, 0.1}, {15.9, 8}, {8, 15.9}, {0.1, 8}}));
        case 3:  // an oval
            return stone(oval(kMiddle, 6.4, 7.9), roundel(kMiddle, 6.8, 8.4, 8, 22.5));
        case 4:  // a round brilliant
            return stone(disc(kMiddle, 7.9), roundel(kMiddle, 8.2, 8.2, 8, 22.5));
        case 5:  // an emerald cut: steps all the way down
            return {area(emeraldOutline()), {emeraldOutline(), {{1.5, 62}, {1.5, 44}, {1.5, 24}}}};
        default:  // a trillion
            return stone(trillionOutline());
    }
}

// A diagonal streak of reflected sky across the table of a stone.
Shape tableStreak(const Cut& cut) {
    const QPointF c = centreOf(cut.outline);
    const qreal table = std::accumulate(cut.rings.begin(), cut.rings.end(), 0.0,
                                        [](qreal sum, const Ring& r) { return sum + r.width; });
    return [=, outline = cut.outline](QPointF p) {
        const qreal d = (p.x() - c.x()) + (p.y() - c.y());
        return d > -3.2 && d < -1.2 && nearestEdge(outline, p).distance > table;
    };
}

// Stones are hard and clear: facets swing from deep shadow to near white, the inner ring glows
// on its far side, a streak of sky crosses the table, and one sparkle sits where the light
// strikes.
Sketch gem(int hue) {
    const Stone st = stoneFor(hue);
    Sketch s({kHues[hue].paint});
    s.lay(0, st.silhouette, facets(st.cut),
          {.ambient = 0.08, .diffuse = 0.82, .gloss = 0.25, .shine = 10, .bounce = 0.1});
    s.shade(tableStreak(st.cut), -0.18);
    const QPointF c = centreOf(st.cut.outline);
    s.dot(int(c.x() - 2.5), int(c.y() - 2.5), 0, 1.0);
    return s;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Fruits

namespace {

const Paint kRind{0x06200A, 0x0F4A16, 0x2A8A2C, 0x6CC448, 0xDDFFC8};
const Paint kPith{0x2A3A18, 0x8AA060, 0xD8F0B0, 0xF4FFE0, 0xFFFFFF};
const Paint kFlesh{0x3A0612, 0x9A1428, 0xF23A4C, 0xFF8A8C, 0xFFE4E4};
const Paint kSeed{0x140A06, 0x1E120C, 0x3A2418, 0x6A4A38, 0xB09080};
const Paint kCherry{0x28020A, 0x520616, 0xC0122E, 0xFF5A60, 0xFFF0F0};
const Paint kStem{0x1A1A06, 0x3A4A12, 0x6A8A26, 0x9CC040, 0xE0F0A0};
const Paint kLeaf{0x06240A, 0x145A14, 0x38A02C, 0x86DA4E, 0xE8FFD0};
const Paint kBerry{0x360406, 0x8A0A0E, 0xE8261E, 0xFF7050, 0xFFE8D8};
const Paint kPip{0x5A4A08, 0xB0901C, 0xF8E070, 0xFFF6B0, 0xFFFFF0};
const Paint kLemon{0x3A3004, 0x8C7208, 0xF6DA2A, 0xFFF384, 0xFFFFF0};
const Paint kApple{0x0E2A06, 0x2A6410, 0x62B82E, 0xAEE86A, 0xF6FFE0};
const Paint kWood{0x1E0E04, 0x3A2008, 0x6A4214, 0x9A6A30, 0xD0A870};
const Paint kWhiteGrape{0x2A3206, 0x6A7A18, 0xC6D65A, 0xEEF6A4, 0xFFFFF0};
const Paint kRedGrape{0x1A0624, 0x3E0C4A, 0x88288E, 0xC46ACA, 0xF8E4FF};

const Finish kGlossy{.gloss = 0.45, .shine = 18, .bounce = 0.1};

// A leaf as a pointed oval; it is drawn over whatever it crosses.
void leaf(Sketch& s, int paint, QPointF c, qreal length, qreal width, qreal degrees) {
    const Shape shape = oval(c, length, width, degrees);
    s.lay(paint, shape, dome(shape, 1.2), {}, true);
}

// A slice cut along the diagonal: the flat cut faces us, the rind curves away at the bottom left.
Sketch watermelon() {
    Sketch s({kRind, kPith, kFlesh, kSeed});
    const QPointF c(9, 7);
    auto slice = [c](qreal r) {
        return both(disc(c, r), [c](QPointF p) { return p.y() - c.y() > p.x() - c.x(); });
    };
    s.lay(0, slice(9.6), sphere(c, 10.5), {.gloss = 0.2});
    s.lay(1, slice(8.4), flat());
    s.lay(2, slice(7.3), dome(slice(7.3), 2.5, 0.1), {.gloss = 0.15});
    for (const qreal degrees : {75.0, 110.0, 145.0, 180.0}) {
        const qreal a = qDegreesToRadians(degrees);
        s.dot(int(c.x() + 4.6 * std::cos(a)), int(c.y() + 4.6 * std::sin(a)), 3, 0.4);
    }
    for (const qreal degrees : {100.0, 160.0}) {
        const qreal a = qDegreesToRadians(degrees);
        s.dot(int(c.x() + 2.2 * std::cos(a)), int(c.y() + 2.2 * std::sin(a)), 3, 0.4);
    }
    return s;
}

Sketch cherries() {
    Sketch s({kCherry, kStem, kLeaf});
    s.lay(1,
          pixels({{4, 8},
                  {5, 7},
                  {5, 6},
                  {6, 5},
                  {7, 4},
                  {8, 3},
                  {9, 2},
                  {10, 1},
                  {11, 8},
                  {11, 7},
                  {11, 6},
                  {11, 5},
                  {11, 4},
                  {10, 3},
                  {10, 2}}),
          flat());
    leaf(s, 2, {13.0, 2.6}, 2.9, 1.4, -28);
    const QPointF left(4.7, 11.4), right(11.2, 11.9);
    s.lay(0, disc(left, 3.9), sphere(left, 4.1), kGlossy);
    s.lay(0, disc(right, 3.9), sphere(right, 4.1), kGlossy, true);
    return s;
}

Shape strawberryBody() {
    return unite({disc({4.9, 7.4}, 3.9), disc({11.1, 7.4}, 3.9), area(QRectF(4.9, 3.5, 6.2, 4)),
                  area(QPolygonF({{1.3, 8}, {14.7, 8}, {9, 15.6}, {7, 15.6}}))});
}

Sketch strawberry() {
    Sketch s({kBerry, kPip, kLeaf});
    const Shape body = strawberryBody();
    s.lay(0, body, dome(body, 4.5), {.gloss = 0.3, .shine = 16});
    for (int y = 7; y <= 14; y += 2) {
        for (int x = (y / 2) % 2 ? 2 : 4; x <= 13; x += 3) {
            const bool deep =
                body({x - 0.5, y + 0.5}) && body({x + 1.5, y + 0.5}) && body({x + 0.5, y + 1.5});
            if (deep) s.dot(x, y, 1, 0.55);
        }
    }
    const Shape calyx = unite({oval({5, 4.3}, 3.1, 1.2, 18), oval({11, 4.3}, 3.1, 1.2, -18),
                               oval({8, 4.4}, 1.4, 2.4), pixels({{8, 1}, {8, 2}, {9, 0}})});
    s.lay(2, calyx, dome(calyx, 1.2), {}, true);
    return s;
}

Sketch lemon() {
    Sketch s({kLemon});
    const QPointF c(8, 8.4),
        tip = QPointF(std::cos(qDegreesToRadians(-28.0)), std::sin(qDegreesToRadians(-28.0))) * 6.6;
    const Shape body = unite({oval(c, 6.8, 5.4, -28), disc(c + tip, 1.5), disc(c - tip, 1.5)});
    s.lay(0, body, dome(body, 4.5), {.gloss = 0.35, .shine = 14});
    return s;
}

Sketch apple() {
    Sketch s({kApple, kWood, kLeaf});
    const Shape body =
        minus(unite({disc({5.9, 9.7}, 5.9), disc({10.1, 9.7}, 5.9)}), disc({8, 3.4}, 1.6));
    s.lay(0, body, dome(body, 5.0), {.gloss = 0.45, .shine = 18});
    s.lay(1, pixels({{8, 4}, {8, 3}, {9, 2}, {9, 1}}), flat());
    leaf(s, 2, {11.8, 2.6}, 2.8, 1.3, -25);
    return s;
}

// A bunch of round berries, each lying over the ones above it.
Sketch grapes(const Paint& berry, const std::vector<QPointF>& berries, qreal radius,
              bool mirrored) {
    auto place = [mirrored](QPointF p) { return mirrored ? QPointF(kTile - p.x(), p.y()) : p; };
    auto column = [mirrored](int x) { return mirrored ? kTile - 1 - x : x; };
    Sketch s({berry, kWood, kLeaf});
    s.lay(1, pixels({{column(7), 0}, {column(7), 1}, {column(8), 2}}), flat());
    leaf(s, 2, place({11.4, 1.5}), 2.6, 1.2, mirrored ? 18 : -18);
    for (const QPointF& berryAt : berries) {
        const QPointF c = place(berryAt);
        s.lay(0, disc(c, radius), sphere(c, radius + 0.25),
              {.gloss = 0.5, .shine = 24, .bounce = 0.12}, true);
    }
    return s;
}

// White grapes hang in a broad triangle of fat berries; the red bunch is longer, of smaller
// berries, and leans the other way, so the two differ in shape as well as in colour.
Sketch whiteGrapes() {
    return grapes(kWhiteGrape,
                  {{3.0, 5.2}, {8.0, 4.6}, {13.0, 5.2}, {5.5, 9.0}, {10.5, 9.0}, {8.0, 13.1}}, 2.75,
                  false);
}

Sketch redGrapes() {
    return grapes(kRedGrape,
                  {{5.6, 4.4},
                   {10.4, 4.4},
                   {3.4, 7.9},
                   {8.0, 7.8},
                   {12.6, 7.9},
                   {5.6, 11.1},
                   {10.4, 11.1},
                   {8.0, 13.7}},
                  2.45, true);
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// The whole collection

namespace {

using Art = std::vector<NamedImage>;

bool contains(const Art& art, const QString& name) {
    return std::any_of(art.begin(), art.end(), [&](const NamedImage& n) { return n.name == name; });
}

// One tile of a set, by the colour's place in the set.
using Drawing = std::function<Sketch(int)>;

Drawing fruit() {
    return [](int colour) {
        const std::array<Sketch (*)(), 7> fruits = {watermelon, cherries,    strawberry, lemon,
                                                    apple,      whiteGrapes, redGrapes};
        return fruits[size_t(colour)]();
    };
}

Drawing inColour(Sketch (*draw)(const Paint&)) {
    return [draw](int hue) { return draw(kHues[hue].paint); };
}

Drawing plateOf(QPolygonF (*outline)()) {
    return [outline](int hue) { return plate(kHues[hue].paint, outline()); };
}

// How the tiles of each set with pictures are drawn.
Drawing drawingOf(std::string_view set) {
    const std::pair<std::string_view, Drawing> drawings[] = {
        {"FRUITS", fruit()},
        {"ROUNDTILES", inColour(roundTile)},
        {"PYRAMIDS", inColour(pyramid)},
        {"BALLS", inColour(ball)},
        {"SYMBOLS", symbol},
        {"DONUTS", inColour(donut)},
        {"HEXAGONS", plateOf(hexagonOutline)},
        {"OCTAGONS", plateOf(octagonOutline)},
        {"GEMS", gem},
    };
    for (const auto& [name, drawing] : drawings)
        if (name == set) return drawing;
    qFatal("no drawing for the tile set %s", std::string(set).c_str());
}

}  // namespace

std::vector<NamedImage> makeTileArt() {
    Art art;
    for (const tilenames::Look& look : tilenames::Looks) {
        if (!look.hasPictures()) continue;
        const Drawing draw = drawingOf(look.set);
        for (int colour = 0; colour < int(look.parts->size()); ++colour) {
            const Sketch sketch = draw(colour);
            art.push_back({tilenames::pictureName(look, colour), sketch.image()});
            // A mask the whole set shares is drawn once, with its first tile.
            const QString mask = tilenames::maskName(look, colour);
            if (!contains(art, mask)) art.push_back({mask, sketch.mask()});
        }
    }
    return art;
}

// ------------------------------------------------------------------------------------------------
// The well's default picture: deep night blue, a soft glow from the top left where the light
// of the tiles comes from, a faint quilted lattice and a few dim stars. Everything stays well
// below the tiles' own brightness.

namespace {

quint32 scramble(quint32 x, quint32 y) {
    quint32 h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

qreal square(qreal v) {
    return v * v;
}

QRgb backgroundAt(int x, int y) {
    QRgb c = mix(0x141E44, 0x060918, std::pow(y / 287.0, 0.8));
    const qreal glow = std::exp(-(square(x - 30) + square(y - 36)) / (2 * square(64.0)));
    c = mix(c, 0x24366E, 0.4 * glow);
    if ((x + y) % 24 == 0 || (x - y + 288) % 24 == 0) c = mix(c, 0x34487E, 0.14);
    const quint32 h = scramble(quint32(x), quint32(y));
    if (h % 509 == 0) c = mix(c, 0xB8C8FF, 0.12 + (h >> 24) / 255.0 * 0.25);
    return c;
}

}  // namespace

QImage makeDefaultBackground() {
    QImage image(144, 288, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, backgroundAt(x, y));
    return image;
}

// ------------------------------------------------------------------------------------------------
// The contact sheet

namespace {

// A 3 x 5 pixel font, so the sheet can be labelled without asking for a font system.
struct Glyph {
    char c;
    const char* rows;
};

const Glyph kGlyphs[] = {
    {'A', "010101111101101"}, {'B', "110101110101110"}, {'C', "011100100100011"},
    {'D', "110101101101110"}, {'E', "111100110100111"}, {'F', "111100110100100"},
    {'G', "011100101101011"}, {'H', "101101111101101"}, {'I', "111010010010111"},
    {'J', "001001001101010"}, {'K', "101101110101101"}, {'L', "100100100100111"},
    {'M', "101111111101101"}, {'N', "110101101101101"}, {'O', "010101101101010"},
    {'P', "110101110100100"}, {'Q', "010101101110011"}, {'R', "110101110101101"},
    {'S', "011100010001110"}, {'T', "111010010010010"}, {'U', "101101101101111"},
    {'V', "101101101101010"}, {'W', "101101111111101"}, {'X', "101101010101101"},
    {'Y', "101101010010010"}, {'Z', "111001010100111"}, {'0', "111101101101111"},
    {'1', "010110010010111"}, {'2', "110001010100111"}, {'3', "110001010001110"},
    {'4', "101101111001001"}, {'5', "111100110001110"}, {'6', "011100110101010"},
    {'7', "111001010010010"}, {'8', "010101010101010"}, {'9', "010101011001110"},
    {'_', "000000000000111"}, {'-', "000000111000000"}, {'x', "000101010101000"},
};

void drawLabel(QPainter& p, QPoint at, const QString& text, int scale, QRgb colour) {
    for (int i = 0; i < text.size(); ++i) {
        const char c = text[i].toLatin1();
        const auto glyph = std::find_if(std::begin(kGlyphs), std::end(kGlyphs),
                                        [c](const Glyph& g) { return g.c == c; });
        if (glyph == std::end(kGlyphs)) continue;
        for (int k = 0; k < 15; ++k)
            if (glyph->rows[k] == '1')
                p.fillRect(at.x() + (i * 4 + k % 3) * scale, at.y() + k / 3 * scale, scale, scale,
                           QColor(colour));
    }
}

const QImage* findImage(const Art& tiles, const QString& name) {
    const auto it = std::find_if(tiles.begin(), tiles.end(),
                                 [&](const NamedImage& n) { return n.name == name; });
    return it == tiles.end() ? nullptr : &it->image;
}

// A tile's own mask, else its set's, else the full square.
QImage maskOf(const Art& tiles, const QString& name) {
    for (const QString& candidate :
         {name + "_MASK", name.section('_', 0, 0) + "_MASK", QStringLiteral("SQUARE_MASK")})
        if (const QImage* mask = findImage(tiles, candidate)) return *mask;
    QImage solid(kTile, kTile, QImage::Format_RGB32);
    solid.fill(Qt::black);
    return solid;
}

// What the game does: keep the picture where the mask is white, then OR the tile in.
void stamp(QImage& target, QPoint at, const QImage& tile, const QImage& mask) {
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const QPoint p = at + QPoint(x, y);
            if (!target.rect().contains(p)) continue;
            target.setPixel(p, (target.pixel(p) & mask.pixel(x, y)) | tile.pixel(x, y));
        }
    }
}

struct TileSet {
    QString name;
    std::vector<NamedImage> tiles;
};

std::vector<TileSet> groupSets(const Art& tiles) {
    std::vector<TileSet> sets;
    for (const NamedImage& tile : tiles) {
        if (tile.name.endsWith(QStringLiteral("_MASK"))) continue;
        const QString set = tile.name.section('_', 0, 0);
        if (sets.empty() || sets.back().name != set) sets.push_back({set, {}});
        sets.back().tiles.push_back(tile);
    }
    return sets;
}

constexpr int kZoom = 6;
constexpr int kPad = 12;
constexpr int kStep = kTile * kZoom + 6;
constexpr int kPanel = 7 * kStep + 6;
constexpr QRgb kSheet = 0x2A2A30;
constexpr QRgb kInk = 0xD8D8E0;

void drawZoomed(QPainter& p, QPoint at, const QImage& image, int zoom) {
    p.drawImage(QRect(at, image.size() * zoom), image);
}

int drawSetRow(QPainter& p, const TileSet& set, const Art& all, const QImage& background, int y,
               int row) {
    drawLabel(p, {kPad, y}, set.name, 2, kInk);
    y += 14;
    p.fillRect(kPad, y, kPanel, kTile * kZoom + 6, Qt::black);
    for (int i = 0; i < int(set.tiles.size()); ++i) {
        const NamedImage& tile = set.tiles[i];
        drawZoomed(p, {kPad + 3 + i * kStep, y + 3}, tile.image, kZoom);
        const QPoint cell((i + row) % 9 * kTile, (row * 2 + i % 2) % 18 * kTile);
        QImage over = background.copy(QRect(cell, QSize(kTile, kTile)));
        stamp(over, {}, tile.image, maskOf(all, tile.name));
        drawZoomed(p, {2 * kPad + kPanel + 3 + i * kStep, y + 3}, over, kZoom);
    }
    return y + kTile * kZoom + 6 + 10;
}

int drawMasks(QPainter& p, const Art& tiles, int y) {
    drawLabel(p, {kPad, y}, QStringLiteral("MASKS"), 2, kInk);
    y += 16;
    int i = 0;
    for (const NamedImage& tile : tiles) {
        if (!tile.name.endsWith(QStringLiteral("_MASK"))) continue;
        const QPoint at(kPad + i % 14 * 104, y + i / 14 * 84);
        drawZoomed(p, at, tile.image, 4);
        drawLabel(p, at + QPoint(0, 68), tile.name, 1, kInk);
        ++i;
    }
    return y + (i + 13) / 14 * 84 + 6;
}

// A well as the player would see it: the picture and a ragged heap of tiles of one set.
QImage wellMockup(const TileSet& set, const Art& all, const QImage& background, quint32 seed) {
    QImage well = background.copy(0, 0, 9 * kTile, 18 * kTile);
    quint32 state = seed * 2654435761u + 12345u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int column = 0; column < 9; ++column) {
        const int height = 4 + int(next() % 10);
        for (int r = 0; r < height; ++r) {
            const quint32 roll = next();
            if (roll % 9 == 0) continue;
            const NamedImage& tile = set.tiles[(roll >> 4) % set.tiles.size()];
            stamp(well, {column * kTile, (17 - r) * kTile}, tile.image, maskOf(all, tile.name));
        }
    }
    return well;
}

int drawWells(QPainter& p, const std::vector<TileSet>& sets, const Art& all,
              const QImage& background, int y) {
    drawLabel(p, {kPad, y}, QStringLiteral("WELLS AT 1x AND 3x"), 2, kInk);
    y += 16;
    std::vector<QImage> wells;
    for (int i = 0; i < int(sets.size()); ++i) {
        wells.push_back(wellMockup(sets[i], all, background, quint32(i + 1)));
        p.drawImage(QPoint(kPad + i * (9 * kTile + 10), y), wells.back());
    }
    y += 18 * kTile + 12;
    for (int i = 0; i < int(wells.size()); ++i) {
        const QPoint at(kPad + i % 3 * (27 * kTile + 12), y + i / 3 * (6 * 3 * kTile + 12));
        drawZoomed(p, at, wells[i].copy(0, 12 * kTile, 9 * kTile, 6 * kTile), 3);
    }
    return y + (int(wells.size()) + 2) / 3 * (6 * 3 * kTile + 12);
}

}  // namespace

QImage makeTileContactSheet(const std::vector<NamedImage>& tiles, const QImage& background) {
    QImage picture = background.convertToFormat(QImage::Format_RGB32);
    if (picture.width() < 9 * kTile || picture.height() < 18 * kTile) {
        picture = QImage(9 * kTile, 18 * kTile, QImage::Format_RGB32);
        picture.fill(Qt::black);
    }
    const std::vector<TileSet> sets = groupSets(tiles);
    QImage sheet(2 * kPanel + 3 * kPad, 6000, QImage::Format_RGB32);
    sheet.fill(kSheet);
    QPainter p(&sheet);
    int y = kPad;
    for (int i = 0; i < int(sets.size()); ++i) y = drawSetRow(p, sets[i], tiles, picture, y, i);
    y = drawMasks(p, tiles, y + 6);
    y = drawWells(p, sets, tiles, picture, y + 6);
    p.end();
    return sheet.copy(0, 0, sheet.width(), y + kPad);
}
