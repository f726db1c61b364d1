// Windows shown at a whole multiple of their design: places, sizes and fonts grow by the factor,
// pictures grow square by square, and text is set at the larger size.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "pixelscale.h"
#include "tgraphiccontrol.h"

namespace {

// Every pixel differs from its neighbours, so any smoothing or shift of a picture shows.
QImage speckled(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y, qRgb((x * 53 + y * 17) % 256, (x * 29 + y * 91) % 256, 40 + x * y % 200));
    return image;
}

class Speckles : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    void Paint() override { Canvas().Draw(0, 0, TBitmap(speckled(Width(), Height()))); }
};

// A small window designed as the game's are: a canvas, a picture, texts in pixel fonts, a frame.
class DesignedWindow : public QWidget {
public:
    DesignedWindow() {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        setFont(font);
        setFixedSize(120, 90);
        canvas.move(10, 10);
        canvas.SetSize(30, 20);
        picture.setGeometry(50, 10, 24, 24);
        picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture.setPixmap(QPixmap::fromImage(speckled(20, 20)));
        caption.setGeometry(10, 40, 100, 14);
        caption.setText(QStringLiteral("Level 12"));
        QFont bold;  // only the weight: the size comes from the window
        bold.setBold(true);
        caption.setFont(bold);
        message.setGeometry(10, 56, 100, 20);
        QFont large(QStringLiteral("Arial"));
        large.setPixelSize(15);
        message.setFont(large);
        message.setText(QStringLiteral("Paused"));
        frame.setGeometry(80, 10, 30, 30);
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    Speckles canvas{this};
    QLabel picture{this};
    QLabel caption{this};
    QLabel message{this};
    QFrame frame{this};
};

// Whether each pixel of `design` within `area` shows in `shown` as a factor x factor square of
// exactly its colour.
testing::AssertionResult squareBySquare(const QImage& design, const QImage& shown, QRect area,
                                        int factor) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb want = design.pixel(x, y);
                    const QRgb got = shown.pixel(x * factor + dx, y * factor + dy);
                    if ((got & RGB_MASK) != (want & RGB_MASK))
                        return testing::AssertionFailure()
                               << "design pixel " << x << "," << y << " shows " << std::hex << got
                               << " at +" << dx << ",+" << dy << " instead of " << want;
                }
    return testing::AssertionSuccess();
}

QImage grabbed(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class Enlarged : public testing::TestWithParam<int> {};

TEST_P(Enlarged, PicturesGrowSquareBySquareAndTextIsSetLarge) {
    const int factor = GetParam();
    DesignedWindow window;
    const QImage design = grabbed(window);
    setPixelScale(&window, factor);
    EXPECT_EQ(pixelScale(&window.caption), factor);
    EXPECT_EQ(window.size(), QSize(120, 90) * factor);
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "still fixed";
    const QImage shown = grabbed(window);
    EXPECT_TRUE(squareBySquare(design, shown, QRect(10, 10, 30, 20), factor)) << "the canvas";
    EXPECT_TRUE(squareBySquare(design, shown, QRect(50, 10, 20, 20), factor)) << "the picture";

    EXPECT_EQ(window.caption.geometry(), QRect(QPoint(10, 40) * factor, QSize(100, 14) * factor));
    EXPECT_EQ(window.caption.font().pixelSize(), 11 * factor);
    EXPECT_TRUE(window.caption.font().bold());
    EXPECT_EQ(window.message.font().pixelSize(), 15 * factor);
    EXPECT_EQ(window.frame.lineWidth(), factor);
    // The text is drawn anew at the larger size, not made of the small one's pixels.
    EXPECT_FALSE(squareBySquare(design, shown, QRect(10, 40, 60, 14), factor));
}

INSTANTIATE_TEST_SUITE_P(Factors, Enlarged, testing::Values(2, 3));

TEST(PixelScale, GoingBackToTheDesignGivesTheDesignAgain) {
    DesignedWindow window;
    const QImage design = grabbed(window);
    const QList<QRect> places = {window.canvas.geometry(), window.picture.geometry(),
                                 window.caption.geometry(), window.message.geometry()};
    for (int factor : {3, 2, 1}) setPixelScale(&window, factor);
    EXPECT_EQ(window.size(), QSize(120, 90));
    EXPECT_EQ((QList<QRect>{window.canvas.geometry(), window.picture.geometry(),
                            window.caption.geometry(), window.message.geometry()}),
              places);
    EXPECT_EQ(window.message.font().pixelSize(), 15);
    EXPECT_EQ(window.caption.font().pixelSize(), 11);
    EXPECT_EQ(grabbed(window), design);
}

TEST(PixelScale, ACanvasKeepsItsDesignSizeAndItsDrawingLandsOnItsSquares) {
    DesignedWindow window;
    setPixelScale(&window, 3);
    Speckles& canvas = window.canvas;
    EXPECT_EQ(canvas.Width(), 30);
    EXPECT_EQ(canvas.surface().size(), QSize(30, 20));
    canvas.SetSize(40, 20);
    EXPECT_EQ(canvas.size(), QSize(120, 60));
    EXPECT_EQ(canvas.surface().size(), QSize(40, 20));
    // A picture swapped in a label later is enlarged just the same.
    window.picture.setPixmap(QPixmap::fromImage(speckled(8, 8).mirrored(true, false)));
    const QImage shown = grabbed(window);
    EXPECT_TRUE(squareBySquare(canvas.surface(),
                               shown.copy(QRect(QPoint(10, 10) * 3, QSize(40, 20) * 3)),
                               QRect(0, 0, 40, 20), 3));
    EXPECT_TRUE(squareBySquare(speckled(8, 8).mirrored(true, false),
                               shown.copy(QRect(QPoint(50, 10) * 3, QSize(8, 8) * 3)),
                               QRect(0, 0, 8, 8), 3));
}

// Where the desktop scales as well, a design pixel is still a square of whole device pixels.
struct DesktopCase {
    int factor;
    qreal deviceRatio;
};

class OnAScalingDesktop : public testing::TestWithParam<DesktopCase> {};

TEST_P(OnAScalingDesktop, PicturesStayWholeSquares) {
    DesignedWindow window;
    const QImage design = grabbed(window);
    setPixelScale(&window, GetParam().factor);
    const qreal ratio = GetParam().deviceRatio;
    const int square = qRound(GetParam().factor * ratio);
    QImage device(window.size() * ratio, QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::black);
    window.render(&device);
    device.setDevicePixelRatio(1);
    EXPECT_TRUE(squareBySquare(design, device, QRect(10, 10, 30, 20), square)) << "the canvas";
    EXPECT_TRUE(squareBySquare(design, device, QRect(50, 10, 20, 20), square)) << "the picture";
}

INSTANTIATE_TEST_SUITE_P(Ratios, OnAScalingDesktop,
                         testing::Values(DesktopCase{1, 2}, DesktopCase{2, 2}, DesktopCase{3, 2},
                                         DesktopCase{2, 1.5}));

}  // namespace
