#pragma once

// The counters' ranges: a value past its top starts again from 0, dropping the excess.
inline constexpr int MaxScore = 999'999'999;
inline constexpr int MaxLevel = 999;
inline constexpr int MaxLines = 9999;
// Every third tile removed credits a line, and the count of tiles starts again.
inline constexpr int TilesPerLine = 3;

inline int wrapped(long long value, int top) {
    return value > top ? 0 : int(value);
}

// The fall period after gaining `level`: shorter by twice the new level, but never zero or
// below; where it would be, the last positive period stays.
inline int shortenedPeriod(int period, int level) {
    const int shorter = period - 2 * level;
    return shorter > 0 ? shorter : period;
}
