#pragma once

#include <array>
#include <vector>

#include "landingpass.h"
#include "tcolor.h"
#include "tpiece.h"

struct TCell {
    bool Marked = false;
    bool Occupied = false;
    TColor Color = 0;
};

// What the rules report in the middle of an operation, so that the control can draw and raise
// its events at exactly those moments.
class TWellListener {
public:
    virtual ~TWellListener() = default;
    // Every tile of a pass's runs is marked and none is removed yet: the well as a replay of the
    // landing shows it before the pass.
    virtual void passMarked() {}
    // A tile was removed and the column above it has fallen by one row.
    virtual void tileDeleted() = 0;
    // Every marked tile of a pass is gone; the next pass has not started.
    virtual void passRemoved() = 0;
    // The well has just been filled with red tiles and the game is over.
    virtual void gameEnded() = 0;
};

// What a step of the fall did.
struct TStepResult {
    int Value = 0;        // 0, the number of runs found by a landing, or -99 when the game ended
    bool Moved = false;   // the piece went down one row (nothing landed)
    bool Landed = false;  // the piece came to rest and its tiles are part of the well
    std::vector<LandingPass> Passes;  // of the landing, in their order
};

// The rules of the well: cells, the falling piece, landing, runs of three, chains and the end of
// a game. No drawing and no widget: the control that owns it draws what changed.
class TWell {
public:
    static constexpr int MaxColumns = 27;
    static constexpr int MaxRows = 60;
    static constexpr int GameOverResult = -99;
    // The well the game is played in, and every well starts as.
    static constexpr int GameColumns = 9;
    static constexpr int GameRows = 18;
    // Every cell, by column and row, with the one empty column and row beyond the largest board.
    using Cells = std::array<std::array<TCell, MaxRows + 1>, MaxColumns + 1>;

    TWell();

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    // Sizes are taken as given; the control checks their range.
    void SetColumns(int columns) { m_columns = columns; }
    void SetRows(int rows) { m_rows = rows; }
    TColor Background() const { return m_background; }
    void SetBackground(TColor color) { m_background = color; }

    const TCell& Cell(int col, int row) const { return m_board[size_t(col)][size_t(row)]; }
    const Cells& AllCells() const { return m_board; }
    bool Playing() const { return m_playing; }
    const TPiece& Piece() const { return m_piece; }
    TPiece& Piece() { return m_piece; }
    int MatchCount() const { return m_matchCount; }

    void ClearBoard();
    // A cell in the background colour is empty.
    void SetCell(int col, int row, TColor color);

    void NewGame();
    void StopGame();
    // A game goes on from where it was left: the cells as they stand, the piece at its place with
    // its colours, and the colours of the piece after it.
    void ResumeGame(int col, int row, const std::array<TColor, 3>& colors,
                    const std::array<TColor, 3>& next);
    TStepResult StepDown(TWellListener& listener);
    int MoveLeft() { return moveSideways(-1); }
    int MoveRight() { return moveSideways(+1); }
    void RotatePiece() { m_piece.Rotate(); }
    // The row where the piece would come to rest if it fell straight down.
    int RestingRow() const;
    void SetPieceRow(int row) { m_piece.Row = row; }

    int RemoveMatches(TWellListener& listener);
    // The passes of the last search for runs.
    const std::vector<LandingPass>& Passes() const { return m_passes; }

private:
    void ClearRow(int row);
    bool CheckGameOver(TWellListener& listener);
    // Removes the marked tiles; returns how many.
    int DeleteMarked(TWellListener& listener);
    void DeleteCell(int col, int row, TWellListener& listener);
    // Marks every run of three present now; returns whether any was found.
    bool markRuns();
    int moveSideways(int step);
    bool onBoard(int col, int row) const {
        return col >= 0 && col < m_columns && row >= 0 && row < m_rows;
    }
    TCell& cell(int col, int row) { return m_board[size_t(col)][size_t(row)]; }

    // One column and one row more than the largest board, so that the cell right of the last
    // column and the one below the last row can always be read, and are always empty.
    Cells m_board{};
    int m_columns = GameColumns;
    int m_rows = GameRows;
    TColor m_background = clBlack;
    bool m_playing = false;
    TPiece m_piece;
    int m_matchCount = 0;
    std::vector<LandingPass> m_passes;
};
