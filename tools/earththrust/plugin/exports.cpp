// The exports of the EarthThrust plug-in: the stand-alone entry and the
// two host-mode entries a gravity-wharf design program calls.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "earththrust/tyl_entry.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_TuYaLi(ui::Window*, const char* workPath, const char* title) {
    return earththrust::RunStandAlone(workPath, title);
}

QUAY_TOOL_ENTRY int JiSuanTuYaLi(ui::Window*, gravitymodel::CGRQWGongCheng* project,
                                 gravitymodel::CGRQWFangAn* scheme, const char* workPath, const char* title) {
    return earththrust::RunHostStatic(project, scheme, workPath, title);
}

QUAY_TOOL_ENTRY int JiSuanTuYaLiDiZheng(ui::Window*, gravitymodel::CGRQWGongCheng* project,
                                        gravitymodel::CGRQWFangAn* scheme, const char* workPath, const char* title) {
    return earththrust::RunHostSeismic(project, scheme, workPath, title);
}
