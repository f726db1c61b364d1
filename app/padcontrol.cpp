#include "padcontrol.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// What each pad button does. Start starts a game, and during one pauses or resumes it.
struct PadBinding {
    PadButton button;
    GameCommand command;
};
constexpr PadBinding PadBindings[] = {
    {PadButton::Left, GameCommand::MoveLeft},    {PadButton::StickLeft, GameCommand::MoveLeft},
    {PadButton::Right, GameCommand::MoveRight},  {PadButton::StickRight, GameCommand::MoveRight},
    {PadButton::Up, GameCommand::Rotate},        {PadButton::South, GameCommand::Rotate},
    {PadButton::Down, GameCommand::Drop},        {PadButton::East, GameCommand::Drop},
    {PadButton::West, GameCommand::StepDown},    {PadButton::Start, GameCommand::StartOrPause},
    {PadButton::Back, GameCommand::ToggleSound},
};

std::optional<GameCommand> commandOf(PadButton button) {
    const auto* found = std::find_if(std::begin(PadBindings), std::end(PadBindings),
                                     [button](const PadBinding& b) { return b.button == button; });
    if (found == std::end(PadBindings)) return std::nullopt;
    return found->command;
}

bool repeats(GameCommand command) {
    return command == GameCommand::MoveLeft || command == GameCommand::MoveRight;
}

}  // namespace

PadControl::PadControl(GameSession& session, std::function<bool()> takesInput,
                       std::unique_ptr<Gamepads> pads)
    : m_session(session),
      m_takesInput(std::move(takesInput)),
      m_pads(std::move(pads)),
      m_repeat(currentClock().newCountdown(CountdownKind::Single, [this] { repeat(); })) {
    m_pads->onButton = [this](PadButton button, bool down) { buttonChanged(button, down); };
    m_pads->onRemoved = [this] { padRemoved(); };
}

int PadControl::repeatPeriodMs() {
    const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    return rate > 0 ? std::max(1, 1000 / rate) : 0;
}

void PadControl::buttonChanged(PadButton button, bool down) {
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
            m_session.release(command);
        return;
    }
    if (!m_takesInput()) {
        m_ignored.insert(button);
        return;
    }
    const std::optional<GameCommand> command = commandOf(button);
    if (!command) return;
    m_pressed[button] = *command;
    if (repeats(*command) && repeatPeriodMs() > 0) {
        m_repeating = button;
        m_repeat->start(RepeatDelayMs);
    }
    m_session.press(*command);
}

void PadControl::repeat() {
    if (!m_repeating) return;
    if (!m_takesInput()) {
        inputClosed();
        return;
    }
    m_repeat->start(repeatPeriodMs());
    m_session.press(m_pressed.at(*m_repeating));
}

void PadControl::inputClosed() {
    m_repeating.reset();
    m_repeat->stop();
    std::set<GameCommand> released;
    for (const auto& [button, command] : std::exchange(m_pressed, {})) {
        m_ignored.insert(button);
        released.insert(command);
    }
    for (GameCommand command : released) m_session.release(command);
}

void PadControl::padRemoved() {
    m_session.perform(GameCommand::Pause);
}
