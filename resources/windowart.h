#pragma once

#include <vector>

#include "tileart.h"

// The main window's pictures: skin, title strips, button faces, cursors and icon.
std::vector<NamedImage> makeWindowArt();
// Every window picture on one sheet, magnified, to look at the art as a whole.
QImage makeWindowContactSheet(const std::vector<NamedImage>& art);
