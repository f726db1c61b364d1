/*
 * Joins the board, which holds the game, with the preview of the next piece, and offers both as
 * one well. Each move or game control goes to the board first and then through changed(), which
 * brings the preview up to date and tells the listener. state() and resume() carry a game out as
 * plain text and numbers and back in, with colours turned into their indices among the tile
 * colours. The two descriptions put the position into words.
 */
#include "fructixwell.h"

#include <QCoreApplication>
#include <iterator>

#include "choices.h"
#include "tfructix.h"
#include "tnextpiece.h"

namespace {

// The looks of the tile set choice's values, in their order.
constexpr TBlockType TileSetLooks[] = {btGems,   btPyramids, btRoundTiles, btFruits, btBalls,
                                       btDonuts, btOctagons, btHexagons,   btSymbols};

// The colours as a player calls them, in the order of the board's tile colours.
QString colourName(TColor color) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Accessibility", "blue"),   QT_TRANSLATE_NOOP("Accessibility", "aqua"),
        QT_TRANSLATE_NOOP("Accessibility", "yellow"), QT_TRANSLATE_NOOP("Accessibility", "brown"),
        QT_TRANSLATE_NOOP("Accessibility", "red"),    QT_TRANSLATE_NOOP("Accessibility", "green"),
        QT_TRANSLATE_NOOP("Accessibility", "violet")};
    // This catches a differing number of colours but not a differing order, which has to be kept
    // by hand.
    static_assert(std::size(names) == TileColors.size());
    for (size_t i = 0; i < TileColors.size(); ++i)
        if (TileColors[i] == color) return QCoreApplication::translate("Accessibility", names[i]);
    return QCoreApplication::translate("Accessibility", "unknown");
}

// The colour's index among the tile colours, or -1 for none of them.
int colourIndex(TColor color) {
    for (size_t i = 0; i < TileColors.size(); ++i)
        if (TileColors[i] == color) return int(i);
    return -1;
}

// An index outside the tile colours is taken as the first: a state is checked before it is
// given back, and a well must never read outside its colours.
TColor colourAt(int index) {
    // Checks both ends, so the -1 that colourIndex gives for an unknown colour comes back as the
    // first tile colour.
    return index >= 0 && index < int(TileColors.size()) ? TileColors[size_t(index)] : TileColors[0];
}

std::array<int, 3> indices(const std::array<TColor, 3>& colors) {
    return {colourIndex(colors[0]), colourIndex(colors[1]), colourIndex(colors[2])};
}

std::array<TColor, 3> colours(const std::array<int, 3>& indices) {
    return {colourAt(indices[0]), colourAt(indices[1]), colourAt(indices[2])};
}

}  // namespace

FructixWell::FructixWell(TFructix& board, TNextPiece& preview)
    : m_board(board), m_preview(preview) {
    // Set directly and not through changed(), so onChange is not called during construction.
    m_preview.SetColors(m_board.NextColors());
}

void FructixWell::changed() {
    // The preview comes first, so a listener that asks for nextPieceDescription() from onChange
    // hears the new colours.
    m_preview.SetColors(m_board.NextColors());
    if (onChange) onChange();
}

void FructixWell::newGame() {
    m_board.NewGame();
    changed();
}

void FructixWell::stopGame() {
    m_board.StopGame();
    changed();
}

WellStep FructixWell::stepDown(bool replay) {
    TStepResult step = m_board.Step(replay);
    // The listener runs before the caller has the result, so it sees the well after the step but
    // knows nothing yet of the passes to replay.
    changed();
    return {step.Landed, std::move(step.Passes), step.Value == TWell::GameOverResult};
}

void FructixWell::showPass(int pass, PassFrame frame) {
    m_board.ShowPass(pass, frame);
    changed();
}

void FructixWell::endReplay() {
    m_board.EndReplay();
    changed();
}

bool FructixWell::rotate() {
    // A piece in play always turns: its colours take each other's places.
    const bool turned = m_board.Playing();
    // With no piece in play the call is still passed on, and the answer is false.
    m_board.RotatePiece();
    changed();
    return turned;
}

bool FructixWell::moveLeft() {
    // Only a result of 1 counts as a move. The listener is called either way, so it also hears of
    // a try that moved nothing.
    const bool moved = m_board.MoveLeft() == 1;
    changed();
    return moved;
}

bool FructixWell::moveRight() {
    const bool moved = m_board.MoveRight() == 1;
    changed();
    return moved;
}

