// The size the game's window is shown at: the first start's choice, the stored one, the Size
// submenu and its keys, and a window that looks and works the same at every size.

// The mouse goes through the window, as the player's does, to the control under it.
#define QTEST_QPA_MOUSE_HANDLING
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "credits.h"
#include "mainformfixture.h"
#include "manualclock.h"
#include "tdanhint.h"
#include "tinifile.h"
#include "tnewhint.h"
#include "windowsize.h"

// Kept outside the unnamed namespace on purpose: QString is a global type, and argument-dependent
// lookup searches the global namespace for it.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The window's size at 1x. Twice it is 578 by 740, and three times is 867 by 1110.
constexpr QSize Design(289, 370);

// Whether each pixel of `design` outside `skipped` shows in `shown` as a factor x factor square
// of exactly its colour.
testing::AssertionResult squareBySquare(const QImage& design, const QImage& shown, int factor,
                                        const QRegion& skipped = {}) {
    for (int y = 0; y < design.height(); ++y)
        for (int x = 0; x < design.width(); ++x) {
            // The skipped region is in design pixels, so it has to be taken while the window is at
            // 1x.
            if (skipped.contains(QPoint(x, y))) continue;
            // One counter walks the whole square, with the remainder as the column and the
            // quotient as the row. With factor 3 and d = 5 the design pixel 10,4 is compared with
            // the shown pixel 32,13.
            for (int d = 0; d < factor * factor; ++d) {
                const QRgb got = shown.pixel(x * factor + d % factor, y * factor + d / factor);
                if (got != design.pixel(x, y))
                    return testing::AssertionFailure() << "design pixel " << x << "," << y;
            }
        }
    return testing::AssertionSuccess();
}

QImage grabbed(QWidget& window) {
    // Putting each picture in the same format without alpha lets their pixels be compared as plain
    // numbers.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class WindowSizeTest : public MainFormTest {
public:
    // Public, like the game below, so that the free functions behind the click table can reach
    // them without being members of the fixture.
    RecordingDialogs& boxes() { return dialogs; }
    using MainFormTest::game;

protected:
    // Each test starts at the design size unless it stores a size of its own: this screen has
    // room for more, and a first start would take it.
    void SetUp() override {
        MainFormTest::SetUp();
        // Has to be in place before startProgram. A test that wants another stored size writes the
        // file again before it starts the program.
        writeFile("Tumblor.ini", "[Options]\r\nSize=1\r\n");
    }
    void startShown() {
        startProgram();
        form->move(100, 80);
        form->show();
        form->activateWindow();
        // Keyboard shortcuts work only in the active window, so tests that press keys depend on
        // this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        finishStart();
    }
    WindowSize& size() { return *form->m_windowSize; }
    // The places of the window's texts, which are set anew at a larger size rather than enlarged.
    QRegion texts() {
        QRegion region;
        // These are the places at the current size, so tests that compare with the design call
        // this before they change the factor.
        for (QWidget* text : std::initializer_list<QWidget*>{
                 ui().TitleLabel1, ui().StatusbarLabel1, ui().Label1, ui().Label2, ui().MsgPanel1,
                 ui().StartButton1, ui().PauseButton1, ui().ScoreCaption1, ui().LevelCaption1,
                 ui().LinesCaption1})
            region += text->geometry();
        return region;
    }
    // What a first start picks on this screen.
    int firstStartFactor() {
        return WindowSize::firstStartFactor(
            Design, QGuiApplication::primaryScreen()->availableGeometry().size());
    }
    testing::AssertionResult shownAt(int factor, const char* kept = nullptr) {
        // Three views of the size have to agree: the factor, the window itself and the tick in the
        // menu. The settings file is the fourth, checked below.
        if (size().factor() != factor || form->size() != Design * factor ||
            !size().item(factor)->isChecked())
            return testing::AssertionFailure() << "factor " << size().factor() << ", "
                                               << form->width() << "x" << form->height();
        // Opened anew for each check, so this reads what the program has really written. A missing
        // key gives an empty text, which does not equal a number and fails.
        const QString stored =
            TIniFile(form->controller().settingsPath()).ReadString("Options", "Size", {});
        // Normally the file holds the size shown. kept is for a stored choice the screen cannot
        // show, which has to stay in the file as it was.
        if (stored != (kept ? QString::fromLatin1(kept) : QString::number(factor)))
            return testing::AssertionFailure() << "stored: " << stored.toStdString();
        return testing::AssertionSuccess();
    }
};

