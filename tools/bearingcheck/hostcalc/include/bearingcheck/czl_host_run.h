#pragma once
// The bearing tool's run for a gravity-wharf host program: the data object
// with its start values, the data file with the project's borehole merged
// in, the combinations' actions refreshed from the scheme, the shell with
// the page and calculation the factories make, the data file written
// afterwards and, after a calculation, the bed-stress exchange file.

#include <functional>
#include <memory>

#include <toolframe/tool_input_page.h>

#include "bearingcheck/czl_host_calc.h"

namespace bearingcheck {

using DiJiCZLPageFactory = std::function<std::unique_ptr<CToolInputPage>()>;
using DiJiCZLCalcFactory = std::function<std::unique_ptr<CDiJiCZLHostJiSuan>()>;

// The project's first borehole with, for the layers both have, the unit
// weights and the strength of the borehole the file held.
void MergeDiJiCZLBorehole(const gravitymodel::CMTBZZK& fromFile, const gravitymodel::CMTBZZK& project,
                          gravitymodel::CMTBZZK& merged);

// The host-mode entry; the shell's result, or 0 (nothing touched) for a
// null project or scheme or a scheme without cross-section.
int RunDiJiCZLHost(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                   const char* title, const DiJiCZLPageFactory& makePage, const DiJiCZLCalcFactory& makeCalc);

}  // namespace bearingcheck
