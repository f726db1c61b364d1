#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "tcolor.h"

class TBitmap;

enum class TCopyMode { SRCCOPY, SRCAND, SRCPAINT };
enum class TBrushStyle { bsSolid, bsClear };

// Drawing on an image at once. Rectangles and ellipses take their right and bottom edges as
// exclusive, and nothing is antialiased: what a caller asks for is exactly the pixels it gets.
class TCanvas {
public:
    explicit TCanvas(QImage* target) : m_target(target) {}

    struct TPen {
        TColor Color = clBlack;
    };
    struct TBrush {
        TColor Color = clWhite;
        TBrushStyle Style = TBrushStyle::bsSolid;
    };
    TPen Pen;
    TBrush Brush;

    // Called with the rectangle of every change, so a control can refresh just that part.
    std::function<void(const QRect&)> OnChange;

    void FillRect(const QRect& rect);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Draw(int x, int y, const TBitmap& source, TCopyMode mode = TCopyMode::SRCCOPY);
    void CopyRect(const QRect& dest, const TBitmap& source, const QRect& sourceRect,
                  TCopyMode mode = TCopyMode::SRCCOPY);
    void StretchDraw(const QRect& dest, const TBitmap& source);
    TColor Pixel(int x, int y) const;

private:
    void changed(const QRect& rect);

    QImage* m_target;
};
