#pragma once

#include <QKeyCombination>
#include <QString>
#include <optional>
#include <span>
#include <variant>

#include "gamecommand.h"
#include "paddriver.h"

// The window's own commands, which the window carries out itself.
enum class WindowCommand {
    Help,
    Quit,
    About,
    Background,
    Keys,
    Larger,
    Smaller,
    FullScreen,
    LeaveFullScreen,
    Minimize,
    OptionsMenu,
};

using Command = std::variant<GameCommand, WindowCommand>;

// A command, what the options menu calls it, what the player reads it called elsewhere, its name
// in the settings file when the player may give it keys of their own, the keys of a fresh game
// that give it (the first of them shown beside its menu item), and the pad buttons that give it
// (a game command's only: the pads play the game, not the window).
// A command without a caption has no menu item of its own.
struct CommandRow {
    Command command;
    const char* caption;
    const char* name;
    const char* setting;
    QKeyCombination keys[2];
    std::optional<PadButton> pads[2];
};

// The one table of commands, in the order the menu and the keys window show them.
std::span<const CommandRow> commandTable();
const CommandRow& commandRow(Command command);

// What the player reads a command called, in a message or the keys window.
QString displayName(Command command);
// A command's name in the settings file; empty for one the player gives no keys of their own.
QString settingName(GameCommand command);

// The command a pad button gives, if any, and its short name as the about window shows it: the
// D-pad's buttons are one "D-pad", the face buttons their letters.
std::optional<GameCommand> commandOfPadButton(PadButton button);
QString padButtonName(PadButton button);
