#include "tnextpiece.h"

#include <QAccessible>
#include <QHash>
#include <QPainter>

#include "pixelscale.h"
#include "resources.h"
#include "tiledrawing.h"

namespace {

// A tile's picture over nothing: where its mask is white the window shows through. Made once
// for each tile: the preview is painted again at every new piece.
const QImage& maskedTile(const QString& imageName, const QString& maskName) {
    static QHash<QString, QImage> made;
    const auto found = made.constFind(imageName);
    if (found != made.constEnd()) return *found;
    QImage tile = LoadBitmapResource(imageName).image().convertToFormat(QImage::Format_ARGB32);
    const QImage& mask = LoadBitmapResource(maskName).image();
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (x < mask.width() && y < mask.height() && (mask.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                tile.setPixel(x, y, 0);
    return *made.insert(imageName, tile);
}

// The preview's tiles on its painter, scaled to the screen: the flat looks as shapes at the
// screen's pixels, the circle smoothed; the pictures every art pixel a whole square.
class PreviewTiles : public TileSurface {
public:
    explicit PreviewTiles(QPainter& painter) : m_painter(painter) {}

    void square(const QRect& shape, TColor color) override {
        solid(color);
        m_painter.drawRect(outlined(shape));
    }
    void round(const QRect& shape, TColor color) override {
        solid(color);
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.drawEllipse(outlined(shape));
        m_painter.setRenderHint(QPainter::Antialiasing, false);
    }
    void picture(const QRect& cell, const TTileNames& names) override {
        m_painter.drawImage(cell, maskedTile(names.image, names.mask));
    }

private:
    // The pen's line runs through the middle of the shape's outer pixels.
    static QRectF outlined(const QRect& shape) {
        return QRectF(shape).adjusted(0.5, 0.5, -0.5, -0.5);
    }
    void solid(TColor color) {
        m_painter.setPen(toQColor(color));
        m_painter.setBrush(toQColor(color));
    }

    QPainter& m_painter;
};

}  // namespace

TNextPiece::TNextPiece(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TNextPiece::SetColors(const std::array<TColor, 3>& colors) {
    if (colors == m_colors) return;
    m_colors = colors;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TNextPiece::SetBlockType(TBlockType type) {
    if (type == m_blockType) return;
    m_blockType = type;
    update();
}

void TNextPiece::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Whole squares of the art's pixels; the flat looks drawn as shapes at the screen's pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(pixelScale(this), pixelScale(this));
    const QSize design = designSize(this);
    const int left = (design.width() - 3 * TileSize) / 2, top = (design.height() - TileSize) / 2;
    PreviewTiles tiles(painter);
    for (size_t i = 0; i < m_colors.size(); ++i)
        drawTile(tiles, QRect(left + int(i) * TileSize, top, TileSize, TileSize), m_blockType,
                 m_colors[i]);
}
