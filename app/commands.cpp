#include "commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <iterator>

namespace {

// A command, what the options menu calls it and the keys that give it, the first of them shown
// beside its menu item. A command without a caption has no menu item of its own.
struct CommandRow {
    Command command;
    const char* caption;
    QKeyCombination keys[2];
};

const CommandRow Commands[] = {
    {GameCommand::StartOrReset,
     QT_TRANSLATE_NOOP("Commands", "&New  "),
     {Qt::Key_F2, Qt::Key_Return}},
    {GameCommand::PauseOrResume, QT_TRANSLATE_NOOP("Commands", "Pa&use"), {Qt::Key_F3, Qt::Key_P}},
    {GameCommand::ToggleSound, QT_TRANSLATE_NOOP("Commands", "&Sound"), {Qt::Key_F4, Qt::Key_S}},
    {GameCommand::MoveLeft, nullptr, {Qt::Key_Left}},
    {GameCommand::MoveRight, nullptr, {Qt::Key_Right}},
    {GameCommand::Rotate, nullptr, {Qt::Key_Up}},
    {GameCommand::Drop, nullptr, {Qt::Key_Down}},
    {GameCommand::StepDown, nullptr, {Qt::Key_Space}},
    {WindowCommand::Background, QT_TRANSLATE_NOOP("Commands", "&Background..."), {}},
    {WindowCommand::Larger,
     QT_TRANSLATE_NOOP("Commands", "&Larger"),
     {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}},
    {WindowCommand::Smaller, QT_TRANSLATE_NOOP("Commands", "&Smaller"), {Qt::CTRL | Qt::Key_Minus}},
    {WindowCommand::Animations, QT_TRANSLATE_NOOP("Commands", "Ani&mations"), {}},
    {WindowCommand::Preview, QT_TRANSLATE_NOOP("Commands", "Show next &piece"), {}},
    {GameCommand::ShowHiScores, QT_TRANSLATE_NOOP("Commands", "High-S&core "), {}},
    {WindowCommand::About, QT_TRANSLATE_NOOP("Commands", "&About..."), {}},
    {WindowCommand::Help, QT_TRANSLATE_NOOP("Commands", "&Help"), {Qt::Key_F1}},
    {WindowCommand::Quit, QT_TRANSLATE_NOOP("Commands", "E&xit"), {Qt::CTRL | Qt::Key_Q}},
    {WindowCommand::Minimize, nullptr, {}},
    {WindowCommand::OptionsMenu, nullptr, {Qt::Key_F10, Qt::Key_Menu}},
};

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
        for (QKeyCombination key : row.keys)
            if (key.key() != Qt::Key_unknown) entry.keys.append(key);
        entry.action->setProperty(
            "shortcutText",
            entry.keys.isEmpty()
                ? QString()
                : QKeySequence(entry.keys.first()).toString(QKeySequence::NativeText));
        if (row.caption)
            setMenuCaption(entry.action, QCoreApplication::translate("Commands", row.caption));
        const Command command = row.command;
        connect(entry.action, &QAction::triggered, this, [this, command] {
            if (onTriggered) onTriggered(command);
        });
        m_entries.push_back(std::move(entry));
    }
}

const CommandActions::Entry& CommandActions::entry(Command command) const {
    for (const Entry& entry : m_entries)
        if (entry.command == command) return entry;
    // Every command has its row in the table.
    Q_UNREACHABLE();
}

QAction* CommandActions::action(Command command) const {
    return entry(command).action;
}

std::optional<Command> CommandActions::commandOfKey(QKeyCombination pressed) const {
    pressed = plainKey(pressed);
    Qt::KeyboardModifiers held = pressed.keyboardModifiers() & ~Qt::KeypadModifier;
    // Many keyboards reach a sign such as + only with Shift: it does not count there.
    if (isSign(pressed.key())) held &= ~Qt::ShiftModifier;
    for (const Entry& entry : m_entries)
        for (QKeyCombination key : entry.keys) {
            if (key.key() != pressed.key()) continue;
            if (key.keyboardModifiers() != Qt::NoModifier && key.keyboardModifiers() != held)
                continue;
            return entry.command;
        }
    return std::nullopt;
}

void setMenuCaption(QAction* item, const QString& caption) {
    const QString key = item->property("shortcutText").toString();
    item->setText(key.isEmpty() ? caption : caption + QLatin1Char('\t') + key);
}

QString menuCaption(const QAction* item) {
    return item->text().section(QLatin1Char('\t'), 0, 0);
}
