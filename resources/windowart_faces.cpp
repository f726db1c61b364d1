#include "windowart_faces.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

// Faces are painted per pixel from distance fields: every pixel asks the layers at a few points
// whether they are inside and what colour they are there. The outline is decided per pixel, so a
// face is either its own colours or exactly the key, and the inside is still smooth.

namespace windowart {

namespace {

// ------------------------------------------------------------------------------------------------
// Colour

// A colour walked from deep shadow to glint; `rim` is the silhouette's one-pixel edge.
struct Ramp {
    QRgb rim, dark, base, light, glint;
    QRgb at(qreal tone) const;
};

QRgb Ramp::at(qreal tone) const {
    const qreal t = std::clamp(tone, 0.0, 1.0);
    if (t <= 0.5) return mix(dark, base, t / 0.5);
    if (t <= 0.8) return mix(base, light, (t - 0.5) / 0.3);
    return mix(light, glint, (t - 0.8) / 0.2);
}

const Ramp kBlue{0xFF0A1A4E, 0xFF1A44A8, 0xFF2F74E6, 0xFF78B0FF, 0xFFE4F0FF};
const Ramp kOrange{0xFF4E1C00, 0xFFB04A06, 0xFFF0841A, 0xFFFFC05C, 0xFFFFF2D0};
const Ramp kGreen{0xFF0A3A10, 0xFF228424, 0xFF42C23A, 0xFF98EE7E, 0xFFEAFFDC};

// Every button has the same three looks: blue at rest, orange pressed, green under the mouse.
enum class Look { Up, Down, Over };
constexpr Look kLooks[] = {Look::Up, Look::Down, Look::Over};

const Ramp& rampOf(Look look) {
    switch (look) {
        case Look::Down:
            return kOrange;
        case Look::Over:
            return kGreen;
        default:
            return kBlue;
    }
}

QString suffixOf(Look look) {
    switch (look) {
        case Look::Down:
            return QStringLiteral("_DOWN");
        case Look::Over:
            return QStringLiteral("_OVER");
        default:
            return QStringLiteral("_UP");
    }
}

// The light comes from the top left, a little more from the top.
const QPointF kLight(-0.55, -0.835);

// A shape is its signed distance in pixels: negative inside. Coordinates are continuous, pixel
// (x, y) covering [x, x + 1) x [y, y + 1).
using Shape = std::function<qreal(QPointF)>;
using Paint = std::function<QRgb(QPointF)>;

// How a bevelled body takes the light.
struct Finish {
    QRectF box;            // the body's extent, for its top-to-bottom fall-off
    qreal bevel = 2.0;     // width of the lit and shaded edge
    qreal gloss = 0.0;     // strength of the sheen on the upper half
    bool pressed = false;  // lit from below: the body looks pushed in
    qreal lift = 0.0;      // added to every tone: brighter under the mouse
};

// Layers are painted in order, later ones on top; the silhouette is their union.
struct Layer {
    Shape shape;
    Paint paint;
};

// ------------------------------------------------------------------------------------------------
// Shapes

qreal length(QPointF v) {
    return std::hypot(v.x(), v.y());
}
qreal dot(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}

Shape circle(QPointF centre, qreal radius) {
    return [=](QPointF p) { return length(p - centre) - radius; };
}

Shape roundedBox(const QRectF& box, qreal radius) {
    const QPointF centre = box.center();
    const QPointF half(box.width() / 2 - radius, box.height() / 2 - radius);
    return [=](QPointF p) {
        const QPointF q(std::abs(p.x() - centre.x()) - half.x(),
                        std::abs(p.y() - centre.y()) - half.y());
        const QPointF outside(std::max(q.x(), 0.0), std::max(q.y(), 0.0));
        return length(outside) + std::min(std::max(q.x(), q.y()), 0.0) - radius;
    };
}

Shape polygon(std::vector<QPointF> v) {
    return [v = std::move(v)](QPointF p) {
        qreal d = dot(p - v[0], p - v[0]);
        qreal sign = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const QPointF e = v[j] - v[i], w = p - v[i];
            const QPointF b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
            d = std::min(d, dot(b, b));
            const bool c1 = p.y() >= v[i].y(), c2 = p.y() < v[j].y();
            const bool c3 = e.x() * w.y() > e.y() * w.x();
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    };
}

Shape segment(QPointF a, QPointF b, qreal halfWidth) {
    return [=](QPointF p) {
        const QPointF pa = p - a, ba = b - a;
        const qreal h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
        return length(pa - ba * h) - halfWidth;
    };
}

Shape unite(Shape a, Shape b) {
    return [=](QPointF p) { return std::min(a(p), b(p)); };
}

Shape grow(Shape shape, qreal by) {
    return [=](QPointF p) { return shape(p) - by; };
}

Shape moved(Shape shape, QPointF by) {
    return [=](QPointF p) { return shape(p - by); };
}

Shape turned(Shape shape, QPointF centre, qreal degrees) {
    const qreal c = std::cos(qDegreesToRadians(degrees)), s = std::sin(qDegreesToRadians(degrees));
    return [=](QPointF p) {
        const QPointF d = p - centre;
        return shape(centre + QPointF(c * d.x() + s * d.y(), -s * d.x() + c * d.y()));
    };
}

QPointF outward(const Shape& shape, QPointF p) {
    constexpr qreal h = 0.05;
    const QPointF g(shape(p + QPointF(h, 0)) - shape(p - QPointF(h, 0)),
                    shape(p + QPointF(0, h)) - shape(p - QPointF(0, h)));
    const qreal n = length(g);
    return n > 1e-9 ? g / n : QPointF();
}

// ------------------------------------------------------------------------------------------------
// Shading and rendering

// Lit from the top left: the edge facing the light glows, the far edge falls into shadow, and the
// face darkens a little toward the bottom; pressed bodies take the light from the other side.
Paint bevelled(Shape shape, const Ramp& ramp, const Finish& finish) {
    return [=](QPointF p) {
        const qreal depth = -shape(p);
        if (depth < 1.0) return ramp.rim;
        qreal facing = dot(outward(shape, p), kLight);
        qreal fall = std::clamp((p.y() - finish.box.top()) / finish.box.height(), 0.0, 1.0);
        if (finish.pressed) facing = -facing, fall = 1 - fall;
        const qreal edge = std::clamp(1 - (depth - 1) / finish.bevel, 0.0, 1.0);
        qreal tone = 0.6 - 0.24 * fall + 0.4 * edge * facing + finish.lift;
        if (fall < 0.45) tone += finish.gloss * (1 - fall / 0.45) * (1 - edge);
        if (finish.pressed) tone -= 0.06;
        return ramp.at(tone);
    };
}

Paint flat(QRgb colour) {
    return [=](QPointF) { return colour; };
}

constexpr int kSamples = 4;  // per side, so 16 looks per pixel

struct Coverage {
    int inside = 0;
    QRgb colour = 0;
};

Coverage sample(const std::vector<Layer>& layers, int x, int y) {
    int r = 0, g = 0, b = 0, inside = 0;
    for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
            const QPointF p(x + (i + 0.5) / kSamples, y + (j + 0.5) / kSamples);
            for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
                if (layer->shape(p) >= 0) continue;
                const QRgb c = layer->paint(p);
                r += qRed(c), g += qGreen(c), b += qBlue(c), ++inside;
                break;
            }
        }
    }
    if (inside == 0) return {};
    return {inside, qRgb(r / inside, g / inside, b / inside)};
}

