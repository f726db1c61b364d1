#pragma once
#include <QImage>
#include <QString>
#include <vector>
struct NamedImage {
    QString name;
    QImage image;
};
// The colour `t` of the way from `a` to `b`, `t` kept between 0 and 1; every picture generator
// blends its colours with it.
QRgb mix(QRgb a, QRgb b, qreal t);
// The 63 tile images and their masks, 16 x 16, Format_RGB32.
std::vector<NamedImage> makeTileArt();
// The default background picture of the well, 144 x 288, Format_RGB32.
QImage makeDefaultBackground();
// One PNG-able sheet showing every tile set magnified (e.g. x6), once over black and once over the
// given background, plus the masks.
QImage makeTileContactSheet(const std::vector<NamedImage>& tiles, const QImage& background);
