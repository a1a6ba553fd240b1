// The export of the PileHoistCases plug-in: the stand-alone entry.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "pilehoistcases/lddm_tool.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_6DDJSMGK(ui::Window*, const char* workPath, const char* title) {
    return pilehoistcases::RunPileHoistCases(workPath, title);
}
