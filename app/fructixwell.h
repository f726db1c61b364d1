#pragma once

#include "gamewell.h"
#include "tfructix.h"

// The board control on the window, as the game's well.
class FructixWell : public GameWell {
public:
    explicit FructixWell(TFructix& board) : m_board(board) {}
    void newGame() override { m_board.NewGame(); }
    void stopGame() override { m_board.StopGame(); }
    WellStep stepDown() override {
        TStepResult step = m_board.Step();
        return {step.Landed, std::move(step.Passes), step.Value == TWell::GameOverResult};
    }
    void rotate() override { m_board.RotatePiece(); }
    void moveLeft() override { m_board.MoveLeft(); }
    void moveRight() override { m_board.MoveRight(); }
    bool drop() override { return m_board.DropPiece(); }

private:
    TFructix& m_board;
};