// ---- Which size ----------------------------------------------------------------------------

struct FitCase {
    QSize screen;    // the area windows may take
    int firstStart;  // a start with no size stored
    int largest;     // the largest size shown: a stored choice above it shows this one
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.screen.width() << "x" << c.screen.height();
}

class Screens : public testing::TestWithParam<FitCase> {};

TEST_P(Screens, TheFirstStartTakesThreeQuartersAtMostAndNoSizeLeavesTheScreen) {
    // At 1366x768 three quarters of the height is 576, which holds 370 once, so the first start
    // takes 1. At 3840x2160 it is 1620, which holds it 4 times. The screen of 860x2160 is limited
    // by its width: 645 holds 289 twice.
    EXPECT_EQ(WindowSize::firstStartFactor(Design, GetParam().screen), GetParam().firstStart);
    // Here the full area counts: 740 is exactly twice 370 and allows 2, while 739 allows only 1. A
    // screen of 200x300 is smaller than the design and still gets 1, the lowest factor.
    EXPECT_EQ(WindowSize::fittingFactor(Design, GetParam().screen), GetParam().largest);
}

// The screens players have, less a panel or not, and desktops that scale: a screen of 3840x2160
// scaled 1.5 and 2 times gives the window 2560x1440 and 1920x1080 of its own pixels.
INSTANTIATE_TEST_SUITE_P(Sizes, Screens,
                         testing::Values(FitCase{{1366, 768}, 1, 2}, FitCase{{1366, 740}, 1, 2},
                                         FitCase{{1366, 739}, 1, 1}, FitCase{{1920, 1080}, 2, 2},
                                         FitCase{{1920, 1050}, 2, 2}, FitCase{{2560, 1440}, 2, 3},
                                         FitCase{{3840, 2160}, 4, 5}, FitCase{{3840, 2112}, 4, 5},
                                         FitCase{{5120, 2880}, 5, 7}, FitCase{{7680, 4320}, 8, 11},
                                         FitCase{{1024, 600}, 1, 1}, FitCase{{800, 480}, 1, 1},
                                         FitCase{{860, 2160}, 2, 2}, FitCase{{200, 300}, 1, 1}));

struct StoredCase {
    const char* name;
    const char* options;         // the [Options] lines besides the background
    int factor;                  // 0: what the first start picks
    // Null means that the file has to hold the size shown, so a bad value is expected to be
    // replaced by the one used.
    const char* kept = nullptr;  // what stays stored, when not the size shown
};

void PrintTo(const StoredCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredSize : public WindowSizeTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSize, IsUsedAndWrittenBackAndABadOneGivesTheFirstStartSize) {
    // Replaces the file from SetUp. The other two settings show that the size is found among its
    // neighbours.
    writeFile("Tumblor.ini", QByteArray("[Options]\r\nBackground=DefaultBack.jpg\r\nSound=On\r\n") +
                                 GetParam().options);
    startProgram();
    // For a missing or bad value the expectation is worked out from the real screen, because the
    // first start's choice depends on it.
    const int factor = GetParam().factor ? GetParam().factor : firstStartFactor();
    EXPECT_TRUE(shownAt(factor, GetParam().kept));
}

