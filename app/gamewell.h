#pragma once

// What the game asks of the well. The well answers through the session's own calls: a tile
// removed, a piece come to rest by a drop, a well too full for the next piece.
class GameWell {
public:
    virtual ~GameWell() = default;
    virtual void newGame() = 0;
    virtual void stopGame() = 0;
    virtual void stepDown() = 0;
    virtual void rotate() = 0;
    virtual void moveLeft() = 0;
    virtual void moveRight() = 0;
    // False when the piece already rests where a drop would take it.
    virtual bool drop() = 0;
    // The runs of three removed so far by the landing under way.
    virtual int runsInChain() const = 0;
};
