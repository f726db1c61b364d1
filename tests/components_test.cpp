// The four ready-made pieces of the main window: picture button, balloon hints, tray icon and
// link label, checked by what the player sees on screen and what the program is told.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "guard.h"
#include "manualclock.h"
#include "recordingdialogs.h"
#include "tbi_imagebutton.h"
#include "tcooltrayicon.h"
#include "tdanhint.h"
#include "tmdurllabel.h"
#include "tnewhint.h"

namespace {

constexpr TColor Key = 0xC000C0;  // the move buttons' transparent colour
// The skin differs from the transparent colour and from the three faces below, so a single pixel
// read back tells which layer was painted there.
constexpr TColor Skin = 0x306020;
constexpr TColor UpColor = clBlue, DownColor = 0x0080FF, OverColor = clLime;

// A 16 by 16 face: a solid colour inside a two-pixel frame of the transparent colour.
TBitmap face(TColor color, int size = 16) {
    // This format carries no transparency, so the frame is made of ordinary pixels and it is left
    // to the button to drop them.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(toQColor(Key));
    // At the default size the loops colour columns and rows 2 to 13. So (8, 8) and (2, 2) lie in
    // the face, while (0, 0) and (15, 1) lie in the frame.
    for (int y = 2; y < size - 2; ++y)
        for (int x = 2; x < size - 2; ++x) image.setPixel(x, y, toQColor(color).rgb());
    return TBitmap(image);
}

// A window painted in the skin colour, shown and active, for controls to sit on.
class SkinWindow : public QWidget {
public:
    SkinWindow() {
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, toQColor(Skin));
        setPalette(colours);
        // The size leaves free skin beside the controls. The tests move the mouse to (100, 80)
        // when it has to be on the window but off the button.
        setGeometry(200, 200, 160, 100);
    }
    void showActive() {
        // Each test starts with the mouse away from the window.
        QCursor::setPos(0, 0);
        show();
        activateWindow();
        // Activation comes from the window system some time after the request, hence the wait. A
        // failure is recorded here but does not stop the test.
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }
};

// --- Picture button ---------------------------------------------------------------------------

class ImageButtonTest : public testing::Test {
protected:
    void SetUp() override {
        button.setGeometry(20, 20, 16, 16);
        button.SetTransparentColor(Key);
        // The three faces are assigned straight to what the accessors return, with no setter call
        // on the button. They are in place before the window is first shown; a face changed after
        // that needs a Repaint, as FaceLoadedAtRunTimeShowsAfterRepaint does.
        button.UpImage() = face(UpColor);
        button.DownImage() = face(DownColor);
        button.MouseOverImage() = face(OverColor);
        button.OnClick = [this](QObject* sender) { clicks.push_back(sender); };
        window.showActive();
    }

    // What the window shows at a point of the button: its face over the skin.
    TColor shown(int x = 8, int y = 8) {
        // Grabbing the window rather than the button brings the skin behind it into the picture,
        // so transparent pixels read as Skin. The grab is cut to the button's rectangle, which
        // makes x and y button coordinates, and it renders anew, so no test has to wait for a
        // paint event.
        return fromRgb(window.grab(button.geometry()).toImage().pixel(x, y));
    }

    RecordingDialogs dialogs;
    SkinWindow window;
    // The button is both a child of the window and a member of the fixture. It must be declared
    // after the window: members are destroyed in reverse order, so the button leaves its parent
    // first. The other way round, the window would try to delete a member.
    TBI_ImageButton button{&window};
    std::vector<QObject*> clicks;
};

// Takes the button once round its states: at rest, mouse over it, pressed, released with the mouse
// still over it, and left again. The release has to go back to the over face, not to the up face,
// because the mouse has not moved away.
TEST_F(ImageButtonTest, FaceFollowsTheMouse) {
    EXPECT_EQ(shown(), UpColor);
    QTest::mouseMove(&button, QPoint(8, 8));
    EXPECT_EQ(shown(), OverColor);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(shown(), DownColor);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(shown(), OverColor);
    QTest::mouseMove(&window, QPoint(100, 80));
    EXPECT_EQ(shown(), UpColor);
}

