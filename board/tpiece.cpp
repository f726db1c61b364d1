#include "tpiece.h"

#include <atomic>
#include <chrono>
#include <random>

namespace {

// Nanoseconds alone could repeat between two pieces made in quick succession on a coarse clock,
// so a running count goes into the seed as well.
std::mt19937 clockSeededGenerator() {
    static std::atomic<quint64> made{0};
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{quint32(now), quint32(quint64(now) >> 32), quint32(++made)};
    return std::mt19937(seed);
}

}  // namespace

TPiece::TPiece() {
    draw(Colors);
    draw(Next);
}

void TPiece::NewColors() {
    Colors = Next;
    draw(Next);
}

void TPiece::draw(std::array<TColor, 3>& colors) {
    if (m_source) {
        for (TColor& c : colors) c = TileColors.at(size_t(m_source()));
        return;
    }
    std::mt19937 generator = clockSeededGenerator();
    std::uniform_int_distribution<int> index(0, int(TileColors.size()) - 1);
    for (TColor& c : colors) c = TileColors[size_t(index(generator))];
}

void TPiece::SetColorIndexSource(TColorIndexSource source) {
    m_source = std::move(source);
    if (!m_source) return;
    draw(Colors);
    draw(Next);
}

void TPiece::Rotate() {
    const TColor top = Colors[0];
    Colors[0] = Colors[1];
    Colors[1] = Colors[2];
    Colors[2] = top;
}
