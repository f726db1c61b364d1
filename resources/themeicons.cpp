#include "themeicons.h"

namespace {

// Each pixel of the source as a factor x factor block of the same colour.
QImage pixelScaled(const QImage& source, int factor) {
    const QImage from = source.convertToFormat(QImage::Format_ARGB32);
    QImage scaled(from.size() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            scaled.setPixel(x, y, from.pixel(x / factor, y / factor));
    return scaled;
}

}  // namespace

std::vector<ThemeIcon> makeThemeIcons(const QImage& icon16, const QImage& icon32,
                                      const QImage& icon48) {
    return {{16, pixelScaled(icon16, 1)},  {32, pixelScaled(icon32, 1)},
            {48, pixelScaled(icon48, 1)},  {64, pixelScaled(icon32, 2)},
            {128, pixelScaled(icon32, 4)}, {256, pixelScaled(icon32, 8)}};
}
