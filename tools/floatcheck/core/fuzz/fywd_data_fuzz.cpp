// Fuzz target of the floating-stability data file: read, check, calculate (see
// toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "floatcheck/fywd_tool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFileAndCalculate<floatcheck::CFuYouToolData, floatcheck::CFuYouToolJiSuan,
                                              floatcheck::CFuYouToolResult>(bytes, size);
}
