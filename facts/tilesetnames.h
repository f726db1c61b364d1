#pragma once

#include <QString>
#include <array>
#include <string_view>

// The names the tile pictures are bundled under. The board looks its pictures up by these names
// and the art generator draws one picture for each, so both read them from this one table.
namespace tilenames {

using Parts = std::array<std::string_view, 7>;

// The seven tile colours in the board's order, by the word their pictures carry.
inline constexpr Parts ColourParts = {"BLUE",  "CELESTE", "GIALLA", "MARRON",
                                      "ROSSA", "VERDE",   "VIOLA"};
// The fruits stand for the same seven colours, in the same order.
inline constexpr Parts FruitParts = {"ANGURIA", "CILIEGIE",  "FRAGOLA", "LEMON",
                                     "MELA",    "UVABIANCA", "UVAROSSA"};

// Where a tile's outline comes from: a mask of its own (NAME_MASK), one mask for its whole set
// (SET_MASK), or the full cell.
enum class MaskKind { Own, Shared, Square };

inline constexpr std::string_view SquareMask = "SQUARE_MASK";
inline constexpr std::string_view MaskSuffix = "_MASK";

// A tile's picture is named SET_PART.
struct Look {
    std::string_view set;  // empty for a look painted in plain colour, with no pictures
    const Parts* parts;
    MaskKind mask;
    bool hasPictures() const { return !set.empty(); }
};

// Every look of the tiles, in the order the game numbers them.
inline constexpr std::array<Look, 11> Looks = {{
    {"FRUITS", &FruitParts, MaskKind::Own},
    {"ROUNDTILES", &ColourParts, MaskKind::Square},
    {"PYRAMIDS", &ColourParts, MaskKind::Square},
    {"BALLS", &ColourParts, MaskKind::Shared},
    {"SYMBOLS", &ColourParts, MaskKind::Own},
    {"", &ColourParts, MaskKind::Square},  // flat squares
    {"", &ColourParts, MaskKind::Square},  // flat rounds
    {"DONUTS", &ColourParts, MaskKind::Shared},
    {"HEXAGONS", &ColourParts, MaskKind::Shared},
    {"OCTAGONS", &ColourParts, MaskKind::Shared},
    {"GEMS", &ColourParts, MaskKind::Own},
}};

inline QString latin1(std::string_view text) {
    return QLatin1String(text.data(), qsizetype(text.size()));
}

// The picture of colour `colour` (0..6) in a look with pictures.
inline QString pictureName(const Look& look, int colour) {
    return latin1(look.set) + u'_' + latin1((*look.parts)[size_t(colour)]);
}

// The mask that gives that picture its outline.
inline QString maskName(const Look& look, int colour) {
    switch (look.mask) {
        case MaskKind::Own:
            return pictureName(look, colour) + latin1(MaskSuffix);
        case MaskKind::Shared:
            return latin1(look.set) + latin1(MaskSuffix);
        case MaskKind::Square:
            break;
    }
    return latin1(SquareMask);
}

}  // namespace tilenames
