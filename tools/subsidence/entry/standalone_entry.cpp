// The settlement tool's stand-alone export.

#include <tool_entry.h>
#include <toolframe/tool_app.h>
#include <toolframe/tool_entry_run.h>

#include "subsidence/cj_tool_calc.h"
#include "subsidence/cj_tool_pages.h"

namespace {
// Nothing here calls it by name; it is constructed when the module loads.
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_ChenJiang(ui::Window*, const char* workPath, const char* title) {
    using namespace subsidence;
    // The template arguments are the data, page, calculation and result types that the run works
    // with; its return value becomes the export's own.
    return toolframe::RunStandAloneEntry<CChenJiangToolData, CDlgChenJiangTool, CChenJiangToolJiSuan,
                                         CChenJiangToolResult>(workPath, title, ChenJiangToolDescriptor);
}
