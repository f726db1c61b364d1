#include "tfructix.h"

#include "dialogs.h"
#include "resources.h"

TFructix::TFructix(QWidget* owner) : TGraphicControl(owner) {
    m_well.Piece().SetPos(m_well.Columns() / 2, 0);
    SetSize(Columns() * CellSize, Rows() * CellSize);  // paints: the canvas starts empty
}

void TFructix::SetBackgroundcolor(TColor color) {
    m_backGroundType = btColor;
    m_well.SetBackground(color);
    Paint();
}

void TFructix::SetBlockType(TBlockType type) {
    m_blockType = type;
    Paint();
}

void TFructix::SetColumns(int columns) {
    if (columns < 1 || columns > TWell::MaxColumns) {
        ShowWarning(QStringLiteral("Value out of range... [1,27]"));
        return;
    }
    m_well.SetColumns(columns);
    fitAndPaint();
}

void TFructix::SetRows(int rows) {
    if (rows < 4 || rows > TWell::MaxRows) {
        ShowWarning(QStringLiteral("Value out of range... [4,60]"));
        return;
    }
    // The cells stay where they are, as with a new width: only a form designer's sample row
    // would follow the new bottom, and the game is never edited in one.
    m_well.SetRows(rows);
    fitAndPaint();
}

void TFructix::fitAndPaint() {
    // A change of size paints already; otherwise paint here, once.
    if (!SetSize(Columns() * CellSize, Rows() * CellSize)) Paint();
}

void TFructix::SetbackPicture(const TBitmap& picture) {
    m_backPicture = picture;
    m_backGroundType = btPicture;
    Paint();
}

void TFructix::SetColorIndexSource(TColorIndexSource source) {
    m_well.Piece().SetColorIndexSource(std::move(source));
}

void TFructix::NewGame() {
    m_replaying = false;
    m_well.NewGame();
    Paint();
}

void TFructix::ResumeGame(int col, int row, const std::array<TColor, 3>& colors,
                          const std::array<TColor, 3>& next) {
    m_replaying = false;
    m_passStarts.clear();
    m_well.ResumeGame(col, row, colors, next);
    Paint();
}

void TFructix::StopGame() {
    m_replaying = false;
    m_well.StopGame();
    Paint();
}

const std::array<TColor, 3>& TFructix::NextColors() const {
    return m_replaying ? Piece().Colors : Piece().Next;
}

TStepResult TFructix::Step(bool replay) {
    const TPiece before = m_well.Piece();
    m_passStarts.clear();
    m_recording = replay;
    TStepResult step = m_well.StepDown(*this);
    m_recording = false;
    if (step.Moved) {
        // The lower two cells are drawn again by the piece itself.
        DrawCell(before.Col, before.Row, Backgroundcolor());
        DrawPiece();
    }
    // A well the landing filled is already red all over: the end of the game is not held off.
    m_replaying = !m_passStarts.empty() && step.Value != TWell::GameOverResult;
    m_pass = 0;
    // The canvas shows the landed piece over the stack: the first pass's well as it is.
    m_frame = PassFrame::Plain;
    if (!m_replaying) m_passStarts.clear();
    // The next piece can be moved from the moment it enters, so it is seen from that moment too,
    // not a fall period later; a replayed landing shows it when the replay ends.
    if (step.Landed && !m_replaying && Playing()) DrawPiece();
    return step;
}

void TFructix::ShowPass(int pass, PassFrame frame) {
    if (!m_replaying || pass < 0 || pass >= int(m_passStarts.size())) return;
    drawChangedCells([&] {
        m_pass = pass;
        m_frame = frame;
    });
}

void TFructix::EndReplay() {
    if (!m_replaying) return;
    drawChangedCells([&] { m_replaying = false; });
    m_passStarts.clear();
    if (Playing()) DrawPiece();
}

TColor TFructix::shownColor(int col, int row) const {
    const auto colorOf = [this](const TCell& cell) {
        return cell.Occupied ? cell.Color : Backgroundcolor();
    };
    if (!m_replaying) return colorOf(Cell(col, row));
    if (m_frame == PassFrame::Settled) {
        const size_t next = size_t(m_pass) + 1;
        const TWell::Cells& after =
            next < m_passStarts.size() ? m_passStarts[next] : m_well.AllCells();
        return colorOf(after[size_t(col)][size_t(row)]);
    }
    const TCell& cell = m_passStarts[size_t(m_pass)][size_t(col)][size_t(row)];
    if (cell.Marked && m_frame == PassFrame::Lit) return clWhite;
    if (cell.Marked && m_frame == PassFrame::Gone) return Backgroundcolor();
    return colorOf(cell);
}

template <class Change>
void TFructix::drawChangedCells(Change change) {
    std::array<TColor, size_t(TWell::MaxColumns * TWell::MaxRows)> before;
    const auto at = [this](int col, int row) { return size_t(col * Rows() + row); };
    for (int col = 0; col < Columns(); ++col)
        for (int row = 0; row < Rows(); ++row) before[at(col, row)] = shownColor(col, row);
    change();
    for (int col = 0; col < Columns(); ++col)
        for (int row = 0; row < Rows(); ++row)
            if (const TColor now = shownColor(col, row); now != before[at(col, row)])
                DrawCell(col, row, now);
}

void TFructix::passMarked() {
    if (m_recording) m_passStarts.push_back(m_well.AllCells());
}

void TFructix::passRemoved() {
    // A replayed landing is drawn by its frames.
    if (!m_recording) Paint();
}

int TFructix::moveSideways(int (TWell::*move)()) {
    const TPiece before = m_well.Piece();
    const int result = (m_well.*move)();
    if (result == 1) {
        drawPieceCells(before, Backgroundcolor());
        DrawPiece();
    }
    return result;
}

void TFructix::RotatePiece() {
    m_well.RotatePiece();
    DrawPiece();
}

bool TFructix::DropPiece() {
    const int restingRow = m_well.RestingRow();
    // A piece that already rests has nowhere to go: nothing is said of a drop that moved nothing.
    if (restingRow == m_well.Piece().Row) return false;
    ErasePiece();
    raiseEvent(OnBlockAtBottom, this);
    m_well.SetPieceRow(restingRow);
    DrawPiece();
    return true;
}

void TFructix::tileDeleted() {
    raiseEvent(OnDeleteBlock, this);
}

void TFructix::gameEnded() {
    Paint();
    raiseEvent(OngameOver, this);
}
