// The export of the MemberHoist plug-in: the stand-alone entry.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "memberhoist/diaoyun_tool.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int JiSuan_DiaoKong(ui::Window*, const char* workPath, const char* title) {
    return memberhoist::RunDiaoYun(workPath, title);
}
