/*
 * Chooses how a tile is drawn from its look and colour, and leaves the drawing to the surface.
 */
#include "tiledrawing.h"

void drawTile(TileSurface& surface, const QRect& cell, TBlockType look, TColor color) {
    // A 16 by 16 cell at (0, 0) gives a shape covering pixels 0 to 14.
    const QRect shape(cell.topLeft(), cell.size() - QSize(1, 1));
    if (look == btFlatRound) {
        surface.round(shape, color);
    } else if (const auto names = tileNames(look, color)) {  // none for the flat square
        surface.picture(cell, *names);
    } else {
        surface.square(shape, color);
    }
}
