#include "windowart.h"

std::vector<NamedImage> makeWindowArt() { return {}; }
QImage makeWindowContactSheet(const std::vector<NamedImage>&) { return QImage(1, 1, QImage::Format_RGB32); }
