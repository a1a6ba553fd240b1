// The exports of the VesselLoads plug-in: the stand-alone entry and the
// host-mode entry a gravity-wharf design program calls.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "vesselloads/cbhz_entry.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_ChuanBoHeZai(ui::Window*, const char* workPath, const char* title) {
    return vesselloads::RunStandAlone(workPath, title);
}

QUAY_TOOL_ENTRY int JiSuanChuanBoHeZai(ui::Window*, gravitymodel::CGRQWGongCheng* project,
                                       gravitymodel::CGRQWFangAn* scheme, const char* workPath, const char* title) {
    return vesselloads::RunHost(project, scheme, workPath, title);
}
