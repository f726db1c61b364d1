#pragma once

// The small pictures of the main window: button faces, the about medallion, cursors and icons.

#include <QImage>
#include <vector>

#include "facekeys.h"
#include "tileart.h"

namespace windowart {

using ::mix;

// Faces of the start, reset and pause buttons (14 x 14, on grey), the move buttons and the title
// strip's buttons (16 x 16, on magenta); each in its up, down and over look.
std::vector<NamedImage> makeButtonFaces();
// The about button's three faces, 55 x 56 on grey.
std::vector<NamedImage> makeAboutFaces();
// The cursors, 32 x 32 with alpha, hot spot at the top-left pixel.
std::vector<NamedImage> makeCursors();
// The window and tray icon at 32 and 16 pixels, with alpha.
std::vector<NamedImage> makeIcons();

}  // namespace windowart