// These cases count on a test screen whose largest size is 3: a stored 4 or 12 is shown as 3 but
// stays in the file. 99999999999 does not fit in a 32-bit int and is treated as bad, not as merely
// too large. A sign, a leading zero or a unit makes the value bad too, while the case of the key
// does not matter.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredSize,
    testing::Values(StoredCase{"One", "Size=1\r\n", 1}, StoredCase{"Two", "Size=2\r\n", 2},
                    StoredCase{"Three", "size=3\r\n", 3}, StoredCase{"Missing", "", 0},
                    StoredCase{"Empty", "Size=\r\n", 0}, StoredCase{"Zero", "Size=0\r\n", 0},
                    StoredCase{"LargerThanTheScreen", "Size=4\r\n", 3, "4"},
                    StoredCase{"FarLargerThanTheScreen", "Size=12\r\n", 3, "12"},
                    StoredCase{"Huge", "Size=99999999999\r\n", 0},
                    StoredCase{"LeadingZero", "Size=02\r\n", 0},
                    StoredCase{"Plus", "Size=+2\r\n", 0}, StoredCase{"Negative", "Size=-2\r\n", 0},
                    StoredCase{"Word", "Size=big\r\n", 0},
                    StoredCase{"WithUnit", "Size=2x\r\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowSizeTest, TheSizeSubmenuAndItsKeysStepBetweenTheSizesAndStoreTheChoice) {
    writeFile("Tumblor.ini", "[Options]\r\nSize=1\r\n");
    startShown();
    // The submenu is reached as the parent of its first item. The cast gives null if that parent
    // is not a menu, and the assertion then ends the test.
    auto* sizes = qobject_cast<QMenu*>(size().item(1)->parent());
    ASSERT_TRUE(sizes);
    EXPECT_EQ(sizes->title(), "Si&ze");
    EXPECT_TRUE(form->PopupMenu1->actions().contains(sizes->menuAction()));
    QStringList captions;
    // The separator appears as an empty text. The part after a tab is the shortcut that Qt shows
    // in the menu's right-hand column.
    for (QAction* item : sizes->actions()) captions << item->text();
    EXPECT_EQ(captions,
              QStringList({"&1x", "&2x", "&3x", "", "&Larger\tCtrl++", "&Smaller\tCtrl+-"}));

    // The steps build on each other, starting from 1. The third presses Ctrl++ at the largest size
    // and the sixth Ctrl+- at the smallest, and neither may change anything. Ctrl+= has to work
    // like Ctrl++, as on many keyboards plus is the shifted form of that key.
    const std::pair<std::function<void()>, int> steps[] = {
        {[&] { QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier); }, 2},
        {[&] { QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier); }, 3},
        {[&] { QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier); }, 3},
        {[&] { QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier); }, 2},
        {[&] { size().item(1)->trigger(); }, 1},
        {[&] { QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier); }, 1},
        {[&] { size().item(3)->trigger(); }, 3},
        {[&] { size().smaller()->trigger(); }, 2},
        {[&] { size().larger()->trigger(); }, 3}};
    int step = 0;
    for (const auto& [act, factor] : steps) {
        act();
        EXPECT_TRUE(shownAt(factor)) << "step " << step;
        // Larger is greyed at 3, the largest size on this screen, and Smaller at 1, so the menu
        // shows the same limits that the keys obey.
        EXPECT_EQ(size().larger()->isEnabled(), factor < 3) << "step " << step;
        EXPECT_EQ(size().smaller()->isEnabled(), factor > 1) << "step " << step;
        ++step;
    }
}

TEST_F(WindowSizeTest, EverySizeTheScreenHoldsIsOfferedAndShownWhole) {
    startShown();
    const QRect screen = form->screen()->availableGeometry();
    const int largest = WindowSize::fittingFactor(Design, screen.size());
    auto* sizes = qobject_cast<QMenu*>(size().item(1)->parent());
    ASSERT_TRUE(sizes);
    QStringList offered, expected;
    // Only the size items belong to an action group. That test keeps out Larger and Smaller, which
    // stand in the same menu.
    for (QAction* item : sizes->actions())
        if (item->isVisible() && !item->isSeparator() && item->actionGroup())
            offered << item->text();
    for (int factor = 1; factor <= largest; ++factor)
        expected << QStringLiteral("&%1x").arg(factor);
    EXPECT_EQ(offered, expected);
    // No item exists beyond the largest size, not even a hidden one, so callers have to expect
    // null here.
    EXPECT_EQ(size().item(largest + 1), nullptr);
    // Starting with the largest makes the first step the hardest. The window stands at 100,80, and
    // from there 3x would reach to 967,1190, so it may have to move to stay on the screen, which
    // the frame check below covers.
    for (int factor = largest; factor >= 1; --factor) {
        size().item(factor)->trigger();
        EXPECT_TRUE(shownAt(factor));
        EXPECT_TRUE(screen.contains(form->frameGeometry())) << factor << "x";
    }
    // Presses the key once more than needed: with a largest size of 3 there are three presses from
    // 1, and the last has to leave the window as it is.
    for (int factor = 2; factor <= largest + 1; ++factor)
        QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_TRUE(shownAt(largest));
    EXPECT_FALSE(size().larger()->isEnabled());
}

