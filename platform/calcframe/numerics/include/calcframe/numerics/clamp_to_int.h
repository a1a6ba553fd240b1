#pragma once
// A computed real as an integer count, index or size: clamped to the
// integer range first, since converting a real that is NaN or outside
// `int` is undefined behaviour.

namespace calcframe {

// `value` truncated toward zero within [low, high]; NaN gives `low`.
constexpr int ClampToInt(double value, int low, int high) {
    if (!(value >= low)) return low;
    if (value >= high) return high;
    return static_cast<int>(value);
}

}  // namespace calcframe
