// Fuzz target of the column prestress record: the bytes as a record; one
// that was read is written and must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calcframe/text_file.h"
#include "sectiondesign/yyl_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto file = calcframe::TextFile::FromBytes(bytes);
    CColuYYLData record;
    const CColuYYLData before;
    if (record.LoadData(file.get()) != 1) {
        // A refused record leaves the object as it was.
        auto a = calcframe::TextFile::ToMemory();
        auto b = calcframe::TextFile::ToMemory();
        record.SaveData(a.get());
        CColuYYLData(before).SaveData(b.get());
        if (a->Bytes() != b->Bytes()) std::abort();
        return 0;
    }
    auto out = calcframe::TextFile::ToMemory();
    if (record.SaveData(out.get()) != 1) std::abort();
    auto back = calcframe::TextFile::FromBytes(out->Bytes());
    CColuYYLData again;
    if (again.LoadData(back.get()) != 1) std::abort();
    auto out2 = calcframe::TextFile::ToMemory();
    again.SaveData(out2.get());
    if (out2->Bytes() != out->Bytes()) std::abort();
    return 0;
}
