/*
 * Makes one action for each row of the command table and passes every trigger on to onTriggered
 * with its command. The key shown in a menu is kept in the action's shortcutText property and
 * joined to the caption behind a tab.
 */
#include "commands.h"

#include <QAction>
#include <QCoreApplication>

CommandActions::CommandActions(QObject* parent) : QObject(parent) {
    for (const CommandRow& row : commandTable()) {
        Entry entry{row.command, new QAction(this)};
        if (row.caption)
            entry.action->setText(QCoreApplication::translate("Commands", row.caption));
        const Command command = row.command;
        connect(entry.action, &QAction::triggered, this, [this, command] {
            if (onTriggered) onTriggered(command);
        });
        m_entries.push_back(entry);
    }
    // Comes after the loop because it walks the finished entries to show the first keys.
    setKeyMap(m_keyMap);
}

QAction* CommandActions::action(Command command) const {
    for (const Entry& entry : m_entries)
        if (entry.command == command) return entry.action;
    Q_UNREACHABLE();
}

void CommandActions::setKeyMap(const KeyMap& keys) {
    m_keyMap = keys;
    for (const Entry& entry : m_entries) {
        const QList<QKeyCombination> shown = keys.keys(entry.command);
        // The bare caption is taken before the key changes and set again after it, so an old key
        // is replaced and not added to.
        const QString caption = menuCaption(entry.action);
        entry.action->setProperty("shortcutText",
                                  shown.isEmpty() ? QString() : KeyMap::keyName(shown.first()));
        if (!caption.isEmpty()) setMenuCaption(entry.action, caption);
    }
}

void setMenuCaption(QAction* item, const QString& caption) {
    const QString key = item->property("shortcutText").toString();
    item->setText(key.isEmpty() ? caption : caption + QLatin1Char('\t') + key);
}

QString menuCaption(const QAction* item) {
    return item->text().section(QLatin1Char('\t'), 0, 0);
}
