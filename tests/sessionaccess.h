#pragma once

#include "gamesession.h"

// A session set up by a test as a long game would have left it.
class GameSessionTestAccess {
public:
    static TGameState& state(GameSession& session) { return session.m_game; }
    static void addPoints(GameSession& session, int points) { session.addPoints(points); }
    // The fall's period as if levels had been gained.
    static void setFallPeriod(GameSession& session, int period) { session.setFallPeriod(period); }
};
