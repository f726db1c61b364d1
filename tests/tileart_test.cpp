#include "tileart.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <array>
#include <functional>
#include <iostream>

#include "colourvision.h"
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

// ------------------------------------------------------------------------------------------------
// Colours every player tells apart. Six looks differ by colour alone, so their seven colours must
// stay apart for players who lack one kind of cone as well; the looks with a shape per colour are
// only reported.

using colourvision::Lab;
using colourvision::Vision;

constexpr double kApart = 15;  // CIEDE2000: two colours a glance tells apart, side by side or not

std::vector<TileSet> looksOfColourAlone() {
    std::vector<TileSet> looks;
    for (const TileSet& look : setsWithPictures())
        if (look.mask != tilenames::MaskKind::Own) looks.push_back(look);
    return looks;
}

std::vector<TileSet> looksWithShapes() {
    std::vector<TileSet> looks;
    for (const TileSet& look : setsWithPictures())
        if (look.mask == tilenames::MaskKind::Own) looks.push_back(look);
    return looks;
}

// The colour a tile shows: the mean of the light from its inside, as `vision` sees each pixel.
// The one-pixel silhouette is left out: it is painted from the near-black rim and shadow tones that
// draw the outline, and is much the same in every colour. The mean is taken in linear light, the
// way the eye adds neighbouring pixels up.
Lab tileColour(const QImage& tile, const QImage& mask, Vision vision) {
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 16 && y < 16 && isBlack(mask.pixel(x, y));
    };
    colourvision::Linear sum;
    int count = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (!inside(x, y) || !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                !inside(x, y + 1))
                continue;
            const colourvision::Linear seen =
                colourvision::seenWith(vision, colourvision::linearOf(tile.pixel(x, y)));
            sum = {sum.r + seen.r, sum.g + seen.g, sum.b + seen.b};
            ++count;
        }
    }
    if (count == 0) return {};
    return colourvision::labOf({sum.r / count, sum.g / count, sum.b / count});
}

std::array<Lab, 7> tileColours(const TileSet& look, Vision vision) {
    std::array<Lab, 7> colours;
    for (int colour = 0; colour < 7; ++colour)
        colours[size_t(colour)] = tileColour(imageNamed(tilenames::pictureName(look, colour)),
                                             imageNamed(tilenames::maskName(look, colour)), vision);
    return colours;
}

struct Closest {
    int one = 0, other = 0;
    double distance = 1e9;
};

Closest closestPair(const std::array<Lab, 7>& colours) {
    Closest closest;
    for (int i = 0; i < 7; ++i)
        for (int j = i + 1; j < 7; ++j)
            if (const double d = colourvision::deltaE2000(colours[size_t(i)], colours[size_t(j)]);
                d < closest.distance)
                closest = {i, j, d};
    return closest;
}

std::string colourName(const TileSet& look, int colour) {
    return std::string((*look.parts)[size_t(colour)]);
}

// A tile of deep blue with a hole in the middle, whose silhouette (around the cell and around the
// hole) is painted bright yellow: the reading is the blue alone, in every vision.
TEST(TileColour, IsReadInsideTheSilhouette) {
    constexpr QRgb blue = 0x1830A0, yellow = 0xFFFF00;
    QImage mask(16, 16, QImage::Format_RGB32), tile(16, 16, QImage::Format_RGB32);
    mask.fill(Qt::black);
    tile.fill(blue);
    for (int i = 0; i < 16; ++i)
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 15), QPoint(0, i), QPoint(15, i)})
            tile.setPixel(p, yellow);
    for (int i = 6; i < 10; ++i) {
        for (int j = 6; j < 10; ++j) {
            mask.setPixel(i, j, qRgb(255, 255, 255));
            tile.setPixel(i, j, qRgb(0, 0, 0));
        }
        for (const QPoint p : {QPoint(i, 5), QPoint(i, 10), QPoint(5, i), QPoint(10, i)})
            tile.setPixel(p, yellow);
    }
    for (const Vision vision : colourvision::Visions) {
        const Lab seen =
            colourvision::labOf(colourvision::seenWith(vision, colourvision::linearOf(blue)));
        EXPECT_LT(colourvision::deltaE2000(tileColour(tile, mask, vision), seen), 0.01)
            << colourvision::nameOf(vision);
    }
}

class ColourAloneTest : public testing::TestWithParam<TileSet> {};