// Pixels are either exactly `key` or fully the picture: only the layers' own colours are blended,
// so nothing fringes toward the key when the game takes it out.
QImage renderKeyed(QSize size, const std::vector<Layer>& layers, QRgb key) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const Coverage c = sample(layers, x, y);
            image.setPixel(x, y, 2 * c.inside >= kSamples * kSamples ? c.colour : key);
        }
    }
    return image;
}

// The same on a transparent ground, for cursors and icons.
QImage renderTransparent(QSize size, const std::vector<Layer>& layers, bool crisp = false) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const Coverage c = sample(layers, x, y);
            // Sharper than plain coverage, so edges stay clean on any background; fully binary
            // where a soft pixel would already blur the picture.
            const qreal cover = c.inside / qreal(kSamples * kSamples);
            const int alpha =
                crisp ? (cover >= 0.5 ? 255 : 0)
                      : std::clamp(int(std::lround((cover * 1.5 - 0.25) * 255)), 0, 255);
            image.setPixel(x, y, qRgba(qRed(c.colour), qGreen(c.colour), qBlue(c.colour), alpha));
        }
    }
    return image;
}

// ------------------------------------------------------------------------------------------------
// The emblem: two tiles side by side and a third tumbling onto them.

const Ramp kRuby{0xFF3E0812, 0xFF941828, 0xFFDC3442, 0xFFFF8080, 0xFFFFE4E4};
const Ramp kGold{0xFF3E2800, 0xFFA8720A, 0xFFF0BC1C, 0xFFFFE46C, 0xFFFFFBE4};
const Ramp kSapphire{0xFF0A1444, 0xFF1A44AC, 0xFF3478EC, 0xFF88B8FF, 0xFFE8F2FF};