bool FructixWell::drop() {
    const bool moved = m_board.DropPiece();
    changed();
    return moved;
}

WellState FructixWell::state() const {
    // The rules' own cells and piece: while a landing is replayed they are already the well it
    // left and the piece that comes next.
    WellState state;
    for (int row = 0; row < m_board.Rows(); ++row) {
        QString line;
        for (int col = 0; col < m_board.Columns(); ++col) {
            const TCell& cell = m_board.Cell(col, row);
            const int index = cell.Occupied ? colourIndex(cell.Color) : -1;
            // Each row becomes one text, a character to a column: a dot for an empty cell,
            // otherwise the colour's index. An empty cell followed by the first and third colours
            // reads ".02". One digit is enough for the seven colours, 0 to 6; more than ten would
            // need another form.
            line += index < 0 ? QLatin1Char('.') : QLatin1Char(char('0' + index));
        }
        state.rows << line;
    }
    const TPiece& piece = m_board.Piece();
    state.piece = indices(piece.Colors);
    state.pieceColumn = piece.Col;
    state.pieceRow = piece.Row;
    state.next = indices(piece.Next);
    return state;
}

void FructixWell::resume(const WellState& state) {
    m_board.ClearBoard();
    // Both loops stop at the shorter of the board and the saved text. Whatever the text does not
    // cover stays empty, since the board was cleared first.
    for (int row = 0; row < m_board.Rows() && row < state.rows.size(); ++row) {
        const QString& line = state.rows[row];
        // digitValue() is -1 for a character that is no digit, so a dot leaves its cell empty. A
        // digit beyond the colours, such as 9, becomes the first colour through colourAt.
        for (int col = 0; col < m_board.Columns() && col < line.size(); ++col)
            if (const int index = line[col].digitValue(); index >= 0)
                m_board.SetCell(col, row, colourAt(index));
    }
    m_board.ResumeGame(state.pieceColumn, state.pieceRow, colours(state.piece),
                       colours(state.next));
    changed();
}

void FructixWell::showTileSet(int index) {
    // The index is a value's place among the tile set choice's values, so 4 is Balls. One out of
    // range leaves the present look, and otherwise board and preview change together.
    if (index < 0 || index >= int(std::size(TileSetLooks))) return;
    m_board.SetBlockType(TileSetLooks[index]);
    m_preview.SetBlockType(TileSetLooks[index]);
}

void FructixWell::showBackground(const TBitmap* picture) {
    // With no picture given, the board's last one is left as it is and only the background type
    // changes to the plain colour.
    if (picture) m_board.backPicture() = *picture;
    m_board.SetBackGroundType(picture ? btPicture : btColor);
    m_board.Redraw();
}

QString FructixWell::description() const {
    int height = 0;
    // Row 0 is the top, so the first row with a tile gives the height: with 15 rows and the
    // highest tile in row 12, it is 3. The break leaves only the inner loop; the test for a height
    // of 0 ends the outer one.
    for (int row = 0; row < m_board.Rows() && height == 0; ++row)
        for (int col = 0; col < m_board.Columns(); ++col)
            if (m_board.Cell(col, row).Occupied) {
                height = m_board.Rows() - row;
                break;
            }
    const QString stack =
        height == 0
            ? QCoreApplication::translate("Accessibility", "The well is empty.")
            : QCoreApplication::translate("Accessibility", "The stack is %1 of %2 rows high.")
                  .arg(height)
                  .arg(m_board.Rows());
    if (!m_board.Playing()) return stack;
    const TPiece& piece = m_board.Piece();
    // Columns count from 0 inside and from 1 for the player, so Col 2 is read out as column 3.
    return QCoreApplication::translate("Accessibility",
                                       "Piece %1, %2, %3 from the top, in column %4 of %5.")
               .arg(colourName(piece.Colors[0]), colourName(piece.Colors[1]),
                    colourName(piece.Colors[2]))
               .arg(piece.Col + 1)
               .arg(m_board.Columns()) +
           QLatin1Char(' ') + stack;
}

QString FructixWell::nextPieceDescription() const {
    // Taken from the preview and not from the board, so the words match the piece the preview was
    // last given.
    const std::array<TColor, 3>& colors = m_preview.Colors();
    return QCoreApplication::translate("Accessibility", "Next: %1, %2, %3.")
        .arg(colourName(colors[0]), colourName(colors[1]), colourName(colors[2]));
}
