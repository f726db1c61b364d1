#pragma once

// The small pictures of the main window (button faces, the emblem, cursors, icons) and the
// drawing tools they share with the skin.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "tileart.h"

namespace windowart {

// The colours the game keys out of its button faces.
constexpr QRgb kMagentaKey = 0xFFC000C0;
constexpr QRgb kGreyKey = 0xFF808080;

QRgb mix(QRgb a, QRgb b, qreal t);
int luma(QRgb c);

// A colour walked from deep shadow to glint; `rim` is the silhouette's one-pixel edge.
struct Ramp {
    QRgb rim, dark, base, light, glint;
    QRgb at(qreal tone) const;
};

// Every button has the same three looks: blue at rest, orange pressed, green under the mouse.
enum class Look { Up, Down, Over };
constexpr Look kLooks[] = {Look::Up, Look::Down, Look::Over};
const Ramp& rampOf(Look look);
QString suffixOf(Look look);

// A shape is its signed distance in pixels: negative inside. Coordinates are continuous, pixel
// (x, y) covering [x, x + 1) x [y, y + 1).
using Shape = std::function<qreal(QPointF)>;
using Paint = std::function<QRgb(QPointF)>;

Shape circle(QPointF centre, qreal radius);
Shape roundedBox(const QRectF& box, qreal radius);
Shape polygon(std::vector<QPointF> points);
Shape segment(QPointF a, QPointF b, qreal halfWidth);
Shape unite(Shape a, Shape b);
Shape grow(Shape shape, qreal by);
Shape moved(Shape shape, QPointF by);

// How a bevelled body takes the light from the top left.
struct Finish {
    QRectF box;          // the body's extent, for its top-to-bottom fall-off
    qreal bevel = 2.0;   // width of the lit and shaded edge
    qreal gloss = 0.0;   // strength of the sheen on the upper half
    bool pressed = false;  // lit from below: the body looks pushed in
    qreal lift = 0.0;    // added to every tone: brighter under the mouse
};
Paint bevelled(Shape shape, const Ramp& ramp, const Finish& finish);
Paint flat(QRgb colour);

// Layers are painted in order, later ones on top; the silhouette is their union.
struct Layer {
    Shape shape;
    Paint paint;
};
// Pixels are either exactly `key` or fully the picture: edges are decided per pixel and only
// the layers themselves are blended, so nothing fringes toward the key colour.
QImage renderKeyed(QSize size, const std::vector<Layer>& layers, QRgb key);
// The same on a transparent ground, for cursors and icons; edges are soft unless `crisp`.
QImage renderTransparent(QSize size, const std::vector<Layer>& layers, bool crisp = false);

// The game's emblem, three stacked tiles, fitted into `box`; `tilt` turns the top tile.
std::vector<Layer> emblemLayers(const QRectF& box, qreal tilt, qreal lift);

std::vector<NamedImage> makeButtonFaces();
std::vector<NamedImage> makeAboutFaces();
std::vector<NamedImage> makeCursors();
std::vector<NamedImage> makeIcons();

}  // namespace windowart
