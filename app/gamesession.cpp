#include "gamesession.h"

#include <algorithm>
#include <utility>

#include "guard.h"
#include "keymap.h"
#include "scoring.h"

namespace {

// The frames of a replayed pass, ReplayFramePeriod apart: two blinks of its tiles, the tiles gone,
// the tiles above settled and the pass counted.
constexpr PassFrame PassFrames[] = {PassFrame::Lit, PassFrame::Plain, PassFrame::Lit,
                                    PassFrame::Gone, PassFrame::Settled};

}  // namespace

// The commands that move the piece: each acts only while a game runs and is not paused, and
// shows its button held down until its key is let go of.
struct GameSession::Move {
    GameCommand command;
    void (GameSession::*action)();  // a step down goes as a tick of the fall does
    MoveButton button;
};

const GameSession::Move* GameSession::moveOf(GameCommand command) {
    static constexpr Move Moves[] = {
        {GameCommand::MoveLeft, &GameSession::moveLeft, MoveButton::Left},
        {GameCommand::Rotate, &GameSession::rotate, MoveButton::Rotate},
        {GameCommand::MoveRight, &GameSession::moveRight, MoveButton::Right},
        {GameCommand::Drop, &GameSession::drop, MoveButton::Drop},
        {GameCommand::StepDown, &GameSession::fallTick, MoveButton::Drop},
    };
    for (const Move& move : Moves)
        if (move.command == command) return &move;
    return nullptr;
}

GameSession::GameSession(GameWell& well, GameStore& store, GameSessionListener& listener)
    : m_well(well),
      m_store(store),
      m_listener(listener),
      m_startKey(KeyMap::keyName(KeyMap::defaultKeys(GameCommand::StartOrReset).first())),
      m_pauseKey(KeyMap::keyName(KeyMap::defaultKeys(GameCommand::PauseOrResume).first())) {
}

void GameSession::play(const char* fileName) {
    m_listener.playSound(QString::fromLatin1(fileName));
}

void GameSession::save() {
    reportingErrors([this] { m_store.save(); });
}

void GameSession::reportingErrors(const std::function<void()>& work) {
    guarded(work, [this](const QString& message) { m_listener.showError(message); });
}

// The messages go through here, so that the one on show is known when the start key changes.
void GameSession::showMessage(const QString& text) {
    m_message = text;
    m_listener.showMessage(text);
}

void GameSession::hideMessage() {
    m_message.clear();
    m_listener.hideMessage();
}

QString GameSession::idleMessage() const {
    return tr("Press %1 to Start").arg(m_startKey);
}

void GameSession::setStartKey(const QString& name) {
    const QString before = idleMessage();
    m_startKey = name;
    if (m_message == before && idleMessage() != before) showMessage(idleMessage());
}

void GameSession::showIdle() {
    m_listener.showSoundOn(m_store.soundOn());
    showCount();
    showMessage(idleMessage());
}

// ---- The fall timer and what holds it ----------------------------------------------------------

bool GameSession::fallRunning() const {
    return m_fallHolds > 0 ? m_fallWasOn : m_fallOn;
}

void GameSession::setFallTimer(bool on) {
    // The timer as it is told again changes nothing: no report.
    if (on == m_fallOn) return;
    m_fallOn = on;
    m_listener.setFallEnabled(on);
}

void GameSession::setFallRunning(bool on) {
    if (m_fallHolds > 0)
        m_fallWasOn = on;
    else
        setFallTimer(on);
    showReplayRunning();
}

void GameSession::showReplayRunning() {
    // The replay's own hold alone: a pause, a dialog or a lost focus stop it where it is.
    const bool on = m_replay && m_fallHolds == 1 && m_fallWasOn;
    if (on == m_replayOn) return;
    m_replayOn = on;
    m_listener.setReplayEnabled(on);
}

void GameSession::setFallPeriod(int period) {
    m_fallPeriod = period;
    m_listener.setFallPeriod(period);
}

void GameSession::holdFall() {
    if (m_fallHolds++ == 0) {
        m_fallWasOn = m_fallOn;
        setFallTimer(false);
    }
    showReplayRunning();
}

