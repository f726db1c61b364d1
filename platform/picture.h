#pragma once

#include <QString>

#include "tbitmap.h"

// Loads a picture file, choosing the decoder by the file's extension: JPEG for .jpg and .jpeg,
// PNG, WebP, GIF (its first frame) and the Windows bitmap format for .png, .webp, .gif and .bmp.
// Anything else, or a file that does not decode, throws an Exception whose message is meant for
// the player and names the file.
TBitmap LoadPicture(const QString& path);
