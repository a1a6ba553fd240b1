// The exports of the WaveThrust plug-in.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "wavethrust/bll_tool.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_BoLangLi(ui::Window*, const char* workPath, const char* title) {
    return wavethrust::RunBoLangLiTool(workPath, title);
}
