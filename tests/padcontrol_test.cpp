// The game played from a game controller, through SDL's own controller code: each test plugs in
// virtual pads (SDL's stand-in for a device, read through the same path as a real one) and writes
// down the commands they give; time passes when a test says so.
#include <gtest/gtest.h>

#include <SDL.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "fructixwell.h"
#include "gamesession.h"
#include "gamestore.h"
#include "mainformfixture.h"
#include "manualclock.h"
#include "padcontrol.h"
#include "recordingdialogs.h"
#include "sessionstandins.h"
#include "tnextpiece.h"
#include "wellpicture.h"

namespace {

// A pad plugged in while it lives, its buttons and left stick set by the test.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        m_controller = SDL_GameControllerOpen(SDL_JoystickAttachVirtualEx(&desc));
        EXPECT_TRUE(m_controller) << SDL_GetError();
        m_instance = SDL_JoystickInstanceID(joystick());
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void set(SDL_GameControllerButton button, bool down) {
        const SDL_GameControllerButtonBind bind =
            SDL_GameControllerGetBindForButton(m_controller, button);
        ASSERT_EQ(bind.bindType, SDL_CONTROLLER_BINDTYPE_BUTTON);
        SDL_JoystickSetVirtualButton(joystick(), bind.value.button, down);
    }
    // The left stick tipped sideways: -1 fully left, 1 fully right.
    void tilt(double share) {
        const SDL_GameControllerButtonBind bind =
            SDL_GameControllerGetBindForAxis(m_controller, SDL_CONTROLLER_AXIS_LEFTX);
        ASSERT_EQ(bind.bindType, SDL_CONTROLLER_BINDTYPE_AXIS);
        SDL_JoystickSetVirtualAxis(joystick(), bind.value.axis, Sint16(share * 32767));
    }
    void unplug() {
        if (!m_controller) return;
        SDL_GameControllerClose(std::exchange(m_controller, nullptr));
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == m_instance)
                SDL_JoystickDetachVirtual(index);
    }

private:
    SDL_Joystick* joystick() const { return SDL_GameControllerGetJoystick(m_controller); }

    SDL_GameController* m_controller = nullptr;
    SDL_JoystickID m_instance = -1;
};

using Lines = std::vector<std::string>;

// SDL's controller support as the module gives it, built into the test.
std::unique_ptr<PadDriver> openSdl() {
    return std::unique_ptr<PadDriver>(tumblorOpenPadDriver());
}

std::string nameOf(GameCommand command) {
    switch (command) {
        case GameCommand::MoveLeft:
            return "left";
        case GameCommand::MoveRight:
            return "right";
        case GameCommand::Rotate:
            return "rotate";
        case GameCommand::Drop:
            return "drop";
        case GameCommand::StepDown:
            return "step";
        case GameCommand::StartOrPause:
            return "start/pause";
        case GameCommand::ToggleSound:
            return "sound";
        case GameCommand::Pause:
            return "pause";
        default:
            return "other";
    }
}

// The pads before a window that takes input unless a test says it no longer does, with one pad
// plugged in; what they give is written down, "left down" and "left up", and handed on to
// `alsoTo` if a test sets it.
class PadTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(control.gamepads().openDriver()) << SDL_GetError();
        pad = std::make_unique<VirtualPad>();
        update();
        ASSERT_EQ(control.gamepads().count(), 1);
        given.clear();
    }
    void TearDown() override { pad.reset(); }

    void update() { control.gamepads().update(); }
    void press(SDL_GameControllerButton button, VirtualPad* on = nullptr) {
        (on ? on : pad.get())->set(button, true);
        update();
    }
    void release(SDL_GameControllerButton button, VirtualPad* on = nullptr) {
        (on ? on : pad.get())->set(button, false);
        update();
    }
    void click(SDL_GameControllerButton button) {
        press(button);
        release(button);
    }
    void tilt(double share) {
        pad->tilt(share);
        update();
    }
    int presses(const std::string& command) const {
        return int(std::count(given.begin(), given.end(), command + " down"));
    }

    ManualClock clock;  // before everything that counts time
    bool windowTakesInput = true;
    Lines given;
    std::function<void(GameCommand, bool)> alsoTo;
    QTemporaryDir noDevices;  // no real pad of the machine's joins in
    PadControl control{
        [this](GameCommand command, bool down) {
            given.push_back(nameOf(command) + (down ? " down" : " up"));
            if (alsoTo) alsoTo(command, down);
        },
        [this] { return windowTakesInput; },
        std::make_unique<Gamepads>(InputPlaces{noDevices.path(), noDevices.path()}, openSdl)};
    std::unique_ptr<VirtualPad> pad;
};

