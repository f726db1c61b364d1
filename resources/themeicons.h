#pragma once

#include <QImage>
#include <vector>

// The game's icon at the sizes a desktop's icon theme asks for. The icon is pixel art drawn at 16
// and 32 pixels; every other size is one of those two grown by whole pixels, so no size is
// smoothed into a blur: 48 is the 16-pixel icon three times over, 64, 128 and 256 the 32-pixel
// icon two, four and eight times.
struct ThemeIcon {
    int size;
    QImage image;
};
std::vector<ThemeIcon> makeThemeIcons(const QImage& icon16, const QImage& icon32);
