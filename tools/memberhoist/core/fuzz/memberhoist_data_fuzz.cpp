// Fuzz target of the hoisting data file: read, check, calculate (see toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "memberhoist/diaoyun_tool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFileAndCalculate<memberhoist::CDiaoYunData, memberhoist::CDiaoYunJiSuan,
                                              memberhoist::CDiaoYunResult>(bytes, size);
}
