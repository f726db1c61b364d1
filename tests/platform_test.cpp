// The drawing, timer and error services the game is built on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTest>
#include <functional>
#include <vector>

#include "displayopening.h"
#include "fontwarmup.h"
#include "guard.h"
#include "manualclock.h"
#include "rawimage.h"
#include "recordingdialogs.h"
#include "resources.h"
#include "tbitmap.h"
#include "tpreparedlabel.h"
#include "ttimer.h"

namespace {

// The colour goes through toQColor() because TColor and QImage order red and blue differently.
TBitmap filled(int w, int h, TColor color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(toQColor(color));
    return TBitmap(image);
}

// Which pixels of a row or column carry the colour, as a string of '#' and '.'.
std::string rowOf(const QImage& image, int y, TColor color) {
    // Pixels must match exactly to count. In a row of 8, ".#####.." means that columns 1 to 5
    // carry the colour.
    std::string s;
    for (int x = 0; x < image.width(); ++x) s += fromRgb(image.pixel(x, y)) == color ? '#' : '.';
    return s;
}

TEST(Canvas, RectangleLeavesItsRightAndBottomEdgesOut) {
    TBitmap bitmap = filled(8, 8, clBlack);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clLime;
    // Covers columns 1 to 5 and rows 2 to 4: the 6 and the 5 are the first ones outside. The red
    // pen draws the border, which leaves the lime brush only columns 2 to 4 of row 3.
    canvas.Rectangle(1, 2, 6, 5);
    EXPECT_EQ(rowOf(bitmap.image(), 1, clBlack), "########");
    EXPECT_EQ(rowOf(bitmap.image(), 2, clRed), ".#####..");
    EXPECT_EQ(rowOf(bitmap.image(), 3, clLime), "..###...");
    EXPECT_EQ(rowOf(bitmap.image(), 3, clRed), ".#...#..");
    EXPECT_EQ(rowOf(bitmap.image(), 4, clRed), ".#####..");
    EXPECT_EQ(rowOf(bitmap.image(), 5, clBlack), "########");
}

TEST(Canvas, EllipseFitsItsBoxWithoutSmoothing) {
    TBitmap bitmap = filled(10, 10, clBlack);
    TCanvas& canvas = bitmap.Canvas();
    // With pen and brush alike, only yellow and the black ground may appear, so any third colour
    // is the result of smoothing.
    canvas.Pen.Color = canvas.Brush.Color = clYellow;
    canvas.Ellipse(0, 0, 9, 9);
    // A box from 0 to 9 holds nine columns, 0 to 8, and the middle row fills them all; column 9
    // and row 9 stay black.
    EXPECT_EQ(rowOf(bitmap.image(), 4, clYellow), "#########.");
    EXPECT_EQ(rowOf(bitmap.image(), 9, clBlack), "##########");
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const TColor c = fromRgb(bitmap.image().pixel(x, y));
            ASSERT_TRUE(c == clYellow || c == clBlack) << "blended pixel at " << x << "," << y;
        }
}

struct RasterCase {
    TCopyMode mode;
    // The colours of the pixel before the copy, of the picture copied onto it, and of the pixel
    // afterwards.
    TColor destination, source, result;
};

class CanvasCopy : public testing::TestWithParam<RasterCase> {};

TEST_P(CanvasCopy, CombinesSourceAndDestinationBitByBit) {
    const RasterCase& c = GetParam();
    TBitmap target = filled(4, 4, c.destination);
    // The 2 x 2 source lands on (1, 1) to (2, 2), the middle of the 4 x 4 target. Both ends of
    // that square must change, and the corners (0, 0) and (3, 3) must not.
    target.Canvas().Draw(1, 1, filled(2, 2, c.source), c.mode);
    EXPECT_EQ(target.Canvas().Pixel(1, 1), c.result);
    EXPECT_EQ(target.Canvas().Pixel(2, 2), c.result);
    EXPECT_EQ(target.Canvas().Pixel(0, 0), c.destination);
    EXPECT_EQ(target.Canvas().Pixel(3, 3), c.destination);
}

