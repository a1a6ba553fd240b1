// The bearing-capacity tool's stand-alone export.

#include <tool_entry.h>
#include <toolframe/tool_app.h>
#include <toolframe/tool_entry_run.h>

#include "bearingcheck/czl_tool_calc.h"
#include "bearingcheck/czl_tool_page.h"

namespace {
// Runs the stand-alone tool by handing its data, page, calculation and result types to the tool
// framework's generic entry, beside one application object of static storage duration.
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_DiJiCZL(ui::Window*, const char* workPath, const char* title) {
    using namespace bearingcheck;
    return toolframe::RunStandAloneEntry<CDiJiCZLToolData, CDlgDiJiCZLTool, CDiJiCZLToolJiSuan, CDiJiCZLToolResult>(
        workPath, title, DiJiCZLToolDescriptor);
}
