/*
 * Decides whether a kept game could have come about in play. whyImpossible runs its checks in a
 * fixed order and returns the first reason it meets, so a game with several faults reports one.
 * The size check lets later ones index the cells, and the colour check makes each tile a valid
 * index into TileColors. The search for runs fills a well of its own, so the game passed in is not
 * changed.
 */
#include "keptgamecheck.h"

#include <QCoreApplication>

#include "scoring.h"
#include "twell.h"

namespace {

constexpr int Columns = TWell::GameColumns;
constexpr int Rows = TWell::GameRows;

// The context has to be the one given to QT_TRANSLATE_NOOP at the calls, or the translation is not
// found.
QString reason(const char* text) {
    return QCoreApplication::translate("KeptGame", text);
}

bool isColour(int index) {
    return index >= 0 && index < int(TileColors.size());
}

// The cell's colour index, or -1 when it is empty.
int cellAt(const WellState& well, int col, int row) {
    // No bounds are tested here, so sizeRight has to have passed first. A tile is stored as a
    // digit: '4' gives index 4.
    const QChar c = well.rows[row][col];
    return c == u'.' ? -1 : c.unicode() - u'0';
}

bool sizeRight(const WellState& well) {
    if (well.rows.size() != Rows) return false;
    for (const QString& row : well.rows)
        if (row.size() != Columns) return false;
    return true;
}

bool coloursExist(const WellState& well) {
    for (const QString& row : well.rows)
        for (const QChar c : row)
            if (c != u'.' && !isColour(c.unicode() - u'0')) return false;
    // The next piece is checked only here. An index of -1, left by a digit that could not be read,
    // is refused too.
    for (int i = 0; i < 3; ++i)
        if (!isColour(well.piece[size_t(i)]) || !isColour(well.next[size_t(i)])) return false;
    return true;
}

bool pieceFits(const WellState& well) {
    if (well.pieceColumn < 0 || well.pieceColumn >= Columns) return false;
    if (well.pieceRow < 0 || well.pieceRow + 3 > Rows) return false;
    // A piece enters over whatever stands below the top row in the middle column, and the game
    // ends at its first step unless it is moved aside: that last moment is a game too.
    if (well.pieceColumn == Columns / 2 && well.pieceRow == 0) return true;
    // pieceRow is the top of three cells in one column: at pieceRow 5, rows 5, 6 and 7 have to be
    // empty.
    for (int i = 0; i < 3; ++i)
        if (cellAt(well, well.pieceColumn, well.pieceRow + i) >= 0) return false;
    return true;
}

// Comparing neighbours is enough, since a gap anywhere below a tile leaves some tile directly
// above an empty cell. The bottom row has nothing below it to compare with.
bool tileFloats(const WellState& well) {
    for (int col = 0; col < Columns; ++col)
        for (int row = 0; row + 1 < Rows; ++row)
            if (cellAt(well, col, row) >= 0 && cellAt(well, col, row + 1) < 0) return true;
    return false;
}

bool topRowTaken(const WellState& well) {
    return well.rows[0] != QString(Columns, u'.');
}

// The well's own rules look for the runs, so that the check sees exactly what a landing removes.
class Quiet : public TWellListener {
    void tileDeleted() override {}
    void passRemoved() override {}
    void gameEnded() override {}
};

bool runStands(const WellState& well) {
    TWell rules;
    // Empty cells are skipped in the loop below, so they stay as ClearBoard leaves them.
    rules.ClearBoard();
    for (int col = 0; col < Columns; ++col)
        for (int row = 0; row < Rows; ++row)
            if (const int index = cellAt(well, col, row); index >= 0)
                rules.SetCell(col, row, TileColors[size_t(index)]);
    Quiet quiet;
    return rules.RemoveMatches(quiet) > 0;
}

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// blockCount stops one short of TilesPerLine, while the other limits are themselves allowed.
bool countsInRange(const KeptGame& game) {
    return inRange(game.score, 0, MaxScore) && inRange(game.level, 0, MaxLevel) &&
           inRange(game.lines, 0, MaxLines) && inRange(game.blockCount, 0, TilesPerLine - 1);
}

}  // namespace

std::optional<QString> whyImpossible(const KeptGame& game) {
    const WellState& well = game.well;
    // Each check below reads only cells the ones before it have vouched for.
    if (!sizeRight(well))
        return QCoreApplication::translate("KeptGame",
                                           "the well is not %1 columns wide and %2 rows high")
            .arg(Columns)
            .arg(Rows);
    if (!coloursExist(well)) return reason(QT_TRANSLATE_NOOP("KeptGame", "a colour is unknown"));
    if (!pieceFits(well))
        return reason(
            QT_TRANSLATE_NOOP("KeptGame", "the falling piece is outside the well or on a tile"));
    if (topRowTaken(well))
        return reason(QT_TRANSLATE_NOOP("KeptGame", "a tile stands in the top row"));
    if (tileFloats(well))
        return reason(QT_TRANSLATE_NOOP("KeptGame", "a tile floats above an empty cell"));
    if (runStands(well))
        return reason(QT_TRANSLATE_NOOP("KeptGame", "three tiles of one colour stand in a line"));
    if (!countsInRange(game))
        return reason(QT_TRANSLATE_NOOP("KeptGame", "a count is out of its range"));
    // Both periods may equal EasyFallPeriod, where a new KeptGame starts, but 0 is refused. They
    // are not compared with each other.
    if (!inRange(game.baseInterval, 1, EasyFallPeriod) ||
        !inRange(game.fallPeriod, 1, EasyFallPeriod))
        return reason(QT_TRANSLATE_NOOP("KeptGame", "the pace is not one the game can have"));
    return std::nullopt;
}
