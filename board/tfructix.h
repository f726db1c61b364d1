#pragma once

#include "tgraphiccontrol.h"
#include "tilesets.h"
#include "tnotifyevent.h"
#include "twell.h"

enum TbackType : quint8 { btColor, btPicture };

// The well on screen: owns the rules, keeps the game's operations and events, and draws every
// change at once on its canvas in one of the eleven looks, over a colour or a picture.
class TFructix : public TGraphicControl, private TWellListener {
public:
    static constexpr int CellSize = 16;

    explicit TFructix(QWidget* owner = nullptr);

    TColor Backgroundcolor() const { return m_well.Background(); }
    void SetBackgroundcolor(TColor color);
    TBlockType BlockType() const { return m_blockType; }
    void SetBlockType(TBlockType type);
    int Columns() const { return m_well.Columns(); }
    void SetColumns(int columns);
    int Rows() const { return m_well.Rows(); }
    void SetRows(int rows);
    TbackType BackGroundType() const { return m_backGroundType; }
    void SetBackGroundType(TbackType type) { m_backGroundType = type; }
    // The control's own picture: the owner may load straight into it, then Redraw.
    TBitmap& backPicture() { return m_backPicture; }
    void SetbackPicture(const TBitmap& picture);

    // The design's events, kept on purpose though the game listens to none of them: it takes what
    // a step did from Step's result. They still fire at the design's moments (a tile removed, the
    // well filled, a piece dropped) for an owner that listens, with FMatchCount as it was then.
    TNotifyEvent OngameOver;
    TNotifyEvent OnDeleteBlock;
    TNotifyEvent OnBlockAtBottom;

    const TCell& Cell(int col, int row) const { return m_well.Cell(col, row); }
    const TPiece& Piece() const { return m_well.Piece(); }
    // The colours of the piece the player sees coming: while a landing is replayed, the one that
    // appears when it ends.
    const std::array<TColor, 3>& NextColors() const;
    bool Playing() const { return m_well.Playing(); }
    // The runs of three counted so far by the current or last search.
    int FMatchCount() const { return m_well.MatchCount(); }
    // Test seam: where the colours of the following pieces come from.
    void SetColorIndexSource(TColorIndexSource source);

    void NewGame();
    void StopGame();
    // Plays on in the cells as they stand (ClearBoard and SetCell lay them first), the piece at
    // its place: no replay, the well and the piece painted at once.
    void ResumeGame(int col, int row, const std::array<TColor, 3>& colors,
                    const std::array<TColor, 3>& next);
    // The design's step, its result as one number (TStepResult::Value); the game calls Step.
    int StepDown() { return Step().Value; }
    // The same step, with all it did: the landing's passes, the end of the game. With `replay`, a
    // landing that removes tiles leaves the well on screen as the piece landed in it, for its
    // passes to be shown one frame at a time, until the replay ends; the rules have taken the
    // whole landing all the same.
    TStepResult Step(bool replay = false);
    bool Replaying() const { return m_replaying; }
    // Each frame draws only the cells that differ from the frame before.
    void ShowPass(int pass, PassFrame frame);
    // The well as the rules left it, and the next piece at the top.
    void EndReplay();
    int MoveLeft() { return moveSideways(&TWell::MoveLeft); }
    int MoveRight() { return moveSideways(&TWell::MoveRight); }
    void RotatePiece();
    // Sends the piece to where it would rest; false when it rests there already.
    bool DropPiece();
    void ClearBoard() { m_well.ClearBoard(); }
    void SetCell(int col, int row, TColor color) { m_well.SetCell(col, row, color); }

    void Paint() override;
    void Redraw() { Paint(); }
    void DrawCell(int col, int row, TColor color);
    void DrawPiece();

private:
    void ErasePiece() { drawPieceCells(m_well.Piece(), Backgroundcolor()); }
    void CopyBackTile(int x, int y);
    void passMarked() override;
    void tileDeleted() override;
    void passRemoved() override;
    void gameEnded() override;

    int moveSideways(int (TWell::*move)());
    void drawPieceCells(const TPiece& piece, TColor color);
    void fitAndPaint();
    // What the cell shows now: the well's own tile, or the replay's frame of it.
    TColor shownColor(int col, int row) const;
    template <class Change>
    void drawChangedCells(Change change);

    TWell m_well;
    TBlockType m_blockType = btFruits;
    TbackType m_backGroundType = btColor;
    TBitmap m_backPicture;
    TBitmap m_tileBuffer;
    // The replay of a landing: the well at the start of each pass, its runs marked, and the frame
    // on screen.
    std::vector<TWell::Cells> m_passStarts;
    bool m_recording = false;
    bool m_replaying = false;
    int m_pass = 0;
    PassFrame m_frame = PassFrame::Plain;
};
