#pragma once
#include <limits>

namespace whittle {

// Counters that play moves on saturate at the ends of int instead of wrapping round.
inline int SaturatedAdd(int value, int delta) {
    if (delta > 0 && value > std::numeric_limits<int>::max() - delta) return std::numeric_limits<int>::max();
    if (delta < 0 && value < std::numeric_limits<int>::min() - delta) return std::numeric_limits<int>::min();
    return value + delta;
}

}  // namespace whittle
