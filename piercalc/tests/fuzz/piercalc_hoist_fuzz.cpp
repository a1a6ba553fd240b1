// Both six-point hoisting record readers on arbitrary bytes: a record that
// is taken is written again and must read back whole to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "piercalc/six_point_data.h"

namespace {

template <class Data>
void RoundTrip(const std::string& bytes) {
    Data data;
    auto in = calcframe::TextFile::FromBytes(bytes);
    if (data.LoadData(in.get()) != 1) return;
    auto out = calcframe::TextFile::ToMemory();
    data.SaveData(out.get());
    Data again;
    auto back = calcframe::TextFile::FromBytes(out->Bytes());
    if (again.LoadData(back.get()) != 1) std::abort();
    auto second = calcframe::TextFile::ToMemory();
    again.SaveData(second.get());
    if (second->Bytes() != out->Bytes()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    RoundTrip<C6DDData>(text);
    RoundTrip<C6DDDataMGK>(text);
    calcframe::ResetMessageState();
    return 0;
}
