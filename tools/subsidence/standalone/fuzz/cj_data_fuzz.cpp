// Fuzz target of the stand-alone settlement data file: read, check, calculate (see
// toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "subsidence/cj_tool_calc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFileAndCalculate<subsidence::CChenJiangToolData, subsidence::CChenJiangToolJiSuan,
                                              subsidence::CChenJiangToolResult>(bytes, size);
}