// ---- Full screen ---------------------------------------------------------------------------

class FullScreenTest : public WindowSizeTest {
protected:
    // The whole screen and not its available area, since full screen covers panels as well.
    QSize screen() const { return form->screen()->geometry().size(); }
    int fullFactor() const { return WindowSize::fittingFactor(Design, screen()); }
    QRect stage() const {
        // On a screen of 1920x1080 the factor is 2, the design takes 578 by 740, and the stage
        // starts at 671,170. An odd remainder is rounded down.
        const QSize shown = Design * fullFactor();
        return QRect(QPoint((screen().width() - shown.width()) / 2,
                            (screen().height() - shown.height()) / 2),
                     shown);
    }
    bool coversTheScreen() {
        // The state, the window's size and the place of the background picture are checked
        // together, because the picture has to sit on the centred stage and not fill the screen.
        return size().isFullScreen() && form->size() == screen() &&
               ui().Image1->geometry() == stage();
    }
    QString stored(const char* key) {
        return TIniFile(form->controller().settingsPath()).ReadString("Options", key, {});
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form.get(), key, modifiers);
    }
};

// Whether every pixel of `image` outside `inside` is of `colour`.
testing::AssertionResult plainAround(const QImage& image, const QRect& inside, QRgb colour) {
    // Ends at the first pixel of another colour and names it. What lies inside the rectangle is
    // left to squareBySquare.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!inside.contains(x, y) && image.pixel(x, y) != colour)
                return testing::AssertionFailure() << "pixel " << x << "," << y;
    return testing::AssertionSuccess();
}

TEST_F(FullScreenTest, F11ShowsTheDesignSquareBySquareInTheMiddleAndEscapeGivesTheWindowBack) {
    startShown();
    layWell(board(), {"..BA.....", ".RGYP..M.", "BAYMRGPBA"});
    board().Paint();
    // The picture, the button's middle and the text places are taken at 1x, before the next key
    // press. The checks below multiply them by the full-screen factor.
    const QImage design = grabbed(*form);
    const QPoint startMiddle = ui().StartButton1->geometry().center();
    const QRegion texts = this->texts();
    // The window goes to 2 first, so that coming back from full screen to the player's size can be
    // told from coming back to the 1 it started with.
    key(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_TRUE(shownAt(2));

    key(Qt::Key_F11);
    // The window system may take a moment to switch, so the state is polled for up to three
    // seconds instead of being checked at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return coversTheScreen(); }, 3000))
        << form->width() << "x" << form->height();
    EXPECT_TRUE(form->action(WindowCommand::FullScreen)->isChecked());
    EXPECT_EQ(stored("FullScreen"), "1");
    EXPECT_EQ(stored("Size"), "2") << "the player's size stays theirs";
    const QImage shown = grabbed(*form);
    EXPECT_TRUE(squareBySquare(design, shown.copy(stage()), fullFactor(), texts));
    EXPECT_TRUE(plainAround(shown, stage(), qRgb(0, 0, 0)));
    // The boxes grow with the art, and the buttons answer where they are shown.
    guideForm()->show();
    EXPECT_EQ(guideForm()->size(), QSize(277, 351) * fullFactor());
    guideForm()->hide();
    // Sent to the window at the scaled place rather than to the button itself, so it starts a game
    // only if the button has really moved and grown with the stage.
    QTest::mouseClick(form.get(), Qt::LeftButton, {},
                      stage().topLeft() + startMiddle * fullFactor());
    EXPECT_TRUE(game().Playing);

    key(Qt::Key_Escape);
    EXPECT_TRUE(shownAt(2));
    EXPECT_FALSE(size().isFullScreen());
    // A window of fixed size has equal limits. They cannot hold while it covers the screen, so
    // this checks that they are set again afterwards.
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "a window of one size again";
    EXPECT_EQ(ui().Image1->geometry(), QRect(QPoint(), Design * 2));
    EXPECT_EQ(stored("FullScreen"), "0");
    EXPECT_EQ(grabbed(*form).size(), Design * 2);

    // F11 goes both ways; Escape alone leaves a window as it is.
    key(Qt::Key_Escape);
    // With no full screen to leave, Escape has to change neither the size nor what is stored.
    EXPECT_TRUE(shownAt(2));
    key(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return coversTheScreen(); }, 3000));
    key(Qt::Key_F11);
    EXPECT_TRUE(shownAt(2));
    EXPECT_FALSE(form->action(WindowCommand::FullScreen)->isChecked());
}

