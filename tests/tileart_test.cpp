#include "tileart.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

#include <functional>

#include "tilesetnames.h"

namespace tilenames {
void PrintTo(const Look& set, std::ostream* out) {
    *out << set.set;
}
}  // namespace tilenames

// The game draws a tile by ANDing its mask onto the well and ORing the picture over it, and
// looks every picture and mask up by name. These tests guard what would break on screen.

namespace {

// A set of seven tiles, as the board asks for them: either every tile brings its own mask, or
// all share one.
using TileSet = tilenames::Look;

std::vector<TileSet> setsWithPictures() {
    std::vector<TileSet> sets;
    for (const TileSet& look : tilenames::Looks)
        if (look.hasPictures()) sets.push_back(look);
    return sets;
}

const std::vector<NamedImage>& art() {
    static const std::vector<NamedImage> images = makeTileArt();
    return images;
}

QImage imageNamed(const QString& name) {
    for (const NamedImage& n : art())
        if (n.name == name) return n.image;
    return {};
}

QStringList tileNames(const TileSet& set) {
    QStringList names;
    for (int colour = 0; colour < int(set.parts->size()); ++colour)
        names << tilenames::pictureName(set, colour);
    return names;
}

QString maskNameFor(const TileSet& set, const QString& tile) {
    return tilenames::maskName(set, int(tileNames(set).indexOf(tile)));
}

QStringList expectedNames() {
    QStringList names;
    for (const TileSet& set : setsWithPictures()) {
        for (const QString& tile : tileNames(set)) {
            names << tile;
            if (!names.contains(maskNameFor(set, tile))) names << maskNameFor(set, tile);
        }
    }
    return names;
}

bool isBlack(QRgb c) {
    return (c & 0xFFFFFF) == 0;
}
bool isWhite(QRgb c) {
    return (c & 0xFFFFFF) == 0xFFFFFF;
}

// Calls `check` for every pixel of a 16 x 16 tile with the mask's and the picture's colour.
void forEachPixel(const QImage& mask, const QImage& image,
                  const std::function<void(int, int, QRgb, QRgb)>& check) {
    if (mask.size() != QSize(16, 16) || image.size() != QSize(16, 16)) {
        ADD_FAILURE() << "a picture or its mask is missing or of the wrong size";
        return;
    }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) check(x, y, mask.pixel(x, y), image.pixel(x, y));
}

TEST(TileArt, CarriesEveryNameExactlyOnce) {
    QMap<QString, int> seen;
    for (const NamedImage& n : art()) ++seen[n.name];
    const QStringList expected = expectedNames();
    for (const QString& name : expected) EXPECT_EQ(seen.value(name), 1) << qPrintable(name);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        EXPECT_TRUE(expected.contains(it.key())) << "unexpected " << qPrintable(it.key());
}

TEST(TileArt, EveryPictureIsA16By16RgbTile) {
    for (const NamedImage& n : art()) {
        EXPECT_EQ(n.image.size(), QSize(16, 16)) << qPrintable(n.name);
        EXPECT_EQ(n.image.format(), QImage::Format_RGB32) << qPrintable(n.name);
    }
}

TEST(TileArt, MasksAreOnlyBlackAndWhite) {
    for (const NamedImage& n : art()) {
        if (!n.name.endsWith("_MASK")) continue;
        forEachPixel(n.image, n.image, [&](int x, int y, QRgb m, QRgb) {
            EXPECT_TRUE(isBlack(m) || isWhite(m)) << qPrintable(n.name) << " at " << x << "," << y;
        });
    }
}

TEST(TileArt, SquareMaskCoversTheWholeCell) {
    const QImage square = imageNamed(tilenames::latin1(tilenames::SquareMask));
    forEachPixel(square, square,
                 [](int x, int y, QRgb m, QRgb) { EXPECT_TRUE(isBlack(m)) << x << "," << y; });
}

