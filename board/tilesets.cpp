/*
 * Turns a look and a tile colour into the names of its picture and mask, through a table filled on
 * the first request that passes the checks.
 */
#include "tilesets.h"

#include <algorithm>
#include <array>

#include "tilesetnames.h"
#include "tpiece.h"

// The table is indexed by look and by place in TileColors, so both name lists must match in
// length.
static_assert(tilenames::Looks.size() == BlockTypeCount);
static_assert(tilenames::ColourParts.size() == TileColors.size());

namespace {

using NameTable = std::array<std::array<TTileNames, TileColors.size()>, BlockTypeCount>;

NameTable composeAllNames() {
    NameTable table;
    for (size_t set = 0; set < tilenames::Looks.size(); ++set) {
        const tilenames::Look& look = tilenames::Looks[set];
        // Entries of a look without pictures stay unfilled; tileNames returns before reading them.
        if (!look.hasPictures()) continue;
        for (size_t color = 0; color < TileColors.size(); ++color)
            table[set][color] = {tilenames::pictureName(look, int(color)),
                                 tilenames::maskName(look, int(color))};
    }
    return table;
}

}  // namespace

std::optional<TTileNames> tileNames(TBlockType set, TColor color) {
    if (set >= BlockTypeCount || !tilenames::Looks[set].hasPictures()) return std::nullopt;
    const auto named = std::find(TileColors.begin(), TileColors.end(), color);
    // For a colour outside TileColors, drawTile falls back to a square.
    if (named == TileColors.end()) return std::nullopt;
    // Every tile drawn asks for its names: made once, they cost a look-up instead of a format.
    static const NameTable table = composeAllNames();
    return table[set][size_t(named - TileColors.begin())];
}
