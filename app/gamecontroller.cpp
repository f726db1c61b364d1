#include "gamecontroller.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <utility>

#include "gamesession.h"
#include "gamestore.h"
#include "gameview.h"
#include "guard.h"
#include "padcontrol.h"
#include "program.h"
#include "settingslocation.h"

namespace {

// What the controller does with a kept game, for a test to follow: off unless switched on
// (QT_LOGGING_RULES="tumblor.kept.info=true"). Each line gives the whole game on one line.
Q_LOGGING_CATEGORY(keptLog, "tumblor.kept", QtWarningMsg)

// The whole game on one line, as its file gives it.
QString summary(const KeptGame& game) {
    return keptGameText(game).trimmed().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

}  // namespace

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
    // Leaving by the exit question or a signal, and the desktop session ending, keep the game.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { keepGameAtExit(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { keepGameAtExit(); });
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
    m_keptPath = QFileInfo(m_store->path()).dir().filePath(QStringLiteral("Tumblor.game"));
    if (m_store->isOn(Choice::Resume) && QFileInfo::exists(m_keptPath)) resumeKeptGame();
}

// The game kept at the last exit comes back paused. One that cannot be read is set aside, so that
// the next start does not stumble on it again, and the player is told where it went.
void GameController::resumeKeptGame() {
    try {
        const KeptGame game = readKeptGame(m_keptPath);
        m_session->resumeKept(game);
        qCInfo(keptLog).noquote() << "resumed" << summary(game);
        m_kept = game;
        m_landingsKept = m_session->landings();
        m_pausedKept = true;
    } catch (const Exception& error) {
        reportingErrors([&] {
            const QString aside = setAsideKeptGame(m_keptPath);
            qCInfo(keptLog).noquote() << "set aside" << aside;
            m_view.showError(tr("The game kept from last time cannot be resumed. %1 It is set "
                                "aside as %2.")
                                 .arg(error.Message(), QDir::toNativeSeparators(aside)));
        });
    }
}

void GameController::keepChanges() {
    const TGameState& game = m_session->state();
    if (!game.Playing) return forgetKeptGame();
    const bool landed = m_session->landings() != m_landingsKept;
    const bool paused = game.Paused && !m_pausedKept;
    if (landed || paused) keepGame();
    m_pausedKept = game.Paused;
}

void GameController::keepGame() {
    if (m_keptPath.isEmpty() || !m_store->isOn(Choice::Resume)) return;
    const std::optional<KeptGame> game = m_session->keptGame();
    if (!game || game == m_kept) return;
    try {
        writeKeptGame(m_keptPath, *game);
        qCInfo(keptLog).noquote() << "kept" << summary(*game);
        m_kept = game;
        m_landingsKept = m_session->landings();
        m_keepFailing = false;
    } catch (const Exception& error) {
        // Said once: a folder that cannot be written to would otherwise stop the game with a
        // box at every landing. A write that works again may fail and be said again.
        if (!std::exchange(m_keepFailing, true)) m_view.showError(error.Message());
    }
}

void GameController::forgetKeptGame() {
    if (!m_kept && !QFileInfo::exists(m_keptPath)) return;
    m_kept.reset();
    reportingErrors([this] { removeKeptGame(m_keptPath); });
    qCInfo(keptLog) << "forgotten";
}

void GameController::keepGameAtExit() {
    m_session->finishReplayNow();
    keepGame();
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
        case Choice::Resume:
            // Off, no game is kept: the one kept goes. On again, the game in progress is kept.
            if (m_starting) break;
            if (m_store->isOn(choice))
                keepGame();
            else
                forgetKeptGame();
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
    m_session->setPauseKey(KeyMap::keyName(keys().keys(GameCommand::PauseOrResume).first()));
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
    keepChanges();
}

void GameController::focusLost() {
    if (m_pads) m_pads->inputClosed();
    m_session->focusLost();
    keepGame();
}

void GameController::focusBack() {
    m_session->focusBack();
}

void GameController::hiddenToTray() {
    m_session->hiddenToTray();
    keepGame();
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
    keepChanges();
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
