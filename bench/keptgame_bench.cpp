// What keeping the game in progress costs the game: one write of the kept game, as after each
// landing (replaced in one step, flushed to the disk as the settings file is), and one read, as at
// start. Each runs in the game's own thread, so its time is time the game does not answer.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "keptgame.h"

namespace {

// A game well under way: the lower half of the well filled (no two neighbours of one colour, so
// no line of three), every counter past its first digits.
KeptGame gameUnderWay() {
    KeptGame game;
    game.well.rows = QStringList(9, QStringLiteral("........."));
    for (int row = 9; row < 18; ++row) {
        QString cells;
        for (int col = 0; col < 9; ++col) cells += QChar(u'0' + (row * 3 + col) % 7);
        game.well.rows << cells;
    }
    game.well.piece = {1, 2, 3};
    game.well.pieceColumn = 4;
    game.well.pieceRow = 2;
    game.well.next = {4, 5, 6};
    game.score = 123456;
    game.level = 12;
    game.lines = 115;
    game.blockCount = 2;
    game.baseInterval = 800;
    game.fallPeriod = 660;
    return game;
}

void writeAfterALanding(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tumblor.game"));
    KeptGame game = gameUnderWay();
    for (auto _ : state) {
        ++game.score;  // a new game each time, as each landing brings
        writeKeptGame(path, game);
    }
}
BENCHMARK(writeAfterALanding)->Unit(benchmark::kMillisecond);

void readAtStart(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tumblor.game"));
    writeKeptGame(path, gameUnderWay());
    for (auto _ : state) benchmark::DoNotOptimize(readKeptGame(path));
}
BENCHMARK(readAtStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