void GameSession::releaseFall() {
    if (m_fallHolds == 0) return;
    if (--m_fallHolds == 0) setFallTimer(m_fallWasOn);
    showReplayRunning();
}

void GameSession::focusLost() {
    if (!m_focusHeld) {
        m_focusHeld = true;
        holdFall();
    }
    if (m_game.Playing) showMessage(pauseMessage());
}

void GameSession::focusBack() {
    if (m_focusHeld) {
        m_focusHeld = false;
        releaseFall();
    }
    if (m_game.Playing) hideMessage();
    if (m_game.Playing && m_game.Paused) showMessage(pauseMessage());
}

void GameSession::hiddenToTray() {
    if (m_hiddenHeld) return;
    m_hiddenHeld = true;
    holdFall();
}

void GameSession::backFromTray() {
    if (!m_hiddenHeld) return;
    m_hiddenHeld = false;
    releaseFall();
}

// ---- Start, idle, pause ----------------------------------------------------------------------

void GameSession::setRunning(bool running) {
    m_listener.showRunning(running);
    setFallRunning(running);
    m_game.Playing = running;
}

void GameSession::clearPauseState() {
    m_game.Paused = false;
    m_keptPaused = false;
    m_listener.showPaused(false);
    hideMessage();
}

void GameSession::startOrReset() {
    // A reset ends a replay at once: its count is in before the reset's sound, as it would be
    // without the replay.
    finishReplay(false);
    if (m_store.soundOn() && !m_game.GameOverFlag) play("Start.wav");
    if (!m_game.Playing) {
        setRunning(true);
        hideMessage();
        resetCount();
        m_well.newGame();
        return;
    }
    setRunning(false);
    m_well.stopGame();
    clearPauseState();
    showMessage(m_game.GameOverFlag ? tr("Game Over!") : idleMessage());
    m_game.GameOverFlag = false;
}

void GameSession::pauseOrResume() {
    if (m_game.Playing && m_store.soundOn()) play("Pause.wav");
    if (!fallRunning()) {
        setFallRunning(true);
        clearPauseState();
        return;
    }
    setFallRunning(false);
    m_listener.showPaused(true);
    m_game.Paused = true;
    showMessage(tr("Game Paused"));
}

// ---- The end of a game -----------------------------------------------------------------------

void GameSession::wellFull() {
    // Sound off means silence: the end of a game is no exception.
    if (m_store.soundOn()) play("GameOver.wav");
    m_store.rankScore(m_game.Score, m_game.HiScoreRank);
    m_ending = true;
    setFallRunning(false);
}

std::optional<GameSession::GameEnd> GameSession::takeGameEnd() {
    if (!m_ending || std::exchange(m_endTold, true)) return std::nullopt;
    const QString last = m_store.lastName();
    return GameEnd{m_game.HiScoreRank, last.isEmpty() ? shownName(QLatin1String(NoName)) : last};
}

void GameSession::finishGame(const std::optional<QString>& name) {
    if (!m_ending) return;
    m_ending = m_endTold = false;
    // A table that cannot be saved is reported, but the game still ends properly.
    reportingErrors([&] { enterInTable(name); });
    setFallPeriod(m_game.BaseInterval);
    resetCount();
    // A reset chosen from the tray icon's menu while the name was asked has made the window idle
    // already; going through the switch again would start a game nobody asked for.
    if (!m_game.Playing) return;
    m_game.GameOverFlag = true;
    startOrReset();
}

void GameSession::enterInTable(const std::optional<QString>& entered) {
    if (const int rank = m_game.HiScoreRank; rank > 0) {
        // The stand-in for no name, as the player reads it, is offered and kept as none.
        const bool named = entered && *entered != shownName(QLatin1String(NoName));
        const QString name = named ? *entered : QString::fromLatin1(NoName);
        if (named && !name.isEmpty()) m_store.setLastName(name);
        m_store.insert(
            rank, THiScoreRec{name, QString::number(m_game.Score), QString::number(m_game.Level),
                              QString::number(m_game.Lines)});
    }
    m_store.save();
    showHiScores();
}

void GameSession::showHiScores() {
    // The game waits while the player reads the table.
    FallHold hold(*this);
    m_listener.showHiScores(m_store.table(), m_game.HiScoreRank);
}

