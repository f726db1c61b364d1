#include "tnextpiece.h"

#include <QAccessible>
#include <QHash>
#include <QPainter>

#include "pixelscale.h"
#include "resources.h"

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
    for (size_t i = 0; i < m_colors.size(); ++i) {
        const QRect cell(left + int(i) * TileSize, top, TileSize, TileSize);
        const QColor color = toQColor(m_colors[i]);
        // The flat looks as the well draws them: a square or a circle a pixel short of the cell.
        const QRectF shape(cell.x() + 0.5, cell.y() + 0.5, TileSize - 2, TileSize - 2);
        if (m_blockType == btFlatSquare) {
            painter.setPen(color);
            painter.setBrush(color);
            painter.drawRect(shape);
        } else if (m_blockType == btFlatRound) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(color);
            painter.setBrush(color);
            painter.drawEllipse(shape);
            painter.setRenderHint(QPainter::Antialiasing, false);
        } else if (const auto names = tileNames(m_blockType, m_colors[i])) {
            painter.drawImage(cell, maskedTile(names->image, names->mask));
        }
    }
}