// A held button keeps receiving the mouse, so the moves to (40, 40), outside its 16 by 16 area,
// are still sent to it. Coming back to (9, 9) presses it again without a new press event, and what
// decides about the click is where the button is released.
TEST_F(ImageButtonTest, HeldButtonDraggedOffLooksUpAndGivesNoClick) {
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseMove(&button, QPoint(40, 40));
    EXPECT_EQ(shown(), UpColor);
    QTest::mouseMove(&button, QPoint(9, 9));
    EXPECT_EQ(shown(), DownColor);
    QTest::mouseMove(&button, QPoint(40, 40));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ImageButtonTest, LeftClickRaisesOnClickWithTheButtonAsSender) {
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(8, 8));
    // Two clicks were sent and one may arrive, the left one. The assertion stops the test here if
    // the list is empty, before its first element is read.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], &button);
}

TEST_F(ImageButtonTest, ErrorInTheClickHandlerIsShownAndTheButtonLetsGo) {
    // Qt does not support exceptions that pass through its event delivery, so the button has to
    // catch this one itself and hand its text to the dialogs.
    button.OnClick = [](QObject*) { throw Exception("Out of tiles"); };
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(dialogs.texts(), QStringList{"Out of tiles"});
    // The mouse is still over the button, so either the up or the over face would do. What matters
    // is that the pressed state is cleared even though the handler threw.
    EXPECT_NE(shown(), DownColor);
}

TEST_F(ImageButtonTest, EmptyDownAndOverFacesShowTheUpFace) {
    // An empty bitmap means that the state has no face of its own. The button must then fall back
    // to the up face instead of drawing nothing.
    button.DownImage() = TBitmap();
    button.MouseOverImage() = TBitmap();
    QTest::mouseMove(&button, QPoint(8, 8));
    EXPECT_EQ(shown(), UpColor);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(shown(), UpColor);
    // Ends the press begun above, so that no held button outlives the test.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(8, 8));
}

TEST_F(ImageButtonTest, TransparentColourLetsTheSkinThrough) {
    EXPECT_EQ(shown(0, 0), Skin);
    EXPECT_EQ(shown(15, 1), Skin);
    EXPECT_EQ(shown(2, 2), UpColor);
    // With transparency off the frame is painted as it is, and the corner changes from the skin to
    // the key colour.
    button.SetTransparent(false);
    EXPECT_EQ(shown(0, 0), Key);
}

TEST_F(ImageButtonTest, FaceLoadedAtRunTimeShowsAfterRepaint) {
    button.UpImage() = face(clYellow);
    button.Repaint();
    EXPECT_EQ(shown(), clYellow);
    // The new face goes through the same transparency as the old one, with no second call to
    // SetTransparentColor.
    EXPECT_EQ(shown(0, 0), Skin);
}

TEST_F(ImageButtonTest, DisabledButtonIsGreyAndTakesNoClicks) {
    // The mouse is put over the button first, so the grey look has to win over the over face as
    // well.
    QTest::mouseMove(&button, QPoint(8, 8));
    button.SetEnabled(false);
    const QColor grey = toQColor(shown());
    // Three equal channels mean no hue is left of the blue face. The shade itself is left open.
    // The frame must stay transparent, so it is not greyed along with the face.
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_EQ(shown(0, 0), Skin);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(clicks.empty());

    button.SetEnabled(true);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ImageButtonTest, WithoutGreyedLookADisabledButtonKeepsItsFace) {
    // This setting changes the look alone: the disabled button keeps its blue face and still
    // refuses the click.
    button.SetGrayedInactive(false);
    button.SetEnabled(false);
    EXPECT_EQ(shown(), UpColor);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ImageButtonTest, MouseMoveReportsThePlaceWithinTheButton) {
    std::vector<QPoint> moves;
    button.OnMouseMove = [&](QObject* sender, Qt::KeyboardModifiers, int x, int y) {
        EXPECT_EQ(sender, &button);
        moves.emplace_back(x, y);
    };
    QTest::mouseMove(&button, QPoint(3, 11));
    ASSERT_FALSE(moves.empty());
    // One movement may be reported more than once, so the last report counts. The two coordinates
    // differ, which would show x and y being swapped.
    EXPECT_EQ(moves.back(), QPoint(3, 11));
}

