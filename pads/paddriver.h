#pragma once

#include <QObject>
#include <functional>

// The buttons of a game controller, named by where they sit rather than what they are printed
// with: South is A on one maker's pads and a cross on another's. The left stick tipped far enough
// to one side counts as a button of its own.
enum class PadButton {
    Left,
    Right,
    Up,
    Down,
    StickLeft,
    StickRight,
    South,
    East,
    West,
    Start,
    Back,
};

// The game controllers as SDL's game-controller support reads them. It is built as a module of
// its own, beside the program, loaded only once a pad is plugged in: linked into the program, SDL
// and the two dozen libraries it needs (sound, display servers) would be loaded at every start,
// 5 MiB of them resident, for players who never plug one in.
class PadDriver : public QObject {
public:
    // Reads what SDL has seen since the last time, reporting each change.
    virtual void update() = 0;
    virtual int count() const = 0;

    // A button went down or up. A pad pulled out lets go of its buttons first.
    std::function<void(PadButton button, bool down)> onButton;
    std::function<void()> onConnected;
    std::function<void()> onRemoved;
};

// The module's file, in the program's module folder, and the function it exports: it starts
// SDL's controller support and opens the pads plugged in, or gives nothing when SDL cannot start.
inline constexpr char PadDriverModuleFileName[] = "tumblor_pads.so";
inline constexpr char OpenPadDriverSymbol[] = "tumblorOpenPadDriver";
using OpenPadDriverFunction = PadDriver* (*)();
extern "C" PadDriver* tumblorOpenPadDriver();
