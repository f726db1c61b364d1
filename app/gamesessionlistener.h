#pragma once

#include <QString>
#include <optional>

#include "gamestate.h"

// The four buttons that move the piece; Space and Down share the drop button.
enum class MoveButton { Left, Rotate, Right, Drop };

// What the game session tells its window to show. Each call is one change the player sees or
// hears; the window keeps no rules of its own.
class GameSessionListener {
public:
    virtual ~GameSessionListener() = default;

    virtual void showScore(int score) = 0;
    virtual void showLevel(int level) = 0;
    virtual void showLines(int lines) = 0;
    // A message shown blinks, bright first, for as long as it is shown.
    virtual void showMessage(const QString& text) = 0;
    virtual void hideMessage() = 0;

    // The start button and its menu item as a start or a reset; the pause button shown or not;
    // the move buttons usable; a move button let go of once the game no longer listens.
    virtual void showRunning(bool running) = 0;
    // The pause button and its menu item as a pause or a resume; the move buttons usable.
    virtual void showPaused(bool paused) = 0;
    virtual void showKeyHeld(MoveButton button, bool held) = 0;
    virtual void showSoundOn(bool on) = 0;

    virtual void playSound(const QString& fileName) = 0;
    // The fall's timer, with the timer's own rules: enabling it, or giving an enabled timer
    // another period, starts a full period; the same value again changes nothing.
    virtual void setFallEnabled(bool on) = 0;
    virtual void setFallPeriod(int milliseconds) = 0;
    // The timer of a landing's replay, a tick every ReplayFramePeriod, with the same rules.
    virtual void setReplayEnabled(bool on) = 0;

    // The table of the three best, with the place of the latest result (0 for none) marked.
    virtual void showHiScores(const THiScoreTable& table, int rank) = 0;
    // Something the player must know went wrong, the settings file not written say; the game
    // goes on.
    virtual void showError(const QString& message) = 0;
};
