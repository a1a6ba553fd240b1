#pragma once
// Block size arithmetic shared by kx::CString and kx::CStrings. Sizes are
// computed in 64 bits; a size that does not fit the int32 header fields is
// an allocation failure.

#include <cstdint>
#include <limits>

namespace markupio {

inline bool FitsBlock(long long size) {
    return size > 0 && size <= std::numeric_limits<std::int32_t>::max();
}

// The next multiple of `step` strictly above `size` (an exact multiple
// gains a whole step).
inline long long NextMultipleAbove(long long size, long long step) {
    if (step < 1) step = 1;
    return size + step - size % step;
}

inline long long UnshareSize(long long size, long long align) { return NextMultipleAbove(size, align); }

// The smallest multiple of `step` that holds `size`.
inline long long RoundUpSize(long long size, long long step) { return (size + step - 1) / step * step; }

// Growth: tiny steps below the small threshold, big steps from the big
// threshold on, small steps between.
inline long long GrowSize(long long size, long long tiny, long long small, long long big) {
    const long long step = size < small ? tiny : (size >= big ? big : small);
    return NextMultipleAbove(size, step);
}

}  // namespace markupio
