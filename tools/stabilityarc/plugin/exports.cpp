// The exports of the StabilityArc plug-in: the stand-alone entry and the
// host-mode entry a gravity-wharf design program calls.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "stabilityarc/ztwd_entry.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_ZhengTiWenDing(ui::Window*, const char* workPath, const char* title) {
    return stabilityarc::RunStandAlone(workPath, title);
}

QUAY_TOOL_ENTRY int JiSuanZhengTiWenDing(ui::Window*, gravitymodel::CGRQWGongCheng* project,
                                         gravitymodel::CGRQWFangAn* scheme, const char* workPath, const char* title) {
    return stabilityarc::RunHost(project, scheme, workPath, title);
}
