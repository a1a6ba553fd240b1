// Fuzz target of the slab data file: the bytes as a data file; one that was
// read is written and must read back to the same bytes, and a refused one
// leaves the object as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "irregularslab/yxb_data.h"

namespace {

std::string Saved(CYxbData& data) {
    auto out = calcframe::TextFile::ToMemory();
    data.SaveData(out.get());
    return out->Bytes();
}

void Check(const std::uint8_t* bytes, std::size_t size) {
    auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes), size));
    CYxbData data;
    // A new object is the same each time: its file is made once.
    static const std::string fresh = Saved(data);
    if (data.LoadData(file.get()) != 1) {
        if (Saved(data) != fresh) std::abort();
        return;
    }
    const std::string once = Saved(data);
    auto back = calcframe::TextFile::FromBytes(once);
    CYxbData again;
    if (again.LoadData(back.get()) != 1) std::abort();
    if (Saved(again) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The reader's warnings are listed; an input leaves none behind, or the
    // list held from one input to the next looks like a leak to the fuzzer.
    calcframe::ResetMessageState();
    Check(bytes, size);
    calcframe::ResetMessageState();
    return 0;
}