TEST_P(ColourAloneTest, EveryTwoColoursStayApartInEveryVision) {
    const TileSet& look = GetParam();
    for (const Vision vision : colourvision::Visions) {
        const std::array<Lab, 7> colours = tileColours(look, vision);
        for (int i = 0; i < 7; ++i) {
            for (int j = i + 1; j < 7; ++j) {
                const double d = colourvision::deltaE2000(colours[size_t(i)], colours[size_t(j)]);
                EXPECT_GE(d, kApart)
                    << look.set << ", " << colourvision::nameOf(vision) << ": "
                    << colourName(look, i) << " and " << colourName(look, j) << " are only "
                    << QString::number(d, 'f', 1).toStdString() << " apart";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ColourAloneTest, testing::ValuesIn(looksOfColourAlone()),
                         [](const testing::TestParamInfo<TileSet>& info) {
                             return std::string(info.param.set);
                         });

// A well as full as a game leaves it: for each look three rows of tiles, row k stepping through
// the colours k + 1 at a time, so that every two colours sit side by side somewhere. The rows
// start at colours far enough apart that no column is of one colour.
QImage wellOf(const std::vector<TileSet>& looks) {
    constexpr std::array<int, 3> rowStart = {0, 3, 5};
    const int rows = 3 * int(looks.size());
    QImage well = makeDefaultBackground().copy(0, 288 - rows * 16, 144, rows * 16);
    for (int l = 0; l < int(looks.size()); ++l) {
        for (int k = 0; k < 3; ++k) {
            for (int column = 0; column < 9; ++column) {
                const int colour = (column * (k + 1) + rowStart[size_t(k)] + 2 * l) % 7;
                const QImage tile = imageNamed(tilenames::pictureName(looks[size_t(l)], colour));
                const QImage mask = imageNamed(tilenames::maskName(looks[size_t(l)], colour));
                const QPoint at(column * 16, (l * 3 + k) * 16);
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        well.setPixel(
                            at + QPoint(x, y),
                            (well.pixel(at + QPoint(x, y)) & mask.pixel(x, y)) | tile.pixel(x, y));
            }
        }
    }
    return well;
}

QImage magnified(const QImage& image, int zoom) {
    return image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Not a check but a record, to be quoted and looked at: the closest two colours of every look in
// every vision, and wells of the tiles as each vision sees them, at 1x and 3x, in
// test-output/colourvision/ of the build folder.
TEST(TileColours, RecordsTheClosestPairsAndTheWellsForEachVision) {
    const QString folder = QStringLiteral(TEST_OUTPUT_DIR "/colourvision");
    ASSERT_TRUE(QDir().mkpath(folder)) << qPrintable(folder);

    QString table;
    QTextStream out(&table);
    out << "look        vision        closest pair       CIEDE2000\n";
    for (const auto& [looks, kind] : {std::pair{looksOfColourAlone(), ""},
                                      std::pair{looksWithShapes(), "  (told apart by shape)"}}) {
        for (const TileSet& look : looks) {
            for (const Vision vision : colourvision::Visions) {
                const Closest c = closestPair(tileColours(look, vision));
                const QString pair = QString::fromStdString(colourName(look, c.one) + "/" +
                                                            colourName(look, c.other));
                out << tilenames::latin1(look.set).leftJustified(12)
                    << tilenames::latin1(colourvision::nameOf(vision)).leftJustified(14)
                    << pair.leftJustified(19) << QString::number(c.distance, 'f', 1) << kind
                    << "\n";
            }
        }
    }
    out.flush();
    std::cout << table.toStdString();
    QFile file(folder + "/closest.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(table.toUtf8());
    file.close();

    const QImage colours = wellOf(looksOfColourAlone()), shapes = wellOf(looksWithShapes());
    QImage all(4 * (colours.width() + 4) * 3, colours.height() * 3, QImage::Format_RGB32);
    all.fill(0x202024);
    QPainter painter(&all);
    for (int v = 0; v < int(colourvision::Visions.size()); ++v) {
        const Vision vision = colourvision::Visions[size_t(v)];
        const QString name = tilenames::latin1(colourvision::nameOf(vision));
        const QImage seen = colourvision::seenWith(vision, colours);
        const QImage seenShapes = colourvision::seenWith(vision, shapes);
        for (const int zoom : {1, 3}) {
            const QString suffix = QStringLiteral("-%1x.png").arg(zoom);
            EXPECT_TRUE(magnified(seen, zoom).save(folder + "/colours-" + name + suffix));
            EXPECT_TRUE(magnified(seenShapes, zoom).save(folder + "/shapes-" + name + suffix));
        }
        painter.drawImage(v * (colours.width() + 4) * 3, 0, magnified(seen, 3));
    }
    painter.end();
    EXPECT_TRUE(all.save(folder + "/colours-every-vision-3x.png"));
}

}  // namespace
