// Fuzz target of the T-beam's data file: read, check, calculate (see
// toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "teegirder/txl_calc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFileAndCalculate<CTXLData, CTXLJiSuan, CTXLResult>(bytes, size);
}
