#pragma once

#include <QRgb>

// The colours the button faces are painted on. The game makes exactly these see-through, so the
// faces' corners show the skin, and no other pixel of a face may take them.
namespace facekeys {

// The move buttons' and the title strip's button faces (16 x 16).
inline constexpr QRgb MoveKey = qRgb(0xC0, 0x00, 0xC0);
// The start, reset and pause faces (14 x 14) and the about medallion.
inline constexpr QRgb GreyKey = qRgb(0x80, 0x80, 0x80);

}  // namespace facekeys
