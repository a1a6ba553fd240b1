#pragma once
// The data checks of every segment of a scheme, as the design program runs
// them before a calculation, each segment named "<platform>-结构段<n>".

#include <vector>

#include <piermodel/pdqw_base.h>
#include <piermodel/pdqw_fangan.h>

namespace pierharness {

std::vector<CPDQWCheckMsg> SchemeChecks(CPDQWFAData& data);

}  // namespace pierharness
