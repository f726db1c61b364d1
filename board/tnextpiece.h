#pragma once

#include <QWidget>
#include <array>

#include "tcolor.h"
#include "tilesets.h"

// The next piece's three tiles side by side, its top tile at the left, in one of the looks, over
// whatever the window shows behind them. Each tile is painted from its art straight onto the
// screen's pixels, every art pixel a whole square at the window's size and the desktop's scale,
// rather than from a small picture enlarged afterwards.
class TNextPiece : public QWidget {
public:
    static constexpr int TileSize = 16;

    explicit TNextPiece(QWidget* parent = nullptr);

    const std::array<TColor, 3>& Colors() const { return m_colors; }
    void SetColors(const std::array<TColor, 3>& colors);
    TBlockType BlockType() const { return m_blockType; }
    void SetBlockType(TBlockType type);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<TColor, 3> m_colors{};
    TBlockType m_blockType = btGems;
};
