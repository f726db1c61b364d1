#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "clock.h"
#include "gamecommand.h"
#include "gamepads.h"

// The game played from a game controller: each pad button gives its command (the command table's
// pad column) as a key would, pressed and let go of, and a held move repeats as a held key does.
// Only the window the player plays in hears the pads: while `takesInput` says no (the window
// inactive or hidden, a box or a menu open) nothing reaches the game, what was held is let go of,
// and a button still held when the window takes input again gives nothing until it is pressed anew.
// A pad pulled out gives Pause, so that a game in play waits for the player to resume when ready.
class PadControl {
public:
    // Where each command goes, pressed (true) and let go of (false).
    using Give = std::function<void(GameCommand command, bool down)>;

    PadControl(Give give, std::function<bool()> takesInput,
               std::unique_ptr<Gamepads> pads = std::make_unique<Gamepads>());

    // Looks for pads from now on; without controller support the game simply has none.
    void start() { m_pads->start(); }
    // The window has stopped taking input: whatever the pads hold is let go of now.
    void inputClosed();

    Gamepads& gamepads() { return *m_pads; }

    // How long a move is held before it repeats: the X server's own default for keys, so that a
    // pad and a keyboard on an untuned desktop move the piece alike. The pace of the repeat is
    // the desktop's, as Qt reports it for keys.
    static constexpr int RepeatDelayMs = 660;
    static int repeatPeriodMs();

private:
    void buttonChanged(PadButton button, bool down);
    void padRemoved();
    void repeat();

    Give m_give;
    std::function<bool()> m_takesInput;
    std::unique_ptr<Gamepads> m_pads;
    std::map<PadButton, GameCommand> m_pressed;  // the buttons whose press reached the game
    std::set<PadButton> m_ignored;               // held, but their press never counted
    std::optional<PadButton> m_repeating;
    std::unique_ptr<Countdown> m_repeat;
};
