#pragma once

// The wells the board's measurements run on, shared by the timings and the instruction counts.
#include <QImage>

#include "tfructix.h"

// (column + 3 * row) mod 7 never puts two equal colours next to each other in any direction,
// so from `topRow` down this well is full and holds no run at all.
template <class Board>
void layCrowdedWell(Board& board, int topRow) {
    board.ClearBoard();
    for (int col = 0; col < board.Columns(); ++col)
        for (int row = topRow; row < board.Rows(); ++row)
            board.SetCell(col, row, TileColors[size_t((col + 3 * row) % 7)]);
}

inline TColor backgroundOf(const TWell& well) {
    return well.Background();
}
inline TColor backgroundOf(const TFructix& board) {
    return board.Backgroundcolor();
}

// Column 4 left empty in a well full from row 3. A piece of maroon over yellow over blue that
// lands at the bottom of that column completes a blue row, and the tiles that fall after it form
// a yellow row: two passes.
template <class Board>
void layChainWell(Board& board) {
    layCrowdedWell(board, 3);
    for (int row = 0; row < board.Rows(); ++row) board.SetCell(4, row, backgroundOf(board));
    board.SetCell(2, 17, TileColors[0]);
    board.SetCell(3, 17, TileColors[0]);
    board.SetCell(5, 17, TileColors[2]);
}

// The colour indices of the chain's piece, over and over.
inline TColorIndexSource chainPieceColors() {
    return [next = 0]() mutable {
        constexpr int maroonYellowBlue[] = {3, 2, 0};
        return maroonYellowBlue[next++ % 3];
    };
}

// The rules alone, with the chain's piece resting on the bottom of the empty column.
inline TWell chainWell() {
    TWell well;
    well.NewGame();
    layChainWell(well);
    well.Piece().Colors = {TileColors[3], TileColors[2], TileColors[0]};
    well.SetPieceRow(15);
    return well;
}

struct CountingListener : TWellListener {
    void tileDeleted() override { ++tiles; }
    void passRemoved() override { ++passes; }
    void gameEnded() override {}
    int tiles = 0, passes = 0;
};

// A game in progress in the gem look, over a plain colour or over a dark picture.
inline void prepareBoard(TFructix& board, bool overPicture) {
    board.SetBlockType(btGems);
    if (overPicture) {
        QImage picture(144, 288, QImage::Format_RGB32);
        picture.fill(QColor(20, 30, 60));
        board.SetbackPicture(TBitmap(picture));
    }
    board.SetColorIndexSource(chainPieceColors());
    board.NewGame();
}

// The control ready to land the chain's piece: the well laid, the piece dropped to the bottom.
inline void readyChainLanding(TFructix& board) {
    layChainWell(board);
    board.DropPiece();
}
