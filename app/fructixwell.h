#pragma once

#include <QString>
#include <functional>

#include "gamewell.h"

class TBitmap;
class TFructix;
class TNextPiece;

// The board controls on the window, the well and the preview of the next piece, as the game's
// well and as the window shows them. After each call the well may have changed: `onChange` hears
// of it.
class FructixWell : public GameWell {
public:
    FructixWell(TFructix& board, TNextPiece& preview);

    void newGame() override;
    void stopGame() override;
    WellStep stepDown(bool replay) override;
    void showPass(int pass, PassFrame frame) override;
    void endReplay() override;
    bool rotate() override;
    bool moveLeft() override;
    bool moveRight() override;
    bool drop() override;
    WellState state() const override;
    void resume(const WellState& state) override;

    // The tile set at `index` among the values of the tile set choice, in the well and preview.
    void showTileSet(int index);
    // The picture behind the well; none: the well's own colour.
    void showBackground(const TBitmap* picture);

    // What a player who cannot see the well needs to know of it: the falling piece's colours and
    // column, and how high the stack stands; and the next piece's colours, from the top.
    QString description() const;
    QString nextPieceDescription() const;

    std::function<void()> onChange;

private:
    void changed();

    TFructix& m_board;
    TNextPiece& m_preview;
};
