// The stand-alone run of the multi-case hoisting tool.

#include <toolframe/tool_entry_run.h>

#include "pilehoistcases/lddm_tool.h"

namespace pilehoistcases {

int RunPileHoistCases(const char* workPath, const char* title) {
    return toolframe::RunStandAloneEntry<C6DDDataMGK, CDlg6DDMGKInput, C6DDMGKJiSuan, C6DDMGKResult>(workPath, title,
                                                                                                     Describe6DDM);
}

}  // namespace pilehoistcases
