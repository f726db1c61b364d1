#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

#include "themeicons.h"
#include "tileart.h"
#include "windowart.h"

namespace {

const std::vector<NamedImage>& windowArt() {
    static const std::vector<NamedImage> art = makeWindowArt();
    return art;
}

const QImage& imageNamed(const QString& name) {
    static const QImage none;
    const auto& art = windowArt();
    const auto it = std::find_if(art.begin(), art.end(),
                                 [&](const NamedImage& named) { return named.name == name; });
    return it == art.end() ? none : it->image;
}

int luma(QRgb c) {
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

double distance(QRgb a, QRgb b) {
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

double meanLuma(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) sum += luma(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

int maxLuma(const QImage& image, const QRect& area) {
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, luma(image.pixel(x, y)));
    return most;
}

const QRgb kMagenta = qRgb(192, 0, 192);
const QRgb kGrey = qRgb(128, 128, 128);

// ------------------------------------------------------------------------------------------------
// Names, sizes and formats: the program loads these by name and draws them at natural size.

struct Expected {
    QString name;
    QSize size;
    QImage::Format format;
};

std::vector<Expected> expectedImages() {
    std::vector<Expected> all{{"SKIN", {290, 370}, QImage::Format_RGB32},
                              {"TITLE_ACTIVE", {269, 20}, QImage::Format_RGB32},
                              {"TITLE_INACTIVE", {269, 20}, QImage::Format_RGB32},
                              {"MAINICON", {32, 32}, QImage::Format_ARGB32},
                              {"MAINICON_16", {16, 16}, QImage::Format_ARGB32}};
    const std::pair<const char*, int> buttons[] = {
        {"BTN_ABOUT", 0}, {"BTN_START", 14}, {"BTN_RESET", 14},   {"BTN_PAUSE", 14},
        {"BTN_LEFT", 16}, {"BTN_RIGHT", 16}, {"BTN_ROTATE", 16},  {"BTN_DROP", 16},
        {"BTN_MENU", 16}, {"BTN_CLOSE", 16}, {"BTN_MINIMIZE", 16}};
    for (const auto& [name, side] : buttons)
        for (const char* look : {"_UP", "_DOWN", "_OVER"})
            all.push_back({QString(name) + look, side ? QSize(side, side) : QSize(55, 56),
                           QImage::Format_RGB32});
    for (const char* cursor : {"NORMAL", "CLOSE", "INFO", "MINIMIZE", "OPTIONS", "MOVE"})
        all.push_back({QString("CURSOR_") + cursor, {32, 32}, QImage::Format_ARGB32});
    return all;
}

void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.name.toStdString();
}

class WindowImage : public ::testing::TestWithParam<Expected> {};

TEST_P(WindowImage, IsPresentOnceWithItsSizeAndFormat) {
    const Expected& expected = GetParam();
    const auto& art = windowArt();
    EXPECT_EQ(std::count_if(art.begin(), art.end(),
                            [&](const NamedImage& n) { return n.name == expected.name; }),
              1);
    const QImage& image = imageNamed(expected.name);
    EXPECT_EQ(image.size(), expected.size);
    EXPECT_EQ(image.format(), expected.format);
}

INSTANTIATE_TEST_SUITE_P(All, WindowImage, ::testing::ValuesIn(expectedImages()),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST(WindowArt, HoldsNothingElse) {
    EXPECT_EQ(windowArt().size(), expectedImages().size());
}

TEST(WindowArt, IsDrawnTheSameEveryTime) {
    const std::vector<NamedImage> again = makeWindowArt();
    ASSERT_EQ(again.size(), windowArt().size());
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i].image, windowArt()[i].image) << again[i].name.toStdString();
}

// ------------------------------------------------------------------------------------------------
// Button faces: keyed cleanly, and blue at rest, orange pressed, green under the mouse.

struct FaceSet {
    const char* name;
    QRgb key;
};

const FaceSet kFaceSets[] = {{"BTN_START", kGrey},    {"BTN_RESET", kGrey},
                             {"BTN_PAUSE", kGrey},    {"BTN_LEFT", kMagenta},
                             {"BTN_RIGHT", kMagenta}, {"BTN_ROTATE", kMagenta},
                             {"BTN_DROP", kMagenta},  {"BTN_MENU", kMagenta},
                             {"BTN_CLOSE", kMagenta}, {"BTN_MINIMIZE", kMagenta}};

enum class Hue { Blue, Orange, Green, Other };

Hue hueOf(QRgb pixel) {
    const QColor c = QColor::fromRgb(pixel);
    if (c.hsvSaturation() < 90 || c.value() < 60) return Hue::Other;
    const int h = c.hsvHue();
    if (h >= 195 && h <= 250) return Hue::Blue;
    if (h >= 15 && h <= 50) return Hue::Orange;
    if (h >= 85 && h <= 150) return Hue::Green;
    return Hue::Other;
}

Hue dominantHue(const QImage& face, QRgb key) {
    std::map<Hue, int> count;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (face.pixel(x, y) != key) ++count[hueOf(face.pixel(x, y))];
    count.erase(Hue::Other);
    if (count.empty()) return Hue::Other;
    return std::max_element(count.begin(), count.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// An edge drawn with antialiasing onto the key lies between the key and the colour inside it;
// the game would show it as a fringe of the key's colour around the button.
bool blendsToward(QRgb edge, QRgb inner, QRgb key) {
    const double d[] = {double(qRed(key) - qRed(inner)), double(qGreen(key) - qGreen(inner)),
                        double(qBlue(key) - qBlue(inner))};
    const double e[] = {double(qRed(edge) - qRed(inner)), double(qGreen(edge) - qGreen(inner)),
                        double(qBlue(edge) - qBlue(inner))};
    const double length2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double t = (e[0] * d[0] + e[1] * d[1] + e[2] * d[2]) / length2;
    if (t < 0.15 || t > 0.85) return false;
    return std::hypot(e[0] - t * d[0], e[1] - t * d[1], e[2] - t * d[2]) < 10;
}

// Counts the face's pixels; fails on any that is near the key or mixed with it at an edge.
int checkKeyedFace(const QImage& face, QRgb key, const std::string& name) {
    int symbol = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QRgb pixel = face.pixel(x, y);
            if (pixel == key) continue;
            ++symbol;
            EXPECT_GT(distance(pixel, key), 24) << name << " near the key at " << x << "," << y;
            const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (QPoint step : steps) {
                const QPoint out(x + step.x(), y + step.y()), in(x - step.x(), y - step.y());
                if (!face.rect().contains(out) || !face.rect().contains(in)) continue;
                if (face.pixel(out) != key || face.pixel(in) == key) continue;
                EXPECT_FALSE(blendsToward(pixel, face.pixel(in), key))
                    << name << " fringes toward the key at " << x << "," << y;
            }
        }
    }
    return symbol;
}

void PrintTo(const FaceSet& set, std::ostream* out) {
    *out << set.name;
}

class ButtonFaces : public ::testing::TestWithParam<FaceSet> {};

TEST_P(ButtonFaces, StandOnTheKeyWithoutFringes) {
    for (const char* look : {"_UP", "_DOWN", "_OVER"}) {
        const QString name = QString(GetParam().name) + look;
        const QImage& face = imageNamed(name);
        ASSERT_FALSE(face.isNull()) << name.toStdString();
        const QRgb key = GetParam().key;
        const int last = face.width() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(face.pixel(corner), key) << name.toStdString();
        EXPECT_GT(checkKeyedFace(face, key, name.toStdString()), face.width() * face.height() / 5);
    }
}

TEST_P(ButtonFaces, AreBlueUpOrangeDownGreenOver) {
    const QString name(GetParam().name);
    EXPECT_EQ(dominantHue(imageNamed(name + "_UP"), GetParam().key), Hue::Blue);
    EXPECT_EQ(dominantHue(imageNamed(name + "_DOWN"), GetParam().key), Hue::Orange);
    EXPECT_EQ(dominantHue(imageNamed(name + "_OVER"), GetParam().key), Hue::Green);
}

INSTANTIATE_TEST_SUITE_P(All, ButtonFaces, ::testing::ValuesIn(kFaceSets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AboutButton, ShowsTheSkinAroundTheMedallionAndChangesWhenPressedOrLit) {
    const QImage& up = imageNamed("BTN_ABOUT_UP");
    const QImage& down = imageNamed("BTN_ABOUT_DOWN");
    const QImage& over = imageNamed("BTN_ABOUT_OVER");
    for (const QImage* face : {&up, &down, &over}) {
        EXPECT_EQ(face->pixel(0, 0), kGrey);
        EXPECT_EQ(face->pixel(54, 55), kGrey);
        checkKeyedFace(*face, kGrey, "BTN_ABOUT");
    }
    EXPECT_NE(up, down);
    EXPECT_NE(up, over);
    EXPECT_GT(meanLuma(over, over.rect()), meanLuma(up, up.rect()));
}

// ------------------------------------------------------------------------------------------------
// Cursors and icons

struct CursorCase {
    const char* name;
    bool arrow;  // an arrow's tip is the hot spot; the move cross starts at its row and column
};

void PrintTo(const CursorCase& cursor, std::ostream* out) {
    *out << cursor.name;
}

class Cursor : public ::testing::TestWithParam<CursorCase> {};

bool opaque(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) >= 128;
}

TEST_P(Cursor, StartsAtTheHotSpotOnAClearGround) {
    const QImage& cursor = imageNamed(GetParam().name);
    ASSERT_EQ(cursor.size(), QSize(32, 32));
    if (GetParam().arrow) {
        EXPECT_TRUE(opaque(cursor, 0, 0) || opaque(cursor, 1, 0) || opaque(cursor, 0, 1) ||
                    opaque(cursor, 1, 1));
    } else {
        bool row = false, column = false;
        for (int i = 0; i < 32; ++i) row |= opaque(cursor, i, 0), column |= opaque(cursor, 0, i);
        EXPECT_TRUE(row && column);
    }
    for (QPoint corner : {QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(cursor.pixel(corner)), 0);
}

TEST_P(Cursor, HasADarkOutlineAndALightBody) {
    const QImage& cursor = imageNamed(GetParam().name);
    int dark = 0, light = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!opaque(cursor, x, y)) continue;
            const int l = luma(cursor.pixel(x, y));
            dark += l<40, light += l> 200;
        }
    }
    EXPECT_GT(dark, 20);
    EXPECT_GT(light, 20);
}

