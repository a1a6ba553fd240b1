#pragma once
// Counts read from a soil record are bounded by what the bytes left in the
// file could hold, so a corrupt count never allocates beyond the file.

#include <algorithm>
#include <cstddef>

#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>

namespace gravitymodel {

// Shortest node record ("0,0,0\n") and shortest region record.
inline constexpr std::size_t kMinNodeRecordBytes = 6;
inline constexpr std::size_t kMinRegionRecordBytes = 16;

// Whether a count just read lies within 0..the items of perItem bytes the
// rest of the file can hold; else noted with its line.
inline bool CountFitsFile(const calcframe::TextFile& f, int count, std::size_t perItem) {
    const auto most = static_cast<long long>(f.BytesLeft() / perItem + 1);
    if (count >= 0 && count <= most) return true;
    calcframe::NoteReadFault(calcframe::CountOutOfRangeText(f, count, 0, most));
    return false;
}

}  // namespace gravitymodel
