#pragma once

#include <QCursor>
#include <QString>

#include "tbitmap.h"

// The one place that turns a resource name (GEMS_BLUE, SQUARE_MASK, ...) into a picture.
// Pictures are kept once loaded, each at its place for the rest of the program: the same name
// always gives the same picture, and what was given stays valid whatever is loaded after it.
const TBitmap& LoadBitmapResource(const QString& name);

// A picture as drawn, with its transparency (cursors, icons).
QImage LoadImageResource(const QString& name);
// A cursor picture; its hot spot is the top-left pixel.
QCursor LoadCursorResource(const QString& name);

// Whether the program carries a picture of that name.
bool HasBitmapResource(const QString& name);
