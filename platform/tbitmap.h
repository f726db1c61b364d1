#pragma once

#include <QImage>
#include <QString>

#include "tcanvas.h"

// An image with a canvas. Every bitmap is 32-bit RGB so that the raster operations of the
// canvas work pixel by pixel, whatever the file it came from.
class TBitmap {
public:
    TBitmap();
    explicit TBitmap(const QImage& image);
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool Empty() const { return m_image.isNull(); }
    // Resizes the bitmap; the pixels that remain keep their colours, new ones are black.
    void SetSize(int width, int height);
    void Assign(const QImage& image);

    TCanvas& Canvas() { return m_canvas; }
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
    TCanvas m_canvas;
};
