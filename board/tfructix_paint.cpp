// The drawing half of the board control.
#include "resources.h"
#include "tfructix.h"

namespace {

// The picture's part behind the cell at `cell`, drawn at `at`; beyond the edge of a small picture
// (or with none at all) a cell shows the colour.
void drawBackPart(TCanvas& canvas, QPoint at, const TBitmap& picture, QPoint cell, TColor color) {
    const int size = TFructix::CellSize;
    if (cell.x() + size > picture.Width() || cell.y() + size > picture.Height()) {
        canvas.Brush.Style = TBrushStyle::bsSolid;
        canvas.Brush.Color = color;
        canvas.FillRect(QRect(at, QSize(size, size)));
    }
    canvas.CopyRect(QRect(at, QSize(size, size)), picture, QRect(cell, QSize(size, size)));
}

}  // namespace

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
            if (const TColor color = shownColor(col, row); color != Backgroundcolor())
                DrawCell(col, row, color);
    // The next piece appears when the replay of a landing ends.
    if (Playing() && !m_replaying) DrawPiece();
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
    drawBackPart(m_tileBuffer.Canvas(), QPoint(0, 0), m_backPicture, QPoint(x, y),
                 Backgroundcolor());
}

void TFructix::DrawMaskedTile(int x, int y, const QString& imageName, const QString& maskName) {
    const TBitmap& image = LoadBitmapResource(imageName);
    const TBitmap& mask = LoadBitmapResource(maskName);
    // Straight onto the canvas rather than through the tile buffer: the same pixels, a copy less
    // for every tile of a repaint over a picture.
    TCanvas& canvas = Canvas();
    const QRect cell(x, y, CellSize, CellSize), tile(0, 0, CellSize, CellSize);
    drawBackPart(canvas, cell.topLeft(), m_backPicture, cell.topLeft(), Backgroundcolor());
    canvas.CopyRect(cell, mask, tile, TCopyMode::SRCAND);
    canvas.CopyRect(cell, image, tile, TCopyMode::SRCPAINT);
}
