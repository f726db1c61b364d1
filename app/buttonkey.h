#pragma once

#include "tcolor.h"

// The colour the faces of the move buttons and the window buttons leave out: their own ground
// shows the skin through it.
inline constexpr TColor MoveButtonKeyColor = 0xC000C0;
