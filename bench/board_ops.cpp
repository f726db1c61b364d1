// Performs one of the board's operations a given number of times, for counting its instructions
// under callgrind (bench/instructions.sh):
//
//   valgrind --tool=callgrind --toggle-collect=measuredOperation
//            board_ops OPERATION COUNT [picture]
//
// Only the calls of measuredOperation are counted: laying the well again between landings and
// the first call, which loads and converts the tile pictures, are left out. "picture" puts the
// well over a background picture, where every tile is masked onto the picture.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "wells.h"

namespace {

struct Operation {
    const char* name;
    const char* description;
    std::function<void(TFructix&)> prepare;
    std::function<void(TFructix&, int)> perform;
};

void nothing(TFructix&) {
}

// The piece sits in the empty rows above the crowded well, so it can always go either way.
void moveSideways(TFructix& board, int i) {
    if (i % 2 == 0)
        board.MoveLeft();
    else
        board.MoveRight();
}

void stepRedraw(TFructix& board, int) {
    // What a step draws: the cell the piece leaves, then the piece one row lower.
    board.DrawCell(board.Piece().Col, board.Piece().Row, board.Backgroundcolor());
    board.DrawPiece();
}

const Operation operations[] = {
    {"step", "a step of the piece redrawn on a crowded well", nothing, stepRedraw},
    {"move", "a sideways move on a crowded well", nothing, moveSideways},
    {"repaint", "a full repaint of a crowded well", nothing,
     [](TFructix& board, int) { board.Paint(); }},
    {"landing", "a landing with a two-pass chain on a full well, drawn", readyChainLanding,
     [](TFructix& board, int) { board.StepDown(); }},
};

const Operation* find(const char* name) {
    for (const Operation& op : operations)
        if (std::strcmp(op.name, name) == 0) return &op;
    return nullptr;
}

int usage() {
    std::fprintf(stderr, "usage: board_ops OPERATION COUNT [picture]\noperations:\n");
    for (const Operation& op : operations)
        std::fprintf(stderr, "  %-8s %s\n", op.name, op.description);
    return 2;
}

}  // namespace

// Outside any namespace and never inlined, so that callgrind finds it by this plain name.
extern "C" __attribute__((noinline)) void measuredOperation(const Operation& op, TFructix& board,
                                                            int i) {
    op.perform(board, i);
}

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const Operation* op = find(argv[1]);
    const int count = std::atoi(argv[2]);
    if (!op || count < 1) return usage();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    TFructix board;
    prepareBoard(board, argc > 3 && std::strcmp(argv[3], "picture") == 0);
    layCrowdedWell(board, 3);
    op->prepare(board);
    op->perform(board, 0);
    for (int i = 0; i < count; ++i) {
        op->prepare(board);
        measuredOperation(*op, board, i);
    }
    std::printf("%s x %d\n", op->name, count);
    return 0;
}
