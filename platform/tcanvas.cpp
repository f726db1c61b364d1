#include "tcanvas.h"

#include <QPainter>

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

}  // namespace

void TCanvas::changed(const QRect& rect) {
    const QRect visible = rect.intersected(m_target->rect());
    if (OnChange && !visible.isEmpty()) OnChange(visible);
}

void TCanvas::FillRect(const QRect& rect) {
    if (m_target->isNull()) return;
    QPainter p(m_target);
    p.fillRect(rect, toQColor(Brush.Color));
    p.end();
    changed(rect);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (m_target->isNull() || x2 <= x1 || y2 <= y1) return;
    QPainter p(m_target);
    const QRect box(x1, y1, x2 - x1, y2 - y1);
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
    QPainter p(m_target);
    p.setCompositionMode(compositionFor(mode));
    p.drawImage(dest, source.image(), sourceRect);
    p.end();
    changed(dest);
}

void TCanvas::StretchDraw(const QRect& dest, const TBitmap& source) {
    if (m_target->isNull() || source.Empty()) return;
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
