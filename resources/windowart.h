#pragma once

#include <vector>

#include "skinplaces.h"
#include "tileart.h"

// The main window's pictures: skin, title strips, button faces, cursors and icon, the skin with
// room for the controls where the window's design puts them.
std::vector<NamedImage> makeWindowArt(const SkinPlaces& places);
// The skin and its title strips: the pictures that follow the places, without the faces,
// cursors and icon, which do not.
std::vector<NamedImage> makeSkinArt(const SkinPlaces& places);
// Every window picture on one sheet, magnified, to look at the art as a whole.
QImage makeWindowContactSheet(const std::vector<NamedImage>& art, const SkinPlaces& places);
