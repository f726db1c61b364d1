/*
 * Draws the window's art in memory and checks it pixel by pixel against the window's own design.
 * The design file is read, its geometry becomes a set of control places, and the art is drawn from
 * those places. These three results are built on first use, kept in function statics and handed
 * out as const references, so the tests share one drawing. On top of them sit small measuring
 * helpers for brightness, colour distance, hue and the first odd pixel in a rectangle. Some tests
 * draw the skin again from shifted places, and the last group reads short designs written out as
 * text.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

#include "facekeys.h"
#include "formgeometry.h"
#include "skinplaces.h"
#include "themeicons.h"
#include "tileart.h"
#include "windowart.h"

namespace {

// The main window's own design, which the game builds its window from.
const FormGeometry& mainForm() {
    // The path comes from the MAIN_FORM macro, which has to be a string literal for QStringLiteral
    // to accept it. A failed read does not stop here: the message stays in the result's error
    // field, where the skin test looks for it.
    static const FormGeometry form = readFormGeometry(QStringLiteral(MAIN_FORM));
    return form;
}

const SkinPlaces& formPlaces() {
    // The lambda runs once, on the first call, which happens while the WindowImage parameter list
    // is being built. If the places cannot be made, it records the message as a failure and hands
    // back default places, so callers still get a valid reference.
    static const SkinPlaces places = [] {
        QString error;
        const std::optional<SkinPlaces> read = skinPlaces(mainForm(), &error);
        if (!read) ADD_FAILURE() << error.toStdString();
        return read.value_or(SkinPlaces{});
    }();
    return places;
}

const std::vector<NamedImage>& windowArt() {
    // One drawing serves the whole run. IsDrawnTheSameEveryTime compares a second drawing with
    // this one, and the references that imageNamed returns point into this vector.
    static const std::vector<NamedImage> art = makeWindowArt(formPlaces());
    return art;
}

const QImage& imageNamed(const QString& name) {
    // An unknown name gives this null image, and being static it can be returned by reference. Its
    // size is 0 by 0, so a missing picture fails the size check instead of reading past the end of
    // the list.
    static const QImage none;
    const auto& art = windowArt();
    const auto it = std::find_if(art.begin(), art.end(),
                                 [&](const NamedImage& named) { return named.name == name; });
    return it == art.end() ? none : it->image;
}

int luma(QRgb c) {
    // The weights add up to 1000, so the result stays within 0 to 255, and the division rounds
    // down. White gives 255 and pure green gives 149685 / 1000 = 149.
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

double distance(QRgb a, QRgb b) {
    // Straight-line distance in RGB, from 0 for equal colours to about 441.7 between black and
    // white. Alpha plays no part.
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

double meanLuma(const QImage& image, const QRect& area) {
    double sum = 0;
    // QRect's bottom and right are the last row and column inside it, hence the <= in both loops.
    // A rectangle at 0,0 of 10 by 5 runs y from 0 to 4 and x from 0 to 9, which matches the width
    // times height divided by below.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) sum += luma(image.pixel(x, y));
    // The area has to hold pixels. For a null image's empty rectangle this is 0.0 / 0, which is
    // not a number, so a greater-than or less-than expectation on it fails.
    return sum / (area.width() * area.height());
}

int maxLuma(const QImage& image, const QRect& area) {
    // Starts at the lowest possible luma, so an empty area gives 0.
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, luma(image.pixel(x, y)));
    return most;
}

// The key colours come from the shared header rather than being written out again, so a changed
// key reaches these tests without an edit here.
const QRgb kMagenta = facekeys::MoveKey;
const QRgb kGrey = facekeys::GreyKey;

// ------------------------------------------------------------------------------------------------
// Names, sizes and formats: the program loads these by name and draws them at natural size.

struct Expected {
    QString name;
    QSize size;
    QImage::Format format;
};

std::vector<Expected> expectedImages() {
    // The title pictures take their size from the design, while the other sizes are fixed numbers.
    // A strip resized in the form therefore changes what is expected here too.
    const QSize title = formPlaces().titleStrip.size();
    std::vector<Expected> all{{"SKIN", {290, 370}, QImage::Format_RGB32},
                              {"TITLE_ACTIVE", title, QImage::Format_RGB32},
                              {"TITLE_INACTIVE", title, QImage::Format_RGB32},
                              {"MAINICON", {32, 32}, QImage::Format_ARGB32},
                              {"MAINICON_48", {48, 48}, QImage::Format_ARGB32},
                              {"MAINICON_16", {16, 16}, QImage::Format_ARGB32}};
    // The number is the side of a square face. 0 marks the one face that is not square, the about
    // button, which becomes 55 by 56 in the loop below. {"BTN_START", 14} turns into BTN_START_UP,
    // BTN_START_DOWN and BTN_START_OVER, each 14 by 14.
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
    // The list comes to 45 entries: 6 listed at the top, 11 buttons with 3 looks each, and 6
    // cursors. HoldsNothingElse relies on this being the complete set.
    return all;
}

// googletest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as the type. Failure messages then show the image's name instead of raw bytes.
void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.name.toStdString();
}

class WindowImage : public ::testing::TestWithParam<Expected> {};

TEST_P(WindowImage, IsPresentOnceWithItsSizeAndFormat) {
    const Expected& expected = GetParam();
    const auto& art = windowArt();
    // Counted rather than just found, because imageNamed returns the first match and would hide a
    // second image of the same name.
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
    // The expected names are distinct and each is checked above to occur exactly once, so equal
    // totals leave no room for an extra image.
    EXPECT_EQ(windowArt().size(), expectedImages().size());
}

TEST(WindowArt, IsDrawnTheSameEveryTime) {
    const std::vector<NamedImage> again = makeWindowArt(formPlaces());
    // Stops the test on a different count, since the loop below uses one index for both lists. The
    // pairing by index means that the order of the images has to repeat as well.
    ASSERT_EQ(again.size(), windowArt().size());
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i].image, windowArt()[i].image) << again[i].name.toStdString();
}

// ------------------------------------------------------------------------------------------------
// Button faces: keyed cleanly, and blue at rest, orange pressed, green under the mouse.

struct FaceSet {
    const char* name;
    // The colour that marks pixels lying outside the drawn face. The checks below skip pixels that
    // equal it exactly.
    QRgb key;
};

// BTN_ABOUT is left out: the corner check below uses the width for both axes, which suits square
// faces only, and its looks are compared in a test of their own.
const FaceSet kFaceSets[] = {{"BTN_START", kGrey},    {"BTN_RESET", kGrey},
                             {"BTN_PAUSE", kGrey},    {"BTN_LEFT", kMagenta},
                             {"BTN_RIGHT", kMagenta}, {"BTN_ROTATE", kMagenta},
                             {"BTN_DROP", kMagenta},  {"BTN_MENU", kMagenta},
                             {"BTN_CLOSE", kMagenta}, {"BTN_MINIMIZE", kMagenta}};

enum class Hue { Blue, Orange, Green, Other };

Hue hueOf(QRgb pixel) {
    const QColor c = QColor::fromRgb(pixel);
    // Saturation and value run from 0 to 255. Pale, grey and very dark pixels, such as highlights
    // and outlines, carry no clear hue and are set apart before the hue is read.
    if (c.hsvSaturation() < 90 || c.value() < 60) return Hue::Other;
    const int h = c.hsvHue();
    // The three bands do not touch, so a hue between them, such as 60, counts as Other. The colour
    // 40,90,220 has saturation 208 and hue 223, which makes it Blue.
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
    // Whites, greys and dark shades must not outvote the colour of the face. With 60 pixels of
    // Other, 30 of Blue and 5 of Green the answer is Blue.
    count.erase(Hue::Other);
    // Without this the search below would return the end of an empty map, which must not be
    // dereferenced. A face with no clear colour, or a missing image, ends here as Other and fails
    // the hue test.
    if (count.empty()) return Hue::Other;
    return std::max_element(count.begin(), count.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// An edge drawn with antialiasing onto the key lies between the key and the colour inside it;
// the game would show it as a fringe of the key's colour around the button.
bool blendsToward(QRgb edge, QRgb inner, QRgb key) {
    // Both vectors start at the inner colour: d leads to the key and e to the edge pixel.
    // Projecting e on d gives t, the share of the key mixed into the edge.
    const double d[] = {double(qRed(key) - qRed(inner)), double(qGreen(key) - qGreen(inner)),
                        double(qBlue(key) - qBlue(inner))};
    const double e[] = {double(qRed(edge) - qRed(inner)), double(qGreen(edge) - qGreen(inner)),
                        double(qBlue(edge) - qBlue(inner))};
    // This is zero when the inner colour equals the key, and the next line divides by it. The
    // caller skips such pairs before calling.
    const double length2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double t = (e[0] * d[0] + e[1] * d[1] + e[2] * d[2]) / length2;
    // Near 0 the edge is practically the inner colour, and near 1 it is practically the key, which
    // the distance check in checkKeyedFace covers. Only the stretch between them counts as a
    // mixture.
    if (t < 0.15 || t > 0.85) return false;
    // What remains after taking out the share along d is how far the edge lies off the line
    // between the two colours. With inner 0,0,0, key 200,0,0 and edge 100,5,0, t is 0.5 and the
    // rest is 5, so it is a blend. An outline colour of its own lies further off.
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
            // A difference of 14 in each channel is a distance of 24.2 and passes, while 13 in
            // each is 22.5 and fails. The key itself was skipped above, so this concerns colours
            // that are almost the key.
            EXPECT_GT(distance(pixel, key), 24) << name << " near the key at " << x << "," << y;
            const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (QPoint step : steps) {
                // For each of the four directions, the neighbour on one side is tried as the
                // outside and the opposite one as the inside. At 5,7 with the step -1,0 they are
                // 4,7 and 6,7.
                const QPoint out(x + step.x(), y + step.y()), in(x - step.x(), y - step.y());
                if (!face.rect().contains(out) || !face.rect().contains(in)) continue;
                // Only a pixel with the key on one side and the face on the other is an edge in
                // this direction. In a line one pixel wide, with the key on both sides, there is
                // no inner colour to compare with.
                if (face.pixel(out) != key || face.pixel(in) == key) continue;
                EXPECT_FALSE(blendsToward(pixel, face.pixel(in), key))
                    << name << " fringes toward the key at " << x << "," << y;
            }
        }
    }
    // The number of pixels that are not the key, which the caller uses to tell a drawn face from a
    // nearly empty one.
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
        // Ends the test for a missing face, because the corner and size arithmetic below needs
        // real pixels.
        ASSERT_FALSE(face.isNull()) << name.toStdString();
        const QRgb key = GetParam().key;
        // The last column also serves as the last row, which holds because the faces in kFaceSets
        // are square.
        const int last = face.width() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(face.pixel(corner), key) << name.toStdString();
        // More than a fifth of the square has to be drawn: at least 40 of the 196 pixels at 14 by
        // 14, and at least 52 of the 256 at 16 by 16.
        EXPECT_GT(checkKeyedFace(face, key, name.toStdString()), face.width() * face.height() / 5);
    }
}

TEST_P(ButtonFaces, AreBlueUpOrangeDownGreenOver) {
    const QString name(GetParam().name);
    // A missing image has no pixels to count, so dominantHue gives Other and these comparisons
    // fail as well.
    EXPECT_EQ(dominantHue(imageNamed(name + "_UP"), GetParam().key), Hue::Blue);
    EXPECT_EQ(dominantHue(imageNamed(name + "_DOWN"), GetParam().key), Hue::Orange);
    EXPECT_EQ(dominantHue(imageNamed(name + "_OVER"), GetParam().key), Hue::Green);
}

// The name generator makes a case run as, for example,
// All/ButtonFaces.StandOnTheKeyWithoutFringes/BTN_START. The plain test of the same suite name
// further down runs as ButtonFaces, without the prefix.
INSTANTIATE_TEST_SUITE_P(All, ButtonFaces, ::testing::ValuesIn(kFaceSets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AboutButton, ShowsTheSkinAroundTheMedallionAndChangesWhenPressedOrLit) {
    const QImage& up = imageNamed("BTN_ABOUT_UP");
    const QImage& down = imageNamed("BTN_ABOUT_DOWN");
    const QImage& over = imageNamed("BTN_ABOUT_OVER");
    for (const QImage* face : {&up, &down, &over}) {
        EXPECT_EQ(face->pixel(0, 0), kGrey);
        // The last pixel of a face that is 55 wide and 56 high. This one is not square, so the two
        // indexes differ.
        EXPECT_EQ(face->pixel(54, 55), kGrey);
        checkKeyedFace(*face, kGrey, "BTN_ABOUT");
    }
    EXPECT_NE(up, down);
    EXPECT_NE(up, over);
    // The means cover the whole rectangle, key pixels included, so the lit face has to be brighter
    // by enough to show in the total.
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
    // At least half opaque counts as drawn, so the faint pixels of a soft edge do not.
    return qAlpha(image.pixel(x, y)) >= 128;
}

TEST_P(Cursor, StartsAtTheHotSpotOnAClearGround) {
    const QImage& cursor = imageNamed(GetParam().name);
    ASSERT_EQ(cursor.size(), QSize(32, 32));
    if (GetParam().arrow) {
        // An arrow's tip may fall on any of the four pixels nearest the hot spot, which leaves
        // room for a rounded or softened point.
        EXPECT_TRUE(opaque(cursor, 0, 0) || opaque(cursor, 1, 0) || opaque(cursor, 0, 1) ||
                    opaque(cursor, 1, 1));
    } else {
        bool row = false, column = false;
        // The cross has no tip in the corner, so it is enough that something is drawn in the first
        // row and in the first column. The |= keeps a hit once it is found.
        for (int i = 0; i < 32; ++i) row |= opaque(cursor, i, 0), column |= opaque(cursor, 0, i);
        EXPECT_TRUE(row && column);
    }
    // The three corners away from the hot spot have to be fully clear, with alpha 0, and not
    // merely below the threshold that opaque uses.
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
            // Each comparison adds 1 or 0. Lumas from 40 to 200 count as neither, so a cursor in
            // middling greys alone would fail both expectations below.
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
    for (const char* name : {"MAINICON", "MAINICON_48", "MAINICON_16"}) {
        const QImage& icon = imageNamed(name);
        int covered = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) covered += opaque(icon, x, y);
        // More than two fifths must be opaque: at least 410 of 1024 pixels at 32 by 32 and at
        // least 103 of 256 at 16 by 16. The upper limit asks for at least one pixel that is not,
        // as a sign of a clear ground.
        EXPECT_GT(covered, icon.width() * icon.height() * 2 / 5) << name;
        EXPECT_LT(covered, icon.width() * icon.height()) << name;
    }
}

// The theme's sizes are the drawn icons grown by whole pixels: every pixel of the drawing is an
// exact square of one colour, with nothing smoothed between them.
TEST(Icon, EveryThemeSizeIsADrawnIconInWholePixels) {
    // Local to this test, where it hides the Expected of the image list above.
    struct Expected {
        int size;
        const char* source;
        int factor;
    };
    // Each size is its source's side times the factor: 64, 128 and 256 are 32 times 2, 4 and 8.
    // The order is the order in which makeThemeIcons has to return them.
    const Expected expected[] = {{16, "MAINICON_16", 1}, {32, "MAINICON", 1},
                                 {48, "MAINICON_48", 1}, {64, "MAINICON", 2},
                                 {128, "MAINICON", 4},   {256, "MAINICON", 8}};
    const std::vector<ThemeIcon> icons = makeThemeIcons(
        imageNamed("MAINICON_16"), imageNamed("MAINICON"), imageNamed("MAINICON_48"));
    ASSERT_EQ(icons.size(), std::size(expected));
    for (size_t i = 0; i < icons.size(); ++i) {
        const Expected& e = expected[i];
        const QImage& icon = icons[i].image;
        const QImage source = imageNamed(e.source).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(icons[i].size, e.size);
        ASSERT_EQ(icon.size(), QSize(e.size, e.size)) << e.size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << e.size;
        // Wrong pixels are counted and reported once per icon, since a separate expectation for
        // each could give 65536 failures at size 256.
        int wrong = 0;
        // Integer division leads back from a grown pixel to its source. At size 128 with factor 4,
        // columns 0 to 3 read source column 0 and column 127 reads column 31.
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
        // The mask images hold shapes rather than tile colours and would distort the mean.
        if (tile.name.endsWith("_MASK")) continue;
        // The test on c drops the alpha byte, so black pixels are left out whatever their alpha,
        // and the mean describes the coloured part of the tiles alone.
        for (int y = 0; y < tile.image.height(); ++y)
            for (int x = 0; x < tile.image.width(); ++x)
                if (const QRgb c = tile.image.pixel(x, y); c & 0xFFFFFF) sum += luma(c), ++count;
    }
    // With nothing counted the result is 0, which the caller's ASSERT_GT turns into a failure
    // instead of a comparison with nothing.
    return count ? sum / count : 0;
}

TEST(Skin, IsDarkerThanTheTiles) {
    const QImage& skin = imageNamed("SKIN");
    const double tiles = meanTileLuma();
    ASSERT_GT(tiles, 0);
    // With a tile mean of 150, the skin as a whole has to stay below 90 and the well, where the
    // tiles are seen, below 45.
    EXPECT_LT(meanLuma(skin, skin.rect()), tiles * 0.6);
    EXPECT_LT(meanLuma(skin, formPlaces().well), tiles * 0.3);
}

TEST(Skin, KeepsTheTextBedsDark) {
    const QImage& skin = imageNamed("SKIN");
    const SkinPlaces& at = formPlaces();
    // Beside the start button's face, where its caption is written.
    const QRect startCaption(at.start.left() + 19, at.start.top() + 1, 50, 14);
    const QRect beds[] = {at.status, at.message, at.score, at.level, at.lines, startCaption};
    // Takes the brightest pixel rather than the mean, so a single light speck under a text is
    // enough to fail.
    for (const QRect& bed : beds) EXPECT_LT(maxLuma(skin, bed), 60) << bed.x() << "," << bed.y();
}

TEST(TitleStrip, IsBrightWhenActiveAndGreyWhenNot) {
    const QImage& active = imageNamed("TITLE_ACTIVE");
    const QImage& inactive = imageNamed("TITLE_INACTIVE");
    const QImage& skin = imageNamed("SKIN");
    EXPECT_GT(meanLuma(active, active.rect()), meanLuma(skin, skin.rect()) * 1.5);
    EXPECT_GT(meanLuma(active, active.rect()), meanLuma(inactive, inactive.rect()));
    // Counted from the strip picture's own corner, not from the window's, so it has to lie within
    // the strip's size.
    const QPoint middle(134, 10);
    EXPECT_GT(QColor::fromRgb(active.pixel(middle)).hsvSaturation(), 120);
    EXPECT_LT(QColor::fromRgb(inactive.pixel(middle)).hsvSaturation(), 60);
}

// ------------------------------------------------------------------------------------------------
// The skin makes room for each control exactly where the window's design places it.

// Where a rectangle's pixels differ from `floor`, as "x,y" of the first one; empty if none do.
std::string firstOther(const QImage& image, const QRect& area, QRgb floor) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != floor) return std::to_string(x) + "," + std::to_string(y);
    return {};
}

// Where a rectangle's pixels take `colour`, as "x,y" of the first one; empty if none do.
std::string firstSame(const QImage& image, const QRect& area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour) return std::to_string(x) + "," + std::to_string(y);
    return {};
}

// A sunken bed: the control's whole rectangle is one floor, and the bed's lit wall runs along
// the row below it and the column right of it, so the floor neither stops short nor spills over.
void expectBedUnder(const QImage& skin, QRect control, const char* what) {
    // The floor's colour is read from the skin itself, so the skin's colours can change without
    // touching this test. The checks then ask where that one colour lies.
    const QRgb floor = skin.pixel(control.topLeft());
    EXPECT_EQ(firstOther(skin, control, floor), "") << what << ": the floor is broken";
    // Both strips reach one pixel past the control at either end, so the corners are covered too.
    // A control at 10,20 of 30 by 5 gets the row y = 25 from x = 9 to 40 and the column x = 40
    // from y = 19 to 25.
    const QRect below(control.left() - 1, control.bottom() + 1, control.width() + 2, 1);
    const QRect right(control.right() + 1, control.top() - 1, 1, control.height() + 2);
    EXPECT_EQ(firstSame(skin, below, floor), "") << what << ": the floor spills below";
    EXPECT_EQ(firstSame(skin, right, floor), "") << what << ": the floor spills right";
}

// The grooves of the start and pause rows run under the button and its key label, and on one
// column past the label; their shaded wall is on the left, their lit wall below.
void expectGrooveUnder(const QImage& skin, QRect row, const char* what) {
    const QRgb floor = skin.pixel(row.topLeft());
    // The right edge moves out by one, for the extra column of floor past the key label. The row
    // below is widened by the same pixel.
    EXPECT_EQ(firstOther(skin, row.adjusted(0, 0, 1, 0), floor), "") << what;
    const QRect left(row.left() - 1, row.top(), 1, row.height());
    const QRect below(row.left(), row.bottom() + 1, row.width() + 1, 1);
    EXPECT_EQ(firstSame(skin, left, floor), "") << what << ": the groove spills left";
    EXPECT_EQ(firstSame(skin, below, floor), "") << what << ": the groove spills below";
}

// A round socket under a button: the middle of its floor is the middle of the button.
void expectSocketUnder(const QImage& skin, QRect button, const char* what) {
    const QPointF middle = QRectF(button).center();
    // The colour at the button's middle stands for the socket's floor. For the 55 by 56 about
    // button the exact middle falls on half a pixel across, and toPoint rounds it to a whole one.
    const QRgb floor = skin.pixel(middle.toPoint());
    // Two pixels are added on each side so that a socket drawn off its place still shows up in the
    // count and pulls the average with it.
    const QRect around = button.adjusted(-2, -2, 2, 2);
    QPointF sum;
    int count = 0;
    // Half a pixel is added to use pixel centres, as the button's middle does. For a button 16
    // wide at x = 100, columns 100 to 115 average 107.5, and the added half gives the true middle,
    // 108.
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (skin.pixel(x, y) == floor) sum += QPointF(x + 0.5, y + 0.5), ++count;
    // Also keeps the division below from meeting a count of zero. A 16 by 16 button needs more
    // than 128 floor pixels, and a full circle of that width has about 200.
    ASSERT_GT(count, button.width() * button.height() / 2) << what << ": no socket";
    const QPointF found = sum / count;
    // A quarter of a pixel is tight enough that a socket only half a pixel off its button fails.
    EXPECT_NEAR(found.x(), middle.x(), 0.25) << what;
    EXPECT_NEAR(found.y(), middle.y(), 0.25) << what;
}

// The title strip lies in a one-pixel groove: shadow above and left, light below and right.
void expectStripGroove(const QImage& skin, QRect strip) {
    const QRect around = strip.adjusted(-1, -1, 1, 1);
    // The groove's two colours are read from opposite corners of the ring around the strip, so the
    // test fixes how they are laid out and not which they are.
    const QRgb shadow = skin.pixel(around.topLeft()), light = skin.pixel(around.bottomRight());
    EXPECT_NE(shadow, light);
    // The top row stops one pixel short because its right-hand corner belongs to the light column,
    // which is checked over its full height below.
    EXPECT_EQ(firstOther(skin, QRect(around.left(), around.top(), around.width() - 1, 1), shadow),
              "");
    EXPECT_EQ(firstOther(skin, QRect(around.left(), around.bottom(), around.width(), 1), light),
              "");
    EXPECT_EQ(firstOther(skin, QRect(around.right(), around.top(), 1, around.height()), light), "");
}

void expectSkinFits(const SkinPlaces& at) {
    // The skin has to be the first image makeSkinArt returns. It is taken as a QImage of its own
    // because the returned list is gone at the end of this statement.
    const QImage skin = makeSkinArt(at).front().image;
    const std::pair<const char*, QRect> beds[] = {{"well", at.well},       {"score", at.score},
                                                  {"level", at.level},     {"lines", at.lines},
                                                  {"message", at.message}, {"status", at.status}};
    for (const auto& [what, place] : beds) expectBedUnder(skin, place, what);
    // The | of two rectangles is the smallest one around both, so the row runs from the button to
    // the end of its key label, any gap between them included.
    expectGrooveUnder(skin, at.start | at.startKey, "start row");
    expectGrooveUnder(skin, at.pause | at.pauseKey, "pause row");
    const std::pair<const char*, QRect> sockets[] = {{"rotate", at.rotate},
                                                     {"left", at.left},
                                                     {"right", at.right},
                                                     {"drop", at.drop},
                                                     {"about", at.about}};
    for (const auto& [what, place] : sockets) expectSocketUnder(skin, place, what);
    expectStripGroove(skin, at.titleStrip);
}

TEST(Skin, HasRoomForEveryControlWhereTheWindowsDesignPutsIt) {
    // Reports a form that could not be read by its own message, before the geometry checks would
    // fail for reasons harder to follow.
    ASSERT_EQ(mainForm().error, "");
    expectSkinFits(formPlaces());
}

// The skin follows a control the designer moves, rather than a place it remembers.
TEST(Skin, FollowsAControlMovedInTheDesign) {
    // Each entry names a place by pointer to member, so one loop can shift different fields. The
    // shifts are a few pixels, enough to fail the checks if the skin used fixed coordinates.
    const std::pair<QRect SkinPlaces::*, QPoint> moves[] = {{&SkinPlaces::well, {2, 2}},
                                                            {&SkinPlaces::message, {-3, 3}},
                                                            {&SkinPlaces::score, {-4, 1}},
                                                            {&SkinPlaces::about, {2, -1}},
                                                            {&SkinPlaces::right, {1, 2}}};
    for (const auto& [place, by] : moves) {
        // A fresh copy for each move, so the shifts do not add up and the shared places stay as
        // designed.
        SkinPlaces moved = formPlaces();
        (moved.*place).translate(by);
        SCOPED_TRACE(QStringLiteral("moved by %1,%2").arg(by.x()).arg(by.y()).toStdString());
        expectSkinFits(moved);
    }
}

// The buttons show their faces at natural size, from the top-left corner: a face must fill its
// button in the design, or stand within it where the button also carries a caption.
TEST(ButtonFaces, FitTheButtonsOfTheWindowsDesign) {
    const SkinPlaces& at = formPlaces();
    struct Fit {
        const char* face;
        QRect button;
        bool fills;
    };
    // BTN_RESET is measured against the start button's rectangle, the same one BTN_START has to
    // fit. The last three do not fill their button, as a caption stands beside the face.
    const Fit fits[] = {{"BTN_ABOUT", at.about, true},       {"BTN_LEFT", at.left, true},
                        {"BTN_RIGHT", at.right, true},       {"BTN_ROTATE", at.rotate, true},
                        {"BTN_DROP", at.drop, true},         {"BTN_MENU", at.menu, true},
                        {"BTN_MINIMIZE", at.minimize, true}, {"BTN_CLOSE", at.close, true},
                        {"BTN_START", at.start, false},      {"BTN_RESET", at.start, false},
                        {"BTN_PAUSE", at.pause, false}};
    for (const Fit& fit : fits) {
        for (const char* look : {"_UP", "_DOWN", "_OVER"}) {
            const QSize face = imageNamed(QString(fit.face) + look).size();
            if (fit.fills)
                EXPECT_EQ(face, fit.button.size()) << fit.face << look;
            else
                EXPECT_TRUE(QRect(QPoint(), fit.button.size()).contains(QRect(QPoint(), face)))
                    << fit.face << look;
        }
    }
}

TEST(Skin, TitleStripsAreCutFromWhereTheStripSits) {
    const SkinPlaces& at = formPlaces();
    SkinPlaces moved = at;
    // One row down is enough: the strip keeps its size but should show another part of the
    // drawing, so the picture has to differ from the one cut at the designed place.
    moved.titleStrip.translate(0, 1);
    const std::vector<NamedImage> art = makeSkinArt(moved);
    // Fixes the order of makeSkinArt's result, with the active title second, before the lines
    // below rely on the index.
    EXPECT_EQ(art[1].name, "TITLE_ACTIVE");
    EXPECT_NE(art[1].image, imageNamed("TITLE_ACTIVE"));
    EXPECT_EQ(art[1].image.size(), at.titleStrip.size());
}

// ------------------------------------------------------------------------------------------------
// Reading a window's design

FormGeometry readForm(const char* text) {
    // The buffer works on this array without owning it, so the array has to outlive the buffer.
    // Both last until the reading is done.
    QByteArray bytes(text);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readFormGeometry(buffer);
}

struct FormCase {
    const char* what;
    const char* ui;
    // The window's own rectangle starts at 0,0 wherever the form puts it: the first case places
    // the window at 5,6 and expects only its size to survive.
    QRect window;
    // Places are measured from the window's corner, also for controls nested in another one.
    std::map<QString, QRect> controls;
    // When set, only the presence of an error is checked, and the two rectangles above are left
    // empty.
    bool fails;
};

void PrintTo(const FormCase& c, std::ostream* out) {
    *out << c.what;
}

// The # turns each argument into text, and the compiler joins neighbouring string literals, so the
// result can stand in the middle of a longer literal.
#define GEOMETRY(x, y, w, h)                                                                       \
    "<property name=\"geometry\"><rect><x>" #x "</x><y>" #y "</y><width>" #w "</width><height>" #h \
    "</height></rect></property>"

// In the nested case A lies at 1,2 in a frame at 10,20 and so is expected at 11,22. B comes after
// the frame has closed and has to stay at 7,8, which shows that the frame's offset is dropped
// again.
const FormCase kForms[] = {
    {"controls on the window",
     "<ui><widget class=\"QWidget\" name=\"W\">" GEOMETRY(
         5, 6, 100,
         80) "<widget class=\"QLabel\" name=\"A\">" GEOMETRY(1, 2, 3,
                                                             4) "</widget>"
                                                                "<widget class=\"QLabel\" "
                                                                "name=\"B\"><property "
                                                                "name=\"text\"><string>x</string></"
                                                                "property>" GEOMETRY(
                                                                    10, 20, 30,
                                                                    40) "</widget></widget></ui>",
     QRect(0, 0, 100, 80),
     {{"A", QRect(1, 2, 3, 4)}, {"B", QRect(10, 20, 30, 40)}},
     false},
    {"a control inside a frame is placed within the frame",
     "<ui><widget class=\"QWidget\" name=\"W\">" GEOMETRY(
         0, 0, 100,
         80) "<widget class=\"QFrame\" name=\"F\">" GEOMETRY(10, 20, 50,
                                                             50) "<widget class=\"QLabel\" "
                                                                 "name=\"A\">" GEOMETRY(
                                                                     1, 2, 3,
                                                                     4) "</"
                                                                        "widget>"
                                                                        "</"
                                                                        "widget>"
                                                                        "<widget"
                                                                        " class="
                                                                        "\"QLabe"
                                                                        "l\" "
                                                                        "name="
                                                                        "\"B\""
                                                                        ">" GEOMETRY(
                                                                            7, 8, 9,
                                                                            10) "</widget></"
                                                                                "widget></ui>",
     QRect(0, 0, 100, 80),
     {{"F", QRect(10, 20, 50, 50)}, {"A", QRect(11, 22, 3, 4)}, {"B", QRect(7, 8, 9, 10)}},
     false},
    {"broken XML",
     "<ui><widget class=\"QWidget\" name=\"W\">" GEOMETRY(0, 0, 100, 80) "<widget>",
     {},
     {},
     true},
    {"no window size", "<ui><widget class=\"QWidget\" name=\"W\"/></ui>", {}, {}, true},
};

class FormDesign : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormDesign, GivesEveryControlsPlaceInTheWindow) {
    const FormCase& c = GetParam();
    const FormGeometry form = readForm(c.ui);
    EXPECT_EQ(form.error.isEmpty(), !c.fails) << form.error.toStdString();
    if (c.fails) return;
    EXPECT_EQ(form.window, c.window);
    // Together with the lookups below this rules out extra entries, such as the window listed
    // among its own controls.
    EXPECT_EQ(form.controls.size(), qsizetype(c.controls.size()));
    for (const auto& [name, rect] : c.controls)
        EXPECT_EQ(form.control(name), rect) << name.toStdString();
}

// Without a name generator the cases are numbered from 0, as their descriptions contain spaces,
// which test names cannot hold.
INSTANTIATE_TEST_SUITE_P(All, FormDesign, ::testing::ValuesIn(kForms));

TEST(FormDesign, AMissingControlOrFileIsNamed) {
    // A copy, because the form behind mainForm() is shared and the other tests need its controls
    // complete.
    FormGeometry form = mainForm();
    form.controls.remove(QStringLiteral("MsgPanel1"));
    QString error;
    EXPECT_FALSE(skinPlaces(form, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("MsgPanel1"))) << error.toStdString();
    const FormGeometry missing = readFormGeometry(QStringLiteral("/nonexistent/form.ui"));
    EXPECT_TRUE(missing.error.contains(QStringLiteral("/nonexistent/form.ui")));
    // The error argument can be left out. A form that failed to load gives no places, so a caller
    // that skips the form's error still notices here.
    EXPECT_FALSE(skinPlaces(missing));
}

}  // namespace