// ---- A game kept for the next start ----------------------------------------------------------

std::optional<KeptGame> GameSession::keptGame() const {
    if (!m_game.Playing || m_replay || m_ending) return std::nullopt;
    return KeptGame{m_well.state(),    m_game.Score,        m_game.Level, m_game.Lines,
                    m_game.BlockCount, m_game.BaseInterval, m_fallPeriod};
}

void GameSession::resumeKept(const KeptGame& game) {
    finishReplay(false);
    m_well.resume(game.well);
    m_game = TGameState{};
    m_game.Score = game.score;
    m_game.Level = game.level;
    m_game.Lines = game.lines;
    m_game.BlockCount = game.blockCount;
    m_game.BaseInterval = game.baseInterval;
    setFallPeriod(game.fallPeriod);
    showCount();
    // Running and paused at once, as the player left it: nothing falls until they say so.
    m_listener.showRunning(true);
    m_game.Playing = true;
    setFallRunning(false);
    m_game.Paused = true;
    m_keptPaused = true;
    m_listener.showPaused(true);
    showMessage(pauseMessage());
}

// A kept game brought back names, until it is resumed, the key that resumes it; the Reset button
// beside the message names its own.
QString GameSession::pauseMessage() const {
    return m_keptPaused ? tr("Press %1 to Resume").arg(m_pauseKey) : tr("Game Paused");
}

// ---- The fall and the count -------------------------------------------------------------------

void GameSession::fallTick() {
    // The replayed landing has the well: a step now would move the next piece before it shows.
    if (m_replay || m_ending) return;
    const bool replay = m_animations;
    WellStep step = m_well.stepDown(replay);
    // A landing that ends the game is not replayed: the well is red already.
    if (replay && !step.passes.empty() && !step.full) {
        startReplay(std::move(step.passes));
        return;
    }
    for (const LandingPass& pass : step.passes) countPass(pass);
    if (step.full)
        wellFull();
    else if (step.landed)
        ++m_landings;
}

void GameSession::countPass(const LandingPass& pass) {
    // Each removed tile counts at the pace of its pass: the runs found so far set its points.
    for (int tile = 0; tile < pass.Tiles; ++tile) countTile(pass.RunsSoFar);
}

void GameSession::startReplay(std::vector<LandingPass> passes) {
    m_replay = Replay{std::move(passes), 0, 0, 0, {}};
    m_well.showPass(0, PassFrames[0]);
    holdFall();
}

void GameSession::replayTick() {
    if (!m_replay) return;
    Replay& replay = *m_replay;
    if (++replay.frame == std::size(PassFrames)) {
        replay.frame = 0;
        ++replay.pass;
    }
    if (replay.pass == replay.passes.size()) {
        finishReplay(true);
        return;
    }
    const PassFrame frame = PassFrames[replay.frame];
    m_well.showPass(int(replay.pass), frame);
    if (frame != PassFrame::Settled) return;
    replay.counted = replay.pass + 1;
    countPass(replay.passes[replay.pass]);
}

void GameSession::finishReplay(bool makeWaitingMoves) {
    if (!m_replay) return;
    const Replay replay = std::move(*m_replay);
    m_replay.reset();
    for (size_t pass = replay.counted; pass < replay.passes.size(); ++pass)
        countPass(replay.passes[pass]);
    m_well.endReplay();
    releaseFall();
    ++m_landings;
    if (makeWaitingMoves)
        for (GameCommand command : replay.waiting) perform(command);
}

bool GameSession::waitsForReplay(GameCommand command) {
    if (!m_replay) return false;
    // The sideways moves and the turn are meant for the next piece, and wait for it. A drop (and a
    // step, which never gets here) is not kept: a Down held on from the piece that landed would
    // throw the next one to the bottom the moment it shows.
    if (command != GameCommand::Drop) m_replay->waiting.push_back(command);
    return true;
}