struct StoredFullScreenCase {
    const char* name;
    const char* line;  // in [Options], after Size=2
    bool full;
};

void PrintTo(const StoredFullScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredFullScreen : public FullScreenTest,
                         public testing::WithParamInterface<StoredFullScreenCase> {};

TEST_P(StoredFullScreen, OnlyAOneCoversTheScreenAtTheStart) {
    writeFile("Tumblor.ini", QByteArray("[Options]\r\nSize=2\r\n") + GetParam().line);
    startShown();
    if (GetParam().full) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return coversTheScreen(); }, 3000));
        // The player's size is kept apart from the factor shown on the full screen. Leaving it
        // here lets the checks below serve the cases with and without it.
        EXPECT_EQ(size().factor(), 2);
        size().chooseFullScreen(false);
    }
    EXPECT_TRUE(shownAt(2));
    EXPECT_FALSE(size().isFullScreen());
}

// Only the exact value 1 turns it on. Words, other numbers, an empty value and a missing line
// leave an ordinary window.
INSTANTIATE_TEST_SUITE_P(Values, StoredFullScreen,
                         testing::Values(StoredFullScreenCase{"On", "FullScreen=1\r\n", true},
                                         StoredFullScreenCase{"Off", "FullScreen=0\r\n", false},
                                         StoredFullScreenCase{"Missing", "", false},
                                         StoredFullScreenCase{"Empty", "FullScreen=\r\n", false},
                                         StoredFullScreenCase{"Word", "FullScreen=yes\r\n", false},
                                         StoredFullScreenCase{"Two", "FullScreen=2\r\n", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sizes while the window covers the screen: nothing is larger, and a smaller or chosen size is
// the window given back.
struct SizeInFullScreenCase {
    const char* name;
    std::function<void(FullScreenTest&, WindowSize&)> act;
    bool full;   // still full screen after it
    int factor;  // the player's size after it
};

void PrintTo(const SizeInFullScreenCase& c, std::ostream* out) {
    *out << c.name;
}

// Makes key() public, which FullScreenTest keeps protected, so that the lambdas in the table below
// can press keys after casting the fixture to this type.
class SizeInFullScreen : public FullScreenTest,
                         public testing::WithParamInterface<SizeInFullScreenCase> {
public:
    using FullScreenTest::key;
};

TEST_P(SizeInFullScreen, LargerDoesNothingAndSmallerOrASizeLeavesIt) {
    writeFile("Tumblor.ini", "[Options]\r\nSize=2\r\nFullScreen=1\r\n");
    startShown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return coversTheScreen(); }, 3000));
    // Nothing is larger than the full screen, so Larger is greyed. Smaller stays on although it
    // only leads back to the window.
    EXPECT_FALSE(size().larger()->isEnabled());
    EXPECT_TRUE(size().smaller()->isEnabled());
    GetParam().act(*this, size());
    // When the full screen stays, the stored size cannot be judged by shownAt, since the window
    // has the screen's size, so the factor is checked alone.
    if (GetParam().full) {
        EXPECT_TRUE(coversTheScreen());
        EXPECT_EQ(size().factor(), GetParam().factor);
    } else {
        EXPECT_TRUE(shownAt(GetParam().factor));
        EXPECT_EQ(stored("FullScreen"), "0");
    }
}

