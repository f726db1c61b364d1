// What the well's rules and drawing cost: the run search, a landing with a chain, its replay
// frame by frame, and the drawing of one step against a repaint of the whole well.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "wells.h"

namespace {

void RunSearchOnACrowdedWell(benchmark::State& state) {
    TWell well;
    layCrowdedWell(well, 0);
    CountingListener listener;
    for (auto _ : state) benchmark::DoNotOptimize(well.RemoveMatches(listener));
}
BENCHMARK(RunSearchOnACrowdedWell);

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

// The landing as the player sees it: the rules, and the control drawing the well after each
// pass. The well is laid again between landings with the clock stopped.
void DrawnLandingWithATwoPassChain(benchmark::State& state) {
    TFructix board;
    prepareBoard(board, state.range(0) != 0);
    readyChainLanding(board);
    if (board.StepDown() != 2) {
        state.SkipWithError("the chain fixture does not chain");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        readyChainLanding(board);
        state.ResumeTiming();
        benchmark::DoNotOptimize(board.StepDown());
    }
}
BENCHMARK(DrawnLandingWithATwoPassChain)->ArgName("picture")->Arg(0)->Arg(1);

// The same landing replayed as the player sees it with the animations on: the rules keeping the
// well at the start of each pass, then every frame of both passes (two blinks, gone, settled) and
// the end, each drawing only the cells it changes. Per landing; each frame is 1/11 of it.
void ReplayedLandingWithATwoPassChain(benchmark::State& state) {
    constexpr PassFrame frames[] = {PassFrame::Lit, PassFrame::Plain, PassFrame::Lit,
                                    PassFrame::Gone, PassFrame::Settled};
    TFructix board;
    prepareBoard(board, state.range(0) != 0);
    readyChainLanding(board);
    if (board.Step(true).Passes.size() != 2 || !board.Replaying()) {
        state.SkipWithError("the chain fixture does not chain");
        return;
    }
    board.EndReplay();
    for (auto _ : state) {
        state.PauseTiming();
        readyChainLanding(board);
        state.ResumeTiming();
        board.Step(true);
        for (int pass = 0; pass < 2; ++pass)
            for (PassFrame frame : frames) board.ShowPass(pass, frame);
        board.EndReplay();
    }
}
BENCHMARK(ReplayedLandingWithATwoPassChain)->ArgName("picture")->Arg(0)->Arg(1);

void StepRedraw(benchmark::State& state) {
    TFructix board;
    prepareBoard(board, state.range(0) != 0);
    layCrowdedWell(board, 3);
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
    layCrowdedWell(board, 3);
    for (auto _ : state) board.Paint();
}
BENCHMARK(FullRepaintOfACrowdedWell)->ArgName("picture")->Arg(0)->Arg(1);

// A 12-megapixel photograph chosen as the background: every pass of a chain repaints the well.
void FullRepaintOverAPhotograph(benchmark::State& state) {
    TFructix board;
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(30, 60, 120));
    board.SetbackPicture(TBitmap(photo));
    layCrowdedWell(board, 3);
    for (auto _ : state) board.Paint();
}
BENCHMARK(FullRepaintOverAPhotograph)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