TEST_F(ImageButtonTest, WindowHiddenByItsButtonComesBackWithTheButtonAtRest) {
    // The handler hides the window while the button is still dealing with the release. The mouse
    // then goes to the corner of the screen while nothing is visible, so the button has to forget
    // both the press and the hover without a mouse move across the window to tell it.
    button.OnClick = [this](QObject*) { window.hide(); };
    QTest::mouseMove(&button, QPoint(8, 8));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, 8));
    QCursor::setPos(0, 0);
    window.show();
    EXPECT_EQ(shown(), UpColor);
}

TEST_F(ImageButtonTest, HintIsTheTooltipOnlyWhileShown) {
    button.SetHint("Rotate");
    EXPECT_EQ(button.toolTip(), "Rotate");
    // Switching the hint off empties the tooltip but keeps the text, which comes back below
    // without being set again.
    button.SetShowHint(false);
    EXPECT_TRUE(button.toolTip().isEmpty());
    button.SetShowHint(true);
    EXPECT_EQ(button.toolTip(), "Rotate");
}

TEST_F(ImageButtonTest, DropDownMenuOpensBelowTheButtonAndLetsItGo) {
    QMenu menu;
    menu.addAction("New");
    button.SetDropDownMenu(&menu);
    // The press itself must open the menu and return while it is open. If the button waited inside
    // the press for the menu to close, the checks below would not be reached until then.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(8, 8));
    ASSERT_TRUE(menu.isVisible());
    // The menu hangs from the lower left corner: the point (0, 16) of this button, in screen
    // coordinates.
    EXPECT_EQ(menu.pos(), button.mapToGlobal(QPoint(0, button.height())));
    EXPECT_EQ(shown(), DownColor);
    menu.close();
    EXPECT_NE(shown(), DownColor);
    // The press went to open the menu, so its release is no click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(clicks.empty());
}

// The wide start and pause buttons: a 14 by 14 face with the caption to its right.
struct CaptionCase {
    QString caption;
    // Pixels between the right edge of the face and the start of the caption.
    int spacing;
};

class CaptionTest : public testing::TestWithParam<CaptionCase> {};

// The first column, from the left, in which the caption's white shows.
int firstTextColumn(const QImage& image) {
    // Columns are searched from left to right, so the first hit is the left edge of the text. The
    // skin's grey value is below 70 and navy's is 20, so neither passes the limit of 160. Faint
    // smoothed edges of a letter are passed over too.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) > 160) return x;
    // Without a visible caption the result is -1, which fails the lower bound in the test below.
    return -1;
}

TEST_P(CaptionTest, CaptionStandsSpacingRightOfTheFace) {
    SkinWindow window;
    TBI_ImageButton button(&window);
    button.setGeometry(10, 10, 70, 16);
    button.UpImage() = face(clNavy, 14);
    button.SetTransparentColor(Key);
    TFont white;
    white.Color = clWhite;
    button.SetFont(white);
    button.SetCaption(GetParam().caption);
    button.SetSpacing(GetParam().spacing);
    window.show();
    const QImage image = window.grab(button.geometry()).toImage();
    EXPECT_EQ(fromRgb(image.pixel(4, 8)), clNavy);
    const int text = firstTextColumn(image);
    // For the case "Start" the face takes columns 0 to 13 and the spacing 5 more, so the text may
    // begin in columns 19 to 21. The two spare columns allow for the blank margin a letter has on
    // its left.
    EXPECT_GE(text, 14 + GetParam().spacing);
    EXPECT_LE(text, 14 + GetParam().spacing + 2);
}

INSTANTIATE_TEST_SUITE_P(StartAndPause, CaptionTest,
                         testing::Values(CaptionCase{"Start", 5}, CaptionCase{"Pause", 9},
                                         CaptionCase{"Resume", 9}));

// --- Balloon hints ----------------------------------------------------------------------------

class BalloonHintTest : public testing::Test {
protected:
    // Milliseconds of rest before a hint opens, counted on the manual clock, so a test takes no
    // real time to wait for it.
    static constexpr int Pause = 300;

