#include "keymap.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <utility>

namespace {

// The keypad's Enter is the Return key, as a player expects of it.
QKeyCombination plainKey(QKeyCombination key) {
    return key.key() == Qt::Key_Enter ? QKeyCombination(key.keyboardModifiers(), Qt::Key_Return)
                                      : key;
}

bool isSign(Qt::Key key) {
    return key > Qt::Key_Space && key <= Qt::Key_AsciiTilde &&
           !(key >= Qt::Key_A && key <= Qt::Key_Z) && !(key >= Qt::Key_0 && key <= Qt::Key_9);
}

}  // namespace

KeyMap::KeyMap() {
    for (const CommandRow& row : commandTable())
        m_entries.push_back({row.command, defaultKeys(row.command)});
}

const KeyMap::Entry& KeyMap::entry(Command command) const {
    for (const Entry& entry : m_entries)
        if (entry.command == command) return entry;
    Q_UNREACHABLE();
}

QList<QKeyCombination> KeyMap::keys(Command command) const {
    return entry(command).keys;
}

void KeyMap::setKeys(Command command, const QList<QKeyCombination>& keys) {
    for (Entry& entry : m_entries)
        if (entry.command == command) entry.keys = keys;
}

std::optional<Command> KeyMap::commandOfKey(QKeyCombination pressed) const {
    pressed = plainKey(pressed);
    Qt::KeyboardModifiers held = pressed.keyboardModifiers() & ~Qt::KeypadModifier;
    // Many keyboards reach a sign such as + only with Shift: it does not count there.
    if (isSign(pressed.key())) held &= ~Qt::ShiftModifier;
    // Ctrl+Q quits even when Q alone is a key of the game.
    std::optional<Command> alone;
    for (const Entry& entry : m_entries)
        for (QKeyCombination key : entry.keys) {
            if (key.key() != pressed.key()) continue;
            if (key.keyboardModifiers() == Qt::NoModifier) {
                if (!alone) alone = entry.command;
            } else if (key.keyboardModifiers() == held) {
                return entry.command;
            }
        }
    return alone;
}

std::optional<Command> KeyMap::commandUsing(Qt::Key key, Command except) const {
    for (const Entry& entry : m_entries) {
        if (entry.command == except) continue;
        for (QKeyCombination held : entry.keys)
            if (held.key() == key && held.keyboardModifiers() == Qt::NoModifier)
                return entry.command;
    }
    return std::nullopt;
}

namespace {

// A line of the settings file the game can read: a command's keys as the player chose them.
struct KeyChoice {
    GameCommand command;
    QString line;
    QList<QKeyCombination> keys;
};

// The lines that name a command and keys the game can read; the names of the others go to
// `unread`.
std::vector<KeyChoice> readKeyLines(const std::vector<GameStore::KeyLine>& lines,
                                    QStringList& unread) {
    std::vector<std::pair<GameCommand, QString>> names;
    for (GameCommand candidate : KeyMap::playerKeyCommands())
        names.emplace_back(candidate, settingName(candidate));
    std::vector<KeyChoice> choices;
    for (const GameStore::KeyLine& line : lines) {
        std::optional<GameCommand> command;
        for (const auto& [candidate, name] : names)
            if (line.name.size() == name.size() &&
                line.name.compare(name, Qt::CaseInsensitive) == 0)
                command = candidate;
        // Only a command's line is worth reading its keys: a file may hold thousands of others.
        const std::optional<QList<QKeyCombination>> keys =
            command ? KeyMap::readStoredText(line.keys) : std::nullopt;
        if (command && keys)
            choices.push_back({*command, line.name, *keys});
        else
            unread << line.name;
    }
    return choices;
}

}  // namespace

QStringList KeyMap::applyKeyLines(const std::vector<GameStore::KeyLine>& lines) {
    QStringList unread;
    std::vector<KeyChoice> choices = readKeyLines(lines, unread);
    for (GameCommand command : playerKeyCommands()) setKeys(command, defaultKeys(command));
    // Lines that give one key twice, or a key of another command, are all left unread, and their
    // commands keep their own keys, which may in turn take a key another line wanted: until no
    // line is left that clashes.
    const auto clashes = [this](const KeyChoice& choice) {
        for (QKeyCombination key : choice.keys)
            if (choice.keys.count(key) > 1 || commandUsing(key.key(), choice.command)) return true;
        return false;
    };
    for (;;) {
        for (const KeyChoice& choice : choices) setKeys(choice.command, choice.keys);
        std::vector<KeyChoice> kept, clashing;
        for (const KeyChoice& choice : choices)
            (clashes(choice) ? clashing : kept).push_back(choice);
        if (clashing.empty()) break;
        for (const KeyChoice& choice : clashing) {
            unread << choice.line;
            setKeys(choice.command, defaultKeys(choice.command));
        }
        choices = std::move(kept);
    }
    return unread;
}

QString KeyMap::storedLine(GameCommand command) const {
    const QList<QKeyCombination> keys = this->keys(command);
    return keys == defaultKeys(command) ? QString() : storedText(keys);
}

QList<QKeyCombination> KeyMap::defaultKeys(Command command) {
    QList<QKeyCombination> keys;
    for (QKeyCombination key : commandRow(command).keys)
        if (key.key() != Qt::Key_unknown) keys.append(key);
    return keys;
}

std::vector<GameCommand> KeyMap::playerKeyCommands() {
    std::vector<GameCommand> commands;
    for (const CommandRow& row : commandTable())
        if (row.setting) commands.push_back(std::get<GameCommand>(row.command));
    return commands;
}

bool KeyMap::isPlayerKey(Qt::Key key) {
    switch (key) {
        case Qt::Key_unknown:
        case Qt::Key_Escape:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Enter:  // the keypad's Enter is Return
            return false;
        default:
            return true;
    }
}

QString KeyMap::storedText(const QList<QKeyCombination>& keys) {
    QStringList texts;
    for (QKeyCombination key : keys)
        texts << QKeySequence(key).toString(QKeySequence::PortableText);
    return texts.join(QLatin1Char(' '));
}

std::optional<QList<QKeyCombination>> KeyMap::readStoredText(const QString& text) {
    QList<QKeyCombination> keys;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeySequence sequence = QKeySequence::fromString(word, QKeySequence::PortableText);
        if (sequence.count() != 1) return std::nullopt;
        const QKeyCombination key = sequence[0];
        if (key.keyboardModifiers() != Qt::NoModifier || !isPlayerKey(key.key()))
            return std::nullopt;
        keys.append(key);
    }
    if (keys.isEmpty()) return std::nullopt;
    return keys;
}

QString KeyMap::shownText(const QList<QKeyCombination>& keys) {
    QStringList texts;
    for (QKeyCombination key : keys) texts << keyName(key);
    if (texts.size() < 2) return texts.value(0);
    const QString last = texts.takeLast();
    return QCoreApplication::translate("Commands", "%1 or %2")
        .arg(texts.join(QStringLiteral(", ")), last);
}

QString KeyMap::keyName(QKeyCombination key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}
