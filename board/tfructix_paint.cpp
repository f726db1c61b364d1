// The drawing half of the board control.
#include "resources.h"
#include "tfructix.h"
#include "tiledrawing.h"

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

// The well's tiles, drawn at once on its canvas: the flat looks as GDI draws them, unsmoothed;
// the pictures over the colour as they are (their own black around them), over a picture through
// their masks.
class WellTiles : public TileSurface {
public:
    WellTiles(TCanvas& canvas, const TBitmap* backPicture, TColor background)
        : m_canvas(canvas), m_backPicture(backPicture), m_background(background) {}

    void square(const QRect& shape, TColor color) override {
        solid(color);
        m_canvas.Rectangle(shape.left(), shape.top(), shape.right() + 1, shape.bottom() + 1);
    }
    void round(const QRect& shape, TColor color) override {
        solid(color);
        m_canvas.Ellipse(shape.left(), shape.top(), shape.right() + 1, shape.bottom() + 1);
    }
    void picture(const QRect& cell, const TTileNames& names) override {
        const TBitmap& image = LoadBitmapResource(names.image);
        if (!m_backPicture) {
            m_canvas.Draw(cell.x(), cell.y(), image);
            return;
        }
        // Straight onto the canvas rather than through the tile buffer: the same pixels, a copy
        // less for every tile of a repaint over a picture.
        const QRect tile(QPoint(0, 0), cell.size());
        drawBackPart(m_canvas, cell.topLeft(), *m_backPicture, cell.topLeft(), m_background);
        m_canvas.CopyRect(cell, LoadBitmapResource(names.mask), tile, TCopyMode::SRCAND);
        m_canvas.CopyRect(cell, image, tile, TCopyMode::SRCPAINT);
    }

private:
    void solid(TColor color) {
        m_canvas.Pen.Color = color;
        m_canvas.Brush.Style = TBrushStyle::bsSolid;
        m_canvas.Brush.Color = color;
    }

    TCanvas& m_canvas;
    const TBitmap* m_backPicture;  // none over the colour
    TColor m_background;
};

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
    if (color == Backgroundcolor()) {
        if (m_backGroundType == btColor) {
            canvas.Brush.Style = TBrushStyle::bsSolid;
            canvas.Brush.Color = color;
            canvas.FillRect(QRect(x, y, CellSize, CellSize));
        } else {
            CopyBackTile(x, y);
            canvas.Draw(x, y, m_tileBuffer);
        }
        return;
    }
    WellTiles tiles(canvas, m_backGroundType == btColor ? nullptr : &m_backPicture,
                    Backgroundcolor());
    drawTile(tiles, QRect(x, y, CellSize, CellSize), m_blockType, color);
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
