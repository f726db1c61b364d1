/*
 * Describes the commands as rows of one table and answers questions about them by searching it.
 * commandRow finds a row by its command and serves displayName and settingName; commandOfPadButton
 * goes the other way, from a pad button to the game command whose row lists it. The texts in the
 * table are only marked for translation and are translated when asked for, so the same table
 * serves any language.
 */
#include "commandtable.h"

#include <QCoreApplication>
#include <iterator>

namespace {

// Start starts a game, and in one pauses or resumes it: a pad has no other button to spare for
// either. Back switches the sound, as the keyboard's F4 does.
const CommandRow Commands[] = {
    {GameCommand::MoveLeft,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Move left"),
     "Left",
     {Qt::Key_Left},
     {PadButton::Left, PadButton::StickLeft}},
    {GameCommand::MoveRight,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Move right"),
     "Right",
     {Qt::Key_Right},
     {PadButton::Right, PadButton::StickRight}},
    {GameCommand::Rotate,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Rotate"),
     "Rotate",
     {Qt::Key_Up},
     {PadButton::Up, PadButton::South}},
    {GameCommand::Drop,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Drop"),
     "Drop",
     {Qt::Key_Down},
     {PadButton::Down, PadButton::East}},
    {GameCommand::StepDown,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Step down"),
     "Step",
     {Qt::Key_Space},
     {PadButton::West}},
    {GameCommand::StartOrReset,
     QT_TRANSLATE_NOOP("Commands", "&New  "),
     QT_TRANSLATE_NOOP("Commands", "Start or reset"),
     "Start",
     {Qt::Key_F2, Qt::Key_Return},
     {}},
    {GameCommand::PauseOrResume,
     QT_TRANSLATE_NOOP("Commands", "Pa&use"),
     QT_TRANSLATE_NOOP("Commands", "Pause or resume"),
     "Pause",
     {Qt::Key_F3, Qt::Key_P},
     {}},
    {GameCommand::ToggleSound,
     QT_TRANSLATE_NOOP("Commands", "&Sound"),
     QT_TRANSLATE_NOOP("Commands", "Sound on or off"),
     "Sound",
     {Qt::Key_F4, Qt::Key_S},
     {PadButton::Back}},
    {WindowCommand::Background,
     QT_TRANSLATE_NOOP("Commands", "&Background..."),
     nullptr,
     nullptr,
     {},
     {}},
    {WindowCommand::Keys, QT_TRANSLATE_NOOP("Commands", "&Keys..."), nullptr, nullptr, {}, {}},
    {WindowCommand::Larger,
     QT_TRANSLATE_NOOP("Commands", "&Larger"),
     QT_TRANSLATE_NOOP("Commands", "Larger window"),
     nullptr,
     {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
     {}},
    {WindowCommand::Smaller,
     QT_TRANSLATE_NOOP("Commands", "&Smaller"),
     QT_TRANSLATE_NOOP("Commands", "Smaller window"),
     nullptr,
     {Qt::CTRL | Qt::Key_Minus},
     {}},
    {WindowCommand::FullScreen,
     QT_TRANSLATE_NOOP("Commands", "&Full Screen"),
     QT_TRANSLATE_NOOP("Commands", "Full screen"),
     nullptr,
     {Qt::Key_F11},
     {}},
    // Escape only ever leaves full screen: a window that does not cover the screen ignores it.
    {WindowCommand::LeaveFullScreen,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Leave full screen"),
     nullptr,
     {Qt::Key_Escape},
     {}},
    {GameCommand::ShowHiScores,
     QT_TRANSLATE_NOOP("Commands", "High-S&core "),
     nullptr,
     nullptr,
     {},
     {}},
    {GameCommand::StartOrPause, nullptr, nullptr, nullptr, {}, {PadButton::Start}},
    // A pad pulled out mid-game gives it.
    {GameCommand::Pause, nullptr, nullptr, nullptr, {}, {}},
    {WindowCommand::About, QT_TRANSLATE_NOOP("Commands", "&About..."), nullptr, nullptr, {}, {}},
    {WindowCommand::Help,
     QT_TRANSLATE_NOOP("Commands", "&Help"),
     QT_TRANSLATE_NOOP("Commands", "Help"),
     nullptr,
     {Qt::Key_F1},
     {}},
    {WindowCommand::Quit,
     QT_TRANSLATE_NOOP("Commands", "E&xit"),
     QT_TRANSLATE_NOOP("Commands", "Quit"),
     nullptr,
     {Qt::CTRL | Qt::Key_Q},
     {}},
    {WindowCommand::Minimize, nullptr, nullptr, nullptr, {}, {}},
    {WindowCommand::OptionsMenu,
     nullptr,
     QT_TRANSLATE_NOOP("Commands", "Options menu"),
     nullptr,
     {Qt::Key_F10, Qt::Key_Menu},
     {}},
};

}  // namespace

// The span refers to a static array, so it and references to its rows stay valid while the program
// runs. The lookups below do not depend on the order of the rows, which can be changed to suit the
// menu.
std::span<const CommandRow> commandTable() {
    return Commands;
}

const CommandRow& commandRow(Command command) {
    // Comparing two variants compares the kind first and then the value, so a game command never
    // matches a window command that happens to have the same number.
    for (const CommandRow& row : Commands)
        if (row.command == command) return row;
    // Every command has its row in the table.
    Q_UNREACHABLE();
}

// Prefers the name to the caption where a row has both: StartOrReset reads "Start or reset" and
// not "New". Otherwise the translated caption is stripped of its menu marks, so that
// "&Background..." gives "Background" and "High-S&core " gives "High-Score". It is meant for rows
// with at least one of the two; Pause, StartOrPause and Minimize have neither.
QString displayName(Command command) {
    const CommandRow& row = commandRow(command);
    if (row.name) return QCoreApplication::translate("Commands", row.name);
    // The commands without a name of their own are called as their menu items are.
    return QCoreApplication::translate("Commands", row.caption)
        .remove(QLatin1Char('&'))
        .remove(QLatin1String("..."))
        .trimmed();
}

QString settingName(GameCommand command) {
    // A row without a setting holds nullptr here, which fromLatin1 turns into an empty string.
    return QString::fromLatin1(commandRow(command).setting);
}

// Looks through both pad slots of each row; an empty slot never equals a button. For example,
// South is found in the second slot of the Rotate row. Should two rows list the same button, the
// first one wins. std::get throws for a window command, so pad buttons may stand only in rows of
// game commands.
std::optional<GameCommand> commandOfPadButton(PadButton button) {
    for (const CommandRow& row : Commands)
        for (const std::optional<PadButton>& pad : row.pads)
            if (pad == button) return std::get<GameCommand>(row.command);
    // The eleven buttons padButtonName knows all stand in some row now, so this is reached for one
    // of them only if it is taken out of the table.
    return std::nullopt;
}

QString padButtonName(PadButton button) {
    // Without a default case, a compiler can warn when a button added to the enum has no name
    // here. Several buttons share one name, so a caller listing the buttons of more than one
    // command can get the same name repeatedly.
    switch (button) {
        case PadButton::Left:
        case PadButton::Right:
        case PadButton::Up:
        case PadButton::Down:
            return QCoreApplication::translate("Commands", "D-pad");
        case PadButton::StickLeft:
        case PadButton::StickRight:
            // Only the stick's sideways directions are named, as in the table, where the stick
            // moves a piece but neither turns nor drops it.
            return QCoreApplication::translate("Commands", "left stick");
        // Where a common pad prints them, whatever other makers print there.
        case PadButton::South:
            return QCoreApplication::translate("Commands", "A");
        case PadButton::East:
            return QCoreApplication::translate("Commands", "B");
        case PadButton::West:
            return QCoreApplication::translate("Commands", "X");
        case PadButton::Start:
            return QCoreApplication::translate("Commands", "Start");
        case PadButton::Back:
            return QCoreApplication::translate("Commands", "Back");
    }
    Q_UNREACHABLE();
}