INSTANTIATE_TEST_SUITE_P(
    All, Cursor,
    ::testing::Values(CursorCase{"CURSOR_NORMAL", true}, CursorCase{"CURSOR_CLOSE", true},
                      CursorCase{"CURSOR_INFO", true}, CursorCase{"CURSOR_MINIMIZE", true},
                      CursorCase{"CURSOR_OPTIONS", true}, CursorCase{"CURSOR_MOVE", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Icon, FillsMuchOfItsSquareOnATransparentGround) {
    for (const char* name : {"MAINICON", "MAINICON_16"}) {
        const QImage& icon = imageNamed(name);
        int covered = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) covered += opaque(icon, x, y);
        EXPECT_GT(covered, icon.width() * icon.height() * 2 / 5) << name;
        EXPECT_LT(covered, icon.width() * icon.height()) << name;
    }
}

// The theme's sizes are the drawn icons grown by whole pixels: every pixel of the drawing is an
// exact square of one colour, with nothing smoothed between them.
TEST(Icon, EveryThemeSizeIsADrawnIconInWholePixels) {
    struct Expected {
        int size;
        const char* source;
        int factor;
    };
    const Expected expected[] = {{16, "MAINICON_16", 1}, {32, "MAINICON", 1},
                                 {48, "MAINICON_16", 3}, {64, "MAINICON", 2},
                                 {128, "MAINICON", 4},   {256, "MAINICON", 8}};
    const std::vector<ThemeIcon> icons =
        makeThemeIcons(imageNamed("MAINICON_16"), imageNamed("MAINICON"));
    ASSERT_EQ(icons.size(), std::size(expected));
    for (size_t i = 0; i < icons.size(); ++i) {
        const Expected& e = expected[i];
        const QImage& icon = icons[i].image;
        const QImage source = imageNamed(e.source).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(icons[i].size, e.size);
        ASSERT_EQ(icon.size(), QSize(e.size, e.size)) << e.size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << e.size;
        int wrong = 0;
        for (int y = 0; y < e.size; ++y)
            for (int x = 0; x < e.size; ++x)
                wrong += icon.pixel(x, y) != source.pixel(x / e.factor, y / e.factor);
        EXPECT_EQ(wrong, 0) << e.size << " pixels from " << e.source;
    }
}

// ------------------------------------------------------------------------------------------------
// The skin stays quiet: the tiles are the brightest things, and the texts drawn over it read.

double meanTileLuma() {
    double sum = 0;
    int count = 0;
    for (const NamedImage& tile : makeTileArt()) {
        if (tile.name.endsWith("_MASK")) continue;
        for (int y = 0; y < tile.image.height(); ++y)
            for (int x = 0; x < tile.image.width(); ++x)
                if (const QRgb c = tile.image.pixel(x, y); c & 0xFFFFFF) sum += luma(c), ++count;
    }
    return count ? sum / count : 0;
}

TEST(Skin, IsDarkerThanTheTiles) {
    const QImage& skin = imageNamed("SKIN");
    const double tiles = meanTileLuma();
    ASSERT_GT(tiles, 0);
    EXPECT_LT(meanLuma(skin, skin.rect()), tiles * 0.6);
    EXPECT_LT(meanLuma(skin, QRect(11, 39, 144, 288)), tiles * 0.3);
}

TEST(Skin, KeepsTheTextBedsDark) {
    const QImage& skin = imageNamed("SKIN");
    const QRect beds[] = {{15, 341, 262, 13}, {180, 180, 86, 32}, {180, 45, 81, 13},
                          {182, 86, 27, 13},  {225, 86, 36, 13},  {195, 131, 50, 14}};
    for (const QRect& bed : beds) EXPECT_LT(maxLuma(skin, bed), 60) << bed.x() << "," << bed.y();
}

TEST(TitleStrip, IsBrightWhenActiveAndGreyWhenNot) {
    const QImage& active = imageNamed("TITLE_ACTIVE");
    const QImage& inactive = imageNamed("TITLE_INACTIVE");
    const QImage& skin = imageNamed("SKIN");
    EXPECT_GT(meanLuma(active, active.rect()), meanLuma(skin, skin.rect()) * 1.5);
    EXPECT_GT(meanLuma(active, active.rect()), meanLuma(inactive, inactive.rect()));
    const QPoint middle(134, 10);
    EXPECT_GT(QColor::fromRgb(active.pixel(middle)).hsvSaturation(), 120);
    EXPECT_LT(QColor::fromRgb(inactive.pixel(middle)).hsvSaturation(), 60);
}

}  // namespace
