// Fuzz target of the stand-alone bearing-capacity data file: read, check, calculate (see
// toolframe/data_file_fuzz.h).

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "bearingcheck/czl_tool_calc.h"

namespace {

// The spiral search of non-uniform soil builds a spiral for every trial
// centre of every interval: intervals × (Be/2)² of them, each of up to a
// turn of polar steps. The input allows millions; the fuzzer calculates the
// files of at most a few thousand spiral steps, and reads and checks all.
bool SmallCalculation(const bearingcheck::CDiJiCZLToolData& data) {
    const CDiJiChengZaiLiJiSuan& b = data.bearing;
    if (b.soilMode == 0 || b.soilMode == 1) return true;
    const double side = std::ceil(std::fabs(b.GetBe()) / 2);
    const double steps = b.spiralStep > 0 ? 360.0 / b.spiralStep : 0.0;
    return b.intervalCount * side * side * steps <= 2e3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFileAndCalculate<bearingcheck::CDiJiCZLToolData, bearingcheck::CDiJiCZLToolJiSuan,
                                              bearingcheck::CDiJiCZLToolResult>(bytes, size, SmallCalculation);
}