// ---- Each button's command --------------------------------------------------------------------

struct ButtonCase {
    const char* name;
    SDL_GameControllerButton button;
    const char* command;  // given pressed, then let go of; none for nullptr
};

class Buttons : public PadTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, GiveTheirCommandPressedAndLetGoOfAsAKeyDoes) {
    const ButtonCase& c = GetParam();
    click(c.button);
    Lines expected;
    if (c.command) expected = {std::string(c.command) + " down", std::string(c.command) + " up"};
    EXPECT_EQ(given, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Mapping, Buttons,
    testing::Values(ButtonCase{"DpadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},
                    ButtonCase{"DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
                    ButtonCase{"DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP, "rotate"},
                    ButtonCase{"South", SDL_CONTROLLER_BUTTON_A, "rotate"},
                    ButtonCase{"DpadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN, "drop"},
                    ButtonCase{"East", SDL_CONTROLLER_BUTTON_B, "drop"},
                    ButtonCase{"West", SDL_CONTROLLER_BUTTON_X, "step"},
                    // The session decides whether it starts a game or pauses the one in play.
                    ButtonCase{"Start", SDL_CONTROLLER_BUTTON_START, "start/pause"},
                    ButtonCase{"Back", SDL_CONTROLLER_BUTTON_BACK, "sound"},
                    ButtonCase{"NorthIsUnused", SDL_CONTROLLER_BUTTON_Y, nullptr}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// ---- The stick ---------------------------------------------------------------------------------

TEST_F(PadTest, TheStickMovesPastHalfWayAndLetsGoOnlyBackInsideThreeTenths) {
    tilt(-0.45);
    EXPECT_EQ(given, Lines{});
    tilt(-0.55);
    tilt(-0.35);  // a resting thumb wavers about the line: still held
    tilt(-0.55);
    EXPECT_EQ(given, Lines{"left down"});
    tilt(-0.25);
    EXPECT_EQ(given, (Lines{"left down", "left up"}));
    given.clear();
    tilt(0.9);
    tilt(-0.9);  // flicked across between two readings
    EXPECT_EQ(given, (Lines{"right down", "right up", "left down"}));
}

TEST_F(PadTest, AMoveHeldByTheDpadAndTheStickEndsWithTheLastOfThem) {
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    tilt(-1);
    release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(given, (Lines{"left down", "left down"}));
    tilt(0);
    EXPECT_EQ(given.back(), "left up");
}

// ---- A held move repeats -----------------------------------------------------------------------

TEST_F(PadTest, AHeldMoveRepeatsAfterTheDelayAtTheDesktopsRateUntilLetGoOf) {
    const int period = PadControl::repeatPeriodMs();
    ASSERT_GT(period, 0);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    clock.advance(PadControl::RepeatDelayMs - 1);
    EXPECT_EQ(presses("right"), 1);
    clock.advance(1);
    EXPECT_EQ(presses("right"), 2);
    clock.advance(3 * period);
    EXPECT_EQ(presses("right"), 5);
    release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    clock.advance(10 * PadControl::RepeatDelayMs);
    EXPECT_EQ(presses("right"), 5);
    EXPECT_EQ(given.back(), "right up");
}

TEST_F(PadTest, OnlyMovesRepeat) {
    press(SDL_CONTROLLER_BUTTON_B);
    press(SDL_CONTROLLER_BUTTON_A);
    press(SDL_CONTROLLER_BUTTON_X);
    press(SDL_CONTROLLER_BUTTON_START);
    clock.advance(10 * PadControl::RepeatDelayMs);
    EXPECT_EQ(given, (Lines{"drop down", "rotate down", "step down", "start/pause down"}));
}

TEST_F(PadTest, TheRepeatFollowsTheLastMovePressed) {
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    clock.advance(PadControl::RepeatDelayMs / 2);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    clock.advance(PadControl::RepeatDelayMs);
    EXPECT_EQ(presses("left"), 1);
    EXPECT_EQ(presses("right"), 2);
}

// ---- Pads coming and going ---------------------------------------------------------------------

TEST_F(PadTest, APadPluggedInDuringAGamePlaysAtOnce) {
    VirtualPad second;
    update();
    EXPECT_EQ(control.gamepads().count(), 2);
    press(SDL_CONTROLLER_BUTTON_B, &second);
    release(SDL_CONTROLLER_BUTTON_B, &second);
    EXPECT_EQ(given, (Lines{"drop down", "drop up"}));
}

// Whether that pauses anything is the session's to decide: a game in play pauses, and nothing
// else changes.
TEST_F(PadTest, APadPulledOutLetsGoOfWhatItHeldAndGivesPause) {
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    given.clear();
    pad->unplug();
    update();
    EXPECT_EQ(control.gamepads().count(), 0);
    EXPECT_EQ(given, (Lines{"left up", "pause down", "pause up"}));
    clock.advance(10 * PadControl::RepeatDelayMs);
    EXPECT_EQ(presses("left"), 0);
}

// ---- Only the window the player plays in hears the pads ----------------------------------------

TEST_F(PadTest, NothingReachesTheGameWhileTheWindowTakesNoInput) {
    windowTakesInput = false;
    for (auto button :
         {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
          SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_BACK})
        click(button);
    tilt(1);
    clock.advance(10 * PadControl::RepeatDelayMs);
    EXPECT_EQ(given, Lines{});
}

TEST_F(PadTest, WhatIsHeldWhenTheWindowGoesIsLetGoOfAndGivesNothingOnItsReturn) {
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    tilt(1);
    windowTakesInput = false;
    control.inputClosed();
    EXPECT_EQ(given, (Lines{"left down", "right down", "left up", "right up"}));
    clock.advance(10 * PadControl::RepeatDelayMs);
    press(SDL_CONTROLLER_BUTTON_B);  // pressed while away, still held on the way back
    windowTakesInput = true;
    update();
    release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    release(SDL_CONTROLLER_BUTTON_B);
    tilt(0);
    clock.advance(10 * PadControl::RepeatDelayMs);
    EXPECT_EQ(given.size(), 4u);
    click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);  // pressed anew
    EXPECT_EQ(given.size(), 6u);
    EXPECT_EQ(presses("left"), 2);
}

TEST_F(PadTest, AHeldMoveStopsWhenABoxOpensOverTheWindow) {
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    windowTakesInput = false;  // no deactivation comes: the box is the game's own
    clock.advance(10 * PadControl::RepeatDelayMs);
    EXPECT_EQ(presses("left"), 1);
    EXPECT_EQ(given.back(), "left up");
}

// ---- The platform side ---------------------------------------------------------------------

int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

TEST(Gamepads, StartNoThreadOfTheirOwn) {
    const int before = threadCount();
    QTemporaryDir noDevices;
    Gamepads pads({noDevices.path(), noDevices.path()}, openSdl);
    ASSERT_TRUE(pads.openDriver());
    VirtualPad pad;
    pads.update();
    EXPECT_EQ(pads.count(), 1);
    EXPECT_EQ(threadCount(), before);
}

// A folder of device nodes and one of what each can do, as the system shows them.
class InputFolders {
public:
    InputPlaces places() const { return {m_devices.path(), m_classes.path()}; }
    // Its capabilities first: the system shows them before the node appears.
    void plug(const QString& node, const QByteArray& keys) {
        const QString folder = m_classes.filePath(node + QStringLiteral("/device/capabilities"));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile capabilities(folder + QStringLiteral("/key"));
        ASSERT_TRUE(capabilities.open(QIODevice::WriteOnly));
        capabilities.write(keys + '\n');
        capabilities.close();
        QFile device(m_devices.filePath(node));
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    }

private:
    QTemporaryDir m_devices, m_classes;
};

// A keyboard's keys, and a pad's: BTN_SOUTH (0x130) and the next few.
constexpr char KeyboardKeys[] = "402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe";
constexpr char PadKeys[] = "7fdb000000000000 0 0 0 0";

TEST(Gamepads, SdlIsOpenedOnlyOnceAPadIsPluggedInAndReadForAMomentAfterEachDeviceChange) {
    ManualClock clock;
    InputFolders input;
    Gamepads pads(input.places(), openSdl);
    int connected = 0;
    pads.onConnected = [&] { ++connected; };
    pads.start();
    input.plug(QStringLiteral("event0"), KeyboardKeys);
    QCoreApplication::processEvents();  // the folder's news is waiting already
    EXPECT_FALSE(pads.driverOpen());

    input.plug(QStringLiteral("event1"), PadKeys);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pads.driverOpen(); }, 2000));
    VirtualPad pad;  // announced a moment after its device appeared
    clock.advance(100);
    EXPECT_EQ(connected, 1);

    clock.advance(2000);
    VirtualPad unheard;  // after the last look, with no device come or gone
    clock.advance(60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(connected, 1);
    input.plug(QStringLiteral("event2"), PadKeys);
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected == 2; }, 2000));
}

TEST(Gamepads, APadAlreadyPluggedInIsOpenedAtTheStart) {
    InputFolders input;
    input.plug(QStringLiteral("event7"), PadKeys);
    Gamepads pads(input.places(), openSdl);
    pads.start();
    EXPECT_TRUE(pads.driverOpen());
}

TEST(Gamepads, WithoutInputDevicesOrWhereSdlCannotStartThereAreNoPads) {
    Gamepads nowhere({QStringLiteral("/nonexistent/input"), QStringLiteral("/nonexistent/sys")},
                     openSdl);
    nowhere.start();
    EXPECT_FALSE(nowhere.driverOpen());
    EXPECT_EQ(nowhere.count(), 0);

    InputFolders input;
    input.plug(QStringLiteral("event0"), PadKeys);
    int opened = 0;
    Gamepads broken(input.places(), [&] {
        ++opened;
        return std::unique_ptr<PadDriver>();
    });
    broken.start();
    broken.update();
    EXPECT_FALSE(broken.openDriver());
    EXPECT_EQ(opened, 1);  // tried once, not at every device change
}

// ---- A whole game ------------------------------------------------------------------------------

// The board control as the well, its pieces in colours that never make a line down a column.
struct Board {
    TFructix board;
    TNextPiece preview;
};
class BoardWell : public Board, public FructixWell {
public:
    BoardWell() : FructixWell(board, preview) {
        board.SetColorIndexSource(colorSequence({0, 1, 2, 3, 4, 5, 6}));
    }
};

// The pads' commands given to a session, as the game gives them.
class WholeGame : public PadTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        store.read();
        alsoTo = [this](GameCommand command, bool down) {
            if (down)
                session.press(command);
            else
                session.release(command);
        };
        PadTest::SetUp();
    }
    const TGameState& game() const { return session.state(); }

    QTemporaryDir folder;
    RecordingDialogs dialogs;
    GameStore store{folder.filePath(QStringLiteral("Tumblor.ini"))};
    BoardWell well;
    RecordingListener listener;
    GameSession session{well, store, listener};
};

