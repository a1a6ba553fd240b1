// Fuzz target of the pens' options file: read the bytes; a record that was
// read is written and must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/text_file.h>

#include "drawpens/opt_item.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    COptItem options;
    if (options.LoadData(file.get()) != 1) return 0;
    auto out = calcframe::TextFile::ToMemory();
    options.SaveData(out.get());
    auto again = calcframe::TextFile::FromBytes(out->Bytes());
    COptItem back;
    if (back.LoadData(again.get()) != 1) std::abort();
    return 0;
}
