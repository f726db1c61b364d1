#pragma once

#include <vector>

#include "tileart.h"

// The digit strips of the counters: SMALL, TRAD, TYPO, GOLD, REDLED, GREENLED and the main
// window's own strip COUNTER_DIGITS.
std::vector<NamedImage> makeDigitStrips();