// A bevelled tile with a glint near its lit corner.
void addTile(std::vector<Layer>& layers, QPointF centre, qreal size, qreal tilt, const Ramp& ramp,
             qreal lift) {
    const QRectF box(centre - QPointF(size / 2, size / 2), QSizeF(size, size));
    const Shape shape = turned(roundedBox(box, size * 0.16), centre, tilt);
    const Finish finish{box, std::max(1.5, size * 0.22), 0.3, false, lift};
    layers.push_back({shape, bevelled(shape, ramp, finish)});
    if (size < 10) return;
    const QPointF spot = box.topLeft() + QPointF(size * 0.3, size * 0.3);
    layers.push_back({turned(circle(spot, size * 0.09), centre, tilt), flat(ramp.glint)});
}

std::vector<Layer> emblemLayers(const QRectF& box, qreal tilt, qreal lift) {
    const qreal gap = std::max(0.5, box.width() * 0.03);
    const qreal reach = std::cos(qDegreesToRadians(tilt)) + std::sin(qDegreesToRadians(tilt));
    const qreal size = std::min((box.width() - gap) / 2, (box.height() - gap) / (1 + reach));
    const qreal height = size + gap + size * reach;
    const qreal bottom = box.center().y() + height / 2;
    const qreal cx = box.center().x();
    const qreal low = bottom - size / 2, high = bottom - size - gap - size * reach / 2;
    std::vector<Layer> layers;
    addTile(layers, {cx - (size + gap) / 2, low}, size, 0, kRuby, lift);
    addTile(layers, {cx + (size + gap) / 2, low}, size, 0, kSapphire, lift);
    addTile(layers, {cx + size * 0.08, high}, size, tilt, kGold, lift);
    return layers;
}

// At 16 pixels every tile edge is placed on a pixel edge, and the top tile sits square.
std::vector<Layer> smallEmblemLayers() {
    std::vector<Layer> layers;
    addTile(layers, {3.5, 12.5}, 7, 0, kRuby, 0);
    addTile(layers, {12.5, 12.5}, 7, 0, kSapphire, 0);
    addTile(layers, {8.5, 4.5}, 7, 0, kGold, 0);
    return layers;
}

// ------------------------------------------------------------------------------------------------
// Button faces

constexpr QRgb kGlyphInk = 0xFFF6F9FF;

// A light symbol on a coloured body, with a dark drop below right so it stands off the body.
std::vector<Layer> bodyWithGlyph(Shape body, const QRectF& box, Shape glyph, Look look) {
    const Ramp& ramp = rampOf(look);
    const bool pressed = look == Look::Down;
    const Finish finish{box, 2.0, 0.22, pressed, look == Look::Over ? 0.06 : 0.0};
    if (pressed) glyph = moved(glyph, {0.5, 0.5});
    return {{body, bevelled(body, ramp, finish)},
            {moved(glyph, {0.6, 0.8}), flat(mix(ramp.rim, ramp.dark, 0.35))},
            {glyph, flat(kGlyphInk)}};
}

// The start, reset and pause buttons: a round key with the symbol of what it does.
std::vector<Layer> roundKey(Shape glyph, Look look) {
    return bodyWithGlyph(circle({7, 7}, 6.7), QRectF(0.3, 0.3, 13.4, 13.4), glyph, look);
}

// The title strip's buttons: small rounded keys.
std::vector<Layer> squareKey(Shape glyph, Look look) {
    const QRectF box(0.5, 0.5, 15, 15);
    return bodyWithGlyph(roundedBox(box, 4), box, glyph, look);
}

