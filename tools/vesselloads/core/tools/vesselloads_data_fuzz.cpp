// Fuzz target: the ship-load data file read from arbitrary bytes, then
// written back when it was read.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <calcframe/text_file.h>

#include "vesselloads/cbhz_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto object = std::make_unique<vesselloads::CChuanBoHeZaiData>();
    auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    // A refused file leaves the object as it was made, so only a file that
    // was read has something new to write.
    if (object->ReadFrom(file.get()) != 1) return 0;
    auto out = calcframe::TextFile::ToMemory();
    object->WriteTo(out.get());
    return 0;
}
