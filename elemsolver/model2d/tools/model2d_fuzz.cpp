// Fuzz target: the 2D model's text data file from arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "calcframe/messages.h"
#include "calcframe/text_file.h"
#include "elemsolver/fem_data_easy2d.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader's messages are listed; an input leaves none behind, or the
    // list held from one input to the next looks like a leak to the fuzzer.
    calcframe::ResetMessageState();
    {
        auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
        CFemDataEasy2D model;
        if (model.LoadData(file.get())) model.SetPtrByID();
    }
    calcframe::ResetMessageState();
    return 0;
}