// AND with white keeps the destination and with black clears it; OR onto black gives the source.
// The mixed rows catch a mode that only handles those extremes: 0xF0F0F0 AND 0x3C3C3C is 0x303030,
// and 0x0F0F00 OR 0x00F0F0 is 0x0FFFF0.
INSTANTIATE_TEST_SUITE_P(
    RasterOperations, CanvasCopy,
    testing::Values(RasterCase{TCopyMode::SRCCOPY, 0x123456, 0xABCDEF, 0xABCDEF},
                    RasterCase{TCopyMode::SRCAND, 0x123456, clWhite, 0x123456},
                    RasterCase{TCopyMode::SRCAND, 0x123456, clBlack, clBlack},
                    RasterCase{TCopyMode::SRCAND, 0xF0F0F0, 0x3C3C3C, 0x303030},
                    RasterCase{TCopyMode::SRCPAINT, clBlack, 0x123456, 0x123456},
                    RasterCase{TCopyMode::SRCPAINT, 0x0F0F00, 0x00F0F0, 0x0FFFF0}));

TEST(Canvas, CopyFromBeyondTheSourceEdgeCopiesOnlyWhatExists) {
    TBitmap target = filled(4, 4, clBlue);
    // The source rectangle starts at (1, 1) and asks for 4 x 4, but a 3 x 3 picture has only 2 x 2
    // pixels from there. Those are copied at their own size, neither stretched to fill the target
    // nor padded, and the rest stays blue.
    target.Canvas().CopyRect(QRect(0, 0, 4, 4), filled(3, 3, clRed), QRect(1, 1, 4, 4));
    EXPECT_EQ(rowOf(target.image(), 0, clRed), "##..");
    EXPECT_EQ(rowOf(target.image(), 2, clBlue), "####");
}

TEST(Canvas, ReportsEveryChangedRectangle) {
    TBitmap bitmap = filled(32, 32, clBlack);
    std::vector<QRect> changes;
    bitmap.Canvas().OnChange = [&](const QRect& r) { changes.push_back(r); };
    bitmap.Canvas().FillRect(QRect(16, 0, 16, 16));
    // Only 2 x 2 of the 4 x 4 picture fit at (30, 30) in a bitmap of 32 x 32, and the reported
    // rectangle is cut to that. Reports come one per drawing call, in the order of the calls.
    bitmap.Canvas().Draw(30, 30, filled(4, 4, clRed));
    EXPECT_EQ(changes, (std::vector<QRect>{QRect(16, 0, 16, 16), QRect(30, 30, 2, 2)}));
}

TEST(Bitmap, ResizingKeepsThePixelsThatRemain) {
    TBitmap bitmap = filled(2, 2, clRed);
    // Grows to the right and shrinks at the bottom in one call: the two red pixels of row 0 stay,
    // and the new third column is black.
    bitmap.SetSize(3, 1);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(rowOf(bitmap.image(), 0, clRed), "##.");
    EXPECT_EQ(bitmap.Canvas().Pixel(2, 0), clBlack);
}

TEST(Bitmap, CopiesAreIndependent) {
    TBitmap a = filled(2, 2, clRed);
    TBitmap b = a;
    // Painting goes through the copy's own canvas, which must draw on the copy's pixels: a canvas
    // still tied to the original would turn that one blue.
    b.Canvas().Brush.Color = clBlue;
    b.Canvas().FillRect(QRect(0, 0, 2, 2));
    EXPECT_EQ(a.Canvas().Pixel(0, 0), clRed);
    EXPECT_EQ(b.Canvas().Pixel(0, 0), clBlue);
}