// The move buttons are the arrows themselves, lit like the tiles.
std::vector<Layer> arrowFace(const std::vector<Shape>& parts, Look look) {
    const QRectF box(0, 0, 16, 16);
    const Finish finish{box, 2.2, 0.25, look == Look::Down, look == Look::Over ? 0.06 : 0.0};
    std::vector<Layer> layers;
    for (const Shape& part : parts) layers.push_back({part, bevelled(part, rampOf(look), finish)});
    return layers;
}

Shape leftArrow() {
    return polygon(
        {{0.6, 8}, {7.6, 1.0}, {7.6, 5.0}, {15.2, 5.0}, {15.2, 11.0}, {7.6, 11.0}, {7.6, 15.0}});
}

Shape rightArrow() {
    return [left = leftArrow()](QPointF p) { return left(QPointF(16 - p.x(), p.y())); };
}

// Most of a ring, turning clockwise, open at the top right where its head points into the gap.
QPointF onRing(qreal degrees, qreal radius) {
    const qreal a = qDegreesToRadians(degrees);
    return QPointF(7.6, 8.4) + radius * QPointF(std::cos(a), -std::sin(a));
}

Shape rotateArrow() {
    constexpr qreal kOuter = 6.7, kInner = 2.7, kTail = 0, kNeck = 100 - 360;
    std::vector<QPointF> ring;
    for (qreal a = kTail; a > kNeck; a -= 10) ring.push_back(onRing(a, kOuter));
    ring.push_back(onRing(kNeck, kOuter));
    for (qreal a = kNeck; a < kTail; a += 10) ring.push_back(onRing(a, kInner));
    ring.push_back(onRing(kTail, kInner));
    const qreal n = qDegreesToRadians(kNeck);
    const QPointF ahead = 5.6 * QPointF(std::sin(n), std::cos(n));  // clockwise along the ring
    const Shape head = polygon({onRing(kNeck, kInner - 1.2), onRing(kNeck, kOuter + 1.6),
                                onRing(kNeck, (kOuter + kInner) / 2) + ahead});
    return unite(polygon(ring), head);
}

std::vector<Shape> dropArrows() {
    return {polygon({{1.2, 0.8}, {14.8, 0.8}, {8, 7.6}}),
            polygon({{1.2, 7.2}, {14.8, 7.2}, {8, 15.2}})};
}

Shape playGlyph() {
    return polygon({{5.0, 3.6}, {5.0, 10.4}, {10.6, 7.0}});
}
Shape stopGlyph() {
    return roundedBox(QRectF(4.3, 4.3, 5.4, 5.4), 0.6);
}
Shape pauseGlyph() {
    return unite(roundedBox(QRectF(4.1, 3.9, 2.2, 6.2), 0.3),
                 roundedBox(QRectF(7.7, 3.9, 2.2, 6.2), 0.3));
}

Shape menuGlyph() {
    Shape lines = segment({4.6, 4.8}, {11.4, 4.8}, 0.85);
    lines = unite(lines, segment({4.6, 7.8}, {11.4, 7.8}, 0.85));
    return unite(lines, segment({4.6, 10.8}, {11.4, 10.8}, 0.85));
}
Shape minimizeGlyph() {
    return segment({4.6, 10.6}, {11.4, 10.6}, 1.15);
}
Shape closeGlyph() {
    return unite(segment({5, 5}, {11, 11}, 1.1), segment({11, 5}, {5, 11}, 1.1));
}

void addLooks(std::vector<NamedImage>& out, const QString& name, int size, QRgb key,
              const std::function<std::vector<Layer>(Look)>& face) {
    for (Look look : kLooks)
        out.push_back({name + suffixOf(look), renderKeyed(QSize(size, size), face(look), key)});
}

}  // namespace

