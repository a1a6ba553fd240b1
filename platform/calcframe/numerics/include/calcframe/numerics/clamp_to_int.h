#pragma once
// A computed real as an integer count, index or size: clamped to the
// integer range first, since converting a real that is NaN or outside
// `int` is undefined behaviour.

#include <cmath>
#include <limits>

namespace calcframe {

// `value` truncated toward zero within [low, high]; NaN gives `low`.
constexpr int ClampToInt(double value, int low, int high) {
    if (!(value >= low)) return low;
    if (value >= high) return high;
    return static_cast<int>(value);
}

// `value` rounded half away from zero (as std::lround) within the range of
// `int`; NaN gives 0.
inline int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    return ClampToInt(std::round(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace calcframe