// The first step down only leaves the full screen, so Ctrl+- ends at 2 and not at 1. Choosing 2x,
// the size already held, has to leave it too, even though the number does not change.
INSTANTIATE_TEST_SUITE_P(
    Steps, SizeInFullScreen,
    testing::Values(
        SizeInFullScreenCase{"CtrlPlus",
                             [](FullScreenTest& t, WindowSize&) {
                                 // The cast holds because the only caller, the test above, passes
                                 // itself, and it is a SizeInFullScreen.
                                 static_cast<SizeInFullScreen&>(t).key(Qt::Key_Plus,
                                                                       Qt::ControlModifier);
                             },
                             true, 2},
        SizeInFullScreenCase{"CtrlMinus",
                             [](FullScreenTest& t, WindowSize&) {
                                 static_cast<SizeInFullScreen&>(t).key(Qt::Key_Minus,
                                                                       Qt::ControlModifier);
                             },
                             false, 2},
        SizeInFullScreenCase{"Smaller", [](FullScreenTest&, WindowSize& s) { s.step(-1); }, false,
                             2},
        SizeInFullScreenCase{"OneX", [](FullScreenTest&, WindowSize& s) { s.item(1)->trigger(); },
                             false, 1},
        SizeInFullScreenCase{"ThreeX", [](FullScreenTest&, WindowSize& s) { s.item(3)->trigger(); },
                             false, 3},
        SizeInFullScreenCase{"TheSizeItHad",
                             [](FullScreenTest&, WindowSize& s) { s.item(2)->trigger(); }, false,
                             2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullScreenTest, TheTitleStripMovesNothingAndMinimizeBringsTheScreenBack) {
    writeFile("Tumblor.ini", "[Options]\r\nSize=1\r\nFullScreen=1\r\n");
    startShown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return coversTheScreen(); }, 3000));
    QWidget* strip = ui().CaptionImage1;
    // The mouse positions are in the strip's own coordinates, while the window's place below is on
    // the screen.
    const QPoint at = strip->rect().center();
    const QPoint place = form->pos();
    // A whole drag of 120 by 90 pixels, from press to release, which must leave the full-screen
    // window where it is.
    QTest::mousePress(strip, Qt::LeftButton, {}, at);
    QTest::mouseMove(strip, at + QPoint(120, 90));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, at + QPoint(120, 90));
    EXPECT_EQ(form->pos(), place);
    EXPECT_TRUE(coversTheScreen());
    // The strip has to show the window's ordinary cursor here. The cursors are compared by their
    // pictures.
    EXPECT_EQ(strip->cursor().pixmap().toImage(), form->cursor().pixmap().toImage())
        << "no grip to move it by";

    // Minimizing hides the window, and the click on the tray icon has to bring back the full
    // screen and not the 1x window stored as the size.
    ui().MinimizeBtn1->Click();
    EXPECT_FALSE(form->isVisible());
    form->CoolTrayIcon1Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->isVisible() && coversTheScreen(); }, 3000));
}

// ---- The same window at every size -------------------------------------------------------------

class EverySize : public WindowSizeTest, public testing::WithParamInterface<int> {};

TEST_P(EverySize, TheArtGrowsSquareBySquareAroundTheTexts) {
    const int factor = GetParam();
    startProgram();
    layWell(board(), {"..BA.....", ".RGYP..M.", "BAYMRGPBA"});
    board().Paint();
    // Taken at 1x before the factor changes, as are the text places. The window is never shown in
    // this test, as grab() draws a hidden widget too.
    const QImage design = grabbed(*form);
    const QRegion texts = this->texts();
    size().setFactor(factor);
    const QImage shown = grabbed(*form);
    ASSERT_EQ(shown.size(), Design * factor);
    EXPECT_TRUE(squareBySquare(design, shown, factor, texts));
    // The texts are set anew at the larger size.
    const QRect status = ui().StatusbarLabel1->geometry();
    // The same comparison, turned round: the status text's place, divided back into design pixels,
    // must not match square by square. If it did, the text would have been enlarged as a picture
    // and not set in a larger font.
    EXPECT_FALSE(squareBySquare(design.copy(status.x() / factor, status.y() / factor,
                                            status.width() / factor, status.height() / factor),
                                shown.copy(status), factor));
}

// A click on a control, and what it does, which is the same at every size.
struct ClickCase {
    // The widget's object name, by which the test finds it in the form.
    const char* control;
    bool playing;  // a game runs before the click
    // Called before the click, to remember the state or prepare an answer. It returns the check to
    // run after the click.
    std::function<std::function<bool()>(WindowSizeTest&, TestMainForm1&)> expect;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.control;
}

