#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "commandtable.h"
#include "keymap.h"

class QAction;

// One action for each command the player can give, made here from the one table of commands
// (commandtable.cpp) with its menu caption, and the keys in force: what the help, the about
// window and the manual page promise. The picture buttons, the menu and the keys all come to
// these actions.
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

    const KeyMap& keyMap() const { return m_keyMap; }
    // Each menu item shows the first of its command's keys beside its caption.
    void setKeyMap(const KeyMap& keys);

private:
    struct Entry {
        Command command;
        QAction* action;
    };

    std::vector<Entry> m_entries;
    KeyMap m_keyMap;
};

// A menu item's caption without the key shown beside it, and setting it keeping that key.
QString menuCaption(const QAction* item);
void setMenuCaption(QAction* item, const QString& caption);
