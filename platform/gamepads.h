#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "clock.h"

class QSocketNotifier;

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

// The game controllers plugged in, through SDL's game-controller support: a pad connected before
// or during the game is opened at once, and every change of a button is reported.
//
// Nothing here runs unless a pad is used: SDL is asked to start no thread of its own and is
// never polled. The folder of input devices is watched for pads coming and going, and each open
// pad's device is watched for input; only then is SDL asked what happened. A pad that gives no
// device to watch (SDL's virtual ones) is read when update() is called.
class Gamepads : public QObject {
public:
    explicit Gamepads(QObject* parent = nullptr);
    ~Gamepads() override;

    // Starts SDL's controller support and opens the pads already plugged in. Without it (SDL
    // cannot start, or the machine has no input devices) there are simply no pads: false.
    bool start();
    // Reads what SDL has seen since the last time, reporting each change.
    void update();
    int count() const { return int(m_pads.size()); }

    // A button went down or up. A pad pulled out lets go of its buttons first.
    std::function<void(PadButton button, bool down)> onButton;
    std::function<void()> onConnected;
    std::function<void()> onRemoved;

private:
    struct Pad;
    void opened(int deviceIndex);
    void removed(int instance);
    void change(int instance, PadButton button, bool down);
    void stickMoved(int instance, int value);
    void watchDevices();
    void recheckSoon();
    void recheck();
    void readPad(int instance);

    bool m_started = false;
    std::map<int, std::unique_ptr<Pad>> m_pads;  // by SDL's instance id
    int m_devicesWatch = -1;                     // inotify on the input devices' folder
    QSocketNotifier* m_devicesNotifier = nullptr;
    std::unique_ptr<Countdown> m_recheck;
    int m_rechecksDone = 0;
};
