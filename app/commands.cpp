#include "commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <iterator>
#include <utility>

namespace {

// A command, what the options menu calls it, what the player reads it called elsewhere, its name
// in the settings file when the player may give it keys of their own, and the keys that give it,
// the first of them shown beside its menu item. A command without a caption has no menu item of
// its own.
struct CommandRow {
    Command command;
    const char* caption;
    const char* name;
    const char* setting;
    QKeyCombination keys[2];
};

const CommandRow Commands[] = {
    {GameCommand::MoveLeft,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Move left"),
     "Left",
     {Qt::Key_Left}},
    {GameCommand::MoveRight,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Move right"),
     "Right",
     {Qt::Key_Right}},
    {GameCommand::Rotate, nullptr, QT_TRANSLATE_NOOP("Commands", "Rotate"), "Rotate", {Qt::Key_Up}},
    {GameCommand::Drop, nullptr, QT_TRANSLATE_NOOP("Commands", "Drop"), "Drop", {Qt::Key_Down}},
    {GameCommand::StepDown,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Step down"),
     "Step",
     {Qt::Key_Space}},
    {GameCommand::StartOrReset,
     QT_TRANSLATE_NOOP("Commands", "&New  "),
     QT_TRANSLATE_NOOP("Commands", "Start or reset"),
     "Start",
     {Qt::Key_F2, Qt::Key_Return}},
    {GameCommand::PauseOrResume,
     QT_TRANSLATE_NOOP("Commands", "Pa&use"),
     QT_TRANSLATE_NOOP("Commands", "Pause or resume"),
     "Pause",
     {Qt::Key_F3, Qt::Key_P}},
    {GameCommand::ToggleSound,
     QT_TRANSLATE_NOOP("Commands", "&Sound"),
     QT_TRANSLATE_NOOP("Commands", "Sound on or off"),
     "Sound",
     {Qt::Key_F4, Qt::Key_S}},
    {WindowCommand::Background,
     QT_TRANSLATE_NOOP("Commands", "&Background..."),
     nullptr,
     nullptr,
     {}},
    {WindowCommand::Keys, QT_TRANSLATE_NOOP("Commands", "&Keys..."), nullptr, nullptr, {}},
    {WindowCommand::Larger,
     QT_TRANSLATE_NOOP("Commands", "&Larger"),
     QT_TRANSLATE_NOOP("Commands", "Larger window"),
     nullptr,
     {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}},
    {WindowCommand::Smaller,
     QT_TRANSLATE_NOOP("Commands", "&Smaller"),
     QT_TRANSLATE_NOOP("Commands", "Smaller window"),
     nullptr,
     {Qt::CTRL | Qt::Key_Minus}},
    {WindowCommand::FullScreen,
     QT_TRANSLATE_NOOP("Commands", "&Full Screen"),
     QT_TRANSLATE_NOOP("Commands", "Full screen"),
     nullptr,
     {Qt::Key_F11}},
    // Escape only ever leaves full screen: a window that does not cover the screen ignores it.
    {WindowCommand::LeaveFullScreen,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Leave full screen"),
     nullptr,
     {Qt::Key_Escape}},
    {GameCommand::ShowHiScores,
     QT_TRANSLATE_NOOP("Commands", "High-S&core "),
     nullptr,
     nullptr,
     {}},
    {GameCommand::StartOrPause, nullptr, nullptr, nullptr, {}},
    {GameCommand::Pause, nullptr, nullptr, nullptr, {}},
    {WindowCommand::About, QT_TRANSLATE_NOOP("Commands", "&About..."), nullptr, nullptr, {}},
    {WindowCommand::Help,
     QT_TRANSLATE_NOOP("Commands", "&Help"),
     QT_TRANSLATE_NOOP("Commands", "Help"),
     nullptr,
     {Qt::Key_F1}},
    {WindowCommand::Quit,
     QT_TRANSLATE_NOOP("Commands", "E&xit"),
     QT_TRANSLATE_NOOP("Commands", "Quit"),
     nullptr,
     {Qt::CTRL | Qt::Key_Q}},
    {WindowCommand::Minimize, nullptr, nullptr, nullptr, {}},
    {WindowCommand::OptionsMenu,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Options menu"),
     nullptr,
     {Qt::Key_F10, Qt::Key_Menu}},
    {WindowCommand::Animations, QT_TRANSLATE_NOOP("Commands", "Ani&mations"), nullptr, nullptr, {}},
    {WindowCommand::Preview,
     QT_TRANSLATE_NOOP("Commands", "Show next &piece"),
     nullptr,
     nullptr,
     {}},
};

const CommandRow& rowOf(Command command) {
    for (const CommandRow& row : Commands)
        if (row.command == command) return row;
    // Every command has its row in the table.
    Q_UNREACHABLE();
}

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

CommandActions::CommandActions(QObject* parent) : QObject(parent) {
    for (const CommandRow& row : Commands) {
        Entry entry{row.command, new QAction(this), {}};
        if (row.caption)
            entry.action->setText(QCoreApplication::translate("Commands", row.caption));
        const Command command = row.command;
        connect(entry.action, &QAction::triggered, this, [this, command] {
            if (onTriggered) onTriggered(command);
        });
        m_entries.push_back(std::move(entry));
        setKeys(command, defaultKeys(command));
    }
}

const CommandActions::Entry& CommandActions::entry(Command command) const {
    for (const Entry& entry : m_entries)
        if (entry.command == command) return entry;
    Q_UNREACHABLE();
}

CommandActions::Entry& CommandActions::entry(Command command) {
    return const_cast<Entry&>(std::as_const(*this).entry(command));
}

QAction* CommandActions::action(Command command) const {
    return entry(command).action;
}

std::optional<Command> CommandActions::commandOfKey(QKeyCombination pressed) const {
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

QList<QKeyCombination> CommandActions::keys(Command command) const {
    return entry(command).keys;
}

QList<QKeyCombination> CommandActions::defaultKeys(Command command) {
    QList<QKeyCombination> keys;
    for (QKeyCombination key : rowOf(command).keys)
        if (key.key() != Qt::Key_unknown) keys.append(key);
    return keys;
}

std::vector<GameCommand> CommandActions::playerKeyCommands() {
    std::vector<GameCommand> commands;
    for (const CommandRow& row : Commands)
        if (row.setting) commands.push_back(std::get<GameCommand>(row.command));
    return commands;
}

QString CommandActions::settingName(GameCommand command) {
    return QString::fromLatin1(rowOf(command).setting);
}

QString CommandActions::displayName(Command command) {
    const CommandRow& row = rowOf(command);
    if (row.name) return QCoreApplication::translate("Commands", row.name);
    // The commands without a name of their own are called as their menu items are.
    return QCoreApplication::translate("Commands", row.caption)
        .remove(QLatin1Char('&'))
        .remove(QLatin1String("..."))
        .trimmed();
}

void CommandActions::setKeys(Command command, const QList<QKeyCombination>& keys) {
    Entry& entry = this->entry(command);
    entry.keys = keys;
    const QString caption = menuCaption(entry.action);
    entry.action->setProperty("shortcutText", keys.isEmpty() ? QString() : keyName(keys.first()));
    if (!caption.isEmpty()) setMenuCaption(entry.action, caption);
}

std::optional<Command> CommandActions::commandUsing(Qt::Key key, Command except) const {
    for (const Entry& entry : m_entries) {
        if (entry.command == except) continue;
        for (QKeyCombination held : entry.keys)
            if (held.key() == key && held.keyboardModifiers() == Qt::NoModifier)
                return entry.command;
    }
    return std::nullopt;
}

QStringList CommandActions::applyKeyLines(const std::vector<GameStore::KeyLine>& lines) {
    struct Choice {
        GameCommand command;
        QString line;
        QList<QKeyCombination> keys;
    };
    QStringList unread;
    std::vector<Choice> choices;
    std::vector<std::pair<GameCommand, QString>> names;
    for (GameCommand candidate : playerKeyCommands())
        names.emplace_back(candidate, settingName(candidate));
    for (const GameStore::KeyLine& line : lines) {
        std::optional<GameCommand> command;
        for (const auto& [candidate, name] : names)
            if (line.name.size() == name.size() &&
                line.name.compare(name, Qt::CaseInsensitive) == 0)
                command = candidate;
        // Only a command's line is worth reading its keys: a file may hold thousands of others.
        const std::optional<QList<QKeyCombination>> keys =
            command ? readStoredText(line.keys) : std::nullopt;
        if (command && keys)
            choices.push_back({*command, line.name, *keys});
        else
            unread << line.name;
    }
    for (GameCommand command : playerKeyCommands()) setKeys(command, defaultKeys(command));
    // Lines that give one key twice, or a key of another command, are all left unread, and their
    // commands keep their own keys, which may in turn take a key another line wanted: until no
    // line is left that clashes.
    for (;;) {
        for (const Choice& choice : choices) setKeys(choice.command, choice.keys);
        const auto clashes = [this](const Choice& choice) {
            for (QKeyCombination key : choice.keys)
                if (choice.keys.count(key) > 1 || commandUsing(key.key(), choice.command))
                    return true;
            return false;
        };
        std::vector<Choice> kept, clashing;
        for (const Choice& choice : choices) (clashes(choice) ? clashing : kept).push_back(choice);
        if (clashing.empty()) break;
        for (const Choice& choice : clashing) {
            unread << choice.line;
            setKeys(choice.command, defaultKeys(choice.command));
        }
        choices = std::move(kept);
    }
    return unread;
}

bool CommandActions::isPlayerKey(Qt::Key key) {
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

QString CommandActions::storedText(const QList<QKeyCombination>& keys) {
    QStringList texts;
    for (QKeyCombination key : keys)
        texts << QKeySequence(key).toString(QKeySequence::PortableText);
    return texts.join(QLatin1Char(' '));
}

std::optional<QList<QKeyCombination>> CommandActions::readStoredText(const QString& text) {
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

QString CommandActions::shownText(const QList<QKeyCombination>& keys) {
    QStringList texts;
    for (QKeyCombination key : keys) texts << keyName(key);
    if (texts.size() < 2) return texts.value(0);
    const QString last = texts.takeLast();
    return QCoreApplication::translate("Commands", "%1 or %2")
        .arg(texts.join(QStringLiteral(", ")), last);
}

QString CommandActions::keyName(QKeyCombination key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

void setMenuCaption(QAction* item, const QString& caption) {
    const QString key = item->property("shortcutText").toString();
    item->setText(key.isEmpty() ? caption : caption + QLatin1Char('\t') + key);
}

QString menuCaption(const QAction* item) {
    return item->text().section(QLatin1Char('\t'), 0, 0);
}