void GameSession::creditLine() {
    m_game.Lines = wrapped(m_game.Lines + 1LL, MaxLines);
    const bool levelGained = m_game.Lines % 10 == 0;
    if (levelGained) {
        m_game.Level = wrapped(m_game.Level + 1LL, MaxLevel);
        setFallPeriod(shortenedPeriod(m_fallPeriod, m_game.Level));
    }
    if (m_store.soundOn()) play(levelGained ? "Level.wav" : "Line.wav");
    m_listener.showLevel(m_game.Level);
    m_listener.showLines(m_game.Lines);
    m_game.BlockCount = 0;
}

void GameSession::countTile(int runsSoFar) {
    if (++m_game.BlockCount >= 3) creditLine();
    addPoints(runsSoFar <= 1 ? 5 : runsSoFar == 2 ? 10 : 20);
    if (runsSoFar >= 2) setFallPeriod(m_game.BaseInterval);
}

void GameSession::resetCount() {
    m_game.Score = 0;
    m_game.Level = 1;
    m_game.Lines = 0;
    m_game.BlockCount = 0;
    showCount();
}

void GameSession::showCount() {
    m_listener.showScore(m_game.Score);
    m_listener.showLevel(m_game.Level);
    m_listener.showLines(m_game.Lines);
}

void GameSession::addPoints(int points) {
    m_game.Score = wrapped(m_game.Score + (long long)points, MaxScore);
    m_listener.showScore(m_game.Score);
}

void GameSession::setSpeed(int speed) {
    if (speed < 0 || speed >= int(std::size(SpeedPeriods))) return;
    m_game.BaseInterval = SpeedPeriods[speed];
    setFallPeriod(m_game.BaseInterval);
}

// ---- The player's moves -----------------------------------------------------------------------

void GameSession::rotate() {
    if (m_game.Playing && !waitsForReplay(GameCommand::Rotate)) m_well.rotate();
}

void GameSession::moveLeft() {
    if (m_game.Playing && !waitsForReplay(GameCommand::MoveLeft)) m_well.moveLeft();
}

void GameSession::moveRight() {
    if (m_game.Playing && !waitsForReplay(GameCommand::MoveRight)) m_well.moveRight();
}

void GameSession::drop() {
    if (!m_game.Playing || waitsForReplay(GameCommand::Drop)) return;
    // A piece already at rest keeps the period it is in: a held key neither earns points nor
    // holds the landing off.
    if (!m_well.drop()) return;
    if (m_store.soundOn()) play("Drop.wav");
    // Off and on again: the dropped piece lands one full period from now.
    setFallRunning(false);
    addPoints(5);
    setFallRunning(true);
}

void GameSession::toggleSound() {
    m_store.setSoundOn(!m_store.soundOn());
    m_listener.showSoundOn(m_store.soundOn());
    save();
}

void GameSession::setAnimations(bool on) {
    m_animations = on;
    if (!on) finishReplay(true);
}

void GameSession::perform(GameCommand command) {
    // An ended game takes no moves and no pause while it waits for its place in the table.
    if (m_ending && command != GameCommand::StartOrReset && command != GameCommand::ToggleSound &&
        command != GameCommand::ShowHiScores)
        return;
    if (const Move* move = moveOf(command)) {
        if (m_game.Playing && !m_game.Paused) (this->*move->action)();
        return;
    }
    switch (command) {
        case GameCommand::StartOrReset:
            startOrReset();
            break;
        case GameCommand::PauseOrResume:
            if (m_game.Playing) pauseOrResume();
            break;
        case GameCommand::ToggleSound:
            toggleSound();
            break;
        case GameCommand::ShowHiScores:
            showHiScores();
            break;
        case GameCommand::StartOrPause:
            if (m_game.Playing)
                pauseOrResume();
            else
                startOrReset();
            break;
        case GameCommand::Pause:
            if (m_game.Playing && !m_game.Paused) pauseOrResume();
            break;
        default:
            break;
    }
}

void GameSession::press(GameCommand command) {
    perform(command);
    // A step that landed the last piece has ended the game: no key face for an idle well.
    if (const Move* move = moveOf(command); move && m_game.Playing && !m_game.Paused && !m_ending)
        m_listener.showKeyHeld(move->button, true);
}

void GameSession::release(GameCommand command) {
    if (!m_game.Playing) return;
    if (const Move* move = moveOf(command)) m_listener.showKeyHeld(move->button, false);
}
