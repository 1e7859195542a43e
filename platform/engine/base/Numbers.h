#pragma once

#include <cmath>

namespace engine {

// Truncation toward zero that stays defined for every value, as numbers read from files need: one
// beyond an int's range saturates, and a NaN is 0.
inline int truncToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(d);
}

}  // namespace engine
