// Fuzz target of the pile tool's data file: read, check, calculate (see toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <calcframe/js_result_base.h>
#include <toolframe/data_file_fuzz.h>

#include "tubeshaft/guanzhuang_tool.h"

// The tool keeps no result: the bare base stands in for one. The verdict
// reads the database, which a data file does not reach.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFileAndCalculate<tubeshaft::CGuanZhuangData, tubeshaft::CGuanZhuangJiSuan,
                                              CJsResultBase>(bytes, size);
}
