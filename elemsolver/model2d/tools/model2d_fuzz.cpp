// Fuzz target: the 2D model's text data file from arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "calcframe/text_file.h"
#include "elemsolver/fem_data_easy2d.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    CFemDataEasy2D model;
    if (model.LoadData(file.get())) model.SetPtrByID();
    return 0;
}
