// Fuzz target of the slab data file: the bytes as a data file; one that was
// read is written and must read back to the same bytes, and a refused one
// leaves the object as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/text_file.h>

#include "irregularslab/yxb_data.h"

namespace {

std::string Saved(CYxbData& data) {
    auto out = calcframe::TextFile::ToMemory();
    data.SaveData(out.get());
    return out->Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes), size));
    CYxbData data;
    // A new object is the same each time: its file is made once.
    static const std::string fresh = Saved(data);
    if (data.LoadData(file.get()) != 1) {
        if (Saved(data) != fresh) std::abort();
        return 0;
    }
    const std::string once = Saved(data);
    auto back = calcframe::TextFile::FromBytes(once);
    CYxbData again;
    if (again.LoadData(back.get()) != 1) std::abort();
    if (Saved(again) != once) std::abort();
    return 0;
}
