/*
 * Runs the falling-piece game on a grid of cells. StepDown drives a game: it lowers the piece one
 * row or, when the piece is blocked, writes its tiles into the grid, brings in the next piece,
 * removes runs until none is left and then tests for the end. The listener is called synchronously
 * in between, so it sees the grid half-way through a landing. NewGame or ResumeGame must come
 * first, since steps and sideways moves do nothing while no game is playing.
 */
#include "twell.h"

namespace {

struct Direction {
    int dc, dr;
};

// Right, down, down-right, up-right: every straight line is met once, from its leftmost cell
// (its top cell when vertical).
constexpr std::array<Direction, 4> RunDirections{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

}  // namespace

TWell::TWell() {
    // The idle well shows nine sample tiles, every colour among them, on its bottom two rows.
    constexpr std::array<int, 9> sampleColor{0, 1, 2, 3, 0, 4, 5, 6, 0};
    for (int col = 0; col < GameColumns; ++col)
        SetCell(col, GameRows - (col % 2 == 0 ? 1 : 2),
                TileColors[size_t(sampleColor[size_t(col)])]);
    m_piece.SetPos(m_columns / 2, 0);
}

void TWell::ClearRow(int row) {
    for (int col = 0; col < m_columns; ++col) cell(col, row) = TCell{};
}

void TWell::ClearBoard() {
    for (int row = 0; row < m_rows; ++row) ClearRow(row);
}

void TWell::SetCell(int col, int row, TColor color) {
    cell(col, row) = TCell{false, color != m_background, color};
}

void TWell::NewGame() {
    ClearBoard();
    m_playing = true;
    // Always column 4, whatever the width: the well of the game is nine columns wide.
    m_piece.SetPos(4, 0);
}

void TWell::ResumeGame(int col, int row, const std::array<TColor, 3>& colors,
                       const std::array<TColor, 3>& next) {
    m_playing = true;
    m_piece.SetPos(col, row);
    m_piece.Colors = colors;
    m_piece.Next = next;
}

void TWell::StopGame() {
    m_playing = false;
    ClearBoard();
}

TStepResult TWell::StepDown(TWellListener& listener) {
    if (!m_playing) return {};
    // Row is the piece's top tile, so Row + 3 is the cell just under its lowest. With 18 rows a
    // piece at row 15 gives 18, which is off the board, and it lands on rows 15 to 17.
    const int below = m_piece.Row + 3;
    if (below < m_rows && !Cell(m_piece.Col, below).Occupied) {
        ++m_piece.Row;
        return {0, true, false, {}};
    }
    for (int i = 0; i < 3; ++i) {
        TCell& landed = cell(m_piece.Col, m_piece.Row + i);
        landed.Occupied = true;
        landed.Color = m_piece.Colors[size_t(i)];
    }
    // The new piece is in place before any run is removed, so listener callbacks during the
    // removal already see it at the top.
    m_piece.SetPos(m_columns / 2, 0);
    m_piece.NewColors();
    const int runs = RemoveMatches(listener);
    // Tested only after the removal: a landing that reaches row 0 does not end the game if its
    // runs clear that row.
    const bool over = CheckGameOver(listener);
    return {over ? GameOverResult : runs, false, true, m_passes};
}

// Returns -1 when no game is playing, 0 when a wall or tile blocks the way, and 1 when the piece
// moved.
int TWell::moveSideways(int step) {
    if (!m_playing) return -1;
    const int target = m_piece.Col + step;
    if (target < 0 || target >= m_columns) return 0;
    for (int i = 0; i < 3; ++i)
        if (Cell(target, m_piece.Row + i).Occupied) return 0;
    m_piece.Col = target;
    return 1;
}

int TWell::RestingRow() const {
    // Uses the same test as StepDown, so the two agree on where the piece lands.
    int row = m_piece.Row;
    while (row + 3 < m_rows && !Cell(m_piece.Col, row + 3).Occupied) ++row;
    return row;
}

bool TWell::CheckGameOver(TWellListener& listener) {
    bool topReached = false;
    for (int col = 0; col < m_columns && !topReached; ++col) topReached = Cell(col, 0).Occupied;
    if (!topReached) return false;
    m_playing = false;
    for (int col = 0; col < m_columns; ++col)
        for (int row = 0; row < m_rows; ++row) SetCell(col, row, clRed);
    listener.gameEnded();
    return true;
}

int TWell::RemoveMatches(TWellListener& listener) {
    m_matchCount = 0;
    m_passes.clear();
    while (markRuns()) {
        listener.passMarked();
        const int tiles = DeleteMarked(listener);
        // The run count is a running total over the chain, while the tile count is this pass's
        // own.
        m_passes.push_back({m_matchCount, tiles});
        listener.passRemoved();
    }
    return m_matchCount;
}

bool TWell::markRuns() {
    bool found = false;
    for (int col = 0; col < m_columns; ++col) {
        for (int row = 0; row < m_rows; ++row) {
            const TCell& origin = Cell(col, row);
            if (!origin.Occupied) continue;
            for (const Direction d : RunDirections) {
                const int col3 = col + 2 * d.dc, row3 = row + 2 * d.dr;
                // The middle cell lies between two cells on the board, so checking the far end is
                // enough.
                if (!onBoard(col3, row3)) continue;
                TCell& second = cell(col + d.dc, row + d.dr);
                TCell& third = cell(col3, row3);
                if (second.Color != origin.Color || third.Color != origin.Color) continue;
                cell(col, row).Marked = second.Marked = third.Marked = true;
                // Overlapping runs each count: four equal tiles in a row make two runs but only
                // four marked tiles.
                ++m_matchCount;
                found = true;
            }
        }
    }
    return found;
}

int TWell::DeleteMarked(TWellListener& listener) {
    // Top to bottom within a column: a deletion moves only the tiles above it, so the marks
    // below still sit on their tiles when their turn comes.
    int deleted = 0;
    for (int col = 0; col < m_columns; ++col)
        for (int row = 0; row < m_rows; ++row)
            if (Cell(col, row).Marked) {
                DeleteCell(col, row, listener);
                ++deleted;
            }
    return deleted;
}

void TWell::DeleteCell(int col, int row, TWellListener& listener) {
    cell(col, row).Marked = false;
    // Marks are not shifted along with the tiles; DeleteMarked has already cleared those above
    // this row.
    for (int k = row; k >= 1; --k) {
        cell(col, k).Occupied = Cell(col, k - 1).Occupied;
        cell(col, k).Color = Cell(col, k - 1).Color;
    }
    cell(col, 0).Occupied = false;
    cell(col, 0).Color = 0;
    listener.tileDeleted();
}