std::vector<NamedImage> makeButtonFaces() {
    std::vector<NamedImage> out;
    const std::pair<const char*, Shape (*)()> round[] = {
        {"BTN_START", playGlyph}, {"BTN_RESET", stopGlyph}, {"BTN_PAUSE", pauseGlyph}};
    for (const auto& [name, glyph] : round)
        addLooks(out, name, 14, facekeys::GreyKey, [&](Look l) { return roundKey(glyph(), l); });
    const std::pair<const char*, std::vector<Shape>> arrows[] = {{"BTN_LEFT", {leftArrow()}},
                                                                 {"BTN_RIGHT", {rightArrow()}},
                                                                 {"BTN_ROTATE", {rotateArrow()}},
                                                                 {"BTN_DROP", dropArrows()}};
    for (const auto& [name, parts] : arrows)
        addLooks(out, name, 16, facekeys::MoveKey, [&](Look l) { return arrowFace(parts, l); });
    const std::pair<const char*, Shape (*)()> title[] = {
        {"BTN_MENU", menuGlyph}, {"BTN_MINIMIZE", minimizeGlyph}, {"BTN_CLOSE", closeGlyph}};
    for (const auto& [name, glyph] : title)
        addLooks(out, name, 16, facekeys::MoveKey, [&](Look l) { return squareKey(glyph(), l); });
    return out;
}

namespace {

// ------------------------------------------------------------------------------------------------
// The about button: the emblem set in a medallion whose ring takes the button's colour.

constexpr QRgb kDishDeep = 0xFF0A0C1A;
constexpr QRgb kDishLit = 0xFF2A2E4C;

std::vector<Layer> aboutFace(Look look) {
    const QPointF centre(27.5, 28);
    const QPointF push = look == Look::Down ? QPointF(1, 1) : QPointF();
    const Shape ring = circle(centre, 26.6);
    const Finish ringFinish{QRectF(1, 1.5, 53, 53), 3.0, 0.3, look == Look::Down,
                            look == Look::Over ? 0.08 : 0.0};
    const Shape dish = circle(centre + push, 22.4);
    const qreal glow = look == Look::Over ? 0.5 : look == Look::Down ? -0.3 : 0.0;
    const QRgb glowColour = rampOf(look).dark;
    const Paint dishPaint = [=](QPointF p) {
        // Sunk into the ring: dark under its upper wall, lighter toward the bottom right.
        const qreal t = dot(p - centre, QPointF(0.55, 0.835)) / 22.4 * 0.5 + 0.5;
        QRgb c = mix(kDishDeep, kDishLit, t);
        const qreal near = std::max(0.0, 1 - length(p - centre - push) / 22.4);
        return glow > 0 ? mix(c, glowColour, glow * near) : mix(c, kDishDeep, -glow);
    };
    const qreal lift = look == Look::Over ? 0.1 : look == Look::Down ? -0.08 : 0.0;
    std::vector<Layer> layers{{ring, bevelled(ring, rampOf(look), ringFinish)}, {dish, dishPaint}};
    for (Layer& t : emblemLayers(QRectF(10.5, 8.5, 34, 39).translated(push), 16, lift))
        layers.push_back(std::move(t));
    return layers;
}

}  // namespace

std::vector<NamedImage> makeAboutFaces() {
    std::vector<NamedImage> out;
    for (Look look : kLooks)
        out.push_back({"BTN_ABOUT" + suffixOf(look),
                       renderKeyed(QSize(55, 56), aboutFace(look), facekeys::GreyKey)});
    return out;
}

