#include "optionsmenu.h"

#include <QCoreApplication>
#include <QMenu>
#include <variant>

#include "gamecontroller.h"
#include "windowsize.h"

namespace {

enum class MenuPart { Sizes, Separator };
using MenuLine = std::variant<GameCommand, WindowCommand, Choice, MenuPart>;

constexpr MenuLine OptionsMenu[] = {GameCommand::StartOrReset,
                                    GameCommand::PauseOrResume,
                                    GameCommand::ToggleSound,
                                    Choice::Volume,
                                    Choice::Speed,
                                    WindowCommand::Background,
                                    Choice::TileSet,
                                    WindowCommand::Keys,
                                    MenuPart::Sizes,
                                    WindowCommand::FullScreen,
                                    Choice::Animations,
                                    Choice::Preview,
                                    Choice::Resume,
                                    MenuPart::Separator,
                                    GameCommand::ShowHiScores,
                                    WindowCommand::About,
                                    WindowCommand::Help,
                                    MenuPart::Separator,
                                    WindowCommand::Quit};

void addChoice(QMenu& menu, const GameController& controller, Choice choice) {
    const ChoiceRow& row = choiceRow(choice);
    const QList<QAction*>& items = controller.choiceItems(choice);
    if (row.items == ChoiceItems::Switch) return menu.addActions(items);
    // A choice of one of several: its submenu shows a fresh game's value in bold.
    QMenu* submenu = menu.addMenu(QCoreApplication::translate(ChoicesContext, row.caption));
    submenu->addActions(items);
    submenu->setDefaultAction(
        items.value(valueIndex(choice, QString::fromLatin1(row.defaultValue)).value_or(0)));
}

}  // namespace

WindowSize* fillOptionsMenu(QMenu& menu, const GameController& controller, QWidget& window) {
    WindowSize* size = nullptr;
    for (const MenuLine& line : OptionsMenu) {
        if (const auto* game = std::get_if<GameCommand>(&line))
            menu.addAction(controller.action(*game));
        else if (const auto* command = std::get_if<WindowCommand>(&line))
            menu.addAction(controller.action(*command));
        else if (const auto* choice = std::get_if<Choice>(&line))
            addChoice(menu, controller, *choice);
        else if (std::get<MenuPart>(line) == MenuPart::Sizes)
            size = new WindowSize(&window, &menu, controller.action(WindowCommand::Larger),
                                  controller.action(WindowCommand::Smaller),
                                  controller.action(WindowCommand::FullScreen),
                                  controller.action(WindowCommand::LeaveFullScreen));
        else
            menu.addSeparator();
    }
    return size;
}
