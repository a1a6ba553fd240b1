// Fuzz target of the combination and base-pressure records: the bytes as a
// run of stability combinations and as a base-pressure record. What was
// read is written and must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calcframe/text_file.h"
#include "gravitychecks/mt_action.h"
#include "gravitychecks/wending_result.h"

namespace {

template <class Record>
std::string Saved(const Record& record) {
    auto out = calcframe::TextFile::ToMemory();
    record.SaveData(out.get());
    return out->Bytes();
}

template <class Record>
void RoundTrip(const Record& record) {
    const std::string once = Saved(record);
    auto in = calcframe::TextFile::FromBytes(once);
    Record again;
    if (again.LoadData(in.get()) != 1 || Saved(again) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        auto in = calcframe::TextFile::FromBytes(bytes);
        for (int n = 0; n < 64; ++n) {
            CGRQWWDJSActionCombination combination;
            if (combination.LoadData(in.get()) != 1) break;
            RoundTrip(combination);
        }
    }
    auto in = calcframe::TextFile::FromBytes(bytes);
    CGRQWJiChuangYingLi pressures;
    if (pressures.LoadData(in.get()) == 1) RoundTrip(pressures);
    return 0;
}
