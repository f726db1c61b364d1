#pragma once

// Wells written as pictures, one string per row, the last string the bottom row:
//   B blue  A aqua  Y yellow  M maroon  R red  G green  P purple  . empty
#include <memory>
#include <string>
#include <vector>

#include "twell.h"

using WellPicture = std::vector<std::string>;

inline TColor colorOf(char letter) {
    const std::string letters = "BAYMRGP";
    const auto index = letters.find(letter);
    return index == std::string::npos ? 0 : TileColors[index];
}

inline char letterOf(const TCell& cell) {
    if (!cell.Occupied) return '.';
    const std::string letters = "BAYMRGP";
    for (size_t i = 0; i < TileColors.size(); ++i)
        if (TileColors[i] == cell.Color) return letters[i];
    return '?';
}

// Lays the picture at the bottom of an empty well; rows above it stay empty.
template <class Board>
void layWell(Board& board, const WellPicture& picture) {
    board.ClearBoard();
    const int top = board.Rows() - int(picture.size());
    for (size_t r = 0; r < picture.size(); ++r)
        for (size_t c = 0; c < picture[r].size(); ++c)
            if (picture[r][c] != '.') board.SetCell(int(c), top + int(r), colorOf(picture[r][c]));
}

// The bottom `rows` rows of the well as a picture.
template <class Board>
WellPicture wellPicture(const Board& board, int rows) {
    WellPicture picture;
    for (int r = board.Rows() - rows; r < board.Rows(); ++r) {
        std::string line;
        for (int c = 0; c < board.Columns(); ++c) line += letterOf(board.Cell(c, r));
        picture.push_back(line);
    }
    return picture;
}

// A source of piece colours that hands out the given indices in turn, then starts over.
inline TColorIndexSource colorSequence(std::vector<int> indices) {
    auto next = std::make_shared<size_t>(0);
    return [indices, next] { return indices[(*next)++ % indices.size()]; };
}
