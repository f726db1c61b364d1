// What the well's rules and drawing cost: the run search, a landing with a chain, and the
// drawing of one step against a repaint of the whole well.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "tfructix.h"

namespace {

// (column + 3 * row) mod 7 never puts two equal colours next to each other in any direction,
// so this well is full and holds no run at all.
template <class Board>
void layCrowdedWell(Board& board, int topRow) {
    board.ClearBoard();
    for (int col = 0; col < board.Columns(); ++col)
        for (int row = topRow; row < board.Rows(); ++row)
            board.SetCell(col, row, TileColors[size_t((col + 3 * row) % 7)]);
}

struct CountingListener : TWellListener {
    void tileDeleted() override { ++tiles; }
    void passRemoved() override { ++passes; }
    void gameEnded() override {}
    int tiles = 0, passes = 0;
};

void RunSearchOnACrowdedWell(benchmark::State& state) {
    TWell well;
    layCrowdedWell(well, 0);
    CountingListener listener;
    for (auto _ : state) benchmark::DoNotOptimize(well.RemoveMatches(listener));
}
BENCHMARK(RunSearchOnACrowdedWell);

// Column 4 left empty in a well full from row 3; the piece falls to the bottom and completes a
// blue row, and the tiles that fall after it form a yellow row: two passes.
TWell chainWell() {
    TWell well;
    well.NewGame();
    layCrowdedWell(well, 3);
    for (int row = 0; row < well.Rows(); ++row) well.SetCell(4, row, clBlack);
    well.SetCell(2, 17, TileColors[0]);
    well.SetCell(3, 17, TileColors[0]);
    well.SetCell(5, 17, TileColors[2]);
    // The piece: maroon over yellow over blue, resting on the bottom.
    well.Piece().Colors = {TileColors[3], TileColors[2], TileColors[0]};
    well.SetPieceRow(15);
    return well;
}

void LandingWithATwoPassChain(benchmark::State& state) {
    const TWell prepared = chainWell();
    CountingListener check;
    TWell trial = prepared;
    trial.StepDown(check);
    if (check.passes != 2) {
        state.SkipWithError("the chain fixture does not chain");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        TWell well = prepared;
        CountingListener listener;
        state.ResumeTiming();
        benchmark::DoNotOptimize(well.StepDown(listener));
    }
}
BENCHMARK(LandingWithATwoPassChain);

void prepareBoard(TFructix& board, bool overPicture) {
    board.SetBlockType(btGems);
    if (overPicture) {
        QImage picture(144, 288, QImage::Format_RGB32);
        picture.fill(QColor(20, 30, 60));
        board.SetbackPicture(TBitmap(picture));
    }
    board.NewGame();
    layCrowdedWell(board, 3);
}

void StepRedraw(benchmark::State& state) {
    TFructix board;
    prepareBoard(board, state.range(0) != 0);
    for (auto _ : state) {
        // Exactly what a step draws: the cell the piece leaves, then the piece.
        board.DrawCell(board.Piece().Col, board.Piece().Row, board.Backgroundcolor());
        board.DrawPiece();
    }
}
BENCHMARK(StepRedraw)->ArgName("picture")->Arg(0)->Arg(1);

void FullRepaintOfACrowdedWell(benchmark::State& state) {
    TFructix board;
    prepareBoard(board, state.range(0) != 0);
    for (auto _ : state) board.Paint();
}
BENCHMARK(FullRepaintOfACrowdedWell)->ArgName("picture")->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
