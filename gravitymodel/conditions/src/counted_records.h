#pragma once
// A count of records read from a file: the records that fit the array are
// read into it, the surplus is read and dropped (until the file ends) so the
// records after them stay in step.

#include <algorithm>

#include <calcframe/text_file.h>

namespace gravitymodel {

// Reads `count` records: the first `capacity` through load(i), the rest
// through drop(), each true when its record was taken. Returns the number
// kept (0 for a negative count), or -1 when a record was refused.
template <class Load, class Drop>
int ReadCounted(calcframe::TextFile* f, int count, int capacity, Load load, Drop drop) {
    if (count <= 0) return 0;
    const int kept = std::min(count, capacity);
    for (int i = 0; i < kept; ++i)
        if (!load(i)) return -1;
    for (int i = kept; i < count && f->BytesLeft() > 0; ++i)
        if (!drop()) return -1;
    return kept;
}

// The same for an array of records: read(item) reads one (non-zero when
// taken); surplus records go into a default item.
template <class Array, class Read>
int ReadCountedRecords(calcframe::TextFile* f, int count, Array& items, Read read) {
    using Item = typename Array::value_type;
    return ReadCounted(
        f, count, static_cast<int>(items.size()), [&](int i) { return read(items[static_cast<std::size_t>(i)]) != 0; },
        [&] {
            Item surplus;
            return read(surplus) != 0;
        });
}

}  // namespace gravitymodel