TEST(TileArt, IsTheSameOnEveryRun) {
    const std::vector<NamedImage> again = makeTileArt();
    ASSERT_EQ(again.size(), art().size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].name, art()[i].name);
        EXPECT_EQ(again[i].image, art()[i].image) << qPrintable(again[i].name);
    }
}

TEST(TileArt, BackgroundFitsTheWell) {
    const QImage background = makeDefaultBackground();
    EXPECT_EQ(background.size(), QSize(144, 288));
    EXPECT_EQ(background.format(), QImage::Format_RGB32);
}

TEST(TileArt, ContactSheetShowsEverySetMagnified) {
    const QImage sheet = makeTileContactSheet(art(), makeDefaultBackground());
    EXPECT_GE(sheet.width(), 7 * 16 * 6);
    EXPECT_GE(sheet.height(), int(setsWithPictures().size()) * 16 * 6);
    EXPECT_FALSE(makeTileContactSheet(art(), QImage()).isNull());
}

class TileSetTest : public testing::TestWithParam<TileSet> {};

TEST_P(TileSetTest, PicturesAreBlackWhereTheMaskIsWhite) {
    for (const QString& tile : tileNames(GetParam())) {
        forEachPixel(imageNamed(maskNameFor(GetParam(), tile)), imageNamed(tile),
                     [&](int x, int y, QRgb m, QRgb c) {
                         EXPECT_TRUE(!isWhite(m) || isBlack(c))
                             << qPrintable(tile) << " bleeds at " << x << "," << y;
                     });
    }
}

// Black inside a tile would read as a hole punched through it.
TEST_P(TileSetTest, TileBodyHasNoBlackPixels) {
    for (const QString& tile : tileNames(GetParam())) {
        forEachPixel(imageNamed(maskNameFor(GetParam(), tile)), imageNamed(tile),
                     [&](int x, int y, QRgb m, QRgb c) {
                         EXPECT_TRUE(!isBlack(m) || !isBlack(c))
                             << qPrintable(tile) << " has a hole at " << x << "," << y;
                     });
    }
}

// A shape that collapsed to a sliver would leave the player staring at an empty cell.
TEST_P(TileSetTest, EveryTileFillsAGoodPartOfItsCell) {
    for (const QString& tile : tileNames(GetParam())) {
        int covered = 0;
        const QImage mask = imageNamed(maskNameFor(GetParam(), tile));
        forEachPixel(mask, mask, [&](int, int, QRgb m, QRgb) { covered += isBlack(m) ? 1 : 0; });
        EXPECT_GE(covered, 64) << qPrintable(tile);
    }
}

TEST_P(TileSetTest, SevenTilesAllDiffer) {
    const QStringList tiles = tileNames(GetParam());
    for (int i = 0; i < tiles.size(); ++i)
        for (int j = i + 1; j < tiles.size(); ++j)
            EXPECT_NE(imageNamed(tiles[i]), imageNamed(tiles[j]))
                << qPrintable(tiles[i]) << " and " << qPrintable(tiles[j]);
}

// Sets with a mask per tile are the ones told apart by shape, so no two outlines may match.
TEST_P(TileSetTest, OwnMasksAreDistinctShapes) {
    if (GetParam().mask != tilenames::MaskKind::Own)
        GTEST_SKIP() << "one outline for the whole set";
    const QStringList tiles = tileNames(GetParam());
    for (int i = 0; i < tiles.size(); ++i)
        for (int j = i + 1; j < tiles.size(); ++j)
            EXPECT_NE(imageNamed(tiles[i] + "_MASK"), imageNamed(tiles[j] + "_MASK"))
                << qPrintable(tiles[i]) << " and " << qPrintable(tiles[j]);
}

INSTANTIATE_TEST_SUITE_P(AllSets, TileSetTest, testing::ValuesIn(setsWithPictures()),
                         [](const testing::TestParamInfo<TileSet>& info) {
                             return std::string(info.param.set);
                         });

}  // namespace
