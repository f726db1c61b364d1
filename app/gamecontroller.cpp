#include "gamecontroller.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>

#include "gamesession.h"
#include "gamestore.h"
#include "gameview.h"
#include "guard.h"
#include "padcontrol.h"
#include "program.h"
#include "settingslocation.h"

GameController::GameController(GameWell& well, GameView& view, QObject* parent)
    : QObject(parent),
      m_view(view),
      m_store(std::make_unique<GameStore>()),
      m_session(std::make_unique<GameSession>(well, *m_store, view)),
      m_actions(new CommandActions(this)) {
    m_actions->onTriggered = [this](Command command) {
        reportingErrors([&] {
            if (const auto* game = std::get_if<GameCommand>(&command))
                toSession([&] { m_session->perform(*game); });
            else
                m_view.runWindowCommand(std::get<WindowCommand>(command));
        });
    };
    action(GameCommand::PauseOrResume)->setEnabled(false);
    action(GameCommand::ToggleSound)->setCheckable(true);
    makeChoiceItems();
}

GameController::~GameController() = default;

const QString& GameController::settingsPath() const {
    return m_store->path();
}

// A menu item for each value of a choice of one of several, ticked while it is the player's
// choice, and one for a switch, checked while it is on.
void GameController::makeChoiceItems() {
    for (const ChoiceRow& row : choiceRows()) {
        QList<QAction*>& items = m_choiceItems[row.choice];
        const Choice choice = row.choice;
        if (row.items == ChoiceItems::OneOf) {
            auto* group = new QActionGroup(this);
            for (int index = 0; index < int(row.values.size()); ++index) {
                auto* item = new QAction(valueCaption(row, index), group);
                item->setCheckable(true);
                const QString value = QString::fromLatin1(row.values[size_t(index)].stored);
                connect(item, &QAction::triggered, this,
                        [this, choice, value] { guarded([&] { choose(choice, value); }); });
                items << item;
            }
        } else if (row.items == ChoiceItems::Switch) {
            auto* item =
                new QAction(QCoreApplication::translate(ChoicesContext, row.caption), this);
            item->setCheckable(true);
            connect(item, &QAction::triggered, this,
                    [this, choice](bool on) { guarded([&] { choose(choice, switchText(on)); }); });
            items << item;
        }
    }
}

void GameController::start() {
    m_starting = true;
    const QString exeDir = GetExeDir(ProgramFilePath());
    const QString dataDir = ProgramDataDir();
    m_picturesFolder = dataDir + QLatin1String(PicturesFolder);
    // Data kept apart from the program is an install for everyone.
    m_store->setPath(SettingsFilePath(exeDir, QStringLiteral("Tumblor.ini"),
                                      QStringLiteral("tumblor"),
                                      QDir::cleanPath(dataDir) != QDir::cleanPath(exeDir)));
    reportingErrors([this] { m_store->read(); });
    // A keys line the game cannot read stays in the file as the player wrote it.
    KeyMap keys = m_actions->keyMap();
    keys.applyKeyLines(m_store->keyLines());
    m_actions->setKeyMap(keys);
    keysChanged();
    for (const ChoiceRow& row : choiceRows())
        if (row.choice != Choice::Keys) reportingErrors([&] { apply(row.choice); });
    m_starting = false;
    // A damaged value is the choice of a fresh game, and is written back so.
    save();
    m_session->showIdle();
}

void GameController::startPads() {
    m_pads = std::make_unique<PadControl>(
        [this](GameCommand command, bool pressed) { give(command, pressed); },
        [this] { return m_view.takesInput(); });
    m_pads->start();
}

void GameController::choose(Choice choice, const QString& value) {
    m_store->setChoice(choice, value);
    apply(choice);
    save();
}

void GameController::keepShown(const std::vector<std::pair<Choice, QString>>& choices) {
    for (const auto& [choice, value] : choices) m_store->setChoice(choice, value);
    save();
}

void GameController::chooseBackground(const QString& path) {
    m_store->chooseBackground(path, m_picturesFolder);
    save();
}

// The choice as stored, ticked in its menu and shown; the game speed and the landings' replay
// are the session's too.
void GameController::apply(Choice choice) {
    const QString value = m_store->choice(choice);
    const std::optional<int> index = valueIndex(choice, value);
    const QList<QAction*>& items = choiceItems(choice);
    if (index && choiceRow(choice).items == ChoiceItems::OneOf) items[*index]->setChecked(true);
    if (choiceRow(choice).items == ChoiceItems::Switch) items[0]->setChecked(m_store->isOn(choice));
    switch (choice) {
        case Choice::Speed:
            m_session->setSpeed(index.value_or(0));
            break;
        case Choice::Animations:
            m_session->setAnimations(m_store->isOn(choice));
            break;
        case Choice::Background:
            m_view.showChoice(choice, m_store->backgroundPath(m_picturesFolder));
            return;
        default:
            break;
    }
    m_view.showChoice(choice, value);
}

void GameController::chooseKeys(const KeyMap& keys) {
    for (GameCommand command : KeyMap::playerKeyCommands())
        // The keys of a fresh game need no line; a line that was unreadable is replaced.
        if (keys.keys(command) != m_actions->keyMap().keys(command))
            m_store->setKeyLine(settingName(command), keys.storedLine(command));
    m_actions->setKeyMap(keys);
    keysChanged();
    save();
}

// The invitation to start names the start key in force; the window shows every key.
void GameController::keysChanged() {
    m_session->setStartKey(KeyMap::keyName(keys().keys(GameCommand::StartOrReset).first()));
    m_view.showKeys(keys());
}

void GameController::keyPressed(QKeyCombination key) {
    const std::optional<Command> command = keys().commandOfKey(key);
    if (!command) return;
    if (const auto* game = std::get_if<GameCommand>(&*command))
        give(*game, true);
    else
        action(*command)->trigger();
}

void GameController::keyReleased(Qt::Key key) {
    const std::optional<Command> command = keys().commandOfKey(key);
    if (!command) return;
    if (const auto* game = std::get_if<GameCommand>(&*command)) give(*game, false);
}

// A game command given by a key or a pad button: a move shows its button held down until the
// key or button is let go of.
void GameController::give(GameCommand command, bool pressed) {
    if (pressed)
        toSession([&] { m_session->press(command); });
    else
        m_session->release(command);
}

void GameController::fallTick() {
    toSession([this] { m_session->fallTick(); });
}

void GameController::replayTick() {
    m_session->replayTick();
}

void GameController::focusLost() {
    if (m_pads) m_pads->inputClosed();
    m_session->focusLost();
}

void GameController::focusBack() {
    m_session->focusBack();
}

void GameController::hiddenToTray() {
    m_session->hiddenToTray();
}

void GameController::backFromTray() {
    m_session->backFromTray();
}

void GameController::toSession(const std::function<void()>& call) {
    call();
    if (const std::optional<GameSession::GameEnd> end = m_session->takeGameEnd()) {
        const std::optional<QString> name =
            end->rank > 0 ? m_view.askName(end->rank, end->suggestedName) : std::nullopt;
        m_session->finishGame(name);
    }
}

void GameController::save() {
    if (!m_starting) reportingErrors([this] { m_store->save(); });
}

void GameController::reportingErrors(const std::function<void()>& work) {
    guarded(work, [this](const QString& message) { m_view.showError(message); });
}

GameController::Hold::Hold(GameController& controller) : m_controller(controller) {
    m_controller.m_session->holdFall();
}

GameController::Hold::~Hold() {
    m_controller.m_session->releaseFall();
}