class Clicks : public WindowSizeTest,
               public testing::WithParamInterface<std::tuple<ClickCase, int>> {};

TEST_P(Clicks, EveryButtonDoesWhatItDoesAtTheDesignSize) {
    const auto& [click, factor] = GetParam();
    startShown();
    auto* control = form->findChild<QWidget*>(QString::fromLatin1(click.control));
    ASSERT_TRUE(control);
    const QPoint middle = control->geometry().center();  // in design pixels: shown as designed
    // The game starts before the size changes, so the click meets a game that has lived through
    // the resize.
    if (click.playing) form->run(GameCommand::StartOrReset);
    size().setFactor(factor);
    // Has to come before the click, because the piece's old place and the answer to the exit
    // question are set here.
    const std::function<bool()> done = click.expect(*this, *form);
    // Goes to the window at the scaled point, so the control gets it only if it now lies there.
    // Sent straight to the control, the click would succeed wherever the control was.
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, middle * factor);
    EXPECT_TRUE(done());
    // The menu case leaves the popup open. For the other controls this does nothing.
    form->PopupMenu1->hide();
}

// A click that moves the piece, and how it has moved.
ClickCase pieceCase(const char* control, std::function<bool(const TPiece&, const TPiece&)> moved) {
    return {control, true, [moved](WindowSizeTest&, TestMainForm1& form) {
                // Copied before the click and held by value in the returned check, so it does not
                // change when the game's piece moves.
                const TPiece before = form.ui.Fructix1->Piece();
                return [&form, before, moved] { return moved(before, form.ui.Fructix1->Piece()); };
            }};
}

std::function<bool()> gameRuns(WindowSizeTest& test, TestMainForm1&) {
    return [&test] { return test.game().Playing; };
}
std::function<bool()> gamePaused(WindowSizeTest& test, TestMainForm1&) {
    return [&test] { return test.game().Paused; };
}
std::function<bool()> windowGone(WindowSizeTest&, TestMainForm1& form) {
    return [&form] { return !form.isVisible(); };
}
std::function<bool()> exitAsked(WindowSizeTest& test, TestMainForm1&) {
    // The answer has to be ready before the click, since the question is asked while the click is
    // handled. No keeps the program running for the check that follows.
    test.boxes().nextAnswer = QMessageBox::No;
    return [&test] { return test.boxes().texts() == QStringList{exitQuestion()}; };
}
std::function<bool()> aboutShown(WindowSizeTest& test, TestMainForm1&) {
    return [&test] { return test.boxes().shown == QStringList{"GuideForm1"}; };
}
// The menu drops down from the button's lower left corner, wherever that is now.
std::function<bool()> menuBelowItsButton(WindowSizeTest&, TestMainForm1& form) {
    return [&form] {
        QWidget* button = form.ui.MenuBtn1;
        // The button's height is read when the check runs, after the resize, so at 3x the menu is
        // expected below the enlarged button.
        return form.PopupMenu1->isVisible() &&
               form.PopupMenu1->pos() == button->mapToGlobal(QPoint(0, button->height()));
    };
}

// The start case begins without a game, so that Playing can become true only through the click.
// The pause case and the piece cases need one running.
const ClickCase ClickCases[] = {
    {"StartButton1", false, gameRuns},
    {"PauseButton1", true, gamePaused},
    pieceCase("LeftButton1", [](const TPiece& a, const TPiece& b) { return b.Col == a.Col - 1; }),
    pieceCase("RightButton1", [](const TPiece& a, const TPiece& b) { return b.Col == a.Col + 1; }),
    pieceCase("RotateButton1",
              [](const TPiece& a, const TPiece& b) {
                  // The colours move up one place and the first goes to the end: a piece of red,
                  // green, blue becomes green, blue, red.
                  return b.Colors == std::array{a.Colors[1], a.Colors[2], a.Colors[0]};
              }),
    // Down at once, far more than a step of the fall.
    pieceCase("DropButton1", [](const TPiece& a, const TPiece& b) { return b.Row > a.Row + 3; }),
    {"MinimizeBtn1", true, windowGone},
    {"CloseBtn1", true, exitAsked},
    {"BtnAbout1", true, aboutShown},
    {"MenuBtn1", false, menuBelowItsButton}};

