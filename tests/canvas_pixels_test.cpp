// The canvas copies and fills plain 32-bit pictures itself, without a painter, for speed. Whatever
// the placement, clipped at any edge of either picture, the pixels must be the ones Qt's painter
// gives for the same call.
#include <gtest/gtest.h>

#include <QPainter>

#include "tbitmap.h"

namespace {

// No two neighbouring pixels alike, so that a copy off by one pixel or one row shows.
QImage pattern(int w, int h, int seed) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb((x * 37 + y * 11 + seed) & 255, (x * 13 + y * 71) & 255,
                                (x * 5 + y * 29 + seed * 3) & 255));
    return image;
}

QPainter::CompositionMode painterMode(TCopyMode mode) {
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

struct Placement {
    const char* name;
    QPoint to;
    QRect from;
};

class CanvasPixels : public testing::TestWithParam<std::tuple<Placement, TCopyMode>> {};

TEST_P(CanvasPixels, CopyGivesThePaintersPixels) {
    const auto& [placement, mode] = GetParam();
    // Odd widths, so that a row stride taken from the wrong picture shows.
    const QImage target = pattern(13, 10, 1), source = pattern(7, 5, 2);
    const QRect dest(placement.to, placement.from.size());

    QImage expected = target;
    QPainter painter(&expected);
    painter.setCompositionMode(painterMode(mode));
    painter.drawImage(dest, source, placement.from);
    painter.end();

    TBitmap canvas{target};
    canvas.Canvas().CopyRect(dest, TBitmap(source), placement.from, mode);
    EXPECT_EQ(canvas.image(), expected);
}

const Placement placements[] = {
    {"Inside", {3, 2}, {1, 1, 5, 3}},
    {"PastTheRightAndBottom", {10, 8}, {0, 0, 7, 5}},
    {"PastTheLeftAndTop", {-3, -2}, {0, 0, 7, 5}},
    {"SourceRectPastItsPicture", {1, 1}, {4, 2, 8, 8}},
    {"SourceRectBeforeItsPicture", {4, 4}, {-2, -3, 6, 6}},
    {"EntirelyOutside", {20, 3}, {0, 0, 7, 5}},
};

std::string caseName(const testing::TestParamInfo<CanvasPixels::ParamType>& info) {
    static const char* const modes[] = {"Copy", "And", "Or"};
    return std::string(std::get<0>(info.param).name) + modes[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryEdge, CanvasPixels,
                         testing::Combine(testing::ValuesIn(placements),
                                          testing::Values(TCopyMode::SRCCOPY, TCopyMode::SRCAND,
                                                          TCopyMode::SRCPAINT)),
                         caseName);

TEST(CanvasPixels, FillAndOneColourRectangleGiveThePaintersPixels) {
    const QImage target = pattern(13, 10, 3);
    QImage expected = target;
    QPainter painter(&expected);
    painter.fillRect(QRect(-2, 7, 6, 6), QColor(10, 20, 30));
    painter.fillRect(QRect(9, -1, 6, 4), QColor(200, 100, 50));
    painter.setPen(QColor(200, 100, 50));
    painter.drawRect(QRect(9, -1, 5, 3));
    painter.end();

    TBitmap canvas{target};
    TCanvas& c = canvas.Canvas();
    c.Brush.Color = fromQColor(QColor(10, 20, 30));
    c.FillRect(QRect(-2, 7, 6, 6));
    c.Brush.Color = c.Pen.Color = fromQColor(QColor(200, 100, 50));
    c.Rectangle(9, -1, 15, 3);
    EXPECT_EQ(canvas.image(), expected);
}

}  // namespace
