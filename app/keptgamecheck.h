#pragma once

#include <QString>
#include <optional>

#include "keptgame.h"

// Why the game could not have come about in play, in the player's words ("a tile floats above an
// empty cell"), or nothing when it could: the well's size and colours, the piece inside the well
// and clear of tiles, tiles resting on tiles, no run of three left standing, no tile in the top
// row, the counters and the periods in their ranges.
std::optional<QString> whyImpossible(const KeptGame& game);