// Ten controls at two sizes give twenty tests, with names such as LeftButton1_3x. Size 1 is
// included as the measure for the larger one.
INSTANTIATE_TEST_SUITE_P(Controls, Clicks,
                         testing::Combine(testing::ValuesIn(ClickCases), testing::Values(1, 3)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).control) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "x";
                         });

TEST_P(EverySize, TheBalloonHintGrowsAndStillOpensBesideTheMouse) {
    const int factor = GetParam();
    ManualClock clock;  // before the game: the hint's delay runs on it
    startShown();
    // The delay matches the 50 that the clock is moved on below, so the hint appears without real
    // waiting.
    form->DanHint1->SetHintPauseTime(50);
    TNewHint& balloon = form->DanHint1->hintWindow();
    QSize sizes[2];
    for (int i = 0; i < 2; ++i) {
        // The first round measures the balloon at 1x and the second at the tested factor, in the
        // same running program.
        size().setFactor(i == 0 ? 1 : factor);
        QWidget* button = ui().StartButton1;
        // Puts the mouse away from the button first, so that the next move enters it anew and
        // starts the hint's delay in both rounds.
        QTest::mouseMove(form.get(), QPoint(4, 200) * size().factor());
        const QPoint at = button->rect().center();
        QTest::mouseMove(button, at);
        clock.advance(50);
        ASSERT_TRUE(balloon.isVisible());
        sizes[i] = balloon.size();
        // Up and to the right of the mouse, or to its left where the screen ends.
        const QPoint mouse = button->mapToGlobal(at);
        const QRect place = balloon.geometry();
        // QRect's right and bottom are the last pixels inside, so one is added to get the edge
        // that touches the mouse.
        EXPECT_TRUE(place.left() == mouse.x() || place.right() + 1 == mouse.x()) << place.x();
        EXPECT_EQ(place.bottom() + 1, mouse.y());
        balloon.hide();
    }
    EXPECT_EQ(sizes[1], sizes[0] * factor);
}

TEST_P(EverySize, TheAboutAndHighScoreWindowsGrowWithTheGame) {
    const int factor = GetParam();
    startProgram();
    size().setFactor(factor);
    TGuideForm1* guide = guideForm();
    THiScoreForm1* table = hiScoreForm();
    const std::tuple<QDialog*, QSize, QLabel*, QPushButton*> windows[] = {
        {guide, QSize(277, 351), guide->ui.Key1, guide->ui.BitBtn1},
        {table, QSize(276, 201), table->ui.Score1, table->ui.BitBtn1}};
    // A fresh button gives the style's normal icon size, so no pixel number has to be assumed
    // here.
    const QSize glyph = QPushButton().iconSize();
    for (auto [window, design, label, ok] : windows) {
        window->show();
        EXPECT_EQ(window->size(), design * factor) << window->objectName().toStdString();
        // The label's height has to be a whole multiple of the factor, as it would be if it had
        // been scaled from whole design pixels.
        EXPECT_EQ(label->height() % factor, 0);
        EXPECT_EQ(ok->iconSize(), glyph * factor) << "the OK glyph grows too";
        window->hide();
    }
    // Fonts are set in pixels: 9 and 13 at 1x become 27 and 39 at 3x.
    EXPECT_EQ(guide->ui.Key1->font().pixelSize(), 9 * factor);
    EXPECT_EQ(table->ui.Name1->font().pixelSize(), 13 * factor);
    // The icon in the about window is drawn square by square.
    size().setFactor(1);
    guide->show();
    const QImage design = grabbed(*guide->ui.Image1);
    guide->hide();
    size().setFactor(factor);
    guide->show();
    EXPECT_TRUE(squareBySquare(design, grabbed(*guide->ui.Image1), factor));
    guide->hide();
}

// Size 1 is what these tests compare with, so only the larger ones are listed. As in the stored
// sizes above, the test screen has to have room for 3.
INSTANTIATE_TEST_SUITE_P(Factors, EverySize, testing::Values(2, 3));

}  // namespace
