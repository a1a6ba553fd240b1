// Fuzz target: the ship-load data file read from arbitrary bytes, then
// written back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <calcframe/text_file.h>

#include "vesselloads/cbhz_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto object = std::make_unique<vesselloads::CChuanBoHeZaiData>();
    auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    object->ReadFrom(file.get());
    auto out = calcframe::TextFile::ToMemory();
    object->WriteTo(out.get());
    return 0;
}
