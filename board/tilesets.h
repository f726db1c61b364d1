#pragma once

#include <QString>
#include <optional>

#include "tcolor.h"

// The eleven looks of the tiles, in the order of the table of their pictures' names
// (tilenames::Looks).
enum TBlockType : quint8 {
    btFruits,
    btRoundTiles,
    btPyramids,
    btBalls,
    btSymbols,
    btFlatSquare,
    btFlatRound,
    btDonuts,
    btHexagons,
    btOctagons,
    btGems,
};
inline constexpr int BlockTypeCount = btGems + 1;

struct TTileNames {
    QString image;
    QString mask;
};

// The picture and mask that show a tile colour in a set; nothing for the two flat looks and for
// a colour that is not a tile colour.
std::optional<TTileNames> tileNames(TBlockType set, TColor color);
