// Fuzz target of the slab result file: the bytes as a result file; one that
// was read is written and must read back to the same bytes, and a refused
// one leaves the result as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/text_file.h>

#include "irregularslab/yxb_result.h"

namespace {

std::string SavedResult(CYxbResult& result) {
    auto out = calcframe::TextFile::ToMemory();
    result.SaveData(out.get());
    return out->Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes), size));
    CYxbResult result;
    result.Reset();
    const std::string fresh = SavedResult(result);
    if (result.LoadData(file.get()) != 1) {
        if (SavedResult(result) != fresh) std::abort();
        return 0;
    }
    const std::string once = SavedResult(result);
    auto back = calcframe::TextFile::FromBytes(once);
    CYxbResult again;
    again.Reset();
    if (again.LoadData(back.get()) != 1) std::abort();
    if (SavedResult(again) != once) std::abort();
    return 0;
}