    void SetUp() override {
        button.setGeometry(20, 40, 16, 16);
        button.UpImage() = face(UpColor);
        button.SetHint("Start game");
        hints.SetHintPauseTime(Pause);
        hints.SetHintActive(true);
        window.showActive();
    }

    void restOnButton(QPoint at = QPoint(8, 8)) {
        // Going to the window first makes the next move an arrival on the button, even if the
        // mouse was there already. A hint that was dismissed gets a fresh start this way.
        QTest::mouseMove(&window, QPoint(100, 80));
        QTest::mouseMove(&button, at);
    }

    TNewHint& balloon() { return hints.hintWindow(); }

    ManualClock clock;  // first: the hints' delays run on it
    SkinWindow window;
    TBI_ImageButton button{&window};
    TDanHint hints;
};

TEST_F(BalloonHintTest, KeepsTheGameSettingsByDefault) {
    // A second object is needed, because SetUp has already changed the pause and the active flag
    // of the fixture's own hints.
    TDanHint fresh;
    EXPECT_FALSE(fresh.HintActive());
    EXPECT_EQ(fresh.HintPauseTime(), 1500);
    EXPECT_EQ(fresh.HintRadius(), 18);
    EXPECT_EQ(fresh.HintWidth(), 250);
    EXPECT_EQ(fresh.HintShadowColor(), clNavy);
    EXPECT_EQ(fresh.HintDirection(), hdUpRight);
    EXPECT_TRUE(fresh.HintFont().Italic);
    EXPECT_EQ(fresh.HintFont().Height, -11);
    // QFontInfo names the font that was really found, not the one asked for, so this line needs
    // Liberation Sans to be installed.
    EXPECT_EQ(QFontInfo(fresh.HintFont().qfont()).family(), "Liberation Sans");
    fresh.SetHintWidth(400);
    // Widths are limited to 300, so the 400 set above is cut rather than refused.
    EXPECT_EQ(fresh.HintWidth(), 300);
}

TEST_F(BalloonHintTest, ShowsOnlyAfterTheMouseHasRested) {
    restOnButton();
    // One millisecond short of the pause. After the move below, the same 299 ms pass again: the
    // mouse has then been on the button for 598 ms without a hint, and the next millisecond
    // completes the second rest.
    clock.advance(Pause - 1);
    EXPECT_FALSE(balloon().isVisible());
    // Moving on the control starts the rest anew.
    QTest::mouseMove(&button, QPoint(9, 9));
    clock.advance(Pause - 1);
    EXPECT_FALSE(balloon().isVisible());
    clock.advance(1);
    EXPECT_TRUE(balloon().isVisible());
    EXPECT_EQ(balloon().text(), "Start game");
}

// The one hint test on the system's clock.
TEST(BalloonHintOnTheSystemClock, ShowsOnlyAfterTheMouseHasRested) {
    constexpr int Pause = 100;
    SkinWindow window;
    TBI_ImageButton button{&window};
    button.setGeometry(20, 40, 16, 16);
    button.SetHint("Start game");
    TDanHint hints;
    hints.SetHintPauseTime(Pause);
    hints.SetHintActive(true);
    window.showActive();
    QElapsedTimer rest;
    // Started before the mouse moves, so the measured time covers the whole rest.
    rest.start();
    QTest::mouseMove(&button, QPoint(8, 8));
    // Five seconds is the limit for a slow machine; the wait ends as soon as the balloon is
    // visible. The check below sets a lower bound only, since the upper one would depend on the
    // load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hints.hintWindow().isVisible(); }, 5000));
    EXPECT_GE(rest.elapsed(), Pause);
    EXPECT_EQ(hints.hintWindow().text(), "Start game");
}

// How long a shown hint stays: a while, or until the mouse moves elsewhere.
class BalloonHidePause : public BalloonHintTest, public testing::WithParamInterface<int> {};

