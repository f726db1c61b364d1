#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "commandtable.h"
#include "gamestore.h"

// Which key gives which command: the keys of a fresh game, changed by the player's own. A value
// that the window, the keys window and the settings file pass about and compare.
class KeyMap {
public:
    // The keys of a fresh game.
    KeyMap();

    QList<QKeyCombination> keys(Command command) const;
    void setKeys(Command command, const QList<QKeyCombination>& keys);

    // The command a key gives, if any. A key bound with modifiers gives its command with exactly
    // those held (the keypad's flag aside); a key bound alone gives its own whatever else is held.
    std::optional<Command> commandOfKey(QKeyCombination key) const;
    // The other command one of whose keys `key` (a key alone) is, if any.
    std::optional<Command> commandUsing(Qt::Key key, Command except) const;

    // Applies the keys the settings file keeps. A line that cannot be read (an unknown command or
    // key, no keys, a key held by another command) leaves its command its keys of a fresh game;
    // the names of those lines are returned.
    QStringList applyKeyLines(const std::vector<GameStore::KeyLine>& lines);
    // A command's keys as the settings file keeps them, or nothing when they are those of a fresh
    // game: the file needs no line then.
    QString storedLine(GameCommand command) const;

    bool operator==(const KeyMap&) const = default;

    static QList<QKeyCombination> defaultKeys(Command command);
    // The game's commands the player may give keys of their own, in the order the player is
    // shown them.
    static std::vector<GameCommand> playerKeyCommands();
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
        QList<QKeyCombination> keys;
        bool operator==(const Entry&) const = default;
    };
    const Entry& entry(Command command) const;

    std::vector<Entry> m_entries;  // in the table's order
};
