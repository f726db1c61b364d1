#pragma once

#include <QString>
#include <optional>

#include "choices.h"
#include "commands.h"
#include "gamesessionlistener.h"

// The window as the game controller sees it: what the session reports, and beyond that what the
// controller asks of it and tells it. It decides nothing of the game or of the player's choices.
class GameView : public GameSessionListener {
public:
    // The name of a player whose result takes `rank`, offering `suggested`; nothing when the
    // player cancels.
    virtual std::optional<QString> askName(int rank, const QString& suggested) = 0;

    // A command of the window's own (its size, its boxes, its menu), given by any way in.
    virtual void runWindowCommand(WindowCommand command) = 0;
    // A choice as the player has it now, its value as stored (choices.h), at start and each
    // time it changes.
    virtual void showChoice(Choice choice, const QString& value) = 0;
    // The keys in force, at start and each time the player changes them.
    virtual void showKeys(const KeyMap& keys) = 0;
    // Whether the window takes the player's input now: active, shown, no box or menu open.
    virtual bool takesInput() const = 0;
};
