// The drawing half of the board control.
#include "resources.h"
#include "tfructix.h"

void TFructix::Paint() {
    TCanvas& canvas = Canvas();
    const QRect whole(0, 0, Width(), Height());
    if (m_backGroundType == btPicture && !m_backPicture.Empty()) {
        canvas.StretchDraw(whole, m_backPicture);
    } else {
        canvas.Brush.Style = TBrushStyle::bsSolid;
        canvas.Brush.Color = Backgroundcolor();
        canvas.FillRect(whole);
    }
    for (int col = 0; col < Columns(); ++col)
        for (int row = 0; row < Rows(); ++row)
            if (Cell(col, row).Occupied) DrawCell(col, row, Cell(col, row).Color);
    if (Playing()) DrawPiece();
}

void TFructix::DrawCell(int col, int row, TColor color) {
    const int x = col * CellSize, y = row * CellSize;
    TCanvas& canvas = Canvas();
    canvas.Pen.Color = color;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    if (color == Backgroundcolor()) {
        if (m_backGroundType == btColor) {
            canvas.Brush.Color = color;
            canvas.Rectangle(x, y, x + CellSize, y + CellSize);
        } else {
            CopyBackTile(x, y);
            canvas.Draw(x, y, m_tileBuffer);
        }
        return;
    }
    switch (m_blockType) {
        case btFlatSquare:
            canvas.Brush.Color = color;
            canvas.Rectangle(x, y, x + CellSize - 1, y + CellSize - 1);
            return;
        case btFlatRound:
            canvas.Brush.Color = color;
            canvas.Ellipse(x, y, x + CellSize - 1, y + CellSize - 1);
            return;
        default:
            drawPictureTile(x, y, color);
    }
}

void TFructix::drawPictureTile(int x, int y, TColor color) {
    const auto names = tileNames(m_blockType, color);
    TCanvas& canvas = Canvas();
    if (!names) {
        // Not a tile colour: still show something solid rather than nothing.
        canvas.Brush.Color = color;
        canvas.Rectangle(x, y, x + CellSize - 1, y + CellSize - 1);
    } else if (m_backGroundType == btColor) {
        canvas.Draw(x, y, LoadBitmapResource(names->image));
    } else {
        DrawMaskedTile(x, y, names->image, names->mask);
    }
}

void TFructix::DrawPiece() {
    const TPiece& piece = Piece();
    for (int i = 0; i < 3; ++i) DrawCell(piece.Col, piece.Row + i, piece.Colors[size_t(i)]);
}

void TFructix::drawPieceCells(const TPiece& piece, TColor color) {
    for (int i = 0; i < 3; ++i) DrawCell(piece.Col, piece.Row + i, color);
}

void TFructix::CopyBackTile(int x, int y) {
    m_tileBuffer.SetSize(CellSize, CellSize);
    TCanvas& buffer = m_tileBuffer.Canvas();
    // Beyond the edge of a small picture (or with none at all) a cell shows the colour.
    if (x + CellSize > m_backPicture.Width() || y + CellSize > m_backPicture.Height()) {
        buffer.Brush.Style = TBrushStyle::bsSolid;
        buffer.Brush.Color = Backgroundcolor();
        buffer.FillRect(QRect(0, 0, CellSize, CellSize));
    }
    buffer.CopyRect(QRect(0, 0, CellSize, CellSize), m_backPicture,
                    QRect(x, y, CellSize, CellSize));
}

void TFructix::DrawMaskedTile(int x, int y, const QString& imageName, const QString& maskName) {
    const TBitmap& image = LoadBitmapResource(imageName);
    const TBitmap& mask = LoadBitmapResource(maskName);
    CopyBackTile(x, y);
    TCanvas& buffer = m_tileBuffer.Canvas();
    buffer.Draw(0, 0, mask, TCopyMode::SRCAND);
    buffer.Draw(0, 0, image, TCopyMode::SRCPAINT);
    Canvas().Draw(x, y, m_tileBuffer);
}