TEST_P(BalloonHidePause, AShownHintGoesByItselfOnlyAfterItsTime) {
    const int hidePause = GetParam();
    hints.SetHintHidePause(hidePause);
    restOnButton();
    clock.advance(Pause);
    ASSERT_TRUE(balloon().isVisible());
    // For 400 the clock stops at 399 ms with the hint still up, and the one millisecond further
    // down removes it. A hide pause of 0 means that the hint does not go by itself, so here it has
    // to last a whole minute.
    clock.advance(hidePause > 0 ? hidePause - 1 : 60'000);
    EXPECT_TRUE(balloon().isVisible());
    if (hidePause == 0) return;
    clock.advance(1);
    EXPECT_FALSE(balloon().isVisible());
    // Once gone it stays away while the mouse rests there.
    QTest::mouseMove(&button, QPoint(9, 9));
    clock.advance(Pause + hidePause);
    EXPECT_FALSE(balloon().isVisible());
}

// Test names may hold only letters, digits and underscores, so each case is named after its time,
// as in Ms2500.
INSTANTIATE_TEST_SUITE_P(Times, BalloonHidePause, testing::Values(2500, 400, 0),
                         [](const auto& info) { return "Ms" + std::to_string(info.param); });

TEST_F(BalloonHintTest, ShowsTheHintTheControlHasNow) {
    restOnButton();
    // The text changes between the arrival of the mouse and the opening of the balloon. The
    // balloon must read it when it opens, not when the rest begins.
    button.SetHint("Reset Game");
    clock.advance(Pause);
    ASSERT_TRUE(balloon().isVisible());
    EXPECT_EQ(balloon().text(), "Reset Game");
}

TEST_F(BalloonHintTest, ControlWithoutHintShowsNone) {
    button.SetShowHint(false);
    restOnButton();
    clock.advance(Pause * 2);
    EXPECT_FALSE(balloon().isVisible());
}

TEST_F(BalloonHintTest, GoesWhenTheMouseLeavesOrClicks) {
    restOnButton();
    clock.advance(Pause);
    ASSERT_TRUE(balloon().isVisible());
    QTest::mouseMove(&window, QPoint(100, 80));
    EXPECT_FALSE(balloon().isVisible());

    // Leaving and coming back starts a new rest, so the hint opens a second time.
    restOnButton();
    clock.advance(Pause);
    ASSERT_TRUE(balloon().isVisible());
    // A click dismisses the hint without the mouse leaving the button. Unlike after a departure,
    // the next small move must not start another rest.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(balloon().isVisible());
    // A waved-away hint stays away while the mouse stays on the control.
    QTest::mouseMove(&button, QPoint(9, 9));
    clock.advance(Pause * 2);
    EXPECT_FALSE(balloon().isVisible());
}

TEST_F(BalloonHintTest, StandardTooltipStaysAway) {
    // Sending the event by hand asks for the tooltip at once, without Qt's own hover delay. While
    // the balloon hints are active the request has to be swallowed; once they are off, the very
    // same event opens the standard tooltip.
    QHelpEvent help(QEvent::ToolTip, QPoint(8, 8), button.mapToGlobal(QPoint(8, 8)));
    QApplication::sendEvent(&button, &help);
    EXPECT_FALSE(QToolTip::isVisible());
    hints.SetHintActive(false);
    QApplication::sendEvent(&button, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    // There is one tooltip for the whole application, so it has to be taken down before other
    // tests look at it.
    QToolTip::hideText();
}

// The tray icon's window never becomes the active one, so no balloon can speak for it: its own
// tooltip has to get through.
TEST_F(BalloonHintTest, AWindowThatIsNeverActiveKeepsItsOwnTooltip) {
    QWidget icon(nullptr, Qt::Window | Qt::FramelessWindowHint);
    // Qt shows tooltips in inactive windows only if they carry this attribute.
    icon.setAttribute(Qt::WA_AlwaysShowToolTips);
    icon.setToolTip("Tumblor 1.0");
    icon.setGeometry(400, 400, 22, 22);
    icon.show();
    // Showing the icon may have made it the active window. The case is only tested if the other
    // window is active again and the icon is not, so both are asserted before the event is sent.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_FALSE(icon.isActiveWindow());

    QHelpEvent help(QEvent::ToolTip, QPoint(8, 8), icon.mapToGlobal(QPoint(8, 8)));
    QApplication::sendEvent(&icon, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Tumblor 1.0");
    QToolTip::hideText();
}

TEST_F(BalloonHintTest, OpensUpRightOfTheMouse) {
    restOnButton();
    clock.advance(Pause);
    ASSERT_TRUE(balloon().isVisible());
    const QPoint mouse = button.mapToGlobal(QPoint(8, 8));
    EXPECT_GE(balloon().x(), mouse.x());
    // The lower edge has to be strictly above the mouse, so the balloon does not cover the point
    // it belongs to.
    EXPECT_LT(balloon().geometry().bottom(), mouse.y());
}

TEST_F(BalloonHintTest, TurnsDownAtTheTopOfTheScreen) {
    window.move(200, 0);
    button.move(20, 0);
    // Close to the upper edge of the screen there is no room for a balloon above the mouse, so it
    // has to open below.
    restOnButton(QPoint(8, 2));
    clock.advance(Pause);
    ASSERT_TRUE(balloon().isVisible());
    EXPECT_GT(balloon().y(), button.mapToGlobal(QPoint(8, 2)).y());
}

// Long hints wrap inside the width limit, and the corners keep their rounding.
class BalloonShapeTest : public testing::TestWithParam<int> {};

TEST_P(BalloonShapeTest, StaysWithinTheWidthWithRoundedCorners) {
    TDanHint hints;
    hints.SetHintWidth(GetParam());
    TNewHint& balloon = hints.hintWindow();
    // The balloon is opened directly, without a mouse, a control or a pause. The text ends in one
    // long word, which has to fit even into the narrowest width of 120.
    balloon.ActivateHint(
        QPoint(300, 300),
        QString("Pause or resume the game at any time. ").repeated(3) + "Supercalifragilistic");
    EXPECT_LE(balloon.width(), hints.HintWidth());
    // Two full corners have to fit above each other, which takes 36 pixels at the default radius
    // of 18.
    EXPECT_GE(balloon.balloonRect().height(), 2 * hints.HintRadius());
    EXPECT_EQ(balloon.cornerRadius(), hints.HintRadius());
    const QRegion shape = balloon.mask();
    const QRect body = balloon.balloonRect();
    // With radius 18 the corner's arc is centred 18 pixels in from both edges. The point (2, 2) is
    // about 22.6 pixels from that centre and so lies outside the shape.
    EXPECT_FALSE(shape.contains(body.topLeft() + QPoint(2, 2)));
    EXPECT_FALSE(shape.contains(body.topRight() + QPoint(-2, 2)));
    // At 18 pixels from the corner the arc has met the straight edge, so the edge pixels belong to
    // the shape again.
    EXPECT_TRUE(shape.contains(QPoint(body.left() + 18, body.top())));
    EXPECT_TRUE(shape.contains(QPoint(body.left(), body.top() + 18)));
    // The navy shadow peeks out below and to the right.
    const QImage picture = balloon.grab().toImage();
    // Two pixels under the body, and moved left by the radius so that it lies below the straight
    // part of the edge rather than beside the curve.
    const QPoint shadow = body.bottomRight() + QPoint(-hints.HintRadius(), 2);
    EXPECT_EQ(fromRgb(picture.pixel(shadow)), clNavy);
    balloon.hide();
}

INSTANTIATE_TEST_SUITE_P(Widths, BalloonShapeTest, testing::Values(120, 250, 300));

// --- Tray icon --------------------------------------------------------------------------------

class TrayIconTest : public testing::Test {
protected:
    void SetUp() override {
        tray.SetPopupMenu(&menu);
        tray.OnClick = [this](QObject* sender) { clicks.push_back(sender); };
        menu.addAction("Pause");
    }

    // Stays hidden unless a test shows it; RightClickLeavesAHiddenWindowHidden depends on that.
    SkinWindow window;
    TCoolTrayIcon tray{&window};
    QMenu menu;
    std::vector<QObject*> clicks;
};

TEST_F(TrayIconTest, LeftClickRaisesOnClick) {
    // The tests call the handler directly instead of waiting for the system's signal, so they need
    // no real tray. Without a held button as the third argument, the click counts at once.
    tray.handleActivation(QSystemTrayIcon::Trigger, QPoint(10, 10));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], &tray);
    EXPECT_FALSE(menu.isVisible());
}

// The icon of the X notification area reports the press: the click counts once the button comes
// up over the icon, and not at all when it comes up elsewhere.
TEST_F(TrayIconTest, AClickReportedOnThePressCountsWhenTheButtonComesUpOverTheIcon) {
    // Stands for the tray icon on screen: an ordinary window of 22 by 22 whose releases the tray
    // object has to notice.
    QWidget icon(nullptr, Qt::FramelessWindowHint);
    icon.setGeometry(300, 200, 22, 22);
    icon.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&icon));
    const QPoint pressedAt = icon.mapToGlobal(QPoint(11, 11));
    // A release that goes to another window ends the press and is no click.
    QWidget elsewhere;
    tray.handleActivation(QSystemTrayIcon::Trigger, pressedAt, Qt::LeftButton);
    QTest::mouseRelease(&elsewhere, Qt::LeftButton, {}, QPoint(11, 11));
    // The press has already ended over the other window, so this release over the icon belongs to
    // no press.
    QTest::mouseRelease(&icon, Qt::LeftButton, {}, QPoint(11, 11));
    EXPECT_TRUE(clicks.empty());
    // The icon is 22 pixels wide: a release at x = 11 is over it and gives one click, a release at
    // x = 40 is beside it and gives none.
    for (const QPoint releasedAt : {QPoint(11, 11), QPoint(40, 11)}) {
        clicks.clear();
        tray.handleActivation(QSystemTrayIcon::Trigger, pressedAt, Qt::LeftButton);
        EXPECT_TRUE(clicks.empty()) << "nothing on the press";
        QTest::mouseRelease(&icon, Qt::LeftButton, {}, releasedAt);
        EXPECT_EQ(clicks.size(), releasedAt.x() < 22 ? 1u : 0u) << releasedAt.x();
        // Only that release: a later one is no click.
        QTest::mouseRelease(&icon, Qt::LeftButton, {}, QPoint(11, 11));
        EXPECT_EQ(clicks.size(), releasedAt.x() < 22 ? 1u : 0u) << releasedAt.x();
    }
}

