#pragma once

#include <QString>
#include <optional>
#include <span>

// The player's choices of how the game plays, looks and sounds, kept between games.
enum class Choice {
    Speed,
    Volume,
    TileSet,
    Size,
    FullScreen,
    Animations,
    Preview,
    Resume,
    Background,
    Keys
};

// How the options menu offers a choice: one of its values ticked in a submenu of its own, an item
// checked while it is on, or by a window command's item (a window of its own, or the size
// submenu, which offers only the sizes the screen holds).
enum class ChoiceItems { OneOf, Switch, ByCommand };

struct ChoiceValue {
    const char* stored;   // as the settings file keeps it
    const char* caption;  // its menu item's; nullptr: the row's valueCaption, given the value
};

// One choice: its name in the settings file (a key under [Options]; for the keys, a section of
// their own), the values it may take (none listed: the text the window reads, any other text
// being its default), the value of a fresh game, and its menu caption.
struct ChoiceRow {
    Choice choice;
    const char* setting;
    std::span<const ChoiceValue> values;
    const char* defaultValue;
    ChoiceItems items;
    const char* caption;  // the submenu's or the switch's; nullptr for ChoiceItems::ByCommand
    const char* valueCaption = nullptr;
};

// The table, in the order the options menu shows its choices' submenus.
std::span<const ChoiceRow> choiceRows();
const ChoiceRow& choiceRow(Choice choice);

// A value's place among the row's values; none for a value the row does not list.
std::optional<int> valueIndex(Choice choice, const QString& stored);
// What the player reads a value called, in their language.
QString valueCaption(const ChoiceRow& row, int index);
// The text a switch stores.
QString switchText(bool on);

// The translations' context of the choices' captions.
inline constexpr const char* ChoicesContext = "Choices";
