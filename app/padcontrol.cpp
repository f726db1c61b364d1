/*
 * Turns pad button events into game commands. Each event enters through buttonChanged, which files
 * a held button either as pressed, with the command it gave, or as ignored until let go of. A
 * one-shot countdown, armed again by repeat, gives a held move anew. Closing the input moves the
 * pressed buttons over to the ignored ones.
 */
#include "padcontrol.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>
#include <utility>

#include "commandtable.h"

namespace {

bool repeats(GameCommand command) {
    return command == GameCommand::MoveLeft || command == GameCommand::MoveRight;
}

}  // namespace

PadControl::PadControl(Give give, std::function<bool()> takesInput, std::unique_ptr<Gamepads> pads)
    : m_give(std::move(give)),
      m_takesInput(std::move(takesInput)),
      m_pads(std::move(pads)),
      m_repeat(currentClock().newCountdown(CountdownKind::Single, [this] { repeat(); })) {
    m_pads->onButton = [this](PadButton button, bool down) { buttonChanged(button, down); };
    m_pads->onRemoved = [this] { padRemoved(); };
}

int PadControl::repeatPeriodMs() {
    const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    // A rate of 30 per second gives 33 ms; 0 means that held moves do not repeat.
    return rate > 0 ? std::max(1, 1000 / rate) : 0;
}

void PadControl::buttonChanged(PadButton button, bool down) {
    // Input may have closed without a call to inputClosed; settling that first makes a release
    // below find its button ignored.
    if (!m_takesInput()) inputClosed();
    if (!down) {
        if (m_ignored.erase(button)) return;
        const auto found = m_pressed.find(button);
        if (found == m_pressed.end()) return;
        const GameCommand command = found->second;
        m_pressed.erase(found);
        if (m_repeating == button) {
            m_repeating.reset();
            m_repeat->stop();
        }
        // The D-pad and the stick may hold the same move: it ends with the last of them.
        if (std::none_of(m_pressed.begin(), m_pressed.end(),
                         [command](const auto& held) { return held.second == command; }))
            m_give(command, false);
        return;
    }
    if (!m_takesInput()) {
        m_ignored.insert(button);
        return;
    }
    const std::optional<GameCommand> command = commandOfPadButton(button);
    if (!command) return;
    m_pressed[button] = *command;
    if (repeats(*command) && repeatPeriodMs() > 0) {
        // The latest move held takes over the repeat.
        m_repeating = button;
        m_repeat->start(RepeatDelayMs);
    }
    m_give(*command, true);
}

void PadControl::repeat() {
    if (!m_repeating) return;
    if (!m_takesInput()) {
        inputClosed();
        return;
    }
    // Armed before giving the command, so that a command that closes the input can still stop it.
    m_repeat->start(repeatPeriodMs());
    m_give(m_pressed.at(*m_repeating), true);
}

void PadControl::inputClosed() {
    m_repeating.reset();
    m_repeat->stop();
    std::set<GameCommand> released;
    // Emptied before any release goes out; the set releases a command held by two buttons once.
    for (const auto& [button, command] : std::exchange(m_pressed, {})) {
        m_ignored.insert(button);
        released.insert(command);
    }
    for (GameCommand command : released) m_give(command, false);
}

void PadControl::padRemoved() {
    m_give(GameCommand::Pause, true);
    m_give(GameCommand::Pause, false);
}
