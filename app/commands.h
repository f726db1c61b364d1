#pragma once

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "gamecommand.h"
#include "gamestore.h"

class QAction;

// The window's own commands, which never reach the game session.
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
    Animations,
    Preview
};

using Command = std::variant<GameCommand, WindowCommand>;

// One action for each command the player can give, made here from the one table of commands
// (commands.cpp) with its menu caption and its keys: what the help, the about window and the
// manual page promise. The picture buttons, the menu and the keys all come to these actions.
//
// The keys are kept beside the actions rather than as Qt shortcuts: a shortcut fires on the press
// alone, while a held move key shows its button held down until it is let go of; and the letters
// among the keys would take the open menu's own letters away from it.
class CommandActions : public QObject {
public:
    explicit CommandActions(QObject* parent);

    QAction* action(Command command) const;
    // Called with the command of every action triggered: by its menu item, its button or its key.
    std::function<void(Command)> onTriggered;

    // The command a key gives, if any. A key bound with modifiers gives its command with exactly
    // those held (the keypad's flag aside); a key bound alone gives its own whatever else is held.
    std::optional<Command> commandOfKey(QKeyCombination key) const;

    // The keys in force, and those of a fresh game.
    QList<QKeyCombination> keys(Command command) const;
    static QList<QKeyCombination> defaultKeys(Command command);
    // The game's commands the player may give keys of their own, in the order the player is
    // shown them, and each one's name in the settings file.
    static std::vector<GameCommand> playerKeyCommands();
    static QString settingName(GameCommand command);
    // What the player reads a command called, in a message or the keys window.
    static QString displayName(Command command);

    // Gives a command other keys; its menu item shows the first.
    void setKeys(Command command, const QList<QKeyCombination>& keys);
    // The other command one of whose keys `key` (a key alone) is, if any.
    std::optional<Command> commandUsing(Qt::Key key, Command except) const;
    // Applies the keys the settings file keeps. A line that cannot be read (an unknown command or
    // key, no keys, a key held by another command) leaves its command its keys of a fresh game;
    // the names of those lines are returned.
    QStringList applyKeyLines(const std::vector<GameStore::KeyLine>& lines);

    // A key the player may choose: a key of its own, not a modifier, and not Escape, which
    // leaves a choice.
    static bool isPlayerKey(Qt::Key key);
    // Keys as the settings file keeps them ("Down S"), and back; nothing when a key cannot be
    // read or is no player key.
    static QString storedText(const QList<QKeyCombination>& keys);
    static std::optional<QList<QKeyCombination>> readStoredText(const QString& text);
    // Keys as the player reads them, in Qt's names for them in the player's language: "F2 or
    // Return", and in German "Strg+Q".
    static QString shownText(const QList<QKeyCombination>& keys);
    static QString keyName(QKeyCombination key);

private:
    struct Entry {
        Command command;
        QAction* action;
        QList<QKeyCombination> keys;
    };
    const Entry& entry(Command command) const;
    Entry& entry(Command command);

    std::vector<Entry> m_entries;
};

// A menu item's caption without the key shown beside it, and setting it keeping that key.
QString menuCaption(const QAction* item);
void setMenuCaption(QAction* item, const QString& caption);
