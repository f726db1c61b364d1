#include "commands.h"

#include "virtualkeys.h"

namespace {

constexpr KeyBinding KeyBindings[] = {
    {VK_LEFT, GameCommand::MoveLeft},
    {VK_RIGHT, GameCommand::MoveRight},
    {VK_UP, GameCommand::Rotate},
    {VK_DOWN, GameCommand::Drop},
    {VK_SPACE, GameCommand::StepDown},
    {VK_F2, GameCommand::StartOrReset},
    {VK_RETURN, GameCommand::StartOrReset},
    {VK_F3, GameCommand::PauseOrResume},
    {VK_P, GameCommand::PauseOrResume},
    {VK_F4, GameCommand::ToggleSound},
    {VK_S, GameCommand::ToggleSound},
    {VK_F1, WindowCommand::Help},
    {VK_Q, WindowCommand::Quit, Qt::ControlModifier},
};

}  // namespace

std::optional<Command> commandOfKey(int key, Qt::KeyboardModifiers modifiers) {
    for (const KeyBinding& binding : KeyBindings) {
        if (binding.key != key) continue;
        if (binding.modifiers != Qt::NoModifier &&
            (modifiers & ~Qt::KeypadModifier) != binding.modifiers)
            continue;
        return binding.command;
    }
    return std::nullopt;
}
