#pragma once

#include <array>
#include <functional>

#include "tcolor.h"

// The seven tile colours, by the index the random draw uses.
inline constexpr std::array<TColor, 7> TileColors = {
    0xFF0000,  // blue
    0xFFFF00,  // aqua
    0x00FFFF,  // yellow
    0x000080,  // maroon
    0x0000FF,  // red
    0x008000,  // green
    0x800080,  // purple
};

// Where the colour indices of new pieces come from: called once per tile, must answer 0..6.
using TColorIndexSource = std::function<int()>;

// The falling piece: three tiles in one column, Colors[0] on top. A plain value that never draws
// and never looks at the well.
class TPiece {
public:
    TPiece();

    int Col = 5;
    int Row = 0;
    std::array<TColor, 3> Colors{};

    // Three new colours drawn independently and uniformly, from a generator seeded anew from
    // the clock each time (or from the source a test gave).
    void NewColors();
    // The colours move up one place; the top one wraps to the bottom.
    void Rotate();
    void SetPos(int col, int row) {
        Col = col;
        Row = row;
    }

    // Test seam: the colours of this piece (drawn again at once) and of every following one.
    // An empty source gives the colours back to chance.
    void SetColorIndexSource(TColorIndexSource source);

private:
    TColorIndexSource m_source;
};
