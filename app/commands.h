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

class QAction;

// The window's own commands, which never reach the game session.
enum class WindowCommand {
    Help,
    Quit,
    About,
    Background,
    Larger,
    Smaller,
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

    // The command a key gives, if any. Most keys give theirs whatever modifiers are held; a key
    // bound with modifiers gives it only with exactly those held (the keypad's flag aside).
    std::optional<Command> commandOfKey(QKeyCombination key) const;

private:
    struct Entry {
        Command command;
        QAction* action;
        QList<QKeyCombination> keys;
    };
    const Entry& entry(Command command) const;

    std::vector<Entry> m_entries;
};

// A menu item's caption without the key shown beside it, and setting it keeping that key.
QString menuCaption(const QAction* item);
void setMenuCaption(QAction* item, const QString& caption);
