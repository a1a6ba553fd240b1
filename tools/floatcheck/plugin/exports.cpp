// The exports of the FloatCheck plug-in: the stand-alone entry and the
// host-mode entry a gravity-wharf design program calls.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "floatcheck/fywd_entry.h"

namespace {
CToolApp theApp;
}  // namespace

QUAY_TOOL_ENTRY int ZADEZUZ_FuYouWenDing(ui::Window*, const char* workPath, const char* title) {
    return floatcheck::RunFuYouStandAlone(workPath, title);
}

QUAY_TOOL_ENTRY int JiSuanFuYouWenDing(ui::Window*, double* host, gravitymodel::CGRQWFangAn* scheme, double* ballast,
                                       double gamma, double* gm) {
    return floatcheck::RunFuYouHost(host, scheme, ballast, gamma, gm);
}
