// The stand-alone run of the single-position hoisting tool.

#include <toolframe/tool_entry_run.h>

#include "pilehoist/ldd_tool.h"

namespace pilehoist {

int RunPileHoist(const char* workPath, const char* title) {
    return toolframe::RunStandAloneEntry<C6DDData, CDlg6DDInput, C6DDJiSuan, C6DDResult>(workPath, title, Describe6DD);
}

}  // namespace pilehoist
