#include "tcanvas.h"

#include <QPainter>
#include <algorithm>

#include "tbitmap.h"

namespace {

QPainter::CompositionMode compositionFor(TCopyMode mode) {
    switch (mode) {
        case TCopyMode::SRCAND:
            return QPainter::RasterOp_SourceAndDestination;
        case TCopyMode::SRCPAINT:
            return QPainter::RasterOp_SourceOrDestination;
        case TCopyMode::SRCCOPY:
            break;
    }
    return QPainter::CompositionMode_Source;
}

// The board draws a few hundred small pictures and squares per frame. Setting up a painter for
// each costs several times the drawing itself, so the plain cases, an unscaled copy or a solid
// fill on 32-bit RGB images, are done here row by row, with exactly the pixels the painter's
// raster operations give (every pixel of such an image is opaque).
bool isPlainRgb(const QImage& image) {
    return image.format() == QImage::Format_RGB32;
}

void combineRow(QRgb* to, const QRgb* from, int count, TCopyMode mode) {
    switch (mode) {
        case TCopyMode::SRCCOPY:
            std::copy_n(from, count, to);
            return;
        case TCopyMode::SRCAND:
            for (int i = 0; i < count; ++i) to[i] &= from[i];
            return;
        case TCopyMode::SRCPAINT:
            for (int i = 0; i < count; ++i) to[i] |= from[i];
            return;
    }
}

// Clips one axis of a copy to [0, limit) on the side `at`, moving the other side `with` along.
void clipSpan(int& at, int& with, int& length, int limit) {
    if (at < 0) {
        with -= at;
        length += at;
        at = 0;
    }
    length = std::min(length, limit - at);
}

// An unscaled copy; a source rectangle reaching beyond its picture copies only what exists.
void copyPixels(QImage& target, QPoint to, const QImage& source, QRect from, TCopyMode mode) {
    int sx = from.x(), sy = from.y(), dx = to.x(), dy = to.y();
    int width = from.width(), height = from.height();
    clipSpan(sx, dx, width, source.width());
    clipSpan(sy, dy, height, source.height());
    clipSpan(dx, sx, width, target.width());
    clipSpan(dy, sy, height, target.height());
    if (width <= 0 || height <= 0) return;
    const qsizetype outStride = target.bytesPerLine() / 4, inStride = source.bytesPerLine() / 4;
    QRgb* out = reinterpret_cast<QRgb*>(target.bits()) + dy * outStride + dx;
    const QRgb* in = reinterpret_cast<const QRgb*>(source.constBits()) + sy * inStride + sx;
    for (int y = 0; y < height; ++y, out += outStride, in += inStride)
        combineRow(out, in, width, mode);
}

void fillPixels(QImage& target, const QRect& rect, TColor color) {
    const QRect dest = rect.intersected(target.rect());
    if (dest.isEmpty()) return;
    const QRgb pixel = toQColor(color).rgb();
    const qsizetype stride = target.bytesPerLine() / 4;
    QRgb* out = reinterpret_cast<QRgb*>(target.bits()) + dest.top() * stride + dest.left();
    for (int y = 0; y < dest.height(); ++y, out += stride) std::fill_n(out, dest.width(), pixel);
}

}  // namespace

void TCanvas::changed(const QRect& rect) {
    const QRect visible = rect.intersected(m_target->rect());
    if (OnChange && !visible.isEmpty()) OnChange(visible);
}

void TCanvas::FillRect(const QRect& rect) {
    if (m_target->isNull()) return;
    if (isPlainRgb(*m_target)) {
        fillPixels(*m_target, rect, Brush.Color);
        changed(rect);
        return;
    }
    QPainter p(m_target);
    p.fillRect(rect, toQColor(Brush.Color));
    p.end();
    changed(rect);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (m_target->isNull() || x2 <= x1 || y2 <= y1) return;
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    // An outline in the colour of a solid inside is just a filled box.
    if (Brush.Style == TBrushStyle::bsSolid && Pen.Color == Brush.Color) {
        FillRect(box);
        return;
    }
    QPainter p(m_target);
    if (Brush.Style == TBrushStyle::bsSolid) p.fillRect(box, toQColor(Brush.Color));
    p.setPen(toQColor(Pen.Color));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines a QRect one pixel beyond its width, hence the smaller box.
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    p.end();
    changed(box);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (m_target->isNull() || x2 <= x1 || y2 <= y1) return;
    QPainter p(m_target);
    p.setPen(toQColor(Pen.Color));
    if (Brush.Style == TBrushStyle::bsSolid)
        p.setBrush(toQColor(Brush.Color));
    else
        p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    p.end();
    changed(QRect(x1, y1, x2 - x1, y2 - y1));
}

void TCanvas::Draw(int x, int y, const TBitmap& source, TCopyMode mode) {
    CopyRect(QRect(x, y, source.Width(), source.Height()), source, source.image().rect(), mode);
}

void TCanvas::CopyRect(const QRect& dest, const TBitmap& source, const QRect& sourceRect,
                       TCopyMode mode) {
    if (m_target->isNull() || source.Empty()) return;
    const bool ontoItself = &source.image() == m_target;
    if (dest.size() == sourceRect.size() && !ontoItself && isPlainRgb(*m_target) &&
        isPlainRgb(source.image())) {
        copyPixels(*m_target, dest.topLeft(), source.image(), sourceRect, mode);
        changed(dest);
        return;
    }
    QPainter p(m_target);
    p.setCompositionMode(compositionFor(mode));
    p.drawImage(dest, source.image(), sourceRect);
    p.end();
    changed(dest);
}

void TCanvas::StretchDraw(const QRect& dest, const TBitmap& source) {
    if (m_target->isNull() || source.Empty()) return;
    if (dest.size() == source.image().size()) {
        CopyRect(dest, source, source.image().rect());
        return;
    }
    QPainter p(m_target);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // A picture of another size is scaled smoothly; one of the same size is copied as it is.
    p.setRenderHint(QPainter::SmoothPixmapTransform, dest.size() != source.image().size());
    p.drawImage(dest, source.image());
    p.end();
    changed(dest);
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!m_target->valid(x, y)) return clBlack;
    return fromRgb(m_target->pixel(x, y));
}
