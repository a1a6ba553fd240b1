// Fuzz target of the stand-alone settlement data file (see toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "subsidence/cj_tool_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFile<subsidence::CChenJiangToolData>(bytes, size);
}
