#pragma once

#include "gamecontroller.h"
#include "gamesession.h"
#include "gamestore.h"
#include "padcontrol.h"

// A session set up by a test as a long game would have left it.
class GameSessionTestAccess {
public:
    static TGameState& state(GameSession& session) { return session.m_game; }
    static void addPoints(GameSession& session, int points) { session.addPoints(points); }
    static bool replaying(const GameSession& session) { return session.m_replay.has_value(); }
    // The fall's period as if levels had been gained.
    static void setFallPeriod(GameSession& session, int period) { session.setFallPeriod(period); }
};

// The parts the controller owns, for a test to look into.
class GameControllerTestAccess {
public:
    static GameSession& session(GameController& controller) { return *controller.m_session; }
    static GameStore& store(GameController& controller) { return *controller.m_store; }
    static PadControl* pads(GameController& controller) { return controller.m_pads.get(); }
};
