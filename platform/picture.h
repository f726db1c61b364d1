#pragma once

#include <QString>

#include "tbitmap.h"

// Loads a picture file, choosing the decoder by the file's extension: JPEG for .jpg and .jpeg,
// the Windows bitmap format for .bmp. Anything else, or a file that does not decode, throws
// an Exception whose message is meant for the player.
TBitmap LoadPicture(const QString& path);
