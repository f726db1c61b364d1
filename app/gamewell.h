#pragma once

#include <vector>

#include "landingpass.h"

// What a step of the fall did, as the game counts it: a landing, the passes of its search for
// runs of three (each with the runs found so far and the tiles it removed), and a well left too
// full for the next piece.
struct WellStep {
    bool landed = false;
    std::vector<LandingPass> passes;
    bool full = false;
};

// What the game asks of the well. A step and the moves return what they did; the well never calls
// the game.
class GameWell {
public:
    virtual ~GameWell() = default;
    virtual void newGame() = 0;
    virtual void stopGame() = 0;
    // With `replay`, a landing that removes tiles is shown pass by pass by the calls below; the
    // well has taken the whole landing all the same, and its step says so.
    virtual WellStep stepDown(bool replay) = 0;
    virtual void showPass(int pass, PassFrame frame) = 0;
    // The well as it is, the next piece at the top: the replay, if any, is over.
    virtual void endReplay() = 0;
    // Each false when there was nothing to move: no piece in play, or a wall or tile in the way.
    virtual bool rotate() = 0;
    virtual bool moveLeft() = 0;
    virtual bool moveRight() = 0;
    // False also when the piece already rests where a drop would take it.
    virtual bool drop() = 0;
};
