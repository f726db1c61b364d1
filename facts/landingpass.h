#pragma once

#include <QtGlobal>

// What the rules tell of a landing and the game shows of it, read by the well and by the game
// session alike, so that the session needs none of the well's own headers.

// One pass of a landing's search: the runs of three found so far by the landing, this pass's
// included, and the tiles this pass removed.
struct LandingPass {
    int RunsSoFar = 0;
    int Tiles = 0;
    bool operator==(const LandingPass&) const = default;
};

// What a replayed pass of a landing shows: its marked tiles lit up, or as they were, or gone with
// the tiles above still in place; then the well as the pass left it.
enum class PassFrame : quint8 { Lit, Plain, Gone, Settled };
