#pragma once

#include <Qt>
#include <optional>
#include <variant>

#include "gamecommand.h"

// The window's own commands, which never reach the game session.
enum class WindowCommand { Help, Quit };

using Command = std::variant<GameCommand, WindowCommand>;

// A key and the command it gives. Most keys give theirs whatever modifiers are held; a key with
// `modifiers` set gives it only with exactly those held (the keypad's flag aside).
struct KeyBinding {
    int key;  // a VirtualKey
    Command command;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The command a key gives, if any, from the one table of the game's keys (commands.cpp): what
// the help, the about window and the manual page promise. The window size's keys are the size's
// own (windowsize.cpp).
std::optional<Command> commandOfKey(int key, Qt::KeyboardModifiers modifiers);