TEST_F(TrayIconTest, RightClickBringsTheWindowForwardAndOpensTheMenuAtTheMouse) {
    SkinWindow other;
    window.showActive();
    // Activated last, so the tray's window is not in front when the menu is asked for and a change
    // of focus has to happen.
    other.showActive();
    QSignalSpy focus(qApp, &QGuiApplication::focusWindowChanged);
    tray.handleActivation(QSystemTrayIcon::Context, QPoint(300, 250));
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), QPoint(300, 250));
    // The window gets the focus before the menu opens over it.
    ASSERT_TRUE(focus.wait(1000));
    // The first change recorded must already name the tray's window. A later one would mean that
    // something else had the focus in between.
    EXPECT_EQ(focus.first().first().value<QWindow*>(), window.windowHandle());
    EXPECT_TRUE(clicks.empty());
    menu.close();
}

TEST_F(TrayIconTest, RightClickLeavesAHiddenWindowHidden) {
    tray.handleActivation(QSystemTrayIcon::Context, QPoint(300, 250));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(window.isVisible());
    menu.close();
}

TEST_F(TrayIconTest, DoubleClickRunsTheDefaultItem) {
    QAction* easy = menu.addAction("Easy");
    QSignalSpy ran(easy, &QAction::triggered);
    // No item is marked as the default yet, so the double click does nothing.
    tray.handleActivation(QSystemTrayIcon::DoubleClick, QPoint(10, 10));
    EXPECT_EQ(ran.count(), 0);
    menu.setDefaultAction(easy);
    tray.handleActivation(QSystemTrayIcon::DoubleClick, QPoint(10, 10));
    EXPECT_EQ(ran.count(), 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(TrayIconTest, HintIsCutTo63Characters) {
    // The text has 14 + 80 = 94 characters, so the cut falls among the x's and keeps 49 of them.
    const QString hint = "Tumblor 1.0 - " + QString("x").repeated(80);
    tray.SetHint(hint);
    EXPECT_EQ(tray.shownHint(), hint.left(63));
    tray.SetShowHint(false);
    EXPECT_TRUE(tray.shownHint().isEmpty());
}

TEST_F(TrayIconTest, WithoutANotificationAreaTheProgramGoesOn) {
    tray.SetIcon(QIcon(QPixmap(32, 32)));
    // Holds on desktops with and without a notification area: the icon is shown exactly when there
    // is one. The click below must work either way.
    EXPECT_EQ(tray.iconShown(), QSystemTrayIcon::isSystemTrayAvailable());
    tray.handleActivation(QSystemTrayIcon::Trigger, QPoint(10, 10));
    EXPECT_EQ(clicks.size(), 1u);
}

// --- Link label -------------------------------------------------------------------------------

class URLLabelTest : public testing::Test {
protected:
    void SetUp() override {
        // Both functions are static and shared by all labels. They are replaced so that no browser
        // or mail program starts, and kept so that TearDown can put them back.
        savedCanOpen = TmdURLLabel::CanOpenLinks;
        savedOpen = TmdURLLabel::OpenLink;
        TmdURLLabel::CanOpenLinks = [this](TLinkType type) {
            asked.push_back(type);
            return canOpen;
        };
        TmdURLLabel::OpenLink = [this](const QUrl& url) {
            opened << url.toString();
            return true;
        };
    }
    void TearDown() override {
        // The replacements capture this fixture. Left in place, they would point to an object that
        // is gone by the next test.
        TmdURLLabel::CanOpenLinks = savedCanOpen;
        TmdURLLabel::OpenLink = savedOpen;
    }

    // Whether links can be opened is asked while the label is being set up, so a test has to set
    // canOpen before it calls this.
    std::unique_ptr<TmdURLLabel> label(TLinkType type, const QString& url) {
        auto made = std::make_unique<TmdURLLabel>(&window);
        made->setGeometry(10, 10, 140, 16);
        made->SetCaption("Visit: " + url);
        made->SetURL(url);
        made->SetLinkType(type);
        made->SetURLAsHint(true);
        // The label is a child of the window but owned by the caller. It dies at the end of the
        // test body, before the fixture's window, and so is not deleted twice.
        return made;
    }

    std::function<bool(TLinkType)> savedCanOpen;
    std::function<bool(const QUrl&)> savedOpen;
    bool canOpen = true;
    std::vector<TLinkType> asked;
    QStringList opened;
    SkinWindow window;
};

struct LinkCase {
    TLinkType type;
    QString url;
    QString full;
};

class LinkKindTest : public URLLabelTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(LinkKindTest, ActiveLinkLooksLikeOneAndOpensTheFullLink) {
    auto link = label(GetParam().type, GetParam().url);
    // The label may ask more than once while it is being set up; the last question has to be about
    // its final type.
    EXPECT_EQ(asked.back(), GetParam().type);
    EXPECT_TRUE(link->isActive());
    EXPECT_EQ(link->toolTip(), GetParam().full);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), toQColor(clBlue));
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    window.show();
    QTest::mouseClick(link.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(opened, QStringList{GetParam().full});
}

TEST_P(LinkKindTest, PassiveLabelIsPlainTextAndDoesNothing) {
    canOpen = false;
    auto link = label(GetParam().type, GetParam().url);
    EXPECT_FALSE(link->isActive());
    // Compared with the application's own palette, so the check holds under every desktop colour
    // scheme.
    EXPECT_EQ(link->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
    EXPECT_FALSE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
    window.show();
    QTest::mouseClick(link.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(opened.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    HttpAndMail, LinkKindTest,
    testing::Values(LinkCase{ltHttp, "www.tumblor.example", "http://www.tumblor.example"},
                    LinkCase{ltMailto, "play@tumblor.example", "mailto:play@tumblor.example"},
                    LinkCase{ltHttp, "http://tumblor.example/", "http://tumblor.example/"}));

TEST_F(URLLabelTest, OnlyTheLeftButtonOpens) {
    auto link = label(ltHttp, "www.tumblor.example");
    window.show();
    QTest::mouseClick(link.get(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
