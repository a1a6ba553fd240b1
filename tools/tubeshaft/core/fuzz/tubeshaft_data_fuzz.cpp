// Fuzz target of the pile tool's data file: read, check, calculate (see toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "tubeshaft/guanzhuang_tool.h"

namespace {
// The verdict reads the database, which a data file does not reach: the
// check alone decides.
struct NoResultObject : CJsResultBase {};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFileAndCalculate<tubeshaft::CGuanZhuangData, tubeshaft::CGuanZhuangJiSuan,
                                              NoResultObject>(bytes, size);
}
