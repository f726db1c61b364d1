#pragma once

#include <QStringList>
#include <array>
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

// The well of a game in progress, as a value that can be kept and given back. Each colour is its
// index among the board's tile colours (TileColors). `rows` runs from the top row down, one
// character a cell: '.' empty, '0'..'6' a tile; the piece's and the next piece's colours run from
// their top tile down, and the piece stands at (pieceColumn, pieceRow), its top tile's cell.
struct WellState {
    QStringList rows;
    std::array<int, 3> piece{};
    int pieceColumn = 0;
    int pieceRow = 0;
    std::array<int, 3> next{};
    bool operator==(const WellState&) const = default;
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
    // The well as it is, the falling piece where it is: only meaningful while a game runs. During
    // a landing's replay it is the well the landing left, the next piece at the top.
    virtual WellState state() const = 0;
    // A game running exactly as the state says (the cells, the falling piece and its place, the
    // next piece), the well playing and shown at once, with no replay.
    virtual void resume(const WellState& state) = 0;
};
