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

// The falling piece: three tiles in one column, Colors[0] on top, and the colours of the piece
// after it, drawn one piece ahead so that the player can be shown them. A plain value that never
// draws and never looks at the well.
class TPiece {
public:
    TPiece();

    int Col = 5;
    int Row = 0;
    std::array<TColor, 3> Colors{};
    std::array<TColor, 3> Next{};

    // The next piece's colours come into play, and three new ones are drawn for the piece after
    // it: independently and uniformly, from a generator seeded anew from the clock each time (or
    // from the source a test gave).
    void NewColors();
    // The colours move up one place; the top one wraps to the bottom.
    void Rotate();
    void SetPos(int col, int row) {
        Col = col;
        Row = row;
    }

    // Test seam: the colours of this piece and the next (both drawn again at once, in that order)
    // and of every following one. An empty source gives the colours back to chance.
    void SetColorIndexSource(TColorIndexSource source);

private:
    void draw(std::array<TColor, 3>& colors);

    TColorIndexSource m_source;
};
