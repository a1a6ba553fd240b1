// Fuzz target of the hollow-core slab's data file: read, check, calculate
// (see toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "hollowslab/kxb_calc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFileAndCalculate<CKXBData, CKXBJiSuan, CKXBResult>(bytes, size);
}
