#pragma once

#include <QWidget>

#include "pixelscale.h"
#include "tbitmap.h"

// A control without a window of its own that draws on its canvas at once. The canvas is a
// backing bitmap the size of the control; every drawing call lands there immediately and asks
// for just the changed rectangle to be refreshed, and painting only copies the bitmap out.
// Sizes are design pixels: in an enlarged window the canvas keeps its design size and each of
// its pixels is shown as a whole square of screen pixels.
class TGraphicControl : public QWidget {
public:
    explicit TGraphicControl(QWidget* parent = nullptr);

    TCanvas& Canvas() { return m_surface.Canvas(); }
    const QImage& surface() const { return m_surface.image(); }

    int Width() const { return designSize(this).width(); }
    int Height() const { return designSize(this).height(); }
    // Resizes the control and its canvas at once, even while the control is hidden, and
    // paints it when the size changed; returns whether it did.
    bool SetSize(int width, int height);

    // Draws the whole control on its canvas.
    virtual void Paint() {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TBitmap m_surface;
};
