#pragma once

#include <functional>

#include "gamewell.h"
#include "tfructix.h"

// The board control on the window, as the game's well. After each call the well may have
// changed: `onChange` hears of it.
class FructixWell : public GameWell {
public:
    explicit FructixWell(TFructix& board) : m_board(board) {}
    void newGame() override {
        m_board.NewGame();
        changed();
    }
    void stopGame() override {
        m_board.StopGame();
        changed();
    }
    WellStep stepDown(bool replay) override {
        TStepResult step = m_board.Step(replay);
        changed();
        return {step.Landed, std::move(step.Passes), step.Value == TWell::GameOverResult};
    }
    void showPass(int pass, TPassFrame frame) override {
        m_board.ShowPass(pass, frame);
        changed();
    }
    void endReplay() override {
        m_board.EndReplay();
        changed();
    }
    void rotate() override {
        m_board.RotatePiece();
        changed();
    }
    void moveLeft() override {
        m_board.MoveLeft();
        changed();
    }
    void moveRight() override {
        m_board.MoveRight();
        changed();
    }
    bool drop() override {
        const bool moved = m_board.DropPiece();
        changed();
        return moved;
    }

    std::function<void()> onChange;

private:
    void changed() {
        if (onChange) onChange();
    }

    TFructix& m_board;
};
