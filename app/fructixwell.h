#pragma once

#include "gamewell.h"
#include "tfructix.h"

// The board control on the window, as the game's well.
class FructixWell : public GameWell {
public:
    explicit FructixWell(TFructix& board) : m_board(board) {}
    void newGame() override { m_board.NewGame(); }
    void stopGame() override { m_board.StopGame(); }
    void stepDown() override { m_board.StepDown(); }
    void rotate() override { m_board.RotatePiece(); }
    void moveLeft() override { m_board.MoveLeft(); }
    void moveRight() override { m_board.MoveRight(); }
    bool drop() override { return m_board.DropPiece(); }
    int runsInChain() const override { return m_board.FMatchCount(); }

private:
    TFructix& m_board;
};