namespace {

// ------------------------------------------------------------------------------------------------
// Cursors: one ivory arrow with a dark outline; the badges tell what a click will do.

constexpr QRgb kOutline = 0xFF0A0C18;
constexpr qreal kOutlineWidth = 1.25;

Shape pointer() {
    return polygon({{1.0, 1.0},
                    {1.0, 18.4},
                    {5.1, 14.5},
                    {8.0, 21.0},
                    {10.9, 19.8},
                    {8.1, 13.5},
                    {13.5, 13.5}});
}

Paint ivory(QRectF box) {
    return [=](QPointF p) {
        const qreal t = (p.y() - box.top()) / box.height();
        return mix(0xFFFFFFFF, 0xFFC8D0E4, t);
    };
}

void addOutlined(std::vector<Layer>& layers, Shape shape, Paint paint) {
    layers.push_back({grow(shape, kOutlineWidth), flat(kOutline)});
    layers.push_back({shape, std::move(paint)});
}

const Ramp kBadgeRed{0xFF3E0610, 0xFF961422, 0xFFE0323A, 0xFFFF8A80, 0xFFFFE8E4};
const Ramp kBadgeBlue{0xFF0A1444, 0xFF1A44AC, 0xFF3478EC, 0xFF88B8FF, 0xFFE8F2FF};
const Ramp kBadgeAmber{0xFF3E2400, 0xFFA86A06, 0xFFEEA81A, 0xFFFFDA6A, 0xFFFFF8E0};
const Ramp kBadgeTeal{0xFF06302E, 0xFF127A72, 0xFF20B4A6, 0xFF7AE6DA, 0xFFE4FFFA};

std::vector<Layer> pointerWithBadge(const Ramp& ramp, Shape glyph) {
    std::vector<Layer> layers;
    addOutlined(layers, pointer(), ivory(QRectF(1, 1, 12, 20)));
    const QPointF c(22.5, 22.5);
    const Shape badge = circle(c, 7.2);
    layers.push_back({grow(badge, 0.5), flat(kOutline)});
    layers.push_back({badge, bevelled(badge, ramp, {QRectF(15.3, 15.3, 14.4, 14.4), 2.2, 0.3})});
    layers.push_back({moved(glyph, c + QPointF(0.5, 0.7)), flat(ramp.rim)});
    layers.push_back({moved(glyph, c), flat(kGlyphInk)});
    return layers;
}

// The same three lines as the menu button: the options are one click away.
Shape linesGlyph() {
    Shape lines = segment({-3.0, -2.7}, {3.0, -2.7}, 0.85);
    lines = unite(lines, segment({-3.0, 0}, {3.0, 0}, 0.85));
    return unite(lines, segment({-3.0, 2.7}, {3.0, 2.7}, 0.85));
}

Shape infoGlyph() {
    return unite(circle({0, -3.6}, 1.25), roundedBox(QRectF(-1.1, -1.4, 2.2, 5.8), 0.4));
}

// Four arrows from one centre; the top and left tips touch the hot spot's row and column.
std::vector<Layer> fourWay() {
    const QPointF c(12, 12);
    Shape shape = unite(segment(c - QPointF(8, 0), c + QPointF(8, 0), 1.5),
                        segment(c - QPointF(0, 8), c + QPointF(0, 8), 1.5));
    for (int i = 0; i < 4; ++i) {
        const Shape head = polygon({{12, 0.8}, {15.1, 6.0}, {8.9, 6.0}});
        shape = unite(shape, turned(head, c, 90.0 * i));
    }
    std::vector<Layer> layers;
    addOutlined(layers, shape, ivory(QRectF(0, 0, 24, 24)));
    return layers;
}

}  // namespace

std::vector<NamedImage> makeCursors() {
    std::vector<Layer> normal;
    addOutlined(normal, pointer(), ivory(QRectF(1, 1, 12, 20)));
    const QSize size(32, 32);
    const Shape cross =
        unite(segment({-2.6, -2.6}, {2.6, 2.6}, 1.05), segment({2.6, -2.6}, {-2.6, 2.6}, 1.05));
    return {{"CURSOR_NORMAL", renderTransparent(size, normal)},
            {"CURSOR_CLOSE", renderTransparent(size, pointerWithBadge(kBadgeRed, cross))},
            {"CURSOR_INFO", renderTransparent(size, pointerWithBadge(kBadgeBlue, infoGlyph()))},
            {"CURSOR_MINIMIZE",
             renderTransparent(
                 size, pointerWithBadge(kBadgeAmber, segment({-3.2, 2.6}, {3.2, 2.6}, 1.2)))},
            {"CURSOR_OPTIONS", renderTransparent(size, pointerWithBadge(kBadgeTeal, linesGlyph()))},
            {"CURSOR_MOVE", renderTransparent(size, fourWay())}};
}

// ------------------------------------------------------------------------------------------------
// Icons

std::vector<NamedImage> makeIcons() {
    return {{"MAINICON",
             renderTransparent(QSize(32, 32), emblemLayers(QRectF(0.5, 0.5, 31, 31), 16, 0))},
            {"MAINICON_48",
             renderTransparent(QSize(48, 48), emblemLayers(QRectF(0.5, 0.5, 47, 47), 16, 0))},
            {"MAINICON_16", renderTransparent(QSize(16, 16), smallEmblemLayers(), true)}};
}

}  // namespace windowart