TEST(Colors, RedSitsInTheLowByte) {
    EXPECT_EQ(toQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(clNavy), QColor(0, 0, 128));
    // Red 0x12 ends up in the lowest byte and blue 0x56 above the other two, hence 0x563412.
    EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

// ---- Timer ----------------------------------------------------------------------------------

int ticksWithin(ManualClock& clock, TTimer& timer, int milliseconds) {
    int ticks = 0;
    // Replaces any handler the timer had and counts the ticks while the manual clock moves on,
    // without real waiting.
    timer.OnTimer = [&](QObject*) { ++ticks; };
    clock.advance(milliseconds);
    // The handler refers to the local counter, so it must be gone before this function returns.
    timer.OnTimer = nullptr;
    return ticks;
}

// What is done to a timer 250 ms into a 400 ms period, and when its next tick comes after that.
struct PeriodCase {
    const char* name;
    // Applied 250 ms into the period, while the timer is running.
    std::function<void(TTimer&)> change;
    // Milliseconds from the change, not from the timer's start.
    int nextTickAfter;
};

void PrintTo(const PeriodCase& c, std::ostream* out) {
    *out << c.name;
}

class TimerPeriod : public testing::TestWithParam<PeriodCase> {};

TEST_P(TimerPeriod, StartsAfreshOnlyForARealChange) {
    // Declared before the timer, so the clock is in place when the timer is made and is destroyed
    // after it. The other tests on a manual clock keep the same order.
    ManualClock clock;
    TTimer timer;
    timer.SetInterval(400);
    clock.advance(250);
    GetParam().change(timer);
    // Two steps pin the tick to the millisecond: none up to one millisecond before it is due, then
    // exactly one.
    EXPECT_EQ(ticksWithin(clock, timer, GetParam().nextTickAfter - 1), 0);
    EXPECT_EQ(ticksWithin(clock, timer, 1), 1);
    EXPECT_EQ(ticksWithin(clock, timer, timer.Interval() - 1), 0) << "then period after period";
    EXPECT_EQ(ticksWithin(clock, timer, 1), 1);
}

// A real change starts a full new period, so the tick comes after 401, 100 or 400 ms. Setting what
// is already set must leave the period alone: 250 of 400 ms have passed, and 150 remain.
INSTANTIATE_TEST_SUITE_P(
    Changes, TimerPeriod,
    testing::Values(PeriodCase{"LongerInterval", [](TTimer& t) { t.SetInterval(401); }, 401},
                    PeriodCase{"ShorterInterval", [](TTimer& t) { t.SetInterval(100); }, 100},
                    PeriodCase{"EnabledAgain",
                               [](TTimer& t) {
                                   // Going through disabled counts as a change even though the
                                   // timer ends as it began.
                                   t.SetEnabled(false);
                                   t.SetEnabled(true);
                               },
                               400},
                    PeriodCase{"SameInterval", [](TTimer& t) { t.SetInterval(400); }, 150},
                    PeriodCase{"StillEnabled", [](TTimer& t) { t.SetEnabled(true); }, 150}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, AFreshTimerRunsWithAOneSecondPeriod) {
    ManualClock clock;
    TTimer timer;
    // A new timer runs without being switched on; code that wants to set it up first has to
    // disable it, as the tests below do.
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    EXPECT_EQ(ticksWithin(clock, timer, 999), 0);
    EXPECT_EQ(ticksWithin(clock, timer, 1), 1);
}

TEST(Timer, DisabledKeepsItsIntervalAndZeroStops) {
    ManualClock clock;
    TTimer timer;
    timer.SetEnabled(false);
    timer.SetInterval(30);
    EXPECT_EQ(timer.Interval(), 30);
    EXPECT_EQ(ticksWithin(clock, timer, 150), 0);
    // QTimer's answer for a timer that is not running.
    EXPECT_EQ(timer.remainingTime(), -1);
    timer.SetEnabled(true);
    // Five periods of 30 ms fit in 150 ms, the last ending exactly at the end, which counts.
    EXPECT_EQ(ticksWithin(clock, timer, 150), 5);
    timer.SetInterval(0);
    // An interval of zero stops the ticks but leaves the switch on, so setting an interval again
    // is enough to restart them.
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(ticksWithin(clock, timer, 150), 0);
    timer.SetInterval(30);
    EXPECT_EQ(ticksWithin(clock, timer, 30), 1) << "a period again once there is one";
}

// The one timer test on the system's clock: ticks come period after period, never early by the
// time the clock tells, which the message's blink counts on to change colour once per tick.
TEST(Timer, OnTheSystemClockTicksOncePerInterval) {
    constexpr int Interval = 40;
    TTimer timer;
    // Held back while the handler and the interval are set, so that the first period begins at
    // SetEnabled(true).
    timer.SetEnabled(false);
    std::vector<long long> ticks;
    const Clock& clock = currentClock();
    // Taken before the timer is enabled: the times recorded can then only be longer than the
    // period, never shorter by the set-up.
    const long long start = clock.now();
    timer.OnTimer = [&](QObject*) { ticks.push_back(clock.now() - start); };
    timer.SetInterval(Interval);
    timer.SetEnabled(true);
    EXPECT_GE(timer.remainingTime(), 0) << "running";
    EXPECT_LE(timer.remainingTime(), Interval);
    // Runs the event loop until two ticks have come, for at most five seconds. Fatal on a
    // time-out, because the lines below read both entries.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 2; }, 5000));
    // Only lower limits are checked, since a busy machine may deliver a tick late. The second is
    // measured from the start too, so it must come at 80 ms or later.
    EXPECT_GE(ticks[0], Interval);
    EXPECT_GE(ticks[1], 2 * Interval);
}

// ---- Errors ---------------------------------------------------------------------------------

// A blinking label's look lies over the picture it is given, or over the window's own painting
// until it has one; either way its text takes the colour of the moment.
TEST(PreparedLabel, ShowsItsTextOverThePictureBehindIt) {
    QImage backdrop(40, 40, QImage::Format_RGB32);
    backdrop.fill(Qt::darkGreen);
    // Runs once without a picture and once with one, each time with a new window and label.
    for (const bool given : {false, true}) {
        QWidget window;
        window.resize(40, 20);
        QPalette ground = window.palette();
        ground.setColor(QPalette::Window, Qt::blue);
        window.setPalette(ground);
        // Makes the window paint its blue ground, which must show through the label while it has
        // no picture.
        window.setAutoFillBackground(true);
        TPreparedLabel label(&window);
        // The label covers the whole window, so the corner pixel checked below belongs to it and,
        // with the text centred, lies clear of the letter.
        label.setGeometry(0, 0, 40, 20);
        label.setText(QStringLiteral("W"));
        label.setAlignment(Qt::AlignCenter);
        label.SetTextColor(Qt::red);
        if (given) label.SetBackdrop(backdrop, QPoint(0, 20));
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(QColor(shown.pixel(0, 0)), given ? QColor(Qt::darkGreen) : QColor(Qt::blue))
            << "picture given: " << given;
        bool red = false;
        // Looks for a single pixel of pure red anywhere, so the test depends neither on the
        // letter's exact shape nor on smoothed edges.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                red = red || shown.pixel(x, y) == qRgb(255, 0, 0);
        EXPECT_TRUE(red) << "picture given: " << given;
    }
}

TEST(Guard, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
    RecordingDialogs dialogs;
    bool after = false;
    // The first call throws the game's own Exception and the second a standard one: guarded() must
    // catch both and return normally, or the third call would not be reached.
    guarded([] { throw Exception(QStringLiteral("'x1' is not a valid integer value")); });
    guarded([] { throw std::runtime_error("disk full"); });
    guarded([&] { after = true; });
    EXPECT_TRUE(after);
    // Two boxes for three calls: the handler that succeeds shows none.
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(dialogs.boxes[0].caption, QStringLiteral("Tumblor"));
    EXPECT_EQ(dialogs.texts(), (QStringList{"'x1' is not a valid integer value", "disk full"}));
}

TEST(Guard, ATimerHandlerThatThrowsKeepsTheTimerRunning) {
    RecordingDialogs dialogs;
    ManualClock clock;
    TTimer timer;
    timer.SetInterval(20);
    int ticks = 0;
    timer.OnTimer = [&](QObject*) {
        // Counted before the throw, so a failing tick is still a tick. In 100 ms there are five
        // periods of 20 ms, each with its own message box.
        ++ticks;
        throw Exception(QStringLiteral("tick failed"));
    };
    clock.advance(100);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(dialogs.boxes.size(), size_t(ticks));
}

}  // namespace

// ---- Bundled pictures -------------------------------------------------------------------------

TEST(RawImage, ComesBackPixelForPixelWithItsTransparency) {
    QImage opaque(5, 3, QImage::Format_RGB32);
    opaque.fill(QColor(12, 34, 56));
    // The last pixel differs from the rest, so a lost end or a wrong row length shows. The width
    // of 5 and height of 3 would also reveal the two being swapped.
    opaque.setPixel(4, 2, qRgb(200, 100, 0));
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // One opaque white pixel on a clear ground: the alpha has to be kept pixel by pixel.
    clear.setPixel(0, 0, qRgba(255, 255, 255, 255));
    for (const QImage& picture : {opaque, clear}) {
        const QByteArray bytes = rawimage::encode(picture);
        const QImage back =
            rawimage::decode(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        EXPECT_EQ(back, picture);
        // Checked in its own right, so an opaque picture does not come back in a format with an
        // alpha channel.
        EXPECT_EQ(back.hasAlphaChannel(), picture.hasAlphaChannel());
    }
}

TEST(RawImage, BytesThatAreNoPictureGiveNone) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray good = rawimage::encode(picture);
    // No bytes at all, four bytes with nothing after them, a picture lacking its last byte, and a
    // whole one with its first four bytes replaced. Each must give a null image, not a partly
    // filled one.
    const QByteArray cases[] = {QByteArray(), QByteArray("TIMG"), good.left(good.size() - 1),
                                QByteArray("XIMG") + good.mid(4)};
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(
            rawimage::decode(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size())
                .isNull());
}

// A tile is drawn holding its picture while its mask is loaded: a picture given out must stay
// where it is however many are loaded after it.
TEST(BitmapResource, StaysInPlaceWhileMoreAreLoaded) {
    // Held by reference on purpose: if loading more pictures moved the stored ones, this reference
    // would dangle.
    const TBitmap& first = LoadBitmapResource(QStringLiteral("GEMS_BLUE"));
    // A deep copy, so the last check compares with pixels that share nothing with the stored
    // bitmap.
    const QImage pixels = first.image().copy();
    int loadedAfter = 0;
    for (const QString& file : QDir(QStringLiteral(":/res")).entryList({QStringLiteral("*.img")})) {
        LoadBitmapResource(QFileInfo(file).completeBaseName());
        ++loadedAfter;
    }
    // An empty or short listing would let the test pass without having put the storage to any
    // strain.
    ASSERT_GT(loadedAfter, 40);
    // Asking for the same name again must return the very same object, not an equal one.
    EXPECT_EQ(&LoadBitmapResource(QStringLiteral("GEMS_BLUE")), &first);
    EXPECT_EQ(first.image(), pixels);
}

TEST(RawImage, EveryNamedPictureOfTheGameIsBundled) {
    for (const char* name : {"GEMS_BLUE", "SQUARE_MASK", "SKIN", "CURSOR_MOVE", "COUNTER_DIGITS"})
        EXPECT_TRUE(HasBitmapResource(QString::fromLatin1(name))) << name;
    // An unknown name is answered with false and no exception, so callers can ask before loading.
    EXPECT_FALSE(HasBitmapResource(QStringLiteral("NO_SUCH_PICTURE")));
    EXPECT_TRUE(LoadImageResource(QStringLiteral("CURSOR_MOVE")).hasAlphaChannel());
}

// ---- Font warm-up -----------------------------------------------------------------------------

// The program waits for the warm-up before its event loop: it must end in every order of calls,
// and leave the fonts usable.
TEST(FontWarmUp, EndsWhetherOrNotTheApplicationWasAnnounced) {
    {
        FontWarmUp announced;
        announced.applicationCreated();
        // A second call must return at once, and the destructor at the end of the block must cope
        // with a warm-up already finished.
        announced.finish();
        announced.finish();
    }
    { FontWarmUp neverAnnounced; }
    {
        // Here the announcement comes after the end; it must neither wait nor start anything that
        // keeps the destructor from returning.
        FontWarmUp finishedEarly;
        finishedEarly.finish();
        finishedEarly.applicationCreated();
    }
    // The font families can still be listed after all three objects are gone.
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
}

// ---- Opening the display ----------------------------------------------------------------------

// Qt warns, then gives up with a fatal message and an abort; the player gets one line instead.
TEST(DisplayOpening, WithNoDisplayThePlayerGetsOneLineAndStatusOne) {
    // The statement runs in a child process, so its exit does not end the test program. Status 1
    // rules out an abort by qFatal(), which would end the child by a signal, and the pattern is
    // anchored at both ends, so neither the warning nor the fatal text may appear beside the one
    // line.
    EXPECT_EXIT(
        {
            DisplayOpening opening(QStringLiteral("No display here"));
            qWarning("could not connect to display");
            qFatal(
                "This application failed to start. Reinstalling the application may fix this "
                "problem.");
        },
        testing::ExitedWithCode(1), "^No display here\n$");
}

TEST(DisplayOpening, OnceOpenWhatWasHeldGoesOutAsBefore) {
    // Static because a message handler is a plain function pointer: the lambda can capture
    // nothing, yet must reach this list. It is cleared in case the test runs more than once in a
    // process.
    static QStringList seen;
    seen.clear();
    // Installed before DisplayOpening is made, so this is the handler in force that the held
    // messages must go to later.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            seen << QString::number(type) + QString::fromLatin1(context.category) + ":" + text;
        });
    {
        DisplayOpening opening(QStringLiteral("No display here"));
        qWarning("font not found");
        // The warning has been held back, not passed on yet.
        EXPECT_TRUE(seen.isEmpty());
        // Releases the held warning; the message after it goes straight through.
        opening.opened();
        qInfo("later");
    }
    // Puts back the handler found at the start, so the tests that follow do not write into this
    // list.
    qInstallMessageHandler(previous);
    // Each message arrives once, in the order sent and with its type and category intact, as if it
    // had never been held.
    EXPECT_EQ(seen, (QStringList{QString::number(QtWarningMsg) + "default:font not found",
                                 QString::number(QtInfoMsg) + "default:later"}));
}
