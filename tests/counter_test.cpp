// The digit counter: its properties, what it puts on screen, and the strips it draws from.
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>

#include "resources.h"
#include "tcounter.h"

namespace {

// Expected pictures are built from the real artwork and put together by faceOf, independently of
// the counter's own drawing.
QImage stripOf(const QString& resource) {
    return LoadBitmapResource(resource).image();
}

// What a row of glyphs from `strip` looks like: a digit per character, any other character a
// blank position in `blank`.
QImage faceOf(const QImage& strip, const QString& shown, TColor blank = clBlack) {
    // A strip holds the digits 0 to 9 side by side, so a glyph is a tenth of its width.
    const int w = strip.width() / 10, h = strip.height();
    // Comparing two QImages takes in their format as well as their pixels, so an expected face in
    // another format would not match.
    QImage face(w * int(shown.size()), h, QImage::Format_RGB32);
    face.fill(toQColor(blank));
    QPainter p(&face);
    for (int i = 0; i < shown.size(); ++i) {
        // digitValue gives -1 for anything but a digit, and such a position keeps the background.
        // For a 7 in a strip of 18-pixel glyphs, columns 126 to 143 are copied.
        const int d = shown.at(i).digitValue();
        if (d >= 0) p.drawImage(i * w, 0, strip, d * w, 0, w, h);
    }
    return face;
}

QImage shownFace(const TCounter& counter) {
    // At run time the control can be larger than its digits, so the picture is cut down to the
    // positions before it is compared.
    return counter.surface().copy(0, 0, counter.GlyphWidth() * counter.NumDigits(),
                                  counter.GlyphHeight());
}

// A strip in which every pixel tells its column, row and strip apart from all others.
QImage patternStrip(int width, int height, int salt) {
    // Red holds the column, green eight times the row and blue the strip's number. Positions stay
    // distinct up to 256 columns and 32 rows; row 32 would wrap to the green of row 0. Blue is at
    // least 16 for the salts used, so no pixel is black like a blank position.
    QImage strip(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) strip.setPixel(x, y, qRgb(x, y * 8 % 256, 16 + salt));
    return strip;
}

// Paints a mark on the control's canvas behind its back: a repaint wipes it, a write that costs
// nothing leaves it.
void putMark(TCounter& counter) {
    counter.Canvas().Brush.Color = clFuchsia;
    // Covers pixels 2 to 4 both ways; markSurvived reads the middle one.
    counter.Canvas().FillRect(QRect(2, 2, 3, 3));
}
bool markSurvived(const TCounter& counter) {
    return fromRgb(counter.surface().pixel(3, 3)) == clFuchsia;
}

TEST(CounterTest, StartsAsEightTraditionalZeros) {
    TCounter counter;
    EXPECT_EQ(counter.CounterType(), ctTraditional);
    EXPECT_EQ(counter.NumDigits(), 8);
    EXPECT_TRUE(counter.AutoSize());
    EXPECT_FALSE(counter.Stretch());
    EXPECT_EQ(counter.Value(), "0");
    EXPECT_TRUE(counter.UserBitmap().Empty());
    EXPECT_EQ(counter.GlyphWidth(), 18);
    EXPECT_EQ(counter.GlyphHeight(), 24);
    // Eight glyphs of 18 by 24 make a control of 144 by 24. The value is a single "0"; the other
    // seven zeros are filling.
    EXPECT_EQ(counter.Width(), 8 * 18);
    EXPECT_EQ(counter.Height(), 24);
    EXPECT_EQ(counter.surface(), faceOf(stripOf("TRAD"), "00000000"));
}

struct ShowCase {
    const char* name;
    int numDigits;
    bool autoSize;
    QString value;
    const char* shown;  // one character per position; '.' is a blank
};

// GoogleTest finds this function by the argument's type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowTest : public testing::TestWithParam<ShowCase> {};

TEST_P(ShowTest, RightAlignsTheValueBehindLeadingZeros) {
    const ShowCase& c = GetParam();
    TCounter counter;
    // Set before the value, since it decides what a value that is too long does: "12345" in three
    // positions widens the counter to five, or with AutoSize off leaves three that show "345".
    counter.SetAutoSize(c.autoSize);
    counter.SetNumDigits(c.numDigits);
    counter.SetValue(c.value);

    const QString shown = QString::fromLatin1(c.shown);
    EXPECT_EQ(counter.NumDigits(), shown.size());
    EXPECT_EQ(counter.Width(), 18 * shown.size());
    // Padding comes first, blanks second: "1 2x" in five positions gets one zero in front, then
    // the space and the x turn into blanks, which gives "01.2.".
    EXPECT_EQ(counter.surface(), faceOf(stripOf("TRAD"), shown));
}

INSTANTIATE_TEST_SUITE_P(Values, ShowTest,
                         testing::Values(ShowCase{"Empty", 8, true, "", "00000000"},
                                         ShowCase{"OneDigit", 3, true, "7", "007"},
                                         ShowCase{"Score", 9, true, "1250", "000001250"},
                                         ShowCase{"ExactFit", 4, true, "9876", "9876"},
                                         ShowCase{"GrowsToFit", 3, true, "12345", "12345"},
                                         ShowCase{"KeepsTheRightmost", 3, false, "12345", "345"},
                                         ShowCase{"NotADigitIsBlank", 5, true, "1 2x", "01.2."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CounterTest, KeepsTheFirstTwentyCharactersOfALongerValue) {
    TCounter counter;
    // The cut keeps the beginning of the text, unlike a counter with too few positions, which
    // shows the end. Twenty is also the largest number of positions.
    counter.SetValue("1234567890123456789012345");
    EXPECT_EQ(counter.Value(), "12345678901234567890");
    EXPECT_EQ(counter.NumDigits(), 20);
    EXPECT_EQ(counter.surface(), faceOf(stripOf("TRAD"), "12345678901234567890"));
}

TEST(CounterTest, NumDigitsNeverFallsBelowTheValueWhileAutoSizing) {
    TCounter counter;
    counter.SetValue("1234");
    counter.SetNumDigits(2);
    // The two positions asked for are raised to the four that the value needs.
    EXPECT_EQ(counter.NumDigits(), 4);

    counter.SetAutoSize(false);
    counter.SetNumDigits(2);
    EXPECT_EQ(counter.NumDigits(), 2);
    EXPECT_EQ(counter.Width(), 2 * 18);
    // Only the display is shortened. The value keeps all four characters, which is why the last
    // step can show them again.
    EXPECT_EQ(counter.surface(), faceOf(stripOf("TRAD"), "34"));

    // Switching AutoSize back on makes room for the whole value again.
    counter.SetAutoSize(true);
    EXPECT_EQ(counter.NumDigits(), 4);
    EXPECT_EQ(counter.surface(), faceOf(stripOf("TRAD"), "1234"));
}

TEST(CounterTest, IgnoresADigitCountOutsideOneToTwenty) {
    TCounter counter;
    // A count out of range is ignored rather than moved to the nearest limit, so the default of
    // eight stays. Both limits, 1 and 20, are accepted below.
    for (int count : {0, -3, 21, 100}) {
        counter.SetNumDigits(count);
        EXPECT_EQ(counter.NumDigits(), 8) << count;
    }
    counter.SetNumDigits(1);
    EXPECT_EQ(counter.NumDigits(), 1);
    counter.SetNumDigits(20);
    EXPECT_EQ(counter.NumDigits(), 20);
}

// ------------------------------------------------------------------------------------------------
// Writes that must cost nothing, and writes that must show at once

struct WriteCase {
    const char* name;
    std::function<void(TCounter&)> write;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class QuietWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(QuietWriteTest, LeavesTheCanvasAlone) {
    TCounter counter;
    // Twenty digits also widen the counter to its maximum of 20, which makes SetNumDigits(20) a
    // write that changes nothing.
    counter.SetValue("12345678901234567890");
    putMark(counter);
    GetParam().write(counter);
    EXPECT_TRUE(markSurvived(counter));
    // Refused writes must leave the state alone too: asking for the user-defined type without a
    // strip keeps the traditional one.
    EXPECT_EQ(counter.Value(), "12345678901234567890");
    EXPECT_EQ(counter.CounterType(), ctTraditional);
}

// SameValueOnceCut passes 22 characters whose first twenty equal the present value, so the setter
// has to cut before it compares.
INSTANTIATE_TEST_SUITE_P(
    Writes, QuietWriteTest,
    testing::Values(
        WriteCase{"SameValue", [](TCounter& c) { c.SetValue("12345678901234567890"); }},
        WriteCase{"SameValueOnceCut", [](TCounter& c) { c.SetValue("1234567890123456789099"); }},
        WriteCase{"SameNumDigits", [](TCounter& c) { c.SetNumDigits(20); }},
        WriteCase{"NumDigitsOutOfRange", [](TCounter& c) { c.SetNumDigits(21); }},
        WriteCase{"SameCounterType", [](TCounter& c) { c.SetCounterType(ctTraditional); }},
        WriteCase{"UserDefinedWithoutStrip", [](TCounter& c) { c.SetCounterType(ctUserDefined); }},
        WriteCase{"EmptyUserStrip", [](TCounter& c) { c.SetUserBitmap(TBitmap()); }},
        WriteCase{"SameAutoSize", [](TCounter& c) { c.SetAutoSize(true); }},
        WriteCase{"SameStretch", [](TCounter& c) { c.SetStretch(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

class ShowingWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(ShowingWriteTest, RepaintsAtOnce) {
    TCounter counter;
    // Two digits leave the counter at its eight positions, so changing to six in the cases below
    // is a real change.
    counter.SetValue("42");
    putMark(counter);
    GetParam().write(counter);
    EXPECT_FALSE(markSurvived(counter));
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ShowingWriteTest,
    testing::Values(WriteCase{"Value", [](TCounter& c) { c.SetValue("43"); }},
                    WriteCase{"NumDigits", [](TCounter& c) { c.SetNumDigits(6); }},
                    WriteCase{"CounterType", [](TCounter& c) { c.SetCounterType(ctGold); }},
                    WriteCase{"Stretch", [](TCounter& c) { c.SetStretch(true); }},
                    WriteCase{"NumDigitsWhileStretched",
                              [](TCounter& c) {
                                  c.SetStretch(true);
                                  // Switching Stretch on already repaints and wipes the first
                                  // mark. A new one is needed to see whether the change of
                                  // positions repaints by itself.
                                  putMark(c);
                                  c.SetNumDigits(6);
                              }},
                    WriteCase{
                        "UserStrip",
                        [](TCounter& c) { c.SetUserBitmap(TBitmap(patternStrip(90, 13, 1))); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------------
// Styles and strips

struct StyleCase {
    TCounterType type;
    const char* resource;
    // Size of the whole strip in pixels; a single glyph is a tenth of the width.
    int width, height;
};

void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << c.resource;
}

class StyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(StyleTest, StripIsTenDistinctGlyphsOfItsSize) {
    const StyleCase& c = GetParam();
    const QImage strip = stripOf(c.resource);
    // Asserted first, because the slices compared below mean nothing if the strip has another
    // size.
    ASSERT_EQ(strip.size(), QSize(c.width, c.height));
    const int w = c.width / 10;
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
            EXPECT_NE(strip.copy(a * w, 0, w, c.height), strip.copy(b * w, 0, w, c.height))
                << c.resource << " glyphs " << a << " and " << b;
}

TEST_P(StyleTest, ShowsItsDigitsAndKeepsTheControlsSize) {
    const StyleCase& c = GetParam();
    TCounter counter;
    counter.SetValue("90210");
    // The control keeps the 144 by 24 pixels of the traditional style. The gold face, 144 by 30,
    // then loses its last six rows, while the red one, 104 by 23, does not fill the control.
    const QSize before = counter.size();
    counter.SetCounterType(c.type);

    EXPECT_EQ(counter.CounterType(), c.type);
    EXPECT_EQ(counter.GlyphWidth(), c.width / 10);
    EXPECT_EQ(counter.GlyphHeight(), c.height);
    EXPECT_EQ(counter.size(), before);
    // At run time the face is drawn from the top left corner, cut to the control.
    const QRect visible =
        QRect(QPoint(0, 0), before).intersected(QRect(0, 0, 8 * (c.width / 10), c.height));
    EXPECT_EQ(counter.surface().copy(visible),
              faceOf(stripOf(c.resource), "00090210").copy(visible));
}

TEST_P(StyleTest, SizesTheControlToTheStripWhileDesigning) {
    const StyleCase& c = GetParam();
    TCounter counter;
    // While designing, the control follows its glyphs instead of keeping its size, so this has to
    // be on before the type changes.
    counter.SetDesigning(true);
    counter.SetNumDigits(5);
    // Setting the type the counter already has does nothing. The traditional case therefore goes
    // by way of gold, so that the next line is a real change. For SMALL the result is 5 x 11 = 55
    // by 30 pixels.
    counter.SetCounterType(c.type == ctTraditional ? ctGold : c.type);
    counter.SetCounterType(c.type);
    EXPECT_EQ(counter.size(), QSize(5 * (c.width / 10), c.height));
    EXPECT_EQ(counter.surface(), faceOf(stripOf(c.resource), "00000"));
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, StyleTest,
                         testing::Values(StyleCase{ctSmall, "SMALL", 110, 30},
                                         StyleCase{ctTraditional, "TRAD", 180, 24},
                                         StyleCase{ctTypographical, "TYPO", 210, 27},
                                         StyleCase{ctGold, "GOLD", 180, 30},
                                         StyleCase{ctRedLed, "REDLED", 130, 23},
                                         StyleCase{ctGreenLed, "GREENLED", 130, 23}),
                         [](const auto& info) { return std::string(info.param.resource); });

TEST(CounterTest, TheWindowsOwnStripHasNineByThirteenGlyphs) {
    const QImage strip = stripOf("COUNTER_DIGITS");
    ASSERT_EQ(strip.size(), QSize(90, 13));
    // This strip belongs to no built-in type, so StyleTest does not cover it; the glyphs are
    // compared in pairs here as well.
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
            EXPECT_NE(strip.copy(a * 9, 0, 9, 13), strip.copy(b * 9, 0, 9, 13));
}

TEST(CounterTest, AStyleWithNarrowerGlyphsLeavesNoOldDigitsBeyondItsFace) {
    TCounter counter;
    counter.SetValue("88888888");
    counter.SetCounterType(ctRedLed);  // 13 x 23 glyphs in a control sized for 18 x 24
    const QImage& s = counter.surface();
    int stray = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            // The new face ends at column 103 and row 22, but the old digits reached column 143
            // and row 23. Whatever lies outside the new face has to be back in the background
            // colour, black by default.
            const bool beyondFace = x >= 8 * 13 || y >= 23;
            if (beyondFace && fromRgb(s.pixel(x, y)) != clBlack) ++stray;
        }
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(shownFace(counter), faceOf(stripOf("REDLED"), "88888888"));
}

TEST(CounterTest, BlankPositionsTakeTheControlsColour) {
    TCounter counter;
    counter.SetValue("1-2");
    // Set after the value, so the blank has to be recoloured by this call alone. The three
    // characters take the last three positions and the minus sign becomes the blank.
    counter.SetColor(clNavy);
    EXPECT_EQ(counter.surface(), faceOf(stripOf("TRAD"), "000001.2", clNavy));
}

// ------------------------------------------------------------------------------------------------
// The owner's own strip

class UserStripTest : public testing::Test {
protected:
    void SetUp() override {
        counter.SetNumDigits(9);
        counter.SetValue("1250");
        // Handing over a strip also switches the type; SetCounterType is not called here.
        counter.SetUserBitmap(TBitmap(strip));
    }

    QImage strip = patternStrip(90, 13, 1);
    TCounter counter;
};

TEST_F(UserStripTest, TakesOverAtOnce) {
    EXPECT_EQ(counter.CounterType(), ctUserDefined);
    EXPECT_EQ(counter.GlyphWidth(), 9);
    EXPECT_EQ(counter.GlyphHeight(), 13);
    EXPECT_EQ(shownFace(counter), faceOf(strip, "000001250"));
    // The control keeps its size at run time; the owner's design sizes it.
    EXPECT_EQ(counter.Height(), 24);
}

TEST_F(UserStripTest, HoldsItsOwnCopy) {
    // Overwrites the test's own picture after it was handed over. The expected one is therefore
    // generated again rather than taken from the member.
    strip.fill(Qt::green);
    EXPECT_EQ(counter.UserBitmap().image(), patternStrip(90, 13, 1));
}

TEST_F(UserStripTest, WinsOverEveryBuiltInStyleBeforeItCanShow) {
    const QImage expected = faceOf(strip, "000001250");
    int draws = 0;
    // The counter's own handler is kept and still called from the replacement, so the control goes
    // on updating as usual. The replacement looks at the face after every drawing step, so a
    // built-in style that showed for just one step would be caught.
    auto refresh = counter.Canvas().OnChange;
    counter.Canvas().OnChange = [&](const QRect& changed) {
        ++draws;
        EXPECT_EQ(shownFace(counter), expected)
            << "after drawing " << changed.x() << "," << changed.y();
        refresh(changed);
    };
    for (TCounterType type : {ctRedLed, ctSmall, ctGold, ctGreenLed}) {
        counter.SetCounterType(type);
        EXPECT_EQ(counter.CounterType(), ctUserDefined);
    }
    // With no drawing at all, the check inside the handler would not have run and the test would
    // prove nothing.
    EXPECT_GT(draws, 0);
    // The replacement refers to local variables, while the counter belongs to the fixture and
    // outlives them.
    counter.Canvas().OnChange = refresh;
}

TEST_F(UserStripTest, ASecondStripShowsAtOnce) {
    // Same size and same type as the first strip, with only the blue channel differing. The
    // counter cannot tell from its type or glyph size that something has changed.
    const QImage second = patternStrip(90, 13, 2);
    counter.SetUserBitmap(TBitmap(second));
    EXPECT_EQ(counter.CounterType(), ctUserDefined);
    EXPECT_EQ(shownFace(counter), faceOf(second, "000001250"));
}

TEST_F(UserStripTest, GlyphWidthIsATenthOfTheStripRoundedDown) {
    QImage wide = patternStrip(95, 13, 3);
    for (int y = 0; y < 13; ++y)
        for (int x = 90; x < 95; ++x) wide.setPixel(x, y, qRgb(255, 0, 255));
    // 95 / 10 gives glyphs of 9 pixels, so columns 90 to 94 belong to no digit. They are filled
    // with magenta, which must not turn up anywhere on the surface.
    counter.SetUserBitmap(TBitmap(wide));
    counter.SetNumDigits(10);
    counter.SetValue("9876543210");

    EXPECT_EQ(counter.GlyphWidth(), 9);
    EXPECT_EQ(counter.Width(), 90);
    EXPECT_EQ(shownFace(counter), faceOf(wide.copy(0, 0, 90, 13), "9876543210"));
    const QImage& s = counter.surface();
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) ASSERT_NE(s.pixel(x, y), qRgb(255, 0, 255));
}

TEST_F(UserStripTest, AStripLoadedInPlaceTakesEffectOnceLoaded) {
    const QImage second = patternStrip(90, 13, 4);
    // Changes the bitmap behind the setter's back, so the counter takes over the new strip when
    // Loaded is called.
    counter.UserBitmap().Assign(second);
    counter.Loaded();
    EXPECT_EQ(shownFace(counter), faceOf(second, "000001250"));
}

TEST_F(UserStripTest, StretchScalesTheWholeFaceIntoTheControl) {
    counter.SetNumDigits(4);
    counter.SetValue("1234");
    counter.SetStretch(true);
    // The face is 4 x 9 = 36 by 13, so this size doubles it both ways and each source pixel must
    // appear as a block of two by two.
    counter.SetSize(72, 26);
    const QImage face4 = faceOf(strip, "1234");
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 72; ++x)
            ASSERT_EQ(counter.surface().pixel(x, y), face4.pixel(x / 2, y / 2)) << x << "," << y;

    // More positions under Stretch: the control keeps its size and the wider face fills it.
    counter.SetNumDigits(8);
    EXPECT_EQ(counter.size(), QSize(72, 26));
    // Eight positions make a face of 72 by 13: the width now fits exactly and only the height is
    // doubled, hence x undivided below.
    const QImage face8 = faceOf(strip, "00001234");
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 72; ++x)
            ASSERT_EQ(counter.surface().pixel(x, y), face8.pixel(x, y / 2)) << x << "," << y;

    counter.SetStretch(false);
    // Leaving Stretch gives the control the size of its face again, so the height drops from 26 to
    // 13.
    EXPECT_EQ(counter.size(), QSize(8 * 9, 13));
    EXPECT_EQ(counter.surface(), face8);
}

// The score counter as the main window sets it up.
TEST(CounterTest, ScoreCounterShowsTheWindowsDigits) {
    TCounter counter;
    // Nine glyphs of 9 by 13 need exactly 81 by 13. The size is set first, while the counter still
    // has its default strip and eight positions, and it has to come out the same after the calls
    // below.
    counter.SetSize(81, 13);
    counter.SetUserBitmap(LoadBitmapResource("COUNTER_DIGITS"));
    counter.SetNumDigits(9);
    counter.SetValue("1250");
    EXPECT_EQ(counter.size(), QSize(81, 13));
    EXPECT_EQ(counter.surface(), faceOf(stripOf("COUNTER_DIGITS"), "000001250"));

    // A tenth digit widens the counter by one glyph, from 81 to 90 pixels, because AutoSize is on
    // by default.
    counter.SetValue("1234567890");
    EXPECT_EQ(counter.NumDigits(), 10);
    EXPECT_EQ(counter.size(), QSize(90, 13));
    EXPECT_EQ(counter.surface(), faceOf(stripOf("COUNTER_DIGITS"), "1234567890"));
}

}  // namespace
