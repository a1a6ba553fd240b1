// Fuzz target of the bottom-flow data file: read, check, calculate (see toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "seabedflow/qdls_tool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFileAndCalculate<seabedflow::CQianDiLiuSuData, seabedflow::CQianDiLiuSuJiSuan,
                                              seabedflow::CQianDiLiuSuResult>(bytes, size);
}
