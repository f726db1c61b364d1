#include "tilesets.h"

#include <algorithm>
#include <array>

#include "tpiece.h"

namespace {

struct ColorNames {
    TColor color;
    const char* part;
    const char* fruit;
};

constexpr std::array<ColorNames, 7> Names{{
    {TileColors[0], "BLUE", "FRUITS_ANGURIA"},
    {TileColors[1], "CELESTE", "FRUITS_CILIEGIE"},
    {TileColors[2], "GIALLA", "FRUITS_FRAGOLA"},
    {TileColors[3], "MARRON", "FRUITS_LEMON"},
    {TileColors[4], "ROSSA", "FRUITS_MELA"},
    {TileColors[5], "VERDE", "FRUITS_UVABIANCA"},
    {TileColors[6], "VIOLA", "FRUITS_UVAROSSA"},
}};

enum class MaskKind { OwnMask, Shared, Square };

struct SetNames {
    const char* prefix;  // nullptr for the fruits, which are named by fruit
    MaskKind mask;
};

// Indexed by TBlockType; the flat looks have no pictures.
constexpr std::array<SetNames, BlockTypeCount> Sets{{
    {nullptr, MaskKind::OwnMask},
    {"ROUNDTILES", MaskKind::Square},
    {"PYRAMIDS", MaskKind::Square},
    {"BALLS", MaskKind::Shared},
    {"SYMBOLS", MaskKind::OwnMask},
    {nullptr, MaskKind::Square},
    {nullptr, MaskKind::Square},
    {"DONUTS", MaskKind::Shared},
    {"HEXAGONS", MaskKind::Shared},
    {"OCTAGONS", MaskKind::Shared},
    {"GEMS", MaskKind::OwnMask},
}};

TTileNames composeNames(const SetNames& s, const ColorNames* named) {
    TTileNames names;
    names.image =
        s.prefix ? QStringLiteral("%1_%2").arg(QLatin1String(s.prefix), QLatin1String(named->part))
                 : QLatin1String(named->fruit);
    switch (s.mask) {
        case MaskKind::OwnMask:
            names.mask = names.image + QStringLiteral("_MASK");
            break;
        case MaskKind::Shared:
            names.mask = QStringLiteral("%1_MASK").arg(QLatin1String(s.prefix));
            break;
        case MaskKind::Square:
            names.mask = QStringLiteral("SQUARE_MASK");
            break;
    }
    return names;
}

using NameTable = std::array<std::array<TTileNames, Names.size()>, BlockTypeCount>;

NameTable composeAllNames() {
    NameTable table;
    for (size_t set = 0; set < Sets.size(); ++set)
        for (size_t color = 0; color < Names.size(); ++color)
            table[set][color] = composeNames(Sets[set], &Names[color]);
    return table;
}

}  // namespace

std::optional<TTileNames> tileNames(TBlockType set, TColor color) {
    if (set == btFlatSquare || set == btFlatRound || set >= BlockTypeCount) return std::nullopt;
    const auto named = std::find_if(Names.begin(), Names.end(),
                                    [color](const ColorNames& n) { return n.color == color; });
    if (named == Names.end()) return std::nullopt;
    // Every tile drawn asks for its names: made once, they cost a look-up instead of a format.
    static const NameTable table = composeAllNames();
    return table[set][size_t(named - Names.begin())];
}
