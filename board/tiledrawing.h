#pragma once

#include <QRect>

#include "tcolor.h"
#include "tilesets.h"

// Where a tile is drawn: the well's canvas, or the preview's painter at the screen's pixels. Each
// draws the three kinds of tile in its own way; which kind a tile is, and where its shape lies in
// its cell, drawTile decides for both.
class TileSurface {
public:
    virtual ~TileSurface() = default;
    // The flat looks: a square or a circle filling `shape`, the cell a pixel short at its right and
    // bottom, so that neighbouring tiles stay apart.
    virtual void square(const QRect& shape, TColor color) = 0;
    virtual void round(const QRect& shape, TColor color) = 0;
    // A tile of the picture looks: its art over what the surface shows behind, where its mask is
    // white.
    virtual void picture(const QRect& cell, const TTileNames& names) = 0;
};

// One tile of `look` in `color` on `cell`. A colour that is not a tile colour is still drawn as a
// solid square rather than not at all.
void drawTile(TileSurface& surface, const QRect& cell, TBlockType look, TColor color);
