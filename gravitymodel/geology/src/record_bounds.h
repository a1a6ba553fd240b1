#pragma once
// Counts read from a soil record are bounded by what the bytes left in the
// file could hold, so a corrupt count never allocates beyond the file.

#include <algorithm>
#include <cstddef>

namespace gravitymodel {

// Shortest node record ("0,0,0\n") and shortest region record.
inline constexpr std::size_t kMinNodeRecordBytes = 6;
inline constexpr std::size_t kMinRegionRecordBytes = 16;

// 0 for a negative count, else at most one item per perItem bytes left.
inline int BoundedCount(int count, std::size_t bytesLeft, std::size_t perItem) {
    if (count <= 0) return 0;
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), bytesLeft / perItem + 1));
}

}  // namespace gravitymodel
