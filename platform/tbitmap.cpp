/*
 * Keeps an image in 32-bit RGB beside a canvas that draws on it through a pointer to m_image, so
 * new content is assigned into that member.
 */
#include "tbitmap.h"

TBitmap::TBitmap() : m_canvas(&m_image) {
}

TBitmap::TBitmap(const QImage& image) : m_canvas(&m_image) {
    Assign(image);
}

// A memberwise copy would leave this canvas drawing on the other bitmap; pen, brush and OnChange
// start fresh.
TBitmap::TBitmap(const TBitmap& other) : m_image(other.m_image), m_canvas(&m_image) {
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) Assign(other.m_image);
    return *this;
}

void TBitmap::SetSize(int width, int height) {
    if (width == Width() && height == Height()) return;
    if (width <= 0 || height <= 0) {
        m_image = QImage();
        return;
    }
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::black);
    if (!m_image.isNull()) {
        // Going from 4x3 to 2x5 copies two pixels of three rows; the last two rows stay black.
        const int w = qMin(width, Width()), h = qMin(height, Height());
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(m_image.constScanLine(y)), w,
                        reinterpret_cast<QRgb*>(resized.scanLine(y)));
    }
    m_image = std::move(resized);
}

void TBitmap::Assign(const QImage& image) {
    m_image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    // Emptying the bitmap is not reported.
    if (m_canvas.OnChange && !m_image.isNull()) m_canvas.OnChange(m_image.rect());
}
