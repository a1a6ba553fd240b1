/*
 * Fits texts and arrays to the pen: texts by their GBK length, arrays by weighing the values held
 * against the call's count.
 */
#include "arguments.h"

#include <algorithm>

#include <winport/encoding.h>

namespace sketch {

std::string CutText(std::string_view text, std::size_t buffer) { return winport::CutToGbkBytes(text, buffer - 1); }

bool PathFits(std::string_view path) { return winport::GbkLength(path) <= kPathBuffer - 1; }

const float* ArrayReader::Read(const Variant& array, int count, bool oneExtra) {
    const long held = array.type == VarType::FloatArray ? static_cast<long>(array.values.size()) : 0;
    const long m = oneExtra ? held - 1 : held;
    long use = count;
    // Count 5 with 3 values held gives status 2014 and use 3; a one-extra array of 4 values does
    // the same, reading 4.
    if (count == m) status_ = kDone;
    else if (count < m) status_ = kArrayLonger;
    else {
        status_ = kArrayShorter;
        use = m;
    }
    std::vector<float> values;
    // A count below 1 ends here too, whatever the array holds.
    if (use < 1) {
        status_ = kArrayNone;
        empty_ = true;
    } else {
        const long read = oneExtra ? use + 1 : use;
        values.reserve(static_cast<std::size_t>(read));
        for (long i = 0; i < read; ++i) values.push_back(static_cast<float>(array.values[static_cast<std::size_t>(i)]));
        const int yielded = static_cast<int>(use);
        count_ = count_ < 0 ? yielded : std::min(count_, yielded);
    }
    // Moving a vector keeps its buffer, so pointers returned by earlier calls stay valid while
    // lists_ grows.
    lists_.push_back(std::move(values));
    return lists_.back().empty() ? nullptr : lists_.back().data();
}

}  // namespace sketch
