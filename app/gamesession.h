#pragma once

#include <QCoreApplication>
#include <Qt>
#include <functional>
#include <optional>
#include <vector>

#include "gamecommand.h"
#include "gamesessionlistener.h"
#include "gamestate.h"
#include "gamestore.h"
#include "gamewell.h"
#include "keptgame.h"

// The fall's period at the first level at each game speed (Choice::Speed), in milliseconds.
inline constexpr int SpeedPeriods[] = {EasyFallPeriod, 800, 600};

// The game above the well: start, reset and pause, the fall and what holds it, the count of
// points, lines and levels, the pace of a landing's replay, the end of a game and its place in
// the table of the three best. It keeps no clock and no window: it is told that time passed or
// that the player acted, it drives the well, and it tells its listener what to show. It keeps
// what the game decides (the sound switch, the last name, the table); the player's other choices
// are the controller's, which tells it the speed and whether landings are replayed.
class GameSession {
    Q_DECLARE_TR_FUNCTIONS(GameSession)

public:
    GameSession(GameWell& well, GameStore& store, GameSessionListener& listener);

    // The sound switch, the count and the invitation to start, as a new window shows them.
    void showIdle();
    // The key the invitation to start names ("Press F2 to Start"): the start key the player has.
    void setStartKey(const QString& name);
    // The key a kept game's message names for resuming it: the pause key the player has.
    void setPauseKey(const QString& name) { m_pauseKey = name; }

    // A command given once, by its button or its menu item: the moves act only while a game runs
    // unpaused, the pause only in a game.
    void perform(GameCommand command);
    // A command given by a key, and the key let go of: as performed, and a move shows its button
    // held down until its key is let go of.
    void press(GameCommand command);
    void release(GameCommand command);
    // Landings shown pass by pass, or each at once; turned off, a replay under way ends at once.
    void setAnimations(bool on);
    // The game speed, an index into SpeedPeriods: the fall's period at the first level.
    void setSpeed(int speed);
    void showHiScores();

    // Time passing. A tick of the fall steps the piece down; what the well returns is counted
    // (tiles, lines, levels). A well too full for the next piece ends the game: its sound plays,
    // the fall stops and the end waits, with its rank, for finishGame.
    void fallTick();
    // The next frame of a landing's replay. While it runs the fall is held, as a dialog holds it,
    // and the count of each pass comes with its frame; it stands still while the game is paused
    // or held otherwise, and the next piece appears, with the moves and turns asked for
    // meanwhile, when it ends.
    void replayTick();

    // The window losing the focus, being hidden to the tray, and every dialog each hold the fall
    // off; the state it had before the first hold comes back with the last release, so the holds
    // may overlap in any order.
    void focusLost();
    void focusBack();
    void hiddenToTray();
    void backFromTray();
    void holdFall();
    void releaseFall();
    class FallHold {
    public:
        explicit FallHold(GameSession& session) : m_session(session) { m_session.holdFall(); }
        ~FallHold() { m_session.releaseFall(); }
        FallHold(const FallHold&) = delete;
        FallHold& operator=(const FallHold&) = delete;

    private:
        GameSession& m_session;
    };

    // A game that has ended and waits to be entered in the table: the place its score takes
    // (1 to 3, or 0 when it stays out) and the name offered for it. Told once.
    struct GameEnd {
        int rank;
        QString suggestedName;
    };
    std::optional<GameEnd> takeGameEnd();
    // Enters the ended game in the table under the name the player gave (none: the stand-in
    // for no name), saves and shows the table, and returns the window to idle.
    void finishGame(const std::optional<QString>& name);

    // The game in progress as its last landing left it, to keep for the next start: none while
    // no game runs, while a landing is replayed (its count is not all in) or once it has ended.
    std::optional<KeptGame> keptGame() const;
    // Landings counted whole since the session began: each one is worth keeping.
    int landings() const { return m_landings; }
    // A kept game back as it was, paused, with a message naming the key that resumes it.
    void resumeKept(const KeptGame& game);
    // A landing being replayed ends at once with its whole count, as when the player leaves.
    void finishReplayNow() { finishReplay(false); }

    const TGameState& state() const { return m_game; }
    // Whether the game's fall is on, apart from any hold.
    bool fallRunning() const;

private:
    friend class GameSessionTestAccess;

    struct Move;
    static const Move* moveOf(GameCommand command);
    // The player's commands, as perform() gives them.
    void startOrReset();
    void pauseOrResume();
    void rotate();
    void moveLeft();
    void moveRight();
    void drop();
    void toggleSound();

    void setRunning(bool running);
    void clearPauseState();
    void setFallRunning(bool on);
    void setFallTimer(bool on);
    void setFallPeriod(int period);
    void showMessage(const QString& text);
    void hideMessage();
    QString idleMessage() const;
    QString pauseMessage() const;
    void showReplayRunning();
    void startReplay(std::vector<LandingPass> passes);
    // The rest of the count at once, the well as the rules left it; the moves waiting for the
    // next piece are made then, or forgotten.
    void finishReplay(bool makeWaitingMoves);
    void countPass(const LandingPass& pass);
    // A move or turn given while a replay runs waits for the next piece; true when it does.
    bool waitsForReplay(GameCommand command);

    void addPoints(int points);
    void creditLine();
    void resetCount();
    void showCount();
    void countTile(int runsSoFar);
    void wellFull();
    void enterInTable(const std::optional<QString>& name);
    void play(const char* fileName);
    void save();
    void reportingErrors(const std::function<void()>& work);

    GameWell& m_well;
    GameStore& m_store;
    GameSessionListener& m_listener;
    TGameState m_game;
    bool m_fallOn = false;
    int m_fallPeriod = EasyFallPeriod;
    int m_fallHolds = 0;
    bool m_fallWasOn = false;  // before the first hold
    bool m_focusHeld = false;
    bool m_hiddenHeld = false;
    bool m_animations = true;
    bool m_ending = false;  // between the well filling up and finishGame
    bool m_endTold = false;
    QString m_startKey;
    QString m_pauseKey;
    int m_landings = 0;
    bool m_keptPaused = false;  // a kept game brought back, not resumed yet
    QString m_message;          // on show, empty while none is
    struct Replay {
        std::vector<LandingPass> passes;
        size_t pass = 0;
        size_t frame = 0;    // into the frames of a pass
        size_t counted = 0;  // passes whose count is in
        std::vector<GameCommand> waiting;
    };
    std::optional<Replay> m_replay;
    bool m_replayOn = false;  // its timer, as last told
};
