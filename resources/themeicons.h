#pragma once

#include <QImage>
#include <vector>

// The game's icon at the sizes a desktop's icon theme asks for. The icon is pixel art drawn at 16,
// 32 and 48 pixels, the sizes a desktop shows most; the larger ones are the 32-pixel icon grown
// by whole pixels, two, four and eight times, so no size is smoothed into a blur.
struct ThemeIcon {
    int size;
    QImage image;
};
std::vector<ThemeIcon> makeThemeIcons(const QImage& icon16, const QImage& icon32,
                                      const QImage& icon48);
