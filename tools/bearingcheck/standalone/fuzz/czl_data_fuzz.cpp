// Fuzz target of the stand-alone bearing-capacity data file: read, check, calculate (see
// toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "bearingcheck/czl_tool_calc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFileAndCalculate<bearingcheck::CDiJiCZLToolData, bearingcheck::CDiJiCZLToolJiSuan,
                                              bearingcheck::CDiJiCZLToolResult>(bytes, size);
}
