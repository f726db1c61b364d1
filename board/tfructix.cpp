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
    applyColumns(columns);
    fitAndPaint();
}

void TFructix::SetRows(int rows) {
    if (rows < 4 || rows > TWell::MaxRows) {
        ShowWarning(QStringLiteral("Value out of range... [4,60]"));
        return;
    }
    m_well.SetRows(rows);
    // The width rule again, so that a designer's sample row moves to the new bottom.
    applyColumns(Columns());
    fitAndPaint();
}

void TFructix::applyColumns(int columns) {
    m_well.SetColumns(columns);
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
    m_well.NewGame();
    Paint();
}

void TFructix::StopGame() {
    m_well.StopGame();
    Paint();
}

TStepResult TFructix::Step() {
    const TPiece before = m_well.Piece();
    TStepResult step = m_well.StepDown(*this);
    if (step.Moved) {
        // The lower two cells are drawn again by the piece itself.
        DrawCell(before.Col, before.Row, Backgroundcolor());
        DrawPiece();
    }
    return step;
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