TEST_F(WholeGame, APadPlaysAGameFromItsStartToTheNameOfItsPlayer) {
    click(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(game().Playing);
    for (int piece = 0; piece < 100 && game().Playing; ++piece) {
        click(SDL_CONTROLLER_BUTTON_B);  // five points, but not for the last, which rests at once
        session.fallTick();              // the dropped piece lands
        // The name is asked once the tick has returned, as the game's controller asks it.
        if (const std::optional<GameSession::GameEnd> end = session.takeGameEnd())
            session.finishGame(listener.askName(end->rank, end->suggestedName));
    }
    EXPECT_FALSE(game().Playing);
    EXPECT_EQ(listener.only("ask"), Lines{"ask 1 Unknown"});
    EXPECT_EQ(listener.only("message").back(), "message Game Over!");
    EXPECT_EQ(listener.only("table"), Lines{"table 1 Unknown 25"});
}

// ---- The window -------------------------------------------------------------------------------

TEST_F(MainFormTest, TheWindowHearsThePadsOnceItsFirstFrameIsShownAndOnlyWhileActive) {
    startProgram();
    EXPECT_FALSE(GameControllerTestAccess::pads(form->controller()));
    form->show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return GameControllerTestAccess::pads(form->controller()) != nullptr; }));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The module beside the program, as a plugged-in pad would load it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(PADS_MODULE),
                            folder.filePath(QLatin1String(PadDriverModuleFileName))));
    Gamepads& pads = GameControllerTestAccess::pads(form->controller())->gamepads();
    ASSERT_TRUE(pads.openDriver());
    VirtualPad pad;
    const auto click = [&](SDL_GameControllerButton button) {
        pad.set(button, true);
        pads.update();
        pad.set(button, false);
        pads.update();
    };
    click(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(game().Playing);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    click(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(game().Paused);

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    click(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(game().Paused);
}

}  // namespace
