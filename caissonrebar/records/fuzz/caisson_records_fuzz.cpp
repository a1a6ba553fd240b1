// Fuzz target of the caisson record blocks: the bytes read as a moment, a
// reinforcement, a crack and a combination block. A block that was taken is
// written and must read back to the same bytes; a refused one leaves the
// record as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <calcframe/text_file.h>

#include "caissonrebar/comb_loads.h"
#include "caissonrebar/rc_records.h"

namespace {

template <class T>
std::string Saved(const T& record) {
    auto out = calcframe::TextFile::ToMemory();
    record.SaveData(out.get());
    return out->Bytes();
}

template <class T>
void RoundTrip(const std::string& bytes) {
    T record;
    const std::string before = Saved(record);
    auto in = calcframe::TextFile::FromBytes(bytes);
    if (record.LoadData(in.get()) != 1) {
        if (Saved(record) != before) std::abort();
        return;
    }
    const std::string first = Saved(record);
    T again;
    auto back = calcframe::TextFile::FromBytes(first);
    if (again.LoadData(back.get()) != 1 || Saved(again) != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    RoundTrip<CMTNeiLi_M>(bytes);
    RoundTrip<CMTReinRes>(bytes);
    RoundTrip<CMTCrackRes>(bytes);
    RoundTrip<CGRQWGJResultOneZH>(bytes);
    return 0;
}
